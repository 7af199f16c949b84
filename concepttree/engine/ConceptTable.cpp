/*
 * Keeps a concept table's index and values in step, and converts the table to and from its result
 * file and into rows of pairs. The index decides which concepts are written and in what order, so
 * code that adds a concept must also append it there. In memory ";" parts neighbourhoods and ","
 * parts words; the result file shifts both separators, and reading shifts them back.
 */
#include "concepttree/engine/ConceptTable.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "concepttree/engine/Failures.h"
#include "concepttree/engine/ListInput.h"
#include "platform/base/FileChannels.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

namespace concepttree {

using namespace platform;

namespace {

// The file has no commas, so that each of its lines is one list item: a neighbourhood ends in ":" rather than
// ";", and its words in ";" rather than ",".
std::string FromFileForm(std::string_view value) {
    std::string text(value);
    // Both swaps happen in one pass, because two passes would turn a ":" into ";" and then into
    // ",". So "a;b;*;d;doc:" becomes "a,b,*,d,doc;".
    std::ranges::transform(text, text.begin(), [](char c) { return c == ':' ? ';' : c == ';' ? ',' : c; });
    return text;
}

// A piece at a time, through a buffer that stays in the cache, rather than a copy of the whole value. The
// whole buffer is swapped, which a loop of a fixed length does many bytes at once.
void WriteInFileForm(FileWriter& file, std::string_view value) {
    std::array<char, 4096> piece{};
    while (!value.empty()) {
        const size_t size = std::min(value.size(), piece.size());
        std::memcpy(piece.data(), value.data(), size);
        for (char& c : piece)
            c = c == ';' ? ':' : c == ',' ? ';' : c;
        // Only the first `size` bytes belong to this piece; after a short last piece the rest of
        // the buffer is left over from earlier.
        file.Write(std::string_view(piece.data(), size));
        value.remove_prefix(size);
    }
}

// Anything else would break the index.
bool CanBeConcept(std::string_view text) {
    // A comma would split the concept in two when the index is read, and the index's own key would
    // make the concept's value and the index overwrite each other.
    return !text.empty() && !Contains(text, ",") && !EqualsNoCase(text, IndexKey);
}

// Whatever follows the last comma is the base name and gives no row. For the centre c,
// "a,b,*,d,doc" yields rows for a, b and d; a piece without a comma yields none.
void AppendRows(std::string& rows, std::string_view centre, std::string_view neighborhood) {
    const size_t beforeBaseName = neighborhood.rfind(',');
    if (beforeBaseName == std::string_view::npos)
        return;
    ForEachPiece(neighborhood.substr(0, beforeBaseName), ",", [&](std::string_view word) {
        if (word != NoWord)
            Append(rows, centre, Tab, word, CrLf);
    });
}

} // namespace

std::vector<std::string_view> ConceptsOf(const VLRecord& table) {
    std::vector<std::string_view> concepts = Split(table.Text(IndexKey), ",");
    if (!concepts.empty())
        concepts.erase(concepts.begin());
    return concepts;
}

void AddNeighborhoods(VLRecord& table, std::string_view centre, std::string_view neighborhoods) {
    std::string& value = table.EditText(centre);
    // An empty value marks a concept as new, so `neighborhoods` must hold text, or the next call
    // would index the same concept again.
    if (value.empty()) {
        value = neighborhoods;
        Append(table.EditText(IndexKey), ',', centre);
    } else {
        Append(value, ';', neighborhoods);
    }
}

std::string ResultFileIn(std::string_view projectFolder) {
    return JoinPath(projectFolder, "encoded_halvet.txt");
}

void WriteResultFile(const VLRecord& table, const std::string& path) {
    OnFile(path, [&] {
        FileSaver file(path);
        for (const std::string_view centre : ConceptsOf(table)) {
            file.Write(centre, Tab);
            WriteInFileForm(file, table.Text(centre));
            file.Write(CrLf);
        }
        file.Commit();
    });
}

VLRecord ReadResultFile(const std::string& path) {
    return OnFile(path, [&] {
        VLRecord table;
        std::string index(IndexMarker);
        ForEachItem(ReadFile(path), [&](std::string_view item) {
            if (item.empty())
                return;
            const std::vector<std::string_view> fields = Split(item, Tab);
            // Fields after the second are ignored.
            if (fields.size() < 2 || !CanBeConcept(fields[0]))
                throw Damaged("a line does not hold a concept and its neighborhoods");
            table.SetItem(fields[0], FromFileForm(fields[1]));
            Append(index, ',', fields[0]);
        });
        table.SetItem(IndexKey, std::move(index));
        return table;
    });
}

void ExportPairs(const VLRecord& record, const std::string& path, const Progress& progress) {
    OnFile(path, [&] {
        FileSaver file(path, LetterCase::Counts);
        file.Write("Center\tNeighborhood\r\n");
        const std::vector<std::string_view> concepts = ConceptsOf(record);
        size_t position = 0;
        std::string rows;
        for (const std::string_view centre : concepts) {
            // Counts from 1, so the last step reports the full number of concepts.
            progress(++position, concepts.size());
            rows.clear();
            ForEachPiece(record.Text(centre), ";",
                         [&](std::string_view neighborhood) { AppendRows(rows, centre, neighborhood); });
            file.Write(rows);
        }
        file.Commit();
    });
}

} // namespace concepttree
