#include <algorithm>
#include <dlfcn.h>
#include <limits>

#include "bench/support/Bench.h"
#include "platform/base/Text.h"
#include "warehouse/window/frmDUVRANWH.h"

namespace {

using namespace platform;

constexpr size_t DistinctWords = 2'500;
constexpr size_t BookWords = 36'000;

// Real text repeats its phrases, which random words do not; so the book goes back to its start here.
constexpr size_t FreshWords = 25'000;

// Exports with their saves flushed and without, taken in turns.
constexpr int FlushTurns = 4;

// A table of many distinct values: names drawn at random into groups of some two or three rows.
constexpr size_t RecordRows = 4'000'000;
constexpr size_t DistinctNames = 1'000'000;
constexpr size_t DistinctGroups = 1'600'000;

// The peer pairs each distinct group and name as the export does: every name with each later one of its
// group, both sorted by unsigned byte.
constexpr const char* PairsPipeline = R"(sort -u | mawk -F '\t' '
    $1 != key { key = $1; n = 0 }
    { for (i = 0; i < n; i++) print member[i] "**" $2 "\r"; member[n++] = $2 }' | sort > Peer.txt)";

// While set, the saves neither send their files on to the disk nor wait for them, so that what that costs
// can be measured.
bool flushesSkipped = false;

} // namespace

// These stand in for the system's calls in this program alone, the saves' calls among them. The system's
// headers give the parameters names reserved to it.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int fsync(int descriptor) {
    static const auto systemCall = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return flushesSkipped ? 0 : systemCall(descriptor);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int sync_file_range(int descriptor, off_t offset, off_t size, unsigned int flags) {
    static const auto systemCall =
        reinterpret_cast<int (*)(int, off_t, off_t, unsigned int)>(::dlsym(RTLD_NEXT, "sync_file_range"));
    return flushesSkipped ? 0 : systemCall(descriptor, offset, size, flags);
}

namespace {

struct Table {
    std::string What;
    std::string Text;
    std::string Conjecture;  // the columns A and B
    std::string PeerColumns; // the peer's command that gives column B, a TAB and column A of each record
};

// Each word of a book with the two before it and the two after it.
Table NeighbourhoodTable() {
    bench::ZipfWords words(DistinctWords);
    std::vector<std::string> book(BookWords + 4);
    for (size_t i = 0; i < book.size(); ++i)
        book[i] = i < FreshWords ? words.Next() : book[i - FreshWords];
    std::string table = Concat("Center", Tab, "Neighborhood", CrLf);
    for (size_t centre = 2; centre < BookWords + 2; ++centre) {
        for (const size_t neighbour : {centre - 2, centre - 1, centre + 1, centre + 2})
            Append(table, book[centre], Tab, book[neighbour], CrLf);
    }
    return {"the book's neighbourhoods", std::move(table), "1\t0\r\n",
            "sed 1d Data/Datawh.txt | tr -d '\\r'"};
}

// A word for each number below `count`, all of one length and apart in their first letters.
std::string WordOf(size_t number, size_t count, char first) {
    std::string word(1, first);
    for (size_t scale = count; scale > 1; scale /= 26) {
        word += static_cast<char>('a' + number % 26);
        number /= 26;
    }
    return word;
}

Table ManyValuesTable() {
    platform::Random random;
    const auto draw = [&](size_t count) {
        return static_cast<size_t>(random.Next() * static_cast<double>(count));
    };
    std::string table = Concat("Row", Tab, "Name", Tab, "Group", CrLf);
    for (size_t row = 0; row < RecordRows; ++row) {
        Append(table, row, Tab, WordOf(draw(DistinctNames), DistinctNames, 'n'), Tab,
               WordOf(draw(DistinctGroups), DistinctGroups, 'g'), CrLf);
    }
    return {"random names and groups", std::move(table), "1\t2\r\n",
            "sed 1d Data/Datawh.txt | tr -d '\\r' | mawk -F '\\t' '{ print $3 \"\\t\" $2 }'"};
}

void MeasureExport(const Table& table) {
    const support::TempFolder folder;
    bench::Host host(folder);
    // The window starts on a table of a few rows, so that the one measured is the only one it holds.
    folder.Write("Data/Datawh.txt",
                 Concat(table.Text.substr(0, table.Text.find(CrLf)), CrLf, "1\t2\t3", CrLf));
    folder.Write("Data/Conjecture.txt", table.Conjecture);
    warehouse::frmDUVRANWH window(host);
    window.Start();
    folder.Write("Data/Datawh.txt", table.Text);

    const auto work = [&] {
        for (const char* line : {"Load", "Pull", "Export"})
            window.ProcessCommand(line);
        QApplication::processEvents();
    };
    const double idle = bench::ResidentMegabytes();
    const double megabytes = bench::PeakMegabytes(work) - idle;
    const double seconds = bench::Seconds(work);
    const double peerSeconds = bench::PeerSeconds(folder, Concat(table.PeerColumns, " | ", PairsPipeline));

    const std::string pairs = folder.Read("Data/Paired.txt");
    bench::Require(pairs == folder.Read("Peer.txt"), "the same pairs file from both");
    const std::string what =
        Concat("Load + Pull + Export of ", table.What, ", ", std::ranges::count(pairs, '\n'), " pairs");
    bench::Report({what, seconds}, {"sort -u, awk, sort", peerSeconds}, "s", 0.25);
    // In turns, so that both meet the disk and the memory in the same state.
    double flushedSeconds = seconds;
    double unflushedSeconds = std::numeric_limits<double>::max();
    for (int turn = 0; turn < FlushTurns; ++turn) {
        flushesSkipped = true;
        unflushedSeconds = std::min(unflushedSeconds, bench::Seconds(work, {}, 1));
        flushesSkipped = false;
        flushedSeconds = std::min(flushedSeconds, bench::Seconds(work, {}, 1));
    }
    // Every save waits for the disk, as long as waiting costs an export no more than a tenth.
    bench::Report({"The same, each save flushed to the disk, and its folder", flushedSeconds},
                  {"no save flushed", unflushedSeconds}, "s", 1.1);
    bench::Report({"Memory that it takes beyond the idle program", megabytes},
                  {"the table file", static_cast<double>(table.Text.size()) / 1e6}, "MB", 3);
}

} // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv, [] {
        MeasureExport(NeighbourhoodTable());
        MeasureExport(ManyValuesTable());
    });
}
