#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Random.h"
#include "platform/qt/Program.h"
#include "tests/support/TempFolder.h"

// What the benchmarks share. Each is a program that prints its rows of the one table.
namespace bench {

// The real desktop over a temporary program folder with an empty Data folder. Questions are answered with
// their first button; any other box is a failure of the benchmark.
class Host : public platform::QtHost {
public:
    explicit Host(const support::TempFolder& folder, std::string commandLine = {});
    platform::Answer ShowBox(const platform::Box& box) override;
};

// A benchmark's `main`: the toolkit, temporary settings, and a failure as the exit status.
int Run(int argc, char** argv, const std::function<void()>& benchmark);

// Ends the benchmark unless the condition holds; for checking that both sides did the same work.
void Require(bool condition, std::string_view what);

// The shortest of a few runs of `work`; `prepare` runs before each and is not timed.
double Seconds(const std::function<void()>& work, const std::function<void()>& prepare = {}, int runs = 3);

// The same for a shell command that runs in `folder` under LC_ALL=C.
double PeerSeconds(const support::TempFolder& folder, const std::string& command);

// The most memory that the whole process holds while `work` runs.
double PeakMegabytes(const std::function<void()>& work);

// What it holds now, when the memory that it has freed is given back.
double ResidentMegabytes();

struct Figure {
    std::string What;
    double Value;
};

// One row: the target is met when ours / theirs is at most `mostRatio`.
void Report(const Figure& ours, const Figure& theirs, std::string_view unit, double mostRatio);

// Made-up words with the skew of real text: the n-th commonest is drawn 1/n as often as the first. The
// common words are short, unless all have so many letters.
class ZipfWords {
public:
    explicit ZipfWords(size_t count, size_t letters = 0);
    const std::string& Next();

private:
    std::vector<std::string> mWords;
    std::vector<double> mWeightUpTo;
    platform::Random mRandom;
};

} // namespace bench
