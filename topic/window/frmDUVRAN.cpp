/*
 * Joins the engine to the window's panes. Lines and clicks go to the engine, and what they change
 * comes back through its events, which fill the panes. Members, report and plot are not drawn by
 * the events themselves: those mark a refresher as stale, and the fill runs when the refresher
 * catches up, so that a fast run of events need not redraw each time. Selecting a topic can select
 * it again from within, so the handlers check that their topic is still the selected one.
 */
#include "topic/window/frmDUVRAN.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "kit/window/CaptionedPane.h"
#include "platform/base/Numbers.h"
#include "platform/qt/Controls.h"
#include "platform/qt/TextPane.h"
#include "topic/engine/Interpreter.h"
#include "topic/window/PlotPage.h"
#include "topic/window/TopicGraph.h"

namespace topic {

using namespace platform;
using kit::Mode;

namespace {

using Constants = iFnMetricConstants;

constexpr kit::FrameOptions Frame{
    .Title = ProgramTitle,
    .FormName = "frmDUVRAN",
    .Caption = "DUVRANCore  v. 2.6.1",
    .MetricsSection = "MetricsfrmDUVRAN",
    .WhiteSpace = Constants::WhiteSpace,
    .DefaultSplits = {Constants::PlotSize, Constants::PlotSize, Constants::PlotSize},
    .MemberCaption = "Members",
    .OnButtonFocus = kit::ButtonFocus::ReturnsToLine,
    .Properties = {.Caption = " Topic Properties",
                   .RowLeft = Constants::WhiteSpace,
                   .LabelWidth = Constants::LabelWidth},
    .Bar = {.Height = 795, .ResponseEditable = true},
    .Dialogs = {.FolderTitle = "Locate the data folder",
                .EventBrowserRow = true,
                .StartFolder = kit::FolderStart::ProgramFolder,
                .NarrowFolderLocator = true},
};

// The rows index both RowCaptions and the values in FillProperties, and loops run from NameRow to
// SpareRow, so a new row needs its place in all three.
enum Row { NameRow, DescriptionRow, CountRow, KiloItersRow, StartRow, EndRow, MagnificationRow, SpareRow };
constexpr std::string_view RowCaptions[] = {
    "&Name:",           "&Description:",  "&Member Count:", "KiloIters:",
    "Selection Start:", "Selection End:", "Magnification:", ""};

// Ends in a space because the engine's message is joined straight on to it.
constexpr std::string_view ProgressPrefix = "Report generation in progress (Stop to cancel).  Atom number ";

// Divided as a double, since whole numbers would lose the fraction: 1500 iterations give 1.5.
std::string KiloIters(const iTopic& topic) {
    return SingleText(static_cast<float>(static_cast<double>(topic.Meta.Iters) / 1000));
}

void ScrollToStart(TextPane* pane) {
    pane->horizontalScrollBar()->setValue(0);
    pane->verticalScrollBar()->setValue(0);
}

} // namespace

// The refreshers hold callbacks into this window. mDrawPlot is empty until RedrawPlot sets it, and
// calling it empty would throw, so the plot must be marked stale through RedrawPlot alone.
frmDUVRAN::frmDUVRAN(Host& host)
    : PagedFrame(host, Frame, SplitterOptions, "&Plot"),
      AppRoot(host),
      picRadialPlot(new PlotPage(picLeft[Upper])),
      mComments(txtComments, [this] { return CommandMode == Mode::CommentEntry; }),
      mMembersRefresher(txtMembers, [this] { FillMembers(); }),
      mReportRefresher(txtReport, [this] { FillReport(); }),
      mPlotRefresher(picRadialPlot, [this] { mDrawPlot(); }) {
    AddTopicGraph();
    SetPlotPage(picRadialPlot);
    txtReport->SetTabStops({40, 128, 160});
    for (int row = NameRow; row <= SpareRow; ++row)
        picProperties->SetCaption(row, RowCaptions[row]);

    mSubscriptions.On(picProperties->ValueEdited, [this](int row) { OnPropertyEdited(row); });
    mSubscriptions.On(mComments.SaveFailed, [this](const std::string& fileSpec) {
        AppendMsgList("Unable to save the comments to: " + fileSpec);
    });
    // Comes after AddTopicGraph, because the engine's handlers use picTopicGraph, which is null
    // until then.
    SetFunctionality(AppRoot.Root().Functionality);
    moFunction->UI().SetPictureBox(picRadialPlot);
}

// The old subscriptions go first, while the engine they belong to is still held; the assignment
// may release the last reference to it.
void frmDUVRAN::SetFunctionality(std::shared_ptr<clsFunctionality> oNewRef) {
    mEngineSubscriptions.Clear();
    moFunction = std::move(oNewRef);
    // Wraps each handler in CarryOn, so that a pane's failure does not travel back into the engine
    // that raised the event.
    const auto on = [this](auto& event, auto handler) {
        mEngineSubscriptions.On(
            event, [handler](const auto&... arguments) { CarryOn([&] { handler(arguments...); }); });
    };
    on(moFunction->DocumentCleared, [this] { OnDocumentCleared(); });
    on(moFunction->TopicCreated, [this](const TopicRef& topic) { OnTopicCreated(*topic); });
    on(moFunction->TopicSelected, [this](const TopicRef& topic) { OnTopicSelected(topic); });
    // Here the engine has drawn the plot page itself, so a redraw still waiting is dropped; it
    // would replace the new picture with an older one.
    on(moFunction->AtomDistributionChangedRadial, [this](const TopicRef& topic) {
        mPlotRefresher.Cancel();
        OnMembersMoved(topic);
        mHost.RunMessages();
    });
    // Here the window draws. The captured reference keeps the topic alive until then, and the
    // members are read when the drawing runs, not when the event came.
    on(moFunction->AtomDistributionChanged3D, [this](const TopicRef& topic) {
        OnMembersMoved(topic);
        RedrawPlot([this, topic] { picRadialPlot->DrawInSpace(*topic->Members()); });
    });
    on(moFunction->CommentAppended, [this](std::string_view line) { mComments.ShowLine(line); });
    on(moFunction->CommandResponse, [this](std::string_view message) { AppendMsgList(message); });
    on(moFunction->Progress,
       [this](std::string_view message) { picCommand->ShowProgress(Concat(ProgressPrefix, message)); });
}

void frmDUVRAN::DrawArcs() {
    picTopicGraph->ClearLines();
}

void frmDUVRAN::Initialize() {
    moFunction->Interpret("Initialize");
}

// Clears the iteration flag alone; the report's flag is cleared only on closing.
void frmDUVRAN::KeyPressed(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape)
        moFunction->Data().SetIterationEnabled(false);
}

