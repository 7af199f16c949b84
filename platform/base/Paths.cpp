/*
 * Takes paths apart, joins them and matches them to what the file system holds, where names may
 * differ from the wanted ones in case. The splitting functions work on the text alone and return
 * views into it. ResolvePath goes to the disk, one component at a time, and lists a folder only
 * where the wanted spelling is not there; AbsolutePath builds on its result.
 */
#include "platform/base/Paths.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/Text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Separators = "\\/";
constexpr size_t None = std::string_view::npos;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

std::string WithHostSeparators(std::string_view path) {
    std::string result(path);
    std::ranges::replace_if(result, IsSeparator, Separator);
    return result;
}

bool IsThere(const fs::path& path) {
    std::error_code ignored;
    // The link itself is asked about, not its target, so a link that leads nowhere still counts as
    // there.
    return fs::exists(fs::symlink_status(path, ignored));
}

// Of several spellings the lowest wins, so the answer does not depend on the listing's order.
std::string SpellingIn(const fs::path& folder, const std::string& name) {
    std::string found;
    std::error_code error;
    // An empty folder stands for the current one. A folder that cannot be listed ends the loop,
    // and the name comes back as it was given.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        if (EqualsNoCase(candidate, name) && (found.empty() || candidate < found))
            found = candidate;
    }
    return found.empty() ? name : found;
}

// As MatchesPattern, but with regard to case.
bool MatchesExactly(std::string_view name, std::string_view pattern) {
    size_t n = 0;
    size_t p = 0;
    size_t afterStar = None;
    size_t starEnd = 0; // how much of the name the last star has taken
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            starEnd = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (afterStar != None) {
            // On a mismatch the last star takes one more byte and the rest of the pattern starts
            // over. For "aab" and "*ab" the star first takes nothing, fails at the second "a",
            // then takes one "a" and fits. Earlier stars need no second try.
            p = afterStar;
            n = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which can stand for
    // nothing.
    return pattern.find_first_not_of('*', p) == None;
}

} // namespace

bool HasFolder(std::string_view path) {
    return path.find_first_of(Separators) != None;
}

std::string JoinPath(std::string_view folder, std::string_view rest) {
    std::string path(folder);
    if (path.empty() || !IsSeparator(path.back()))
        path += Separator;
    // When `rest` holds nothing but separators the search gives npos, which the minimum cuts down
    // to the whole length.
    rest.remove_prefix(std::min(rest.find_first_not_of(Separators), rest.size()));
    return path + WithHostSeparators(rest);
}

std::string_view FolderOf(std::string_view path) {
    const size_t last = path.find_last_of(Separators);
    return path.substr(0, last == None ? 0 : last);
}

std::string_view FileNameOf(std::string_view path) {
    // Without a separator npos + 1 wraps to 0, which keeps the whole path; ExtensionOf relies on
    // the same for a name without a point.
    return path.substr(path.find_last_of(Separators) + 1);
}

std::string_view BaseNameOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    return name.substr(0, name.rfind('.'));
}

std::string_view ExtensionOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    return name.substr(name.rfind('.') + 1);
}

bool IsValidName(std::string_view name) {
    // The cast keeps bytes from 0x80 on, as in UTF-8 letters, from passing for negative and so for
    // control characters.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; };
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/<>:\"|?*") == None &&
           std::ranges::none_of(name, isControl);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Matched literally, "*.*" would refuse a name without a point, such as "README".
    return pattern == "*.*" || MatchesExactly(FoldCase(name), FoldCase(pattern));
}

std::string ResolvePath(std::string_view path, LetterCase lastComponent) {
    if (IsThere(path))
        return std::string(path);

    const fs::path wanted = WithHostSeparators(path);
    fs::path resolved;
    for (auto component = wanted.begin(); component != wanted.end(); ++component) {
        // With LetterCase::Counts the last component keeps its spelling, even beside an entry that
        // differs from it only in case.
        const bool exact = lastComponent == LetterCase::Counts && std::next(component) == wanted.end();
        if (exact || IsThere(resolved / *component))
            resolved /= *component;
        else
            resolved /= SpellingIn(resolved, component->string());
    }
    return resolved.string();
}

std::string AbsolutePath(std::string_view path) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(ResolvePath(path), ignored).lexically_normal();
    // Normalizing "/a/b/.." leaves "/a/", which has no file name; its parent path is "/a", and
    // that of the root is the root itself.
    return (absolute.has_filename() ? absolute : absolute.parent_path()).string();
}

} // namespace platform
