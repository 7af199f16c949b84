#include "kit/window/FolderBrowser.h"

#include <filesystem>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStyledItemDelegate>

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

namespace {

constexpr int DepthRole = Qt::UserRole;

class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented = option;
        indented.rect.adjust(Indent(index), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(index), 0);
    }

private:
    static int Indent(const QModelIndex& index) { return index.data(DepthRole).toInt() * ToPixels(150); }
};

} // namespace

FolderBrowser::FolderBrowser(QWidget* dialog)
    : cboDrives(Make<QComboBox>(dialog, "cboDrives")),
      lstFolders(Make<QListWidget>(dialog, "lstFolders")),
      lstFiles(Make<QListWidget>(dialog, "lstFiles")) {
    for (const QFileInfo& drive : QDir::drives())
        cboDrives->addItem(QDir::toNativeSeparators(drive.path()));
    lstFolders->setItemDelegate(new IndentingDelegate(lstFolders));
    lstFolders->setFocus();
    lstFiles->setUniformItemSizes(true);
    connect(lstFolders, &QListWidget::doubleClicked, this,
            [this](const QModelIndex& row) { CarryOn([&] { Open(mFolders.at(row.row())); }); });
}

void FolderBrowser::Place(int folderListWidth, int fileListWidth, int fileListHeight) {
    platform::Place(cboDrives, 0, 120, 3135, 315);
    platform::Place(lstFolders, 0, 480, folderListWidth, 1890);
    platform::Place(lstFiles, 0, 2400, fileListWidth, fileListHeight);
}

void FolderBrowser::Start(const std::string& folder, const std::string& pattern) {
    mPattern = pattern;
    Open(AbsolutePath(IsFolder(folder) ? folder : "."));
    cboDrives->setCurrentText(ToQString(std::filesystem::path(mFolder).root_path().string()));
}

void FolderBrowser::Open(std::string folder) {
    mFolder = std::move(folder);
    mFolders.clear();
    mFiles.clear();
    lstFolders->clear();
    lstFiles->clear();

    const std::filesystem::path whole = mFolder;
    std::filesystem::path way = whole.root_path();
    AddFolderRow(way.string(), way.string(), 0, true);
    for (const auto& name : whole.relative_path()) {
        way /= name;
        AddFolderRow(way.string(), name.string(), mFolders.size(), true);
    }
    const size_t depth = mFolders.size();

    std::vector<FolderEntry> entries;
    CarryOn([&] { entries = ListFolder(mFolder); });
    for (const FolderEntry& entry : entries) {
        if (entry.IsHidden)
            continue;
        if (entry.IsFolder) {
            AddFolderRow(entry.Path, entry.Name, depth, false);
        } else if (FitsPattern(entry.Path)) {
            mFiles.push_back(entry.Path);
            lstFiles->addItem(ToQString(entry.Name));
        }
    }
    lstFolders->setCurrentRow(static_cast<int>(depth) - 1);
    lstFolders->scrollToItem(lstFolders->currentItem(), QAbstractItemView::PositionAtCenter);
    FolderOpened();
}

void FolderBrowser::AddFolderRow(const std::string& path, std::string_view name, size_t depth, bool open) {
    const QIcon icon =
        lstFolders->style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
    auto* row = new QListWidgetItem(icon, ToQString(name), lstFolders);
    row->setData(DepthRole, static_cast<int>(depth));
    mFolders.push_back(path);
}

bool FolderBrowser::FitsPattern(const std::string& path) const {
    if (EqualsNoCase(mPattern, "*.exe"))
        return IsExecutableFile(path);
    return mPattern.empty() || MatchesPattern(FileNameOf(path), mPattern);
}

} // namespace kit