// "&Description:" and "&Do Command" share their access key. The toolkit would offer it to each in turn
// wherever the focus is, so that every other press might do nothing. It never runs the line: that still holds
// the last command, which someone on the way to the description does not want repeated.
bool frmDUVRAN::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first, as the cast to a shortcut event holds for that type only. Widgets
    // outside this window keep their own shortcuts.
    const bool isSharedKey =
        event->type() == QEvent::Shortcut && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched)) &&
        static_cast<QShortcutEvent*>(event)->key() == picCommand->cmdDoCommand->shortcut();
    if (!isSharedKey)
        return PagedFrame::eventFilter(watched, event);
    // With the focus in the description the key leads to the command line, and from anywhere else
    // to the description, so two presses go there and back.
    QLineEdit* description = picProperties->ValueBox(DescriptionRow);
    if (description->hasFocus())
        picCommand->FocusCommandLine();
    else
        description->setFocus(Qt::ShortcutFocusReason);
    // Handled here, so the toolkit does not also act on the key.
    return true;
}

// A report, too, ends with the window rather than run on unseen.
bool frmDUVRAN::QueryUnload() {
    moFunction->Data().SetIterationEnabled(false);
    moFunction->Data().SetReportGenerationEnabled(false);
    return true;
}

void frmDUVRAN::Unload() {
    // Read by OnTopicCreated, which would otherwise show the window again.
    mUnloaded = true;
    moFunction->Data().SetIterationEnabled(false);
    moFunction->Data().SetReportGenerationEnabled(false);
}

// The panes catch up whether or not the line succeeded, since a failed command may have changed
// something before it stopped.
bool frmDUVRAN::Interpret(const std::string& line) {
    const bool succeeded = moFunction->Interpret(line);
    CatchUpPanes();
    return succeeded;
}

void frmDUVRAN::Setup() {
    iRoot& root = moFunction->Root();
    // No value means that the dialog was given up, and the root then stays as it is.
    if (const auto chosen = mDialogs.Setup({root.DataPath, root.EventBrowser})) {
        root.DataPath = chosen->DataFolder;
        root.EventBrowser = chosen->EventBrowser;
        LoadDataFolder(*moFunction);
    }
}

