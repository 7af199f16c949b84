#pragma once

#include <string>
#include <string_view>

#include "platform/base/NameIndex.h"

// Both `\` and `/` separate folders. A returned view points into the argument.
namespace platform {

#ifdef _WIN32
inline constexpr char Separator = '\\';
inline constexpr std::string_view ProgramSuffix = ".exe";
#else
inline constexpr char Separator = '/';
inline constexpr std::string_view ProgramSuffix;
#endif

bool HasFolder(std::string_view path);

// `folder`, one separator and `rest`, whose own separators become the host's.
std::string JoinPath(std::string_view folder, std::string_view rest);

// Of "a/notes.old.txt": "a", "notes.old.txt", "notes.old" and "txt". A name without a point is its own
// base name and its own extension.
std::string_view FolderOf(std::string_view path);
std::string_view FileNameOf(std::string_view path);
std::string_view BaseNameOf(std::string_view path);
std::string_view ExtensionOf(std::string_view path);

// Whether the text can name one file or folder on every system.
bool IsValidName(std::string_view name);

// Whether a file name fits a pattern of `*` and `?`, without regard to case. "*.*" fits every name.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The path as the file system spells it: itself where it exists, else with each component replaced by an
// entry that differs only in case. Components that match nothing stay as they are.
std::string ResolvePath(std::string_view path, LetterCase lastComponent = LetterCase::Ignored);

// The resolved path from the root, without "." and ".." and without a separator behind a name.
std::string AbsolutePath(std::string_view path);

} // namespace platform
