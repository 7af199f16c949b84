#pragma once

#include <string>
#include <vector>

#include <QObject>

#include "platform/base/Event.h"

class QComboBox;
class QListWidget;
class QWidget;

namespace kit {

// The drive list, folder list and file list of a locator dialog. The folder list shows the way from the
// root to the open folder and, below it, that folder's subfolders; a double click opens one. The drive
// list only shows the drive.
class FolderBrowser : public QObject {
public:
    explicit FolderBrowser(QWidget* dialog);

    // Lays the three lists out down the dialog's left edge.
    void Place(int folderListWidth, int fileListWidth, int fileListHeight);

    // A start folder that does not exist gives way to the process's current folder. An empty pattern
    // lists all files, "*.exe" the executable ones.
    void Start(const std::string& folder, const std::string& pattern);

    const std::string& Folder() const { return mFolder; }
    const std::string& FileAt(int row) const { return mFiles.at(row); }

    platform::Event<> FolderOpened;

    QComboBox* const cboDrives;
    QListWidget* const lstFolders;
    QListWidget* const lstFiles;

private:
    void Open(std::string folder);
    void AddFolderRow(const std::string& path, std::string_view name, size_t depth, bool open);
    bool FitsPattern(const std::string& path) const;

    std::string mFolder;
    std::string mPattern;
    std::vector<std::string> mFolders; // the path behind each row
    std::vector<std::string> mFiles;
};

} // namespace kit