// A word becomes the selected topic's new reference; without one the present reference is plotted.
// Reselect comes before the plotting, because in plot mode it can redraw the page and would wipe
// out what was plotted earlier.
void frmDUVRAN::ShowOther(const std::string& word) {
    iFnContext& context = moFunction->Context();
    if (!word.empty()) {
        Required(context.Selection())->Meta.Reference = ToWhole<std::int16_t>(word);
        context.Reselect();
    }
    moFunction->UI().PlotReference(context.Selection());
}

void frmDUVRAN::CommentEntered(const std::string& line) {
    mComments.AppendLine(moFunction->Data(), line);
}

bool frmDUVRAN::SaveBeforeExit() {
    return moFunction->Interpret("Save");
}

void frmDUVRAN::AddTopicGraph() {
    auto* pane = new kit::CaptionedPane(picRight[Upper], "picGraphPane",
                                        {"lblTopicGraph", "Topic Graph", Frame.WhiteSpace, CaptionHeight});
    auto* scrTopicGraph = Make<QScrollArea>(pane, "scrTopicGraph");
    scrTopicGraph->setFrameShape(QFrame::NoFrame);
    scrTopicGraph->setFocusPolicy(Qt::NoFocus);
    scrTopicGraph->setWidgetResizable(true);
    picTopicGraph = new TopicGraph(scrTopicGraph);
    scrTopicGraph->setWidget(picTopicGraph);
    pane->SetBody(scrTopicGraph);
    FillPane(picRight[Upper], pane);

    // Queued, because the scroll area has yet to make room for a label that is new.
    mSubscriptions.On(picTopicGraph->LabelMarked, [scrTopicGraph](QWidget* label) {
        // The label is also the timer's context, so the call is dropped if the label is gone by
        // then.
        QTimer::singleShot(0, label, [=] { scrTopicGraph->ensureWidgetVisible(label, 0, 0); });
    });
    // The click brings a path, and the topic is looked up only now. Marking the label is left to
    // OnTopicSelected.
    mSubscriptions.On(picTopicGraph->TopicClicked, [this](const std::string& path) {
        moFunction->Context().SetSelection(moFunction->Access().GetTopic(path));
    });
    mSubscriptions.On(picTopicGraph->TopicDoubleClicked, [this] { moFunction->Interpret("Browse"); });
}

// The waiting redraws are cancelled along with the clearing, or they would bring the old
// document's plot and report back.
void frmDUVRAN::OnDocumentCleared() {
    mPlotRefresher.Cancel();
    picRadialPlot->Clear();
    picTopicGraph->Clear();
    mReportRefresher.Cancel();
    txtReport->SetText({});
    mComments.Clear();
}

void frmDUVRAN::OnTopicCreated(iTopic& topic) {
    picTopicGraph->AddTopic(topic);
    // A window that was closed during an extraction stays closed through the Load that follows.
    if (!mUnloaded)
        show();
}

// No topic leaves the panes as they are. FillProperties may select again and so run this method
// within itself; if another topic is selected by then, its own event has filled the window, and
// going on would put the older topic over it.
void frmDUVRAN::OnTopicSelected(const TopicRef& topic) {
    if (!topic)
        return;
    FillProperties(*topic);
    if (moFunction->Context().Selection() != topic) // messages may have run meanwhile
        return;
    picTopicGraph->MarkSelected(topic->Path());
    if (CommandMode == Mode::Plot) {
        // Only stored here; FillPanes below may draw it at once, and during a report it waits for
        // the refresher.
        RedrawPlot([this, topic] {
            moFunction->UI().PlotMembers(*topic);
            moFunction->UI().PlotSelectors(topic);
        });
        BringToFront(picRadialPlot);
    }
    FillPanes(*topic);
    mHost.RunMessages();
}

// From now on FillMembers shows the topic's live members instead of its file, until FillPanes
// resets mMoved. The iteration count is cheap and is shown at once.
void frmDUVRAN::OnMembersMoved(const TopicRef& topic) {
    if (!topic)
        return;
    mMoved = topic;
    mMembersRefresher.MarkStale();
    picProperties->SetValue(KiloItersRow, KiloIters(*topic));
}

