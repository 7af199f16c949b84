#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Random.h"

namespace support {

// Repeatable bad input: command lines that nobody would type and files that nobody would write.
class Mischief {
public:
    explicit Mischief(std::uint64_t seed) { mRandom.Pin(seed); }

    // From 0 to `count` - 1.
    size_t Below(size_t count);

    // One of the texts between the bars of "a|b c|d".
    std::string OneOf(std::string_view choices);

    // One of the `commands`, followed by up to three words that are `arguments` or awkward numbers, names
    // and punctuation. Both lists are written as for OneOf.
    std::string Line(std::string_view commands, std::string_view arguments);

    // The content cut short, emptied, or with bytes, fields and line ends changed, dropped or doubled.
    std::string Mangle(std::string content);

private:
    platform::Random mRandom;
};

// Runs `round` with the seeds 1 to `rounds`. For a long run, WORKBENCH_SEEDS="1000 5999" in the
// environment names other first and last seeds.
void ForEachSeed(int rounds, const std::function<void(Mischief&)>& round);

} // namespace support
