#include "kit/window/Dialog.h"

#include <QPushButton>

#include "platform/qt/Controls.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

Dialog::Dialog(QWidget* owner, const QString& name, DialogContext context)
    : QDialog(owner),
      mContext(std::move(context)),
      cmdOK(MakeButton(this, "cmdOK", "OK")),
      cmdCancel(MakeButton(this, "cmdCancel", "Cancel")) {
    setObjectName(name);
    cmdOK->setDefault(true);
    cmdCancel->setAutoDefault(true); // or Enter on it would accept
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool Dialog::ShowModal() {
    Load();
    exec();
    return OK();
}

void Dialog::FixSize(int width, int height) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ToPixels(width, height));
}

std::string Dialog::OrProgramFolder(const std::string& folder) const {
    return folder.empty() ? mContext.ProgramFolder : folder;
}

} // namespace kit
