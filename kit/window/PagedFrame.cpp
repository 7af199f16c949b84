#include "kit/window/PagedFrame.h"

#include <QPushButton>

#include "kit/base/CommandTable.h"
#include "kit/window/CaptionedPane.h"
#include "platform/base/Error.h"
#include "platform/qt/Controls.h"
#include "platform/qt/TextPane.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

namespace {

constexpr int PageButtonWidth = 940;
constexpr std::string_view CommentWords = "Comment Comments";

} // namespace

PagedFrame::PagedFrame(Host& host, const FrameOptions& options, const CommandOptions& commandOptions,
                       std::string_view plotButtonCaption)
    : MainFrame(host, options), mCommandOptions(commandOptions) {
    picReport = AddPage("picReport", "lblReport", "Report", Rgb(255, 255, 192));
    txtReport = picReport->AddText("txtReport");
    picComments = AddPage("picComments", "lblComments", "Comments", Rgb(192, 255, 192));
    txtComments = picComments->AddText("txtComments");

    AddPageButton(0, "cmdPlot", plotButtonCaption, &PagedFrame::PressPlot);
    AddPageButton(1, "cmdReport", "&Report", &PagedFrame::PressReport);
    AddPageButton(2, "cmdComments", "&Comments", &PagedFrame::PressComments);
}

void PagedFrame::ProcessCommand(const std::string& commandLine) {
    if (commandLine.empty())
        return;
    try {
        const clsCommand command(mCommandOptions, commandLine);
        if (CommandMode == Mode::CommentEntry)
            RunInCommentEntry(command, commandLine);
        else
            RunCommand(command);
        if (isVisible())
            picCommand->FocusCommandLine();
    } catch (const std::exception& cause) {
        const std::string description = Error::From(cause).Description();
        mHost.ShowBox(
            {Concat("Unable to process:", CrLf, commandLine, CrLf, " Error:", description), Icon::Critical});
    }
}

void PagedFrame::SetPlotPage(QWidget* page) {
    mPlotPage = page;
    FillPane(picLeft[Upper], page);
    BringToFront(page);
    for (QPushButton* button : mPageButtons)
        button->raise();
}

void PagedFrame::BringToFront(QWidget* page) {
    for (QWidget* each : std::array<QWidget*, 3>{mPlotPage, picReport, picComments})
        each->setVisible(each == page);
}

CaptionedPane* PagedFrame::AddPage(const QString& name, const char* labelName, std::string_view caption,
                                   Color background) {
    auto* page =
        new CaptionedPane(picLeft[Upper], name, {labelName, caption, mOptions.WhiteSpace, CaptionHeight});
    SetColors(page, background);
    FillPane(picLeft[Upper], page);
    return page;
}

void PagedFrame::AddPageButton(size_t position, const QString& name, std::string_view caption,
                               void (PagedFrame::*press)()) {
    Panel* pane = picRight[Upper];
    QPushButton* button = MakeButton(pane, name, caption);
    button->setFont(SansFont(SmallPoints));
    connect(button, &QPushButton::clicked, this, press);
    const auto fromRight = static_cast<double>((mPageButtons.size() - position) * PageButtonWidth);
    mPageSubscriptions.On(pane->Resized, [pane, button, fromRight] {
        Place(button, InnerWidth(pane) - fromRight, 0, PageButtonWidth, CaptionHeight);
    });
    mPageButtons.at(position) = button;
}

void PagedFrame::PressPlot() {
    CommandMode = Mode::Plot;
    BringToFront(mPlotPage);
}

void PagedFrame::PressReport() {
    CommandMode = Mode::Report;
    BringToFront(picReport);
}

void PagedFrame::PressComments() {
    CommandMode = Mode::Plot;
    BringToFront(picComments);
}

void PagedFrame::RunCommand(const clsCommand& command) {
    using Word = const std::string&;
    static constexpr CommandRow<void (*)(PagedFrame&, Word)> Commands[] = {
        {"Setup", [](PagedFrame& window, Word) { window.Setup(); }},
        {"Make", [](PagedFrame& window, Word second) { window.MakeCommand(second); }},
        {"Mc",
         [](PagedFrame& window, Word) {
             window.PressComments();
             window.MakeCommand("Comment");
         }},
        {"Show", [](PagedFrame& window, Word second) { window.ShowCommand(second); }},
        {"Sc", [](PagedFrame& window, Word) { window.PressComments(); }},
        {"Sr", [](PagedFrame& window, Word) { window.PressReport(); }},
        {"Sp", [](PagedFrame& window, Word) { window.PressPlot(); }},
        {"Exit X", [](PagedFrame& window, Word) { window.ExitCommand(); }},
    };
    if (const auto* row = FindCommand(Commands, command.Word(1)))
        row->Run(*this, command.Word(2));
    else
        HandOver(command.Command());
}

void PagedFrame::RunInCommentEntry(const clsCommand& command, const std::string& commandLine) {
    const std::string word = command.Word(1);
    if (IsOneOf(word, "Sc Sr Sp Show Help H")) {
        CommandMode = Mode::Plot;
        ProcessCommand(commandLine);
        CommandMode = Mode::CommentEntry;
    } else if (IsOneOf(word, "End Ec")) {
        PressPlot();
    } else {
        CommentEntered(command.Command());
    }
}

void PagedFrame::HandOver(const std::string& line) {
    if (Interpret(line)) {
        picCommand->AppendCommandHistory(line);
        LineAccepted();
    } else {
        AppendMsgList(line + ": Unable to process");
        mHost.Beep();
    }
}

void PagedFrame::MakeCommand(const std::string& word) {
    if (!IsOneOf(word, CommentWords))
        return;
    CommandMode = Mode::CommentEntry;
    picCommand->SetCommandLine("");
}

void PagedFrame::ShowCommand(const std::string& word) {
    if (IsOneOf(word, CommentWords))
        PressComments();
    else if (IsOneOf(word, "Report Reports"))
        PressReport();
    else if (word == "Plot")
        PressPlot();
    else
        ShowOther(word);
}

void PagedFrame::ExitCommand() {
    if (mHost.ShowBox({"Terminate after persistence?", Icon::Question, Buttons::OkCancel}) != Answer::Ok)
        return;
    if (SaveBeforeExit())
        close();
    else
        mHost.ShowBox({.Text = "Save failed", .Symbol = Icon::Critical, .Title = ""});
}

} // namespace kit
