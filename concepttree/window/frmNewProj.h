#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "concepttree/engine/Project.h"
#include "platform/base/Host.h"
#include "platform/qt/TextPane.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace concepttree {

class frmPathBrowse;

struct NewProject {
    ProjectState State;                  // its folder exists and is empty
    std::optional<std::string> CopyFrom; // the folder whose texts are to become the working texts
};

// The New Project dialog. It stays open until it is cancelled or has made the project's folder.
class frmNewProj : public QDialog {
public:
    frmNewProj(QWidget* owner, platform::Host& host);

    std::optional<NewProject> ShowModal();

private:
    void Browse();
    void CreateProject();
    bool Require(QLineEdit* box, const std::string& request);

    platform::Host& mHost;
    std::optional<NewProject> mCreated;
    frmPathBrowse* mPicker = nullptr; // made at its first use: it reads and watches folders

    QLineEdit* const txtAuthor;
    QLineEdit* const txtProjName;
    platform::TextPane* const txtProjDesc;
    QLineEdit* const txtTextFolder;
    QCheckBox* const chkCopy;
    QLabel* const lblDate;
    QLabel* const lblTime;
};

} // namespace concepttree
