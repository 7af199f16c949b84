#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace concepttree {

struct FileFilter {
    const char* Description;
    const char* Pattern;
};
inline constexpr FileFilter TextFiles{"Text Files (*.txt)", "*.txt"};
inline constexpr FileFilter AllFiles{"All Files (*.*)", "*"};
inline constexpr FileFilter ProjectFiles{"Halvet Project (*.prj)", "*.prj"};

enum class FileUse { Open, Save, SaveAfterAsking };

struct FileRequest {
    std::string Title;
    FileUse Use;
    std::vector<FileFilter> Filters;
    std::string Start; // a folder, or the file to propose
    const char* Control = "dlgCommon";
};

// The chosen file's full path, exactly as it was named; none when the dialog is cancelled.
std::optional<std::string> ShowFileDialog(QWidget* owner, const FileRequest& request);

using FileChooser = std::function<std::optional<std::string>(QWidget* owner, const FileRequest&)>;

} // namespace concepttree
