#pragma once

#include "kit/window/Dialog.h"
#include "kit/window/FolderBrowser.h"

namespace kit {

// Lets the user choose one file among those that fit a pattern.
class frmLocateFile : public Dialog {
public:
    frmLocateFile(QWidget* owner, DialogContext context);

    const std::string& Title() const { return mTitle; }
    void SetTitle(std::string title) { mTitle = std::move(title); }

    // Empty until a file is chosen.
    const std::string& FileSpec() const { return mFileSpec; }
    void SetFileSpec(std::string fileSpec) { mFileSpec = std::move(fileSpec); }

    const std::string& Pattern() const { return mPattern; }
    void SetPattern(std::string pattern) { mPattern = std::move(pattern); }

    const std::string& InitialPath() const { return mInitialPath; }
    void SetInitialPath(std::string folder) { mInitialPath = std::move(folder); }

private:
    void Load() override;
    void TakeSelectedFile();

    std::string mTitle;
    std::string mFileSpec;
    std::string mPattern;
    std::string mInitialPath;
    FolderBrowser mBrowser{this};
};

} // namespace kit
