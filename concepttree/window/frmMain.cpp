/*
 * Assembles the main window from its pages, menus and status bar, and routes the user's commands
 * through one guarded path. Menu items and buttons hand their work to Guard, which runs it under
 * Attempt, so a failure becomes a message and not an exception thrown into Qt's event loop. Which
 * commands can be used follows from the busy flag and the project's folders, and is worked out
 * afresh by EnableCommands. Closing is refused until the exit has been confirmed and settled.
 */
#include "concepttree/window/frmMain.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

#include "concepttree/window/Forms.h"
#include "concepttree/window/frmNewProj.h"
#include "platform/qt/Controls.h"

namespace concepttree {

using namespace platform;

namespace {

constexpr QSize WindowSize(860, 640);
constexpr QSize FrameAllowance(16, 48); // the title bar and borders that the window manager adds

} // namespace

frmMain::frmMain(Host& host, FileChooser chooseFile)
    : mHost(host),
      mChooseFile(std::move(chooseFile)),
      mOverview(new OverviewTab),
      mOptions(new OptionsTab),
      mResults(new ResultsTab),
      staMain(new StatusBar(this)),
      mNewProjectDialog(new frmNewProj(this, host)) {
    setObjectName("frmMain");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* tabMain = Make<QTabWidget>(this, "tabMain");
    tabMain->addTab(mOverview, " Project Overview");
    tabMain->addTab(mOptions, "Project Options");
    tabMain->addTab(mResults, "Results");
    tabMain->addTab(new QWidget, "HALVET Search");
    setCentralWidget(new QWidget);
    centralWidget()->setLayout(Column({tabMain}));
    tabMain->setFocus();
    setStatusBar(staMain);

    AddMenus();
    ConnectLists();
    ConnectResults();
    // Shows the empty state. It must follow AddMenus, because Adopt ends in EnableCommands, which
    // uses the menu actions, and these are null until then.
    Adopt({});
    // The user cannot change the size, so a small screen, or one at a large scale, must hold it whole.
    const QSize room = screen()->availableGeometry().size() - FrameAllowance;
    // The minimum is applied last and so wins over the screen. With 800 by 600 available, room is
    // 784 by 552, and the window takes that size unless its contents need more.
    setFixedSize(WindowSize.boundedTo(room).expandedTo(minimumSizeHint()));
}

void frmMain::Start() {
    show();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // ConfirmExit sets mEnding only when no work is running. During a build it just notes the
    // wish, this event is refused, and RunBusy calls close() again later, when the question is
    // skipped.
    if (!mEnding)
        Guard([this] { ConfirmExit(); });
    event->setAccepted(mEnding);
}

void frmMain::AddMenus() {
    QMenu* mnuFile = menuBar()->addMenu("&File");
    mnuNew = AddCommand(mnuFile, "mnuNew", "&New Project...", [this] { StartNewProject(); });
    mnuOpen = AddCommand(mnuFile, "mnuOpen", "&Open Project...", [this] { OpenProject(); });
    mnuFile->addSeparator();
    mnuSave = AddCommand(mnuFile, "mnuSave", "Save", [this] { Save(); });
    mnuSaveAs = AddCommand(mnuFile, "mnuSaveAs", "Save As...", [this] { SaveAs(); });
    mnuFile->addSeparator();
    AddCommand(mnuFile, "mnuExit", "E&xit", [this] { close(); });

    QMenu* mnuHALVETTools = menuBar()->addMenu("Halvet&Tools");
    mnuHALVETTools->setObjectName("mnuHALVETTools");
    mnuCreateHALVET =
        AddCommand(mnuHALVETTools, "mnuCreateHALVET", "Create/Re-create Halvet", [this] { CreateHALVET(); });
}

QAction* frmMain::AddCommand(QMenu* menu, const QString& name, const QString& caption, Handler handler) {
    QAction* command = menu->addAction(caption);
    command->setObjectName(name);
    // The handler moves into the connection, which lasts as long as the command and the window do.
    connect(command, &QAction::triggered, this, [this, handler = std::move(handler)] { Guard(handler); });
    return command;
}

void frmMain::OnClick(QPushButton* button, Handler handler) {
    connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] { Guard(handler); });
}

void frmMain::Guard(const Handler& handler) noexcept {
    // Attempt shows its message outside its own try block, so a failure there needs this second
    // layer: an exception leaving a noexcept function ends the program.
    CarryOn([&] { Attempt("The command could not be carried out.", handler); });
}

// False when the work failed, which the user has then been told.
bool frmMain::Attempt(std::string_view failure, const Handler& work) {
    try {
        work();
        return true;
    } catch (const std::exception& cause) {
        // The work may have stopped halfway through its progress display, so the status bar is
        // reset before the message appears.
        staMain->Rest();
        ShowFailure(mHost, failure, Error::From(cause).Description());
        return false;
    }
}

// Call this after any change to mBusy, gstrProjDir or gstrSaveDir, since nothing else brings the
// controls into line with them.
void frmMain::EnableCommands() {
    mnuNew->setEnabled(!mBusy);
    mnuOpen->setEnabled(!mBusy);
    // A project that has never been saved has no save folder, so only Save As is offered for it.
    mnuSave->setEnabled(!mBusy && !gstrSaveDir.empty());
    mnuSaveAs->setEnabled(!mBusy && HasProject());
    mnuCreateHALVET->setEnabled(!mBusy && HasProject());
    mOptions->setEnabled(!mBusy);
    for (QPushButton* button : {mResults->cmdExpand, mResults->cmdCollapse, mResults->cmdExportDUVRAN})
        button->setEnabled(!mBusy);
}

void frmMain::MarkModified() {
    // The lists can be edited with no project open, and that must not lead to a question about
    // saving.
    if (HasProject())
        gblnSaved = false;
}

std::string frmMain::OrProgramFolder(const std::string& folder) const {
    return folder.empty() ? mHost.ProgramFolder() : folder;
}

void frmMain::RefuseExport(const std::string& reason) {
    mHost.ShowBox({.Text = reason, .Symbol = Icon::Warning, .Title = "Export Error"});
}

} // namespace concepttree
