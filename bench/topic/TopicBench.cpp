#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <QProcess>

#include "bench/support/Bench.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/qt/Encoding.h"
#include "topic/window/frmDUVRAN.h"

namespace {

thread_local size_t allocations = 0;

} // namespace

// Kept out of line, or the compiler takes the pair for a mismatch of new and free.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* block = std::malloc(std::max<size_t>(size, 1)))
        return block;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, size_t /*size*/) noexcept {
    std::free(block);
}

namespace {

using namespace platform;
using support::TempFolder;

constexpr size_t ClusterMembers = 2'500;
constexpr double PairedShare = 0.8; // of all ordered pairs: five million
constexpr int Steps = 10'000'000;
constexpr int PeerSteps = 1'000'000;
constexpr const char* ClusterLine = "Cluster 10000";

constexpr size_t ReportMembers = 5'000;
constexpr size_t RowsPerMember = 40;
constexpr size_t Growth = 4;
constexpr double MostGrowthRatio = 2; // linear growth gives 1 until the caches overflow, quadratic 4

// Names as long as real ones, with which Import + Extract is to stay half as fast again as the peer, and a
// first Import within a third more than the next.
constexpr size_t LongNameLetters = 32;
constexpr double LongNamesMost = 0.67;
constexpr double FirstImportMost = 1.3;

// The bench started again to measure a program's first Import: this flag and the folder of the pairs.
constexpr const char* FirstImportFlag = "--first-import";
constexpr int FreshStarts = 5;

constexpr const char* AwkNames =
    R"(mawk -F '[*][*]' -v RS='\r\n' '{ seen[$1]; seen[$2] } END { for (n in seen) print n }' )"
    "Data/Paired.txt > Peer.txt";

constexpr const char* AwkJoin = R"(mawk -F '\t' '
    NR == FNR { order[++count] = $1; next }
    FNR == 1 { print; next }
    { rows[$5] = rows[$5] $0 "\n" }
    END { for (i = 1; i <= count; i++) printf "%s", rows[order[i]]; print "\r" }
    ' Data/A1/Members.txt Data/Datawh.txt > Peer.txt)";

// The engine with no window, started on the folder's data.
struct Engine {
    explicit Engine(Host& host) : AppRoot(host) { AppRoot.Root().DataPath = host.ProgramFolder() + "/Data"; }

    topic::clsFunctionality& Functionality() { return *AppRoot.Root().Functionality; }

    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            bench::Require(Functionality().Interpret(line), Concat("success of ", line));
    }

    topic::clsRoot AppRoot;
};

// Counts the steps that allocate: messages are let run once a step.
struct StepWatcher : bench::Host {
    using bench::Host::Host;

    void RunMessages() override { AllocatingSteps += std::exchange(allocations, 0) != 0; }

    size_t AllocatingSteps = 0;
};

// In ascending order, also when they are joined to pairs. Of 4 to 8 letters, or of so many.
std::vector<std::string> Names(size_t count, size_t letters = 0) {
    Random random;
    std::set<std::string> names;
    while (names.size() < count) {
        std::string name(letters != 0 ? letters : static_cast<size_t>(4 + random.Next() * 5), ' ');
        for (char& letter : name)
            letter = static_cast<char>('a' + static_cast<int>(random.Next() * 26));
        names.insert(name);
    }
    return {names.begin(), names.end()};
}

std::string PairsOf(const std::vector<std::string>& names) {
    Random random;
    std::string pairs;
    for (const std::string& first : names) {
        for (const std::string& second : names) {
            if (random.Next() < PairedShare)
                Append(pairs, first, topic::PairJoint, second, CrLf);
        }
    }
    return pairs;
}

std::set<std::string> FirstFields(std::string_view text, std::string_view lineEnd) {
    std::set<std::string> fields;
    ForEachPiece(TrimEnding(text, lineEnd), lineEnd,
                 [&](std::string_view line) { fields.emplace(*FieldOf(line, 0)); });
    return fields;
}

