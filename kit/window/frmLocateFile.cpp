#include "kit/window/frmLocateFile.h"

#include <QListWidget>
#include <QPushButton>

#include "platform/qt/Encoding.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

frmLocateFile::frmLocateFile(QWidget* owner, DialogContext context)
    : Dialog(owner, "frmLocateFile", std::move(context)) {
    FixSize(6630, 5415);
    mBrowser.Place(5175, 6615, 3015);
    Place(cmdOK, 5280, 480, ButtonWidth, ButtonHeight);
    Place(cmdCancel, 5280, 1080, ButtonWidth, ButtonHeight);
    cmdOK->setEnabled(false);

    connect(mBrowser.lstFiles, &QListWidget::itemSelectionChanged, &mBrowser, [this] { TakeSelectedFile(); });
    connect(mBrowser.lstFiles, &QListWidget::doubleClicked, cmdOK, &QPushButton::click);
}

void frmLocateFile::Load() {
    setWindowTitle(ToQString(mTitle));
    mBrowser.Start(OrProgramFolder(mInitialPath), mPattern);
}

void frmLocateFile::TakeSelectedFile() {
    const QModelIndexList selected = mBrowser.lstFiles->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    mFileSpec = mBrowser.FileAt(selected.front().row());
    cmdOK->setEnabled(true);
}

} // namespace kit
