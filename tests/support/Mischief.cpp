/*
 * Makes broken command lines and file contents from a pinned random generator, so a seed gives the
 * same input again. Every choice draws on Below, so an added or moved draw changes what the later
 * ones give. ForEachSeed hands a new Mischief to each round and stops after a failure, with the
 * seed in the trace.
 */
#include "tests/support/Mischief.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/base/Text.h"

namespace support {
namespace {

// No number here asks for a long run and still fits a command's width.
constexpr std::string_view AwkwardWords =
    "|0|1|2|-1|.5|2.5|-32769|1e30|1e999|-1e999|1e-9|&H2|x|.|..|../x|..\\x|a/"
    "b|*|=|,|(|)|->|\t|\xFF\xFE|<b>|%s";
constexpr std::string_view AwkwardBytes =
    "\r|\n|\r\n|\r\n\r\n|\t|\t\t|,|;|:|\"|*|**|-|..|/"
    "|\\|\xFF|99999999999999999999|-2147483649|32768|1e308|nan";

} // namespace

size_t Mischief::Below(size_t count) {
    // A draw of 0.7 with a count of 3 gives 2.1, cut to 2. A count of 0 gives 0.
    return static_cast<size_t>(mRandom.Next() * static_cast<double>(count));
}

std::string Mischief::OneOf(std::string_view choices) {
    const std::vector<std::string_view> all = platform::Split(choices, "|");
    return all.empty() ? std::string() : std::string(all[Below(all.size())]);
}

std::string Mischief::Line(std::string_view commands, std::string_view arguments) {
    std::string line = OneOf(commands);
    // Blanks inside the command or a chosen word count too, so a command of two words gets at most
    // two more.
    while (Below(2) == 0 && std::ranges::count(line, ' ') < 3)
        line += ' ' + OneOf(Below(3) == 0 ? AwkwardWords : arguments);
    return line;
}

std::string Mischief::Mangle(std::string content) {
    if (Below(20) == 0)
        return {};
    for (size_t edits = 1 + Below(4); edits > 0; --edits) {
        // The end itself is a valid place, but one past it would make erase, insert and replace
        // throw.
        const size_t at = Below(content.size() + 1);
        const size_t length = Below(12);
        switch (Below(5)) {
        case 0:
            content.resize(at);
            break;
        case 1:
            content.erase(at, length);
            break;
        case 2:
            content.insert(at, content.substr(at, length * 8));
            break;
        case 3:
            // The factor 0 or 1 makes about half of these bytes NUL.
            content.replace(at, 1, 1, static_cast<char>(Below(2) * Below(256)));
            break;
        default:
            content.replace(at, length / 4, OneOf(AwkwardBytes));
        }
    }
    return content;
}

void ForEachSeed(int rounds, const std::function<void(Mischief&)>& round) {
    int seed = 1;
    int last = rounds;
    if (const char* range = std::getenv("WORKBENCH_SEEDS"))
        std::istringstream(range) >> seed >> last;
    // With a single number in the variable, `last` is still `rounds`, so a first seed above that
    // fails here.
    ASSERT_LE(seed, last) << "WORKBENCH_SEEDS takes a first and a last seed, with a blank between them";
    for (; seed <= last && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE("with seed " + std::to_string(seed));
        Mischief mischief(seed);
        round(mischief);
    }
}

} // namespace support
