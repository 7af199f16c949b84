#pragma once

#include <QTimer>

#include "kit/window/Dialog.h"
#include "kit/window/FolderBrowser.h"

namespace kit {

// Lets the user walk the folder tree and choose the folder that is open.
class frmLocateFolder : public Dialog {
public:
    frmLocateFolder(QWidget* owner, DialogContext context);

    const std::string& Title() const { return mTitle; }
    void SetTitle(std::string title) { mTitle = std::move(title); }

    // The start folder before, the chosen folder after.
    const std::string& FolderSpec() const { return mFolderSpec; }
    const std::string& Filespec() const { return mFolderSpec; } // its name in the warehouse browser
    void SetFolderSpec(std::string folder) { mFolderSpec = std::move(folder); }

    const std::string& Pattern() const { return mPattern; }
    void SetPattern(std::string pattern) { mPattern = std::move(pattern); }

    void accept() override;

private:
    void Load() override;
    std::string StartFolder() const;
    void FolderClicked();

    std::string mTitle;
    std::string mFolderSpec;
    std::string mPattern;
    FolderBrowser mBrowser{this};
    QTimer tmrDoubleClick;
    platform::Subscriptions mSubscriptions;
};

} // namespace kit