void RequireTheSameNames(const TempFolder& folder) {
    bench::Require(
        FirstFields(folder.Read("Data/A1/Members.txt"), CrLf) == FirstFields(folder.Read("Peer.txt"), "\n"),
        "the same names from both");
}

void MeasureExtraction(const TempFolder& folder) {
    bench::Host host(folder);
    const auto work = [&] { Engine(host).Run({"Import", "Extract"}); };
    const double megabytes = bench::PeakMegabytes(work);
    const double seconds = bench::Seconds(work);
    const double peerSeconds = bench::PeerSeconds(folder, AwkNames);
    RequireTheSameNames(folder);

    bench::Report({"Import + Extract, 5 million pairs", seconds}, {"awk, distinct names", peerSeconds}, "s",
                  1);
    bench::Report({"Peak memory of those", megabytes},
                  {"the pairs file", static_cast<double>(FileSize(folder.Path("Data/Paired.txt"))) / 1e6},
                  "MB", 4);
}

// In the bench started again for it: the seconds of an Import in a program just started, on the pairs of
// `pairsFolder`, which it finds in a data folder of its own.
void RunFirstImport(const std::string& pairsFolder) {
    const TempFolder folder;
    bench::Host host(folder);
    std::filesystem::create_hard_link(pairsFolder + "/Data/Paired.txt", folder.Path("Data/Paired.txt"));
    Engine engine(host);
    std::printf("%.6f\n", bench::Seconds([&] { engine.Run({"Import"}); }, {}, 1));
}

// Of programs started afresh, the middle one: what a user meets, not the luckiest.
double FirstImportSeconds(const TempFolder& pairsFolder) {
    std::vector<double> runs;
    for (int run = 0; run < FreshStarts; ++run) {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(),
                      {FirstImportFlag, ToQString(pairsFolder.Path())});
        bench::Require(program.waitForFinished(-1) && program.exitCode() == 0, "a first Import to succeed");
        runs.push_back(QString::fromUtf8(program.readAllStandardOutput()).toDouble());
    }
    std::ranges::nth_element(runs, runs.begin() + FreshStarts / 2);
    return runs[FreshStarts / 2];
}

// Names as long as those of real tables cost more for each byte than the peer's.
void MeasureLongNames() {
    const TempFolder folder;
    folder.Write("Data/Paired.txt", PairsOf(Names(ClusterMembers, LongNameLetters)));
    bench::Host host(folder);
    const double seconds = bench::Seconds([&] { Engine(host).Run({"Import", "Extract"}); });
    const double peerSeconds = bench::PeerSeconds(folder, AwkNames);
    RequireTheSameNames(folder);
    bench::Report({"The same with names of 32 letters", seconds}, {"awk, distinct names", peerSeconds}, "s",
                  LongNamesMost);

    const double next = bench::Seconds([&] { Engine(host).Run({"Import"}); });
    bench::Report({"Import of those in a program just started", FirstImportSeconds(folder)},
                  {"the next Import", next}, "s", FirstImportMost);
}

// The lookup alone, the plain way: the two names joined and searched for in the sorted lines.
double SearchSeconds(const topic::PairTable& pairs, const std::vector<std::string>& names) {
    const std::vector<std::string_view> lines = pairs.Lines();
    const auto countPairs = [&](auto&& exists) {
        Random random;
        const auto pick = [&] { return names[static_cast<size_t>(random.Next() * ClusterMembers)]; };
        int found = 0;
        for (int step = 0; step < PeerSteps; ++step) {
            const std::string first = pick();
            found += exists(first, pick());
        }
        return found;
    };
    int found = 0;
    std::string key;
    const double seconds = bench::Seconds([&] {
        found = countPairs([&](const std::string& first, const std::string& second) {
            key.clear();
            Append(key, first, topic::PairJoint, second);
            return std::ranges::binary_search(lines, std::string_view(key));
        });
    });
    bench::Require(found == countPairs([&](const std::string& first, const std::string& second) {
                       return pairs.PairExists(pairs.Find(first), pairs.Find(second));
                   }),
                   "the same pairs from both lookups");
    return seconds;
}

