/*
 * Turns a list of text files into one concept table by reading, optionally stemming and splitting
 * each text into neighbourhoods, then merging its record into the result. A text that fails is
 * noted and the loop moves on. A refusal from `keepGoing` instead travels as a thrown Stopped out
 * of whichever step asked, and the partial table is dropped.
 */
#include "concepttree/engine/Build.h"

#include <cerrno>

#include "concepttree/engine/HALVET.h"
#include "platform/base/Numbers.h"

namespace concepttree {

using namespace platform;

namespace {

// No std::exception, so that nothing on its way takes it for the failure of a file.
struct Stopped {};

void AddText(BuildResult& result, const FolderEntry& file, const BuildOptions& options,
             const WordFilter& filter, const Yield& yield) {
    result.TextBytes += FileSize(file.Path);
    std::string text = JoinItems(ReadFile(file.Path), yield);
    if (options.Stem)
        text = StemText(text, yield);
    VLRecord record = BuildNeighborhoods(text, RecordedBaseName(file.Name), filter, options.Mode,
                                         options.KeepRepeats, options.Delimiter, yield);
    if (ConceptsOf(result.Table).empty() && !ConceptsOf(record).empty()) {
        // The first text's concepts are taken whole rather than copied. The table's index has no marker.
        result.Table = std::move(record);
        std::string& index = result.Table.EditText(IndexKey);
        // With an index of "SOK,a,b" this leaves ",a,b", the form that AddNeighborhoods also
        // produces. ConceptsOf drops whatever precedes the first comma, so both forms list a and
        // b.
        index.erase(0, index.find(','));
        return;
    }
    for (const std::string_view centre : ConceptsOf(record))
        AddNeighborhoods(result.Table, centre, record.Text(centre));
}

} // namespace

std::vector<FolderEntry> ListTexts(const std::string& folder) {
    try {
        std::vector<FolderEntry> entries = ListFolder(folder);
        std::erase_if(entries, [](const FolderEntry& entry) { return entry.IsFolder || entry.IsHidden; });
        return entries;
    } catch (const Error& error) {
        if (error.Number() == ENOENT || error.Number() == ENOTDIR)
            return {};
        throw Error::From(error, folder + ": ");
    }
}

std::optional<BuildResult> BuildConceptTable(const std::vector<FolderEntry>& texts,
                                             const BuildOptions& options, const Progress& progress,
                                             const std::function<bool()>& keepGoing) {
    const WordFilter filter(options.WordList);
    const Yield yield = [&] {
        if (!keepGoing())
            throw Stopped();
    };
    BuildResult result;
    try {
        size_t position = 0;
        for (const FolderEntry& file : texts) {
            // The subtraction cannot wrap below zero, since an empty list never enters the loop.
            progress(position++, texts.size() - 1);
            yield();
            result.Problems.Try(
                [&] { OnFile(file.Path, [&] { AddText(result, file, options, filter, yield); }); });
        }
    } catch (const Stopped&) {
        return std::nullopt;
    }
    return result;
}

// Rounding twice can differ from rounding once: 1485 bytes are 14.502 tenths, so 15, and 1.5 then
// becomes 2, though 1.45 alone would give 1.
std::int64_t Kilobytes(std::uint64_t bytes) {
    const auto tenths = Round<std::int64_t>(static_cast<double>(bytes) * 10 / 1024);
    return Round<std::int64_t>(static_cast<double>(tenths) / 10);
}

} // namespace concepttree
