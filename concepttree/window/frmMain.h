#pragma once

#include <QMainWindow>

#include "concepttree/engine/Build.h"
#include "concepttree/engine/Project.h"
#include "concepttree/window/CommonDialog.h"
#include "concepttree/window/StatusBar.h"
#include "concepttree/window/Tabs.h"
#include "platform/base/Host.h"

namespace concepttree {

class frmNewProj;

// The concept-tree builder's main window, which holds the open project. Its members are defined in one file
// for each concern, as marked below.
class frmMain : public QMainWindow, public ProjectState {
public:
    explicit frmMain(platform::Host& host, FileChooser chooseFile = ShowFileDialog);

    void Start();

    // Builds the concept table anew with the options as they stand, and writes the result file.
    void CreateHALVET();

    // Shows the project's state on every tab.
    void PropogateForms();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Handler = std::function<void()>;
    struct ListCaptions {
        const char* ImportTitle;
        const char* ExportTitle;
        const char* NothingToExport;
    };

    // frmMain.cpp
    void AddMenus();
    QAction* AddCommand(QMenu* menu, const QString& name, const QString& caption, Handler handler);
    void OnClick(QPushButton* button, Handler handler);
    void Guard(const Handler& handler) noexcept;
    bool Attempt(std::string_view failure, const Handler& work);
    void EnableCommands();
    bool HasProject() const { return !gstrProjDir.empty(); }
    void MarkModified();
    std::string OrProgramFolder(const std::string& folder) const;
    void RefuseExport(const std::string& reason);

    // frmMainProject.cpp
    void StartNewProject();
    void OpenProject();
    bool Save();
    bool SaveAs();
    bool SaveProject(const std::string& path, const std::string& fileName);
    platform::Answer AskToSave();
    void ConfirmExit();
    void SettleBeforeExit();
    void Adopt(ProjectState project);

    // frmMainBuild.cpp
    void RunBusy(const Handler& work);
    void Build();
    void StemList(WordListBox& list, Words& words);
    BuildOptions CurrentOptions() const;

    // frmMainResults.cpp
    void ConnectResults();
    void ShowDetails(std::string_view created, std::string_view modified);
    void ShowSizes();
    void ShowNoProject();
    void ExportTable();

    // frmMainLists.cpp
    void ConnectLists();
    void ConnectSideList(const SideList& side, Words& words, const ListCaptions& captions);
    void ImportList(WordListBox& list, Words& words, const char* title);
    void ExportList(const Words& words, const ListCaptions& captions);
    ListMode ListType() const;

    platform::Host& mHost;
    FileChooser mChooseFile;
    std::string mLastExport;
    bool mBusy = false;       // a long loop is letting messages run
    bool mExitWanted = false; // confirmed during that loop, and taken up when it has unwound
    bool mEnding = false;

    OverviewTab* const mOverview;
    OptionsTab* const mOptions;
    ResultsTab* const mResults;
    StatusBar* const staMain;
    frmNewProj* const mNewProjectDialog;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuCreateHALVET = nullptr;
};

} // namespace concepttree
