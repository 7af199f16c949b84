#pragma once

#include <string_view>

#include "kit/base/clsCommand.h"
#include "kit/base/clsFile.h"

// How the core program uses the kit, and what its files are called.
namespace topic {

inline constexpr kit::CommandOptions SplitterOptions{};
inline constexpr kit::FileProfile Profile = kit::FileProfile::Lenient;

// In the data folder.
inline constexpr std::string_view PairsFileName = "Paired.txt";
inline constexpr std::string_view WarehouseFileName = "Datawh.txt";
inline constexpr std::string_view ConjectureFileName = "Conjecture.txt";

// In a topic's folder.
inline constexpr std::string_view MembersFileName = "Members.txt";
inline constexpr std::string_view ReportFileName = "Report.txt";
inline constexpr std::string_view CommentsFileName = "Comments.txt";

} // namespace topic
