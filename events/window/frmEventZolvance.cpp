#include "events/window/frmEventZolvance.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "events/window/Options.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Twips.h"

namespace events {

using namespace platform;

namespace {

constexpr Color PaneColor = Rgb(255, 224, 192);
constexpr double LabelPoints = 8;

constexpr std::string_view ShowAtomLine = "Show Conjugate ";
constexpr std::string_view ShowCompoundLine = "Show Compound ";

} // namespace

frmEventZolvance::frmEventZolvance(Host& host)
    : MainFrame(host, WindowOptions),
      moFunc(host, mDialogs),
      mSpace(moFunc.Space()),
      picMode(AddPane(picLeft[Upper], "picMode(0)", {"lblAtoms", "Atom Link1 Link2..."})),
      picView(AddPane(picRight[Upper], "picView", {"lblRight(0)", " Event Zolvance"})),
      picLinks(AddPane(picRight[Lower], "picLinks", {"lblLinks", "Links"})),
      lstAtoms(Make<RowList>(picMode, "lstAtoms")),
      lstLinks(Make<RowList>(picLinks, "lstLinks")),
      picZolvance(Make<DrawingBox>(picView, "picZolvance")),
      mViews(*picZolvance, HotSpots, ComponentColor, mSpace, host.Generator()),
      mProperties(*picProperties, mSpace) {
    move(ToPixels(60), ToPixels(825));
    SetColors(picLeft[Upper], PaneColor);
    SetColors(picRight[Lower], PaneColor);
    picCommand->cmdDoCommand->setToolTip("Click to select, or Alt-A to accept Command Line");
    picCommand->cboCommands->setToolTip("Ctrl-A to Select / Enter to accept command");
    SetUpList(picMode, lstAtoms, ShowAtomLine);
    SetUpList(picLinks, lstLinks, ShowCompoundLine);
    SetUpDrawingBox();
    ListenToLoads();
    ListenToRequests();
}

kit::CaptionedPane* frmEventZolvance::AddPane(Panel* parent, const QString& name,
                                              const kit::CaptionOptions& caption) {
    auto* pane = new kit::CaptionedPane(parent, name, caption);
    FillPane(parent, pane);
    return pane;
}

void frmEventZolvance::SetUpList(kit::CaptionedPane* pane, RowList* list, std::string_view showLine) {
    pane->lblCaption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->lblCaption->setIndent(2);
    pane->SetBody(list);
    mSubscriptions.On(list->Clicked,
                      [this, list, showLine] { moFunc.Interpret(Concat(showLine, list->SelectedRow())); });
    mSubscriptions.On(list->DoubleClicked, [this] { moFunc.Interpret("Rem"); });
}

void frmEventZolvance::SetUpDrawingBox() {
    picRight[Upper]->ShowBorder();
    picView->SetBody(picZolvance);
    picZolvance->setFont(SansFont(LabelPoints));
    picZolvance->setMouseTracking(true);
    mSubscriptions.On(picZolvance->MouseDown, [this](Point at) {
        if (const std::optional<std::string> line = LineOfSpotAt(at))
            moFunc.Interpret(*line);
    });
    mSubscriptions.On(picZolvance->MouseMove, [this](Point at) {
        mHost.SetPointer(LineOfSpotAt(at) ? Pointer::Cross : Pointer::Default);
    });
}

void frmEventZolvance::Initialize() {
    moFunc.Interpret("Initialize");
    picCommand->SetCommandLine("Help");
    picCommand->SelectCommandLine();
}

void frmEventZolvance::LineEntered(const std::string& line) {
    picCommand->AppendCommandHistory(line);
    moFunc.Interpret(line);
}

// Only the access key comes here; the filter keeps the mouse from the button.
void frmEventZolvance::ButtonClicked() {
    picCommand->SelectCommandLine();
    moFunc.Interpret(picCommand->CommandLine());
}

void frmEventZolvance::KeyPressed(const QKeyEvent& key) {
    if (key.key() == Qt::Key_A && key.modifiers() == Qt::ControlModifier) {
        picCommand->SelectCommandLine();
    } else if (key.key() == Qt::Key_Escape) {
        mSpace.Cancel();
        moFunc.Interpret("Exit");
    }
}

bool frmEventZolvance::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        watched == picCommand->cmdDoCommand) {
        picCommand->SelectCommandLine();
        return true;
    }
    if (type == QEvent::KeyRelease && IsUpOrDown(*static_cast<QKeyEvent*>(event))) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && picProperties->isAncestorOf(box))
            CarryOn(lstAtoms->Clicked);
    }
    return MainFrame::eventFilter(watched, event);
}

std::optional<std::string> frmEventZolvance::LineOfSpotAt(Point twips) const {
    const Point at = picZolvance->ToUnits(twips);
    std::int64_t number = 0;
    NodeType type = NodeType::Atom;
    if (!HotSpots.HitTest(Round<std::int32_t>(at.X), Round<std::int32_t>(at.Y), number, type))
        return std::nullopt;
    return Concat(type == NodeType::Atom ? ShowAtomLine : ShowCompoundLine, number - 1);
}

bool frmEventZolvance::QueryUnload() {
    if (!mSpace.Subsuming())
        return true;
    mSpace.Cancel();
    return false;
}

void frmEventZolvance::Unload() {
    moFunc.DropWaitingLines();
    if (IsEditorOpen() && !mRemarks->close()) {
        mHost.ShowBox({Concat("The remark could not be saved, and its latest changes are lost:", CrLf, CrLf,
                              mRemarks->FileSpec()),
                       Icon::Warning});
    }
    mRemarks.reset();
}

} // namespace events
