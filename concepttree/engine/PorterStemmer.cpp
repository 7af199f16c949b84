/*
 * Strips suffixes in five steps, each working on what the one before it left. The steps look a
 * suffix up in ordered rule lists and then test the remaining stem by its pattern of consonants
 * and vowels: how many vowel-consonant turns it has, whether it holds a vowel, and how it ends.
 * Words outside the length limits come back unchanged.
 */
#include "concepttree/engine/PorterStemmer.h"

#include <algorithm>
#include <span>

#include "platform/base/Text.h"

namespace concepttree {

using namespace platform;

namespace {

constexpr size_t ShortestWord = 3;
constexpr size_t LongestWord = 255;

// In every list a suffix stands before the shorter ones that it ends with.
struct Rule {
    std::string_view Suffix;
    std::string_view Replacement;
};

// "ss" is replaced by itself so that "caress" stops there and does not lose a letter to the "s"
// rule.
constexpr Rule Step1aRules[] = {{"sses", "ss"}, {"ies", "i"}, {"ss", "ss"}, {"s", ""}};
constexpr Rule Step1bRepairs[] = {{"at", "ate"}, {"bl", "ble"}, {"iz", "ize"}};
// Several suffixes end in "i" because step 1 has by then turned a final "y" into one: "valency"
// arrives as "valenci" and leaves as "valence".
constexpr Rule Step2Rules[] = {{"ational", "ate"}, {"tional", "tion"}, {"enci", "ence"},   {"anci", "ance"},
                               {"izer", "ize"},    {"bli", "ble"},     {"alli", "al"},     {"entli", "ent"},
                               {"eli", "e"},       {"ousli", "ous"},   {"ization", "ize"}, {"ation", "ate"},
                               {"ator", "ate"},    {"alism", "al"},    {"iveness", "ive"}, {"fulness", "ful"},
                               {"ousness", "ous"}, {"aliti", "al"},    {"iviti", "ive"},   {"biliti", "ble"},
                               {"logi", "log"}};
constexpr Rule Step3Rules[] = {{"icate", "ic"}, {"ative", ""}, {"alize", "al"}, {"iciti", "ic"},
                               {"ical", "ic"},  {"ful", ""},   {"ness", ""}};
// These rules name no replacement, so it is empty and the suffix is just cut off.
constexpr Rule Step4Rules[] = {{"al"},  {"ance"},  {"ence"}, {"er"},  {"ic"},  {"able"}, {"ible"},
                               {"ant"}, {"ement"}, {"ment"}, {"ent"}, {"ion"}, {"ou"},   {"ism"},
                               {"ate"}, {"iti"},   {"ous"},  {"ive"}, {"ize"}};

bool IsPlainVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// A `c` for each consonant and a `v` for each vowel.
std::string CVPattern(std::string_view word) {
    std::string pattern(word.size(), 'c');
    for (size_t at = 0; at < word.size(); ++at) {
        // A "y" is a vowel unless it begins the word or follows a plain vowel: it is one in "sky"
        // but not in "say" or "yes".
        if (IsPlainVowel(word[at]) || (word[at] == 'y' && at > 0 && !IsPlainVowel(word[at - 1])))
            pattern[at] = 'v';
    }
    return pattern;
}

// The m of the form [C](VC)^m[V].
int Measure(std::string_view word) {
    int measure = 0;
    // Starting from a consonant keeps the leading ones out of the count. "trouble" has the pattern
    // ccvvccv and measures 1; "oaten" has vvcvc and measures 2.
    char before = 'c';
    for (const char letter : CVPattern(word)) {
        measure += before == 'v' && letter == 'c';
        before = letter;
    }
    return measure;
}

bool EndsWith(std::string_view word, std::string_view suffix) {
    // The word must be longer than the suffix, so the stem that DropLast leaves has at least one
    // letter. Comparing the last letters first turns most mismatches away cheaply.
    return word.size() > suffix.size() && word.back() == suffix.back() && word.ends_with(suffix);
}

bool ContainsVowel(std::string_view stem) {
    return Contains(CVPattern(stem), "v");
}

bool DoubleConsonant(std::string_view word) {
    const size_t size = word.size();
    if (size < 2 || word[size - 1] != word[size - 2])
        return false;
    // "yy" counts as double when its first "y" is a consonant, that is at the start of the word or
    // after a plain vowel.
    if (word.back() == 'y')
        return size == 2 || IsPlainVowel(word[size - 3]);
    return !IsPlainVowel(word.back());
}

bool EndsCVC(std::string_view word) {
    // True for "hop", but not for "snow", "box" or "tray", whose last letters are shut out.
    return CVPattern(word).ends_with("cvc") && word.back() != 'w' && word.back() != 'x' && word.back() != 'y';
}

std::string_view DropLast(std::string_view word, size_t count) {
    return word.substr(0, word.size() - count);
}

std::string AppendSuffix(std::string_view word, std::string_view suffix) {
    return Concat(word, suffix);
}

const Rule* FirstMatch(std::string_view word, std::span<const Rule> rules) {
    const auto found =
        std::ranges::find_if(rules, [&](const Rule& rule) { return EndsWith(word, rule.Suffix); });
    return found == rules.end() ? nullptr : &*found;
}

// Only the first rule that matches is tried, even when the stem before it is too short.
std::string ApplyFirstMatch(std::string word, std::span<const Rule> rules, int leastMeasure) {
    if (const Rule* rule = FirstMatch(word, rules)) {
        // "element" matches "ement" first, and its stem "el" measures 1 where step 4 asks for 2,
        // so the word stays whole, although "ent" further down would have left "elem", which
        // measures 2.
        if (const std::string_view stem = DropLast(word, rule->Suffix.size()); Measure(stem) >= leastMeasure)
            return AppendSuffix(stem, rule->Replacement);
    }
    return word;
}

// What is left of a word without its "ed" or "ing", spelled as the plain verb is.
std::string RepairVerb(std::string_view stem) {
    if (const Rule* rule = FirstMatch(stem, Step1bRepairs))
        return AppendSuffix(DropLast(stem, rule->Suffix.size()), rule->Replacement);
    // One letter of the pair goes, as in "hopp" to "hop", except after l, s or z: "fall" stays.
    if (DoubleConsonant(stem))
        return std::string(DropLast(stem, Contains("lsz", stem.substr(stem.size() - 1)) ? 0 : 1));
    // A short stem gets its "e" back: "fil" from "filing" becomes "file".
    return AppendSuffix(stem, Measure(stem) == 1 && EndsCVC(stem) ? "e" : "");
}

std::string StemStep1(std::string word) {
    word = ApplyFirstMatch(std::move(word), Step1aRules, 0);
    // This branch also takes the words it leaves alone. "agreed" becomes "agree", but "feed" has
    // the stem "f" of measure 0 and must not go on to lose its "ed" below.
    if (EndsWith(word, "eed")) {
        if (Measure(DropLast(word, 3)) > 0)
            word.pop_back();
    } else if (EndsWith(word, "ed") || EndsWith(word, "ing")) {
        if (const std::string_view stem = DropLast(word, word.back() == 'd' ? 2 : 3); ContainsVowel(stem))
            word = RepairVerb(stem);
    }
    // "happy" becomes "happi"; "sky" keeps its "y" because "sk" has no vowel.
    if (EndsWith(word, "y") && ContainsVowel(DropLast(word, 1)))
        word.back() = 'i';
    return word;
}

std::string StemStep2(std::string word) {
    return ApplyFirstMatch(std::move(word), Step2Rules, 1);
}

std::string StemStep3(std::string word) {
    return ApplyFirstMatch(std::move(word), Step3Rules, 1);
}

std::string StemStep4(std::string word) {
    // "ion" may go only after an s or a t, a condition that the rule list cannot express.
    if (EndsWith(word, "ion") && !EndsWith(word, "sion") && !EndsWith(word, "tion"))
        return word;
    return ApplyFirstMatch(std::move(word), Step4Rules, 2);
}

std::string StemStep5(std::string word) {
    if (EndsWith(word, "e")) {
        const std::string_view stem = DropLast(word, 1);
        // The "e" of "rate" stays because "rat" measures 1 and ends consonant, vowel, consonant;
        // "cease" becomes "ceas".
        if (const int measure = Measure(stem); measure > 1 || (measure == 1 && !EndsCVC(stem)))
            word.pop_back();
    }
    // "controll" measures 2 and loses an "l"; "roll" measures 1 and keeps both.
    if (EndsWith(word, "l") && DoubleConsonant(word) && Measure(word) > 1)
        word.pop_back();
    return word;
}

} // namespace

std::string PorterStem(std::string_view word) {
    if (Trim(word).size() < ShortestWord || word.size() > LongestWord)
        return std::string(word);
    // The innermost call runs first, and the order matters: "generalizations" goes to
    // "generalization", "generalize", "general" and then "gener", each step uncovering the suffix
    // of the next.
    return StemStep5(StemStep4(StemStep3(StemStep2(StemStep1(std::string(word))))));
}

} // namespace concepttree
