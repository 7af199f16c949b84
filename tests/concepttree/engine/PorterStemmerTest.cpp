/*
 * Holds the stemmer to a table of words and expected stems, grouped by plurals and verb endings,
 * derived words, the choice between rules, and results peculiar to this version. The cases are
 * packed into one string and go through a shared helper that splits them and reports the pair that
 * failed.
 */
#include <gtest/gtest.h>

#include "concepttree/engine/PorterStemmer.h"
#include "platform/base/Text.h"

namespace concepttree {
namespace {

using namespace platform;

// Each case is a word, `>` and its stem.
void ExpectStems(std::string_view cases) {
    for (const std::string_view pair : Split(cases, "|")) {
        const size_t arrow = pair.find('>');
        // Every case needs its arrow: without one, `arrow + 1` wraps to zero and the whole pair
        // would serve as both word and stem.
        EXPECT_EQ(PorterStem(pair.substr(0, arrow)), pair.substr(arrow + 1)) << pair;
    }
}

TEST(PorterStem, StripsPluralsAndVerbEndings) {
    ExpectStems(
        "caresses>caress|ponies>poni|ties>ti|caress>caress|cats>cat|feed>feed|agreed>agre|"
        "plastered>plaster|bled>bled|motoring>motor|sing>sing|activated>activ|unenabled>unen|"
        "organized>organ|hopping>hop|falling>fall|hissing>hiss|fizzed>fizz|failing>fail|filing>file|"
        "snowing>snow|boxing>box|seeing>see|happy>happi|sky>sky");
}

TEST(PorterStem, AppliesEveryRuleForDerivedWords) {
    ExpectStems(
        "relational>relat|conditional>condit|valenci>valenc|hesitanci>hesit|digitizer>digit|"
        "conformabli>conform|generalli>gener|differentli>differ|vileli>vile|analogousli>analog|"
        "vietnamization>vietnam|predication>predic|operator>oper|feudalism>feudal|decisiveness>decis|"
        "hopefulness>hope|callousness>callous|formaliti>formal|sensitiviti>sensit|sensibiliti>sensibl|"
        "archaeology>archaeolog|triplicate>triplic|formative>form|formalize>formal|electriciti>electr|"
        "electrical>electr|hopeful>hope|goodness>good|revival>reviv|allowance>allow|inference>infer|"
        "airliner>airlin|gyroscopic>gyroscop|adjustable>adjust|defensible>defens|irritant>irrit|"
        "replacement>replac|adjustment>adjust|dependent>depend|adoption>adopt|homologou>homolog|"
        "communism>commun|activate>activ|angulariti>angular|homologous>homolog|effective>effect|"
        "bowdlerize>bowdler|probate>probat|rate>rate|cease>ceas|controll>control|roll>roll");
}

TEST(PorterStem, TriesOnlyTheFirstRuleThatMatches) {
    // For `agreement` the ending `ement` matches but leaves too short a stem. Going on to `ent`
    // would give `agreem`, so the word must stay as it is.
    ExpectStems("rational>ration|agreement>agreement|opinion>opinion");
}

TEST(PorterStem, KeepsItsDeparturesFromThePublishedAlgorithm) {
    // Endings match in lower case and at the very end, so `RUNNING` and `running,` stay whole.
    // Spaces are not trimmed.
    ExpectStems(
        ">|as>as| is > is |sses>sse|ies>ie|ated>at|ized>iz|Running>Run|RUNNING>RUNNING|"
        "running,>running,|a11ed>a1|sayyed>sai|abyyed>abyi");
    // 251 letters and `cats` make 255 characters, the longest word that is stemmed; its stem is
    // the first 254. With one more letter the word comes back unchanged.
    const std::string longest = std::string(251, 'x') + "cats";
    EXPECT_EQ(PorterStem(longest), longest.substr(0, 254));
    EXPECT_EQ(PorterStem('x' + longest), 'x' + longest);
}

} // namespace
} // namespace concepttree
