/*
 * Gives a test a folder of its own on disk and resolves the names it is given through Path. The
 * methods are const because they change the disk and not the object, so a const reference is
 * enough to write files. Errors surface as exceptions, except in the destructor, which ignores
 * them, and in Read, which gives a marker text.
 */
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // With links resolved, the path can be compared with one that other code has resolved.
    const fs::path parent = fs::canonical(fs::temp_directory_path());
    do {
        // create_directory gives false for a folder that exists, and another number is tried.
        mPath = (parent / ("workbench " + std::to_string(std::random_device()()))).string();
    } while (!fs::create_directory(mPath));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
    return (fs::path(mPath) / name).string();
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
    const fs::path path = Path(name);
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // This throws at once if the file could not be opened. The flush below brings out write errors
    // here, as closing in the destructor would hide them.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << content << std::flush;
    return path.string();
}

std::string TempFolder::MakeFolder(std::string_view name) const {
    fs::create_directories(Path(name));
    return Path(name);
}

std::string TempFolder::Read(std::string_view name) const {
    const std::ifstream file(Path(name), std::ios::binary);
    if (!file)
        return "<missing>";
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, but its text is still the right one, "".
    content << file.rdbuf();
    return std::move(content).str();
}

bool TempFolder::Has(std::string_view name) const {
    return fs::exists(Path(name));
}

void TempFolder::Remove(std::string_view name) const {
    fs::remove_all(Path(name));
}

std::vector<std::string> TempFolder::Files() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(mPath)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(mPath).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append("\r\n");
    return text;
}

} // namespace support
