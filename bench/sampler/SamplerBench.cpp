/*
 * Times a split that keeps every tenth line of a generated 200 MB file, driven by command lines in
 * the real window, and compares time and output with sed's. WriteInput makes a small and a large
 * input of equally long lines, and Measure selects and splits each. The modulus is set before the
 * first split, since the sample's file name and the match with sed rest on it. The two memory
 * peaks tell whether memory grows with the input.
 */
#include "bench/support/Bench.h"
#include "platform/base/FileChannels.h"
#include "platform/base/Text.h"
#include "sampler/window/frmSplitter.h"

namespace {

using namespace platform;

constexpr size_t Megabyte = 1'000'000;
constexpr size_t LineBytes = 120;

void WriteInput(const std::string& path, size_t bytes) {
    bench::ZipfWords words(20'000);
    FileSaver file(path);
    // Whole lines only: 20,000,000 / 120 gives 166,666 lines, or 19,999,920 bytes.
    for (size_t number = 0; number < bytes / LineBytes; ++number) {
        std::string line = Concat(number);
        while (line.size() < LineBytes)
            Append(line, ' ', words.Next());
        // Cuts the text to 118 bytes, perhaps within a word, so that the line is exactly 120 bytes
        // with its CR LF.
        line.resize(LineBytes - CrLf.size());
        file.Write(line);
        file.Write(CrLf);
    }
    file.Commit();
}

void Measure() {
    const support::TempFolder folder;
    bench::Host host(folder);
    WriteInput(folder.Path("Data/Small.txt"), 20 * Megabyte);
    WriteInput(folder.Path("Data/Big.txt"), 200 * Megabyte);

    sampler::frmSplitter window(host);
    window.Start();
    window.Interpret("Modulus 10");
    const auto run = [&](const std::string& line) {
        window.Interpret(line);
        QApplication::processEvents(); // the painting counts
    };
    const auto split = [&] { run("Split"); };
    // Selecting empties the sample's pane, so that every split has to fill it.
    const auto select = [&](std::string_view name) {
        folder.Remove(Concat("Data/", name, ".Res0.Mod10.txt"));
        run(Concat("Select ", name, ".txt"));
    };

    select("Small");
    const double smallPeak = bench::PeakMegabytes(split);
    select("Big");
    const double bigPeak = bench::PeakMegabytes(split);
    const double ours = bench::Seconds(split, [&] { select("Big"); });
    const double theirs = bench::PeerSeconds(folder, "sed -n '1~10p' Data/Big.txt > sed.txt");
    bench::Require(folder.Read("Data/Big.Res0.Mod10.txt") == folder.Read("sed.txt"),
                   "the same sample as sed's");

    bench::Report({"Every 10th line of 200 MB, in the window", ours}, {"sed -n '1~10p'", theirs}, "s", 1);
    bench::Report({"Peak memory on 200 MB", bigPeak}, {"the same on 20 MB", smallPeak}, "MB", 1.1);
}

} // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv, Measure);
}
