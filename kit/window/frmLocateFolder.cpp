#include "kit/window/frmLocateFolder.h"

#include <QListWidget>
#include <QPushButton>

#include "platform/qt/Encoding.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

namespace {

constexpr std::string_view RememberedKey = "DataFolder";
constexpr int SecondClickMilliseconds = 1000;

struct Geometry {
    int Width, Height, FolderListWidth, ButtonLeft, FileListWidth, FileListHeight;
};
constexpr Geometry Wide{6570, 7575, 5175, 5280, 6495, 5160};
constexpr Geometry Narrow{4530, 5415, 3135, 3240, 3135, 3015};

} // namespace

frmLocateFolder::frmLocateFolder(QWidget* owner, DialogContext context)
    : Dialog(owner, "frmLocateFolder", std::move(context)) {
    const Geometry& geometry = mContext.Options.NarrowFolderLocator ? Narrow : Wide;
    FixSize(geometry.Width, geometry.Height);
    mBrowser.Place(geometry.FolderListWidth, geometry.FileListWidth, geometry.FileListHeight);
    Place(cmdOK, geometry.ButtonLeft, 480, ButtonWidth, ButtonHeight);
    Place(cmdCancel, geometry.ButtonLeft, 1080, ButtonWidth, ButtonHeight);
    mBrowser.lstFiles->setEnabled(mContext.Options.FolderFilesEnabled);
    // The list is there to be read, also where it cannot be clicked.
    QPalette readable;
    readable.setColor(QPalette::Disabled, QPalette::Text, readable.color(QPalette::Active, QPalette::Text));
    mBrowser.lstFiles->setPalette(readable);

    tmrDoubleClick.setSingleShot(true);
    connect(mBrowser.lstFolders, &QListWidget::clicked, this, &frmLocateFolder::FolderClicked);
    mSubscriptions.On(mBrowser.FolderOpened, [this] { mFolderSpec = mBrowser.Folder(); });
}

void frmLocateFolder::accept() {
    if (mContext.Options.StartFolder == FolderStart::Remembered)
        mContext.SetupSettings.Write(RememberedKey, mFolderSpec);
    Dialog::accept();
}

// Some folder is always open from here on, so OK is never seen disabled.
void frmLocateFolder::Load() {
    setWindowTitle(ToQString(mTitle));
    mBrowser.Start(OrProgramFolder(StartFolder()), mPattern);
}

std::string frmLocateFolder::StartFolder() const {
    if (mContext.Options.StartFolder == FolderStart::Remembered)
        return mContext.SetupSettings.Read(RememberedKey).value_or("");
    return mContext.Options.StartFolder == FolderStart::Given ? mFolderSpec : "";
}

void frmLocateFolder::FolderClicked() {
    if (tmrDoubleClick.isActive())
        accept();
    else if (mContext.Options.TwoClicksAccept)
        tmrDoubleClick.start(SecondClickMilliseconds);
}

} // namespace kit
