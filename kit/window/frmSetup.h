#pragma once

#include "kit/window/Dialog.h"

class QLineEdit;

namespace kit {

// Shows and edits the data folder and, where the options ask for it, the event browser's program file.
class frmSetup : public Dialog {
public:
    frmSetup(QWidget* owner, DialogContext context);

    const std::string& DataFolder() const { return mDataFolder; }
    void SetDataFolder(std::string folder) { mDataFolder = std::move(folder); }

    // Changed through the file locator only, not by typing.
    const std::string& EventBrowser() const { return mEventBrowser; }
    void SetEventBrowser(std::string fileSpec) { mEventBrowser = std::move(fileSpec); }

private:
    void Load() override;
    QLineEdit* AddRow(const QString& name, std::string_view caption, int top, void (frmSetup::*browse)());
    void BrowseDataFolder();
    void BrowseEventBrowser();

    std::string mDataFolder;
    std::string mEventBrowser;
    QLineEdit* txtDataFolder = nullptr;
    QLineEdit* txtEventBrowser = nullptr;
};

} // namespace kit
