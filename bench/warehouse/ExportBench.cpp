#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

#include "bench/support/Bench.h"
#include "platform/base/Text.h"
#include "warehouse/window/frmDUVRANWH.h"

namespace {

using namespace platform;

constexpr size_t DistinctWords = 2'500;
constexpr size_t BookWords = 36'000;

// Real text repeats its phrases, which random words do not; so the book goes back to its start here.
constexpr size_t FreshWords = 25'000;

// A table of many distinct values: names drawn at random into groups of some two or three rows.
constexpr size_t RecordRows = 4'000'000;
constexpr size_t DistinctNames = 1'000'000;
constexpr size_t DistinctGroups = 1'600'000;

// The peer pairs each distinct group and name as the export does: every name with each later one of its
// group, both sorted by unsigned byte.
constexpr const char* PairsPipeline = R"(sort -u | mawk -F '\t' '
    $1 != key { key = $1; n = 0 }
    { for (i = 0; i < n; i++) print member[i] "**" $2 "\r"; member[n++] = $2 }' | sort > Peer.txt)";

// What a flushed save of the file or folder waits for.
void FlushToDisk(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bench::Require(descriptor >= 0 && ::fsync(descriptor) == 0, "a flush of " + path);
    ::close(descriptor);
}

struct Table {
    std::string What;
    std::string Text;
    std::string Conjecture;  // the columns A and B
    std::string PeerColumns; // the peer's command that gives column B, a TAB and column A of each record
    bool FlushMeasured = false;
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
    return {"the book's neighbourhoods", std::move(table), "1\t0\r\n", "sed 1d Data/Datawh.txt | tr -d '\\r'",
            true};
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
    if (table.FlushMeasured) {
        const double flushedSeconds = bench::Seconds([&] {
            work();
            for (const char* name : {"Mart.txt", "Paired.txt", "Links.txt", ""})
                FlushToDisk(folder.Path(Concat("Data/", name)));
        });
        // Exports are saved without waiting for the disk, as long as waiting costs them more than a tenth.
        bench::Report({"The same, its saves not flushed to the disk", seconds},
                      {"each save flushed, and the folder", flushedSeconds}, "s", 0.91);
    }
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
