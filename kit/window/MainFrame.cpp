#include "kit/window/MainFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QWindow>

#include "kit/window/CaptionedPane.h"
#include "platform/base/Numbers.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/TextPane.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

namespace {

constexpr int LeastBand = 60;
constexpr int LeastPane = 1600;
constexpr int MostMillisecondsToAppear = 500;

// Only the gaps that a surface shows between its children are to have the dragging cursor.
Panel* MakePane(QWidget* parent, const QString& name, int band) {
    auto* pane = Make<Panel>(parent, IndexedName(name, band));
    pane->setCursor(Qt::ArrowCursor);
    return pane;
}

QPushButton* MakeDragBar(QWidget* parent, const QString& name) {
    QPushButton* bar = MakeButton(parent, name, "");
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    return bar;
}

// A window reaches the screen only some messages after it was shown; a long start-up would run before an
// empty desktop. A desktop may also keep the window hidden, hence the deadline.
void AwaitFirstPaint(const QWidget* window) {
    const QDeadlineTimer deadline(MostMillisecondsToAppear);
    while (!window->windowHandle()->isExposed() && !deadline.hasExpired()) {
        QThread::msleep(1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace

MainFrame::MainFrame(Host& host, const FrameOptions& options)
    : mHost(host),
      mOptions(options),
      mDialogs(this, {host.ProgramFolder(), Settings(std::string(options.Title), "Setup"), options.Dialogs}) {
    setObjectName(options.FormName);
    setWindowTitle(ToQString(options.Caption));
    setCursor(Qt::SplitVCursor);
    resize(ToPixels(options.ClientWidth, options.ClientHeight));

    AddBand(Upper);
    AddBand(Lower);
    AddLowerPanes();
    picCommand = new CommandBar(this, options.Bar, options.WhiteSpace);
    picCommand->setCursor(Qt::ArrowCursor);
    connect(picCommand->cmdDoCommand, &QPushButton::clicked, this,
            [this] { CarryOn([this] { ButtonClicked(); }); });
    EnableHorizontalDrag();

    mFrameSubscriptions.On(Resized, [this] {
        const int barHeight = mOptions.Bar.Height;
        Place(picCommand, 0, InnerHeight(this) - barHeight, InnerWidth(this), barHeight);
        LayoutBands();
    });
    qApp->installEventFilter(this);
}

void MainFrame::Start() {
    RestoreWindowMetrics(WindowState::Normal);
    show();
    picCommand->FocusCommandLine();
    AwaitFirstPaint(this);
    mHost.RunMessages();
    Initialize();
}

void MainFrame::RestoreWindowMetrics(WindowState defaultState) {
    const Settings metrics = Metrics();
    RestorePlacement(this, metrics, defaultState);
    const auto split = [&](std::string_view key, int fallback) {
        const int stored = TryWhole<std::int32_t>(metrics.Read(key).value_or("")).value_or(0);
        return stored > 0 ? stored : fallback;
    };
    VertSplit[Upper] = split("VertSplitUpper", mOptions.DefaultSplits.Upper);
    VertSplit[Lower] = split("VertSplitLower", mOptions.DefaultSplits.Lower);
    HorzSplit = split("HorzSplit", mOptions.DefaultSplits.Horizontal);
}

void MainFrame::SaveWindowMetrics() {
    const Settings metrics = Metrics();
    SavePlacement(this, metrics);
    metrics.Write("VertSplitUpper", std::to_string(VertSplit[Upper]));
    metrics.Write("VertSplitLower", std::to_string(VertSplit[Lower]));
    metrics.Write("HorzSplit", std::to_string(HorzSplit));
}

void MainFrame::LayoutBands() {
    if (HorzSplit == 0)
        return;
    const double gap = mOptions.WhiteSpace;
    const double lowerTop = HorzSplit + gap;
    Place(picHorz[Upper], 0, 0, InnerWidth(this), HorzSplit - gap);
    Place(picHorz[Lower], 0, lowerTop, InnerWidth(this), InnerHeight(this) - mOptions.Bar.Height - lowerTop);
}

void MainFrame::LayoutPanes(int band) {
    const double gap = mOptions.WhiteSpace;
    const double rightLeft = VertSplit.at(band) + gap;
    const double height = InnerHeight(picHorz[band]);
    Place(picLeft[band], 0, 0, VertSplit[band] - gap, height);
    Place(picRight[band], rightLeft, 0, InnerWidth(picHorz[band]) - rightLeft, height);
}

void MainFrame::FillPane(Panel* pane, QWidget* content) {
    mFrameSubscriptions.On(pane->Resized, [pane, content] { content->setGeometry(pane->contentsRect()); });
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == (focusWidget() ? focusWidget() : this)) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == picCommand->cboCommands &&
            (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
            CarryOn([this] { LineEntered(picCommand->CommandLine()); });
            return true;
        }
        CarryOn([&] { KeyPressed(key); });
    } else if (event->type() == QEvent::FocusIn && watched == picCommand->cmdDoCommand) {
        if (mOptions.OnButtonFocus == ButtonFocus::ReturnsToLine)
            picCommand->FocusCommandLine();
        else if (mOptions.OnButtonFocus == ButtonFocus::SelectsLine)
            picCommand->SelectCommandLine();
    }
    return false;
}

void MainFrame::closeEvent(QCloseEvent* event) {
    bool allowed = true;
    CarryOn([&] { allowed = QueryUnload(); });
    event->setAccepted(allowed);
    if (!allowed)
        return;
    CarryOn([this] { SaveWindowMetrics(); });
    CarryOn([this] { Unload(); });
}

void MainFrame::AddBand(int band) {
    picHorz.at(band) = Make<Panel>(this, IndexedName("picHorz", band));
    picHorz[band]->setCursor(Qt::SplitHCursor);
    picHorz[band]->resize(0, 0); // unseen until the first band layout
    picLeft[band] = MakePane(picHorz[band], "picLeft", band);
    picRight[band] = MakePane(picHorz[band], "picRight", band);
    picRight[band]->resize(0, 0);
    mFrameSubscriptions.On(picHorz[band]->Resized, [this, band] { LayoutPanes(band); });
    EnableVerticalDrag(band);
}

void MainFrame::AddLowerPanes() {
    // At the first size the band is lower than the eight rows; scrolling keeps them all within reach.
    auto* rows = new QScrollArea(picLeft[Lower]);
    rows->setFrameShape(QFrame::NoFrame);
    rows->setFocusPolicy(Qt::NoFocus);
    rows->setWidgetResizable(true);
    picProperties = new PropertyPanel(rows, mOptions.Properties, mOptions.WhiteSpace);
    rows->setWidget(picProperties);
    FillPane(picLeft[Lower], rows);

    if (mOptions.MemberCaption.empty())
        return;
    picMembership = new CaptionedPane(picRight[Lower], "picMembership",
                                      {"lblMembers", mOptions.MemberCaption, mOptions.WhiteSpace});
    txtMembers = picMembership->AddText("txtMembers");
    FillPane(picRight[Lower], picMembership);
}

void MainFrame::EnableHorizontalDrag() {
    QPushButton* bar = MakeDragBar(this, "cmdSplitHorz");
    const auto showBarAt = [this, bar](double y) {
        Place(bar, 0, y - mOptions.WhiteSpace, InnerWidth(this), 2 * mOptions.WhiteSpace);
        bar->show();
    };
    mFrameSubscriptions.On(MouseDown, [this, showBarAt](Point) {
        SplitterDragging = true;
        showBarAt(HorzSplit);
    });
    mFrameSubscriptions.On(MouseMove, [this, showBarAt](Point at) {
        if (SplitterDragging)
            showBarAt(at.Y);
    });
    mFrameSubscriptions.On(MouseUp, [this, bar](Point at) {
        SplitterDragging = false;
        const double barTop = ToTwips(picCommand->y());
        HorzSplit =
            Round<std::int32_t>(std::max<double>(at.Y > barTop ? barTop - LeastBand : at.Y, LeastBand));
        bar->hide();
        LayoutBands();
    });
}

void MainFrame::EnableVerticalDrag(int band) {
    Panel* surface = picHorz.at(band);
    QPushButton* bar = MakeDragBar(surface, IndexedName("cmdSplit", band));
    const auto showBarAt = [this, surface, bar](double left) {
        Place(bar, left, 0, 2 * mOptions.WhiteSpace, InnerHeight(surface));
        bar->show();
    };
    mFrameSubscriptions.On(surface->MouseDown, [this, band, showBarAt](Point) {
        SplitterDragging = true;
        showBarAt(VertSplit[band]);
    });
    mFrameSubscriptions.On(surface->MouseMove, [this, showBarAt](Point at) {
        if (SplitterDragging)
            showBarAt(at.X - mOptions.WhiteSpace);
    });
    mFrameSubscriptions.On(surface->MouseUp, [this, band, surface, bar](Point at) {
        SplitterDragging = false;
        const double x = std::min(at.X, InnerWidth(surface) - LeastPane);
        VertSplit[band] = Round<std::int32_t>(std::max<double>(x, LeastPane));
        bar->hide();
        LayoutPanes(band);
    });
}

Settings MainFrame::Metrics() const {
    return {std::string(mOptions.Title), std::string(mOptions.MetricsSection)};
}

} // namespace kit
