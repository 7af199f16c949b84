#include "kit/window/QtDialogs.h"

#include "kit/window/frmLocateFile.h"
#include "kit/window/frmLocateFolder.h"
#include "kit/window/frmSetup.h"

namespace kit {

std::optional<SetupValues> QtDialogs::Setup(const SetupValues& current) {
    frmSetup dialog(mOwner, mContext);
    dialog.SetDataFolder(current.DataFolder);
    dialog.SetEventBrowser(current.EventBrowser);
    if (!dialog.ShowModal())
        return std::nullopt;
    return SetupValues{dialog.DataFolder(), dialog.EventBrowser()};
}

std::optional<std::string> QtDialogs::LocateFolder(const std::string& title) {
    frmLocateFolder dialog(mOwner, mContext);
    dialog.SetTitle(title);
    return dialog.ShowModal() ? std::optional(dialog.FolderSpec()) : std::nullopt;
}

std::optional<std::string> QtDialogs::LocateFile(const std::string& title, const std::string& initialPath) {
    frmLocateFile dialog(mOwner, mContext);
    dialog.SetTitle(title);
    dialog.SetInitialPath(initialPath);
    return dialog.ShowModal() ? std::optional(dialog.FileSpec()) : std::nullopt;
}

} // namespace kit