// Takes over an edit of the name, description or magnification; other rows are ignored. An invalid
// name is not stored, and the topic keeps its former one.
void frmDUVRAN::OnPropertyEdited(int row) {
    const TopicRef topic = moFunction->Context().Selection();
    if (!topic)
        return;
    const std::string text = picProperties->Value(row);
    if (row == NameRow && IsValidName(text)) {
        topic->Name = text;
    } else if (row == DescriptionRow) {
        topic->Description = text;
    } else if (row == MagnificationRow) {
        // A text that is no 16-bit whole number keeps the old value: with 4 stored, "abc" leaves
        // 4, the selection writes "4" back, and as that differs from the text it is selected
        // whole.
        topic->Meta.Magnification = TryWhole<std::int16_t>(text).value_or(topic->Meta.Magnification);
        moFunction->Context().Reselect();
        // What the selection has put back in place of an unusable text gives way to the next key.
        if (picProperties->Value(row) != text)
            picProperties->ValueBox(row)->selectAll();
    }
}

void frmDUVRAN::FillProperties(const iTopic& topic) {
    // Read before the loop overwrites it. If the row showed 2 and the topic has 5, the topic is
    // selected again; that second pass finds 5 in both and stops.
    const std::string shownMagnification = picProperties->Value(MagnificationRow);
    const std::string values[] = {topic.Name,
                                  topic.Description,
                                  std::to_string(topic.Members()->Count()),
                                  KiloIters(topic),
                                  std::to_string(topic.Meta.SelectStart),
                                  std::to_string(topic.Meta.SelectEnd),
                                  std::to_string(topic.Meta.Magnification),
                                  ""};
    for (int row = NameRow; row <= SpareRow; ++row)
        picProperties->SetValue(row, values[row]);

    // Any change of this row selects the topic once more, whoever makes it.
    if (values[MagnificationRow] != shownMagnification)
        moFunction->Context().Reselect();
}

void frmDUVRAN::FillPanes(const iTopic& topic) {
    const iRoot& root = moFunction->Root();
    const std::string commentsFile = root.TopicFile(topic, CommentsFileName);
    // Asked before Fill, which changes the answer. The comments file stands for the topic here: a
    // new one scrolls the panes to the start, while the same one keeps the reader's place.
    const bool isOtherTopic = !mComments.IsFilledFor(commentsFile);
    if (isOtherTopic) {
        ScrollToStart(txtMembers);
        ScrollToStart(txtReport);
    }
    MembersFile = root.TopicFile(topic, MembersFileName);
    ReportFile = root.TopicFile(topic, ReportFileName);
    // Back to the file's members, until the topic's members move again.
    mMoved = nullptr;
    mMembersRefresher.MarkStale();
    mReportRefresher.MarkStale();

    // A report selects its topic again after every member. The panes then follow at their own pace, and
    // someone who is writing a comment is left alone.
    if (isOtherTopic || !moFunction->Access().IsGeneratingReport()) {
        mComments.Fill(commentsFile, moFunction->TryRead(commentsFile));
        CatchUpPanes();
    }
}

// Only the latest drawing is kept: of two calls before the page catches up, the second alone is
// drawn. It is stored before the page is marked stale, so the refresher never finds the former
// one.
void frmDUVRAN::RedrawPlot(std::function<void()> draw) {
    mDrawPlot = std::move(draw);
    mPlotRefresher.MarkStale();
}

void frmDUVRAN::FillMembers() {
    if (mMoved) {
        txtMembers->UpdateText(moFunction->Tabular().SerializeMembers(*mMoved->Members()));
        return;
    }
    const std::optional<std::string> text = moFunction->TryRead(MembersFile);
    // A tab goes before every "IP", so "3IP" becomes "3" and "IP" in separate columns.
    txtMembers->UpdateText(text ? ReplaceAll(*text, "IP", "\tIP")
                                : NotAvailable("Membership data", MembersFile));
}

void frmDUVRAN::FillReport() {
    txtReport->UpdateText(moFunction->TryRead(ReportFile).value_or(NotAvailable("Report", ReportFile)));
}

// A report can be large, so it waits until its page is shown.
void frmDUVRAN::CatchUpPanes() {
    // Run from Interpret and FillPanes, so the panes are current when a command returns. A report
    // on a hidden page stays stale and is read later.
    mMembersRefresher.CatchUp();
    mPlotRefresher.CatchUp();
    if (txtReport->isVisible())
        mReportRefresher.CatchUp();
}

} // namespace topic
