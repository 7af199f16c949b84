/*
 * Lets the user pick a folder from a tree that a QFileSystemModel fills in the background. The
 * constructor does the whole setup once and selects the current folder; ShowModal then only runs
 * the dialog and reads the tree's current row. That row outlives a closed dialog, so the next call
 * opens on it.
 */
#include "concepttree/window/frmPathBrowse.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "concepttree/window/Forms.h"
#include "platform/qt/Controls.h"

namespace concepttree {

using namespace platform;

frmPathBrowse::frmPathBrowse(QWidget* owner)
    : QDialog(owner), mFolders(new QFileSystemModel(this)), tvwFolders(Make<QTreeView>(this, "tvwFolders")) {
    setObjectName("frmPathBrowse");
    mFolders->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // The model lists nothing until it has a root path.
    mFolders->setRootPath(QDir::rootPath());
    tvwFolders->setModel(mFolders);
    tvwFolders->setHeaderHidden(true);
    for (int column = 1; column < mFolders->columnCount(); ++column)
        tvwFolders->hideColumn(column);
    // The one visible column grows with its names, so deep folders scroll sideways instead of
    // being cut short.
    tvwFolders->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tvwFolders->header()->setStretchLastSection(false);
    tvwFolders->setCurrentIndex(mFolders->index(QDir::currentPath()));
    tvwFolders->expand(tvwFolders->currentIndex());
    // The folders above it are listed in the background, which would push the first folder out of sight.
    connect(
        mFolders, &QFileSystemModel::layoutChanged, this,
        [this] {
            // Once the user has moved to another folder, later listings no longer scroll the tree.
            if (mFolders->filePath(tvwFolders->currentIndex()) == QDir::currentPath())
                tvwFolders->scrollTo(tvwFolders->currentIndex(), QAbstractItemView::PositionAtCenter);
        },
        Qt::QueuedConnection);

    QPushButton* cmdSelect = MakeButton(this, "cmdSelect", "Select");
    cmdSelect->setDefault(true);
    connect(cmdSelect, &QPushButton::clicked, this, &QDialog::accept);
    MakeToolWindow(this, "Select Text Path",
                   Column({MakeCaption(this, "Directories:"), {tvwFolders, 1}, Row({Spring, cmdSelect})}),
                   {380, 400});
}

std::optional<QString> frmPathBrowse::ShowModal() {
    tvwFolders->setFocus();
    // Select with no current row counts as closing the picker.
    if (exec() != Accepted || !tvwFolders->currentIndex().isValid())
        return std::nullopt;
    return QDir::toNativeSeparators(mFolders->filePath(tvwFolders->currentIndex()));
}

} // namespace concepttree