void RequireStepsThatAllocateNothing(const TempFolder& folder) {
    StepWatcher host(folder);
    Engine engine(host);
    engine.Run({"Import", "Load", "A1"});
    host.AllocatingSteps = 0;
    engine.Run({"Cluster 9"});
    // The run's own start counts as one, and the first step looks the members up.
    bench::Require(host.AllocatingSteps <= 2, "steps that allocate nothing");
}

void MeasureClustering(const TempFolder& folder, const std::vector<std::string>& names) {
    bench::Host host(folder);
    const auto requireAllSteps = [](topic::clsFunctionality& engine) {
        bench::Require(engine.Context().Selection()->Meta.Iters == Steps, "a run to its end");
    };

    Engine engine(host);
    engine.Run({"Import", "Load", "A1"});
    const double seconds = bench::Seconds([&] { engine.Run({ClusterLine}); }, [&] { engine.Run({"Rnd"}); });
    requireAllSteps(engine.Functionality());
    bench::Report({"A clustering step, checkpoints included", seconds / Steps * 1e9},
                  {"joining and searching",
                   SearchSeconds(*engine.Functionality().Data().Pairs(), names) / PeerSteps * 1e9},
                  "ns", 0.2);

    topic::frmDUVRAN window(host);
    window.Start();
    window.ProcessCommand("Load");
    window.ProcessCommand("A1");
    const double windowSeconds = bench::Seconds(
        [&] {
            window.ProcessCommand(ClusterLine);
            QApplication::processEvents();
        },
        [&] { window.ProcessCommand("Rnd"); });
    requireAllSteps(window.Functionality());
    bench::Report({"Cluster 10000 in the window", windowSeconds}, {"with no window", seconds}, "s", 2);
}

// Leaves the table, the members and the report in the folder.
double GenerateSeconds(const TempFolder& folder, size_t memberCount) {
    const std::vector<std::string> names = Names(memberCount);
    Random random;
    std::string table = "Id\tDay\tHour\tKind\tSource\tTarget\tSize\tNote\r\n";
    for (size_t row = 0; row < memberCount * RowsPerMember; ++row) {
        const auto pick = [&] { return names[static_cast<size_t>(random.Next() * memberCount)]; };
        Append(table, row, "\t2024-05-", 10 + row % 20, Tab, row % 24, "\tvisit\t", pick());
        Append(table, Tab, pick(), Tab, row * 7919 % 100'000, "\tnothing unusual", CrLf);
    }
    folder.Write("Data/Datawh.txt", table);
    folder.Write("Data/A1/Members.txt", Join(names, "\t90\r\n") + "\t90\r\n");

    bench::Host host(folder);
    Engine engine(host);
    engine.Run({"Key 4", "Load", "A1"});
    return bench::Seconds([&] { engine.Run({"Generate"}); });
}

void MeasureReports() {
    const TempFolder folder;
    const double largeSeconds = GenerateSeconds(folder, Growth * ReportMembers);
    const double seconds = GenerateSeconds(folder, ReportMembers);
    const double peerSeconds = bench::PeerSeconds(folder, AwkJoin);
    bench::Require(folder.Read("Data/A1/Report.txt") == folder.Read("Peer.txt"), "the same report from both");
    bench::Report({"Generate, 5,000 members over 200,000 rows", seconds}, {"awk join", peerSeconds}, "s", 3);
    bench::Report({"Generate, 4 times the members and rows", largeSeconds},
                  {"4 times the run above", Growth * seconds}, "s", MostGrowthRatio);
}

void Measure() {
    const TempFolder folder;
    const std::vector<std::string> names = Names(ClusterMembers);
    folder.Write("Data/Paired.txt", PairsOf(names));
    MeasureExtraction(folder);
    MeasureLongNames();
    RequireStepsThatAllocateNothing(folder);
    MeasureClustering(folder, names);
    MeasureReports();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == FirstImportFlag)
        return bench::Run(argc, argv, [&] { RunFirstImport(argv[2]); });
    return bench::Run(argc, argv, Measure);
}
