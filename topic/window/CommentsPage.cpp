#include "topic/window/CommentsPage.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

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
    mSubscriptions.On(txtComments->Edited, [this] {
        if (mInCommentEntry() && !mShowsNotice)
            Save();
    });
}

void CommentsPage::Fill(std::string commentsFile, std::optional<std::string> text) {
    if (commentsFile != CommentsFile)
        mFailureTold = false;
    CommentsFile = std::move(commentsFile);
    mFilled = true;
    mHoldsFile = text.has_value();
    mBehindNotice.clear();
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
    const std::string addition = Concat(CrLf, line);
    txtComments->AppendTyped(addition);
    if (mShowsNotice)
        mBehindNotice += addition;
    txtComments->moveCursor(QTextCursor::End);
}

// A click or a key that only moves leaves the notice; a key that writes replaces it, and one that deletes
// takes the notice alone.
bool CommentsPage::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (!mShowsNotice || !mInCommentEntry())
        return false;
    bool writes = false;
    bool deletes = false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        deletes = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                  key->matches(QKeySequence::Cut);
        writes = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                 key->matches(QKeySequence::Paste) ||
                 (!key->text().isEmpty() && key->text().front().isPrint());
    } else if (event->type() == QEvent::InputMethod) {
        writes = !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
    }
    if (writes || deletes)
        CarryOn([this] { DropNotice(); });
    return deletes;
}

void CommentsPage::Show(std::string text, bool isNotice) {
    mShowsNotice = isNotice;
    txtComments->SetText(std::move(text));
}

// The lines that were appended below the notice stay; edits made to the notice outside comment entry go
// with it.
void CommentsPage::DropNotice() {
    std::string lines = std::exchange(mBehindNotice, {});
    Show(lines.erase(0, CrLf.size()), false);
    txtComments->moveCursor(QTextCursor::End);
}

// With no topic shown, before the first selection or after a clear, the page belongs to no file: there is
// nothing to save to, and nothing to tell.
void CommentsPage::Save() {
    if (!mFilled)
        return;
    const bool mayWrite = mHoldsFile || !PathExists(CommentsFile);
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
