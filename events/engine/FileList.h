#pragma once

#include "events/engine/ElementList.h"
#include "events/engine/Notifications.h"
#include "platform/base/Host.h"

namespace events {

// An element list whose elements are the lines of a file. Empty lines at the file's end are dropped.
class FileList : public ElementList {
public:
    const std::string& DataPath() const { return mDataPath; }
    void SetDataPath(std::string folder) { mDataPath = std::move(folder); }

    // Of the file last found: its base name and its path.
    const std::string& FileName() const { return mFileName; }
    const std::string& FileSpec() const { return mFileSpec; }

    // The path that the last load looked for, whether or not it was there.
    const std::string& TriedSpec() const { return mTriedSpec; }

protected:
    // How a list words its failures.
    struct Texts {
        std::string_view ClassName;
        std::string_view Unavailable;
        bool UnavailableNamesPath = true;
        std::string_view LoadFailed;
    };

    FileList(platform::Host& host, const Reports& reports, const Texts& texts);

    // A missing file leaves the list as it is. Every failure is reported through Error and gives false.
    bool Load(std::string_view fileSpec);

    // The same for a name in DataPath; an empty one stands for FileName.
    bool LoadFromDataPath(std::string_view fileName);

    // The file is there and the list is cleared, but nothing has been read yet.
    virtual void Found() {}
    virtual void AnnounceLoad() = 0;

    void Failed(Member member, const std::exception& cause) const override;

    // Replaces the file FileSpec. Throws when that fails.
    bool WriteFile() const;

    platform::Host& mHost;
    std::string mFileName;
    std::string mFileSpec;

private:
    const Reports& mReports;
    Texts mTexts;
    std::string mDataPath;
    std::string mTriedSpec;
};

} // namespace events
