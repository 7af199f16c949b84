/*
 * Walks the Unicode code points, skips surrogates and characters without another case, and turns
 * each remaining set of cases into names, packed into groups.
 */
#include "tests/support/CaseNames.h"

#include <set>

#include "platform/base/LetterCase.h"
#include "platform/base/TextEncoding.h"

namespace support {

std::vector<std::vector<std::string>> CaseNameGroups(std::string_view ending, size_t groupSize) {
    constexpr char32_t CodePoints = 0x110000;
    std::vector<std::vector<std::string>> groups;
    std::set<std::set<std::string>> done; // a and A give the same names
    std::set<std::string> inGroup;
    for (char32_t code = 0; code < CodePoints; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        std::string letter;
        platform::AppendUtf8(letter, code);
        const std::set<std::string> cases = {letter, platform::ToUpper(letter), platform::ToLower(letter)};
        if (cases.size() == 1 || !done.insert(cases).second)
            continue;
        // A group is closed only between sets, so it can grow past the size: with 5, A gives 4
        // names, B makes it 8, and C starts the next.
        if (groups.empty() || groups.back().size() >= groupSize) {
            groups.emplace_back();
            inGroup.clear();
        }
        for (const std::string& each : cases) {
            for (std::string name : {each + "n", "n" + each}) {
                name += ending;
                // For n, both patterns give "nn", which is kept once.
                if (inGroup.insert(name).second)
                    groups.back().push_back(name);
            }
        }
    }
    return groups;
}

} // namespace support
