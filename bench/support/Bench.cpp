/*
 * Runs a benchmark, measures the time and memory of its work, times peer commands, and prints each
 * comparison as a table row. Run sets up the application and redirected settings before it calls
 * the benchmark, then turns failures into the exit status. Require and Run share one flag that is
 * set and never cleared, so a failed check fails the program even when its exception is caught
 * elsewhere. A missed target in a row does not set that flag.
 */
#include "bench/support/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>

#include <QProcess>

#include "platform/base/NameIndex.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Settings.h"

namespace bench {

using namespace platform;

namespace {

// Kept apart from the exception, which the code under measurement may swallow.
bool failed = false;

} // namespace

Host::Host(const support::TempFolder& folder, std::string commandLine)
    : QtHost("Benchmark", folder.Path(), std::move(commandLine)) {
    folder.MakeFolder("Data");
}

Answer Host::ShowBox(const Box& box) {
    // Require throws for a box that offers just OK, so the line below answers questions alone.
    Require(box.Choices != Buttons::Ok, "no box, but got: " + box.Text);
    return box.Choices == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

int Run(int argc, char** argv, const std::function<void()>& benchmark) {
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const Application application(argc, argv);
    const support::TempFolder settings;
    Settings::Redirect(settings.Path());
    try {
        benchmark();
    } catch (const std::exception& cause) {
        std::fprintf(stderr, "%s\n", cause.what());
        failed = true;
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void Require(bool condition, std::string_view what) {
    if (condition)
        return;
    failed = true;
    std::fprintf(stderr, "%s\n", Concat("Expected ", what).c_str());
    throw std::runtime_error("The benchmark failed.");
}

double Seconds(const std::function<void()>& work, const std::function<void()>& prepare, int runs) {
    auto best = std::chrono::duration<double>::max();
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min<std::chrono::duration<double>>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

double PeerSeconds(const support::TempFolder& folder, const std::string& command) {
    // The default of three runs holds here too, so the command has to bear repeating. Starting the
    // shell is part of the measured time.
    return Seconds([&] {
        QProcess shell;
        shell.setWorkingDirectory(ToQString(folder.Path()));
        shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        shell.start("env", {"LC_ALL=C", "sh", "-c", ToQString(command)});
        Require(shell.waitForFinished(-1) && shell.exitCode() == 0, "success of: " + command);
    });
}

namespace {

// A figure of the process's memory from the system, in MB.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // When no line has the key, the last read leaves the line empty, and the check below fails.
    while (std::getline(status, line) && !line.starts_with(key)) {
    }
    Require(line.starts_with(key), Concat("the figure ", key, " from the system"));
    // The system counts in units of 1024 bytes, while the result is in millions of bytes: 500,000
    // kB gives 512 MB.
    return LeadingNumber(line.substr(key.size())) * 1024 / 1e6;
}

} // namespace

double PeakMegabytes(const std::function<void()>& work) {
    // Freed heap memory goes back before the mark restarts, or it would count towards the new
    // peak. What the process still holds from earlier does count.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // restarts the high-water mark
    work();
    return StatusMegabytes("VmHWM:");
}

double ResidentMegabytes() {
    malloc_trim(0);
    return StatusMegabytes("VmRSS:");
}

void Report(const Figure& ours, const Figure& theirs, std::string_view unit, double mostRatio) {
    const auto text = [&](double value) {
        return Concat(ToBytes(QString::number(value, 'g', 3)), ' ', unit);
    };
    // A peer value of zero gives infinity or NaN, and either reads as MISSED because the
    // comparison below is then false.
    const double ratio = ours.Value / theirs.Value;
    const std::vector<std::string> cells{ours.What,
                                         text(ours.Value),
                                         theirs.What,
                                         text(theirs.Value),
                                         ToBytes(QString::number(ratio, 'f', 2)),
                                         NumberText(mostRatio),
                                         ratio <= mostRatio ? "met" : "MISSED"};
    std::printf("| %s |\n", Join(cells, " | ").c_str());
    std::fflush(stdout);
}

ZipfWords::ZipfWords(size_t count, size_t letters) {
    NameIndex seen;
    double weight = 0;
    while (mWords.size() < count) {
        // Makes rarer words longer by a letter for each tenfold in rank: the 1000th has rarity 3
        // and so 5 to 8 letters.
        const double rarity = std::log10(static_cast<double>(mWords.size()) + 1);
        std::string word(letters != 0 ? letters : static_cast<size_t>(2 + rarity + mRandom.Next() * 4), ' ');
        for (char& letter : word)
            letter = static_cast<char>('a' + static_cast<int>(mRandom.Next() * 26));
        // A repeated word gets its old id, which is below the number of words, and is drawn again.
        // The count must therefore not exceed the words possible: with one letter, 26.
        if (seen.Add(word) < mWords.size())
            continue;
        mWords.push_back(word);
        // Running sums of 1/rank, ascending as the search in Next needs: 1, 1.5, 1.83 for the
        // first three words.
        mWeightUpTo.push_back(weight += 1.0 / static_cast<double>(mWords.size()));
    }
}

const std::string& ZipfWords::Next() {
    // Picks the first sum not below the scaled draw. With three words, a draw of 0.7 becomes 1.28
    // and gives the second word. There must be at least one word.
    const auto drawn = std::ranges::lower_bound(mWeightUpTo, mRandom.Next() * mWeightUpTo.back());
    return mWords[drawn - mWeightUpTo.begin()];
}

} // namespace bench
