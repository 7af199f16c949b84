#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QObject>

#include "platform/base/Event.h"

namespace platform {
class TextPane;
}

namespace topic {

class iFnData;

// What a pane shows in place of a file that is missing or cannot be read.
std::string NotAvailable(std::string_view what, std::string_view fileSpec);

// Keeps the comments page and the selected topic's comments file in step. In comment entry every edit is
// saved at once, but only while the page shows a topic, and only over a file whose text the page holds or
// where there is no file yet.
class CommentsPage : public QObject {
public:
    CommentsPage(platform::TextPane* pane, std::function<bool()> inCommentEntry);

    // Whether the page was last filled for that file and has not been cleared since.
    bool IsFilledFor(const std::string& commentsFile) const {
        return mFilled && commentsFile == CommentsFile;
    }

    // Shows the file's text or, given none, a notice that gives way as soon as the user starts to write.
    void Fill(std::string commentsFile, std::optional<std::string> text);

    // Empties the page and leaves the file alone.
    void Clear();

    // Has the engine add a line to the file; the line comes back through ShowLine.
    void AppendLine(iFnData& data, std::string_view line);
    void ShowLine(std::string_view line);

    // With the file's name; not again until a save has succeeded.
    platform::Event<const std::string&> SaveFailed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(std::string text, bool isNotice);
    void DropNotice();
    void Save();

    platform::TextPane* txtComments;
    std::function<bool()> mInCommentEntry;
    std::string CommentsFile; // empty until a topic is selected
    bool mShowsNotice = false;
    std::string mBehindNotice; // the lines appended since the notice was shown
    bool mFilled = false;
    bool mHoldsFile = false; // all of the file's text has been on the page
    bool mFailureTold = false;
    platform::Subscriptions mSubscriptions;
};

} // namespace topic
