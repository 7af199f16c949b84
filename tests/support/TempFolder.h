#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

// A new folder with a blank in its name, removed with all it holds. Names are relative to it and exact.
// It reaches the disk directly, so a broken platform layer or an injected fault does not touch it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return mPath; }
    std::string Path(std::string_view name) const;

    // Both make the folders on the way and give the full path.
    std::string Write(std::string_view name, std::string_view content) const;
    std::string MakeFolder(std::string_view name) const;

    // "<missing>" for a file that is not there.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;
    void Remove(std::string_view name) const;

    // Every file below the folder, hidden ones too, in order.
    std::vector<std::string> Files() const;

private:
    std::string mPath;
};

// Each line followed by CR LF.
std::string Lines(const std::vector<std::string>& lines);

} // namespace support
