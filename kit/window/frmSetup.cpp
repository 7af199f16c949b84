#include "kit/window/frmSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kit/window/frmLocateFile.h"
#include "kit/window/frmLocateFolder.h"
#include "platform/base/Error.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

frmSetup::frmSetup(QWidget* owner, DialogContext context) : Dialog(owner, "frmSetup", std::move(context)) {
    const bool twoRows = mContext.Options.EventBrowserRow;
    setWindowTitle("Setup");
    resize(ToPixels(5265, twoRows ? 3000 : 2265));
    setMinimumSize(size());

    txtDataFolder = AddRow("DataFolder", "Data Folder Location:", 240, &frmSetup::BrowseDataFolder);
    if (twoRows)
        txtEventBrowser =
            AddRow("EventBrowser", "Event Browser Location:", 1200, &frmSetup::BrowseEventBrowser);
    const int buttonTop = twoRows ? 2400 : 1560;
    Place(cmdCancel, 2400, buttonTop, ButtonWidth, ButtonHeight);
    Place(cmdOK, 3840, buttonTop, ButtonWidth, ButtonHeight);

    cmdOK->setEnabled(!mContext.Options.OkNeedsEdit);
    connect(txtDataFolder, &QLineEdit::textEdited, this, [this](const QString& text) {
        mDataFolder = ToBytes(text);
        cmdOK->setEnabled(true);
    });
}

void frmSetup::Load() {
    mDataFolder = OrProgramFolder(mDataFolder);
    txtDataFolder->setText(ToQString(mDataFolder));
    txtDataFolder->setFocus();
    if (txtEventBrowser)
        txtEventBrowser->setText(ToQString(mEventBrowser));
}

QLineEdit* frmSetup::AddRow(const QString& name, std::string_view caption, int top,
                            void (frmSetup::*browse)()) {
    Place(MakeLabel(this, "lbl" + name, caption, SansFont(NormalPoints, QFont::Bold)), 120, top, 4455, 285);
    auto* text = Make<QLineEdit>(this, "txt" + name);
    text->setFont(SansFont(SmallPoints));
    Place(text, 120, top + 480, 4455, 285);
    QPushButton* button = MakeButton(this, "cmd" + name, "...");
    Place(button, 4680, top + 390, 375, 375);
    connect(button, &QPushButton::clicked, this, [this, browse] { CarryOn([&] { (this->*browse)(); }); });
    return text;
}

void frmSetup::BrowseDataFolder() {
    frmLocateFolder locator(this, mContext);
    locator.SetTitle(std::string(mContext.Options.FolderTitle));
    locator.SetFolderSpec(mDataFolder);
    if (!locator.ShowModal())
        return;
    mDataFolder = locator.FolderSpec();
    txtDataFolder->setText(ToQString(mDataFolder));
    cmdOK->setEnabled(true);
}

void frmSetup::BrowseEventBrowser() {
    frmLocateFile locator(this, mContext);
    locator.SetTitle("Locate the Event Browser executable file");
    locator.SetPattern("*.exe");
    if (!locator.ShowModal())
        return;
    mEventBrowser = locator.FileSpec();
    txtEventBrowser->setText(ToQString(mEventBrowser));
    mContext.SetupSettings.Write("EventBrowserFileSpec", mEventBrowser);
}

} // namespace kit
