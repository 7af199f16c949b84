#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <filesystem>
#include <limits>

#include <QProcess>

#include "bench/support/Bench.h"
#include "platform/base/Text.h"
#include "platform/qt/Encoding.h"
#include "warehouse/window/frmDUVRANWH.h"

namespace {

using namespace platform;

constexpr size_t DistinctWords = 2'500;
constexpr size_t BookWords = 36'000;

// Real text repeats its phrases, which random words do not; so the book goes back to its start here.
constexpr size_t FreshWords = 25'000;

// Exports with their saves flushed and without, taken in turns.
constexpr int FlushTurns = 4;

// Programs started afresh for their first run, of which the middle one counts: what a user meets, not the
// luckiest.
constexpr int FreshStarts = 5;

// The bench started again to measure a program's first run: this flag and the folder whose table it uses.
constexpr const char* FirstRunFlag = "--first-run";
// A first run may take half as long again as the next, and the whole of it a little more than the warm
// program's share of the peer.
constexpr double FirstRunMost = 1.5;
constexpr double FreshMost = 0.3;
// The same on tables of long values: a third of the peer's time for values of 16 characters, half of it
// for 50.
constexpr double SixteenMost = 0.33;
constexpr double FiftyMost = 0.5;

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

// Names and groups drawn at random, each value `start`, then its word, then as many of `fill` as make it
// `width` characters long; a width of 0 leaves the words as they are.
Table ManyValuesTable(size_t width = 0, std::string_view start = "", char fill = '0') {
    platform::Random random;
    const auto draw = [&](size_t count) {
        return static_cast<size_t>(random.Next() * static_cast<double>(count));
    };
    const auto value = [&](size_t count, char first) {
        std::string word = Concat(start, WordOf(draw(count), count, first));
        word.resize(std::max(width, word.size()), fill);
        return word;
    };
    std::string table = Concat("Row", Tab, "Name", Tab, "Group", CrLf);
    for (size_t row = 0; row < RecordRows; ++row)
        Append(table, row, Tab, value(DistinctNames, 'n'), Tab, value(DistinctGroups, 'g'), CrLf);
    const std::string what =
        width == 0 ? "random names and groups" : Concat("random names and groups of ", width, " characters");
    return {what, std::move(table), "1\t2\r\n",
            "sed 1d Data/Datawh.txt | tr -d '\\r' | mawk -F '\\t' '{ print $3 \"\\t\" $2 }'"};
}

// The seconds that a program just started takes over its start on the table and its first Pull + Export.
struct FirstRun {
    double Start = 0;
    double PullExport = 0;
};

// In the program started again for it: the table of `tableFolder` in a data folder of its own, as the
// user's program meets it after the table was written.
void RunFirstTime(const std::string& tableFolder) {
    const support::TempFolder folder;
    bench::Host host(folder);
    std::filesystem::create_hard_link(tableFolder + "/Data/Datawh.txt", folder.Path("Data/Datawh.txt"));
    std::filesystem::copy_file(tableFolder + "/Conjecture.txt", folder.Path("Data/Conjecture.txt"));
    const auto since = [](auto start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto started = std::chrono::steady_clock::now();
    warehouse::frmDUVRANWH window(host);
    window.Start();
    const double start = since(started);
    const auto pulled = std::chrono::steady_clock::now();
    for (const char* line : {"Pull", "Export"})
        window.ProcessCommand(line);
    QApplication::processEvents();
    std::printf("%.6f %.6f\n", start, since(pulled));
}

FirstRun FreshRuns(const support::TempFolder& tableFolder) {
    std::vector<FirstRun> runs;
    for (int run = 0; run < FreshStarts; ++run) {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), {FirstRunFlag, ToQString(tableFolder.Path())});
        bench::Require(program.waitForFinished(-1) && program.exitCode() == 0, "a first run to succeed");
        const QStringList figures = QString::fromUtf8(program.readAllStandardOutput()).split(' ');
        bench::Require(figures.size() == 2, "the first run's two figures");
        runs.push_back({figures[0].toDouble(), figures[1].toDouble()});
    }
    const auto middle = runs.begin() + FreshStarts / 2;
    std::ranges::nth_element(runs, middle, {},
                             [](const FirstRun& run) { return run.Start + run.PullExport; });
    return *middle;
}

// A program just started on a table of long values, from its start to the pairs, beside the peer; the
// value of a ratio at most is the peer's lead that the program may leave it.
void MeasureFirstRun(const Table& table, double mostRatio) {
    const support::TempFolder folder;
    folder.Write("Data/Datawh.txt", table.Text);
    folder.Write("Conjecture.txt", table.Conjecture);
    const FirstRun first = FreshRuns(folder);
    const double peerSeconds = bench::PeerSeconds(folder, Concat(table.PeerColumns, " | ", PairsPipeline));
    bench::Report({Concat("Start on ", table.What, ", then Pull + Export"), first.Start + first.PullExport},
                  {"sort -u, awk, sort", peerSeconds}, "s", mostRatio);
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

    // What the user meets: a program just started, whose memory is all fresh.
    folder.Write("Conjecture.txt", table.Conjecture);
    const FirstRun first = FreshRuns(folder);
    const double warm = bench::Seconds([&] {
        for (const char* line : {"Pull", "Export"})
            window.ProcessCommand(line);
        QApplication::processEvents();
    });
    bench::Report({"Pull + Export, the first in a program just started", first.PullExport},
                  {"the same, run again", warm}, "s", FirstRunMost);
    bench::Report({"Its start on the table, then Pull + Export", first.Start + first.PullExport},
                  {"sort -u, awk, sort", peerSeconds}, "s", FreshMost);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == FirstRunFlag)
        return bench::Run(argc, argv, [&] { RunFirstTime(argv[2]); });
    return bench::Run(argc, argv, [] {
        MeasureExport(NeighbourhoodTable());
        MeasureExport(ManyValuesTable());
        // Names, ids and addresses as long as real ones: values of 16 characters, and web addresses of 50
        // that share their first 35.
        MeasureFirstRun(ManyValuesTable(16), SixteenMost);
        MeasureFirstRun(ManyValuesTable(50, "http://www.example.com/catalogue/p/"), FiftyMost);
    });
}
