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

constexpr const char* Pipeline = R"(sed 1d Data/Datawh.txt | sort -u | mawk -F '\t' '
    { sub(/\r$/, "") }
    $1 != key { key = $1; n = 0 }
    { for (i = 0; i < n; i++) print member[i] "**" $2 "\r"; member[n++] = $2 }' | sort > Peer.txt)";

// What a flushed save of the file or folder waits for.
void FlushToDisk(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bench::Require(descriptor >= 0 && ::fsync(descriptor) == 0, "a flush of " + path);
    ::close(descriptor);
}

// Each word of a book with the two before it and the two after it.
std::string NeighbourhoodTable() {
    bench::ZipfWords words(DistinctWords);
    std::vector<std::string> book(BookWords + 4);
    for (size_t i = 0; i < book.size(); ++i)
        book[i] = i < FreshWords ? words.Next() : book[i - FreshWords];
    std::string table = Concat("Center", Tab, "Neighborhood", CrLf);
    for (size_t centre = 2; centre < BookWords + 2; ++centre) {
        for (const size_t neighbour : {centre - 2, centre - 1, centre + 1, centre + 2})
            Append(table, book[centre], Tab, book[neighbour], CrLf);
    }
    return table;
}

void MeasureExport() {
    const support::TempFolder folder;
    bench::Host host(folder);
    folder.Write("Data/Datawh.txt", NeighbourhoodTable());
    folder.Write("Data/Conjecture.txt", "1\t0\r\n");
    warehouse::frmDUVRANWH window(host);
    window.Start();

    const auto work = [&] {
        for (const char* line : {"Load", "Pull", "Export"})
            window.ProcessCommand(line);
        QApplication::processEvents();
    };
    const double megabytes = bench::PeakMegabytes(work);
    const double seconds = bench::Seconds(work);
    const double peerSeconds = bench::PeerSeconds(folder, Pipeline);
    const double flushedSeconds = bench::Seconds([&] {
        work();
        for (const char* name : {"Mart.txt", "Paired.txt", "Links.txt", ""})
            FlushToDisk(folder.Path(Concat("Data/", name)));
    });

    const std::string pairs = folder.Read("Data/Paired.txt");
    bench::Require(pairs == folder.Read("Peer.txt"), "the same pairs file from both");
    const std::string what = Concat("Load + Pull + Export, ", std::ranges::count(pairs, '\n'), " pairs");
    bench::Report({what, seconds}, {"sort -u, awk, sort", peerSeconds}, "s", 0.25);
    // Exports are saved without waiting for the disk, as long as waiting costs them more than a tenth.
    bench::Report({"The same, its saves not flushed to the disk", seconds},
                  {"each save flushed, and the folder", flushedSeconds}, "s", 0.91);
    bench::Report({"Peak memory of that export", megabytes},
                  {"the pairs file", static_cast<double>(pairs.size()) / 1e6}, "MB", 2);
}

} // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv, MeasureExport);
}
