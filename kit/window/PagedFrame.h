#pragma once

#include "kit/base/clsCommand.h"
#include "kit/window/MainFrame.h"

namespace kit {

enum class Mode { Plot = 0, CommentEntry = 1, Report = 2 };

// The frame of the core program and the warehouse browser: three pages in the upper left pane, their
// buttons at the top of the upper right one, and the window's own commands (setup, comment entry, which
// page to show, exit). Every other line goes to the engine.
class PagedFrame : public MainFrame {
public:
    // May be re-entered from a loop that the line starts. A failure ends in a box.
    void ProcessCommand(const std::string& commandLine);

protected:
    static constexpr int CaptionHeight = 315;

    PagedFrame(platform::Host& host, const FrameOptions& options, const CommandOptions& commandOptions,
               std::string_view plotButtonCaption);

    // The page of the plot button, a child of the upper left pane; it starts in front. Call this after
    // filling the upper right pane: it also lifts the page buttons above what is there.
    void SetPlotPage(QWidget* page);

    // Only the page in front is visible.
    void BringToFront(QWidget* page);

    virtual bool Interpret(const std::string& line) = 0;
    virtual void Setup() = 0;

    // The engine has accepted a line, and the line is in the history.
    virtual void LineAccepted() {}

    // "Show" with a word that names no page, or with none.
    virtual void ShowOther(const std::string& /*word*/) {}

    // A line typed in comment entry that is no command there.
    virtual void CommentEntered(const std::string& /*line*/) {}

    // Exit was confirmed; false keeps the window open.
    virtual bool SaveBeforeExit() { return true; }

    Mode CommandMode = Mode::Plot;
    CaptionedPane* picReport = nullptr;
    CaptionedPane* picComments = nullptr;
    platform::TextPane* txtReport = nullptr;
    platform::TextPane* txtComments = nullptr;

private:
    void LineEntered(const std::string& line) override { ProcessCommand(line); }
    void ButtonClicked() override { ProcessCommand(picCommand->CommandLine()); }

    CaptionedPane* AddPage(const QString& name, const char* labelName, std::string_view caption,
                           platform::Color background);
    void AddPageButton(size_t position, const QString& name, std::string_view caption,
                       void (PagedFrame::*press)());
    void PressPlot();
    void PressReport();
    void PressComments();

    void RunCommand(const clsCommand& command);
    void RunInCommentEntry(const clsCommand& command, const std::string& commandLine);
    void HandOver(const std::string& line);
    void MakeCommand(const std::string& word);
    void ShowCommand(const std::string& word);
    void ExitCommand();

    CommandOptions mCommandOptions;
    QWidget* mPlotPage = nullptr;
    std::array<QPushButton*, 3> mPageButtons{};
    platform::Subscriptions mPageSubscriptions;
};

} // namespace kit
