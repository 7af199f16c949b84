#pragma once

#include <optional>

#include <QDialog>

class QFileSystemModel;
class QTreeView;

namespace concepttree {

// The folder picker of the New Project dialog. It starts on the current folder and keeps its own between
// uses.
class frmPathBrowse : public QDialog {
public:
    explicit frmPathBrowse(QWidget* owner);

    // The selected folder; none when the picker is closed.
    std::optional<QString> ShowModal();

private:
    QFileSystemModel* const mFolders;
    QTreeView* const tvwFolders;
};

} // namespace concepttree
