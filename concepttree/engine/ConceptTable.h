#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "concepttree/engine/Callbacks.h"
#include "concepttree/engine/VLRecord.h"

// A record laid out as a concept table, and the two files made from one. Each concept is a key whose value
// is its neighbourhoods joined by ";", each of them four words and a base name joined by ",". The index
// entry holds a marker, then "," and each concept in the order of first appearance.
// Files are replaced whole or not at all; failures are thrown as Failures.h describes them.
namespace concepttree {

inline constexpr std::string_view IndexKey = "Key20";
inline constexpr std::string_view IndexMarker = "SOK";
inline constexpr std::string_view NoWord = "*"; // a position outside the phrase

// In index order; the views point into the table.
std::vector<std::string_view> ConceptsOf(const VLRecord& table);

// Adds one neighbourhood, or several that are joined already, behind those that the concept has.
void AddNeighborhoods(VLRecord& table, std::string_view centre, std::string_view neighborhoods);

std::string ResultFileIn(std::string_view projectFolder);
void WriteResultFile(const VLRecord& table, const std::string& path);
VLRecord ReadResultFile(const std::string& path);

// The table that the warehouse browser loads: a row for each concept and each word that stands near it.
void ExportPairs(const VLRecord& record, const std::string& path, const Progress& progress);

} // namespace concepttree
