#include "topic/window/CommentsPage.h"

#include <QEvent>

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/qt/TextPane.h"
#include "topic/engine/iFnData.h"

namespace topic {

using namespace platform;

std::string NotAvailable(std::string_view what, std::string_view fileSpec) {
    return Concat(what, " file not available: ", CrLf, Tab, fileSpec);
}

CommentsPage::CommentsPage(TextPane* pane, std::function<bool()> inCommentEntry)
    : txtComments(pane), mInCommentEntry(std::move(inCommentEntry)) {
    txtComments->installEventFilter(this);
    txtComments->viewport()->installEventFilter(this);
    mSubscriptions.On(txtComments->Edited, [this] {
        if (mInCommentEntry() && mNoticeLength == 0)
            Save();
    });
}

void CommentsPage::Fill(std::string commentsFile, std::optional<std::string> text) {
    if (commentsFile != CommentsFile)
        mFailureTold = false;
    CommentsFile = std::move(commentsFile);
    mFilled = true;
    mHoldsFile = text.has_value();
    Show(mHoldsFile ? std::move(*text) : NotAvailable("Comment data", CommentsFile), !mHoldsFile);
}

void CommentsPage::Clear() {
    mFilled = false;
    mHoldsFile = false;
    Show({}, false);
}

void CommentsPage::AppendLine(iFnData& data, std::string_view line) {
    const bool isFirstLine = !PathExists(CommentsFile);
    data.AppendCommentFile(line, CommentsFile, true);
    mHoldsFile = mHoldsFile || isFirstLine;
}

void CommentsPage::ShowLine(std::string_view line) {
    txtComments->AppendTyped(Concat(CrLf, line));
    txtComments->moveCursor(QTextCursor::End);
    txtComments->moveCursor(QTextCursor::StartOfBlock);
}

bool CommentsPage::eventFilter(QObject* /*watched*/, QEvent* event) {
    const bool startsEdit = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
    if (startsEdit && mNoticeLength > 0 && mInCommentEntry())
        CarryOn([this] { DropNotice(); });
    return false;
}

void CommentsPage::Show(std::string text, bool isNotice) {
    mNoticeLength = isNotice ? text.size() : 0;
    txtComments->SetText(std::move(text));
    txtComments->setReadOnly(isNotice);
}

// The lines that were appended below the notice stay.
void CommentsPage::DropNotice() {
    std::string text = txtComments->Text();
    Show(text.erase(0, mNoticeLength + CrLf.size()), false);
    txtComments->moveCursor(QTextCursor::End);
}

void CommentsPage::Save() {
    const bool mayWrite = !CommentsFile.empty() && (mHoldsFile || !PathExists(CommentsFile));
    const auto write = [this] {
        CarryOn([this] { MakeFolder(FolderOf(CommentsFile)); });
        SaveFile(CommentsFile, {txtComments->Text(), CrLf});
    };
    if (mayWrite && CarryOn(write)) {
        mHoldsFile = true;
        mFailureTold = false;
    } else if (!std::exchange(mFailureTold, true)) {
        SaveFailed(CommentsFile);
    }
}

} // namespace topic
