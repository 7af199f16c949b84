#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "concepttree/engine/Callbacks.h"
#include "platform/base/NameIndex.h"

// Stop words and go words: their files, and their use as filters of a phrase.
namespace concepttree {

using Words = std::vector<std::string>;

// The numbers are those of the project file.
enum class ListMode { None, Stopwords, Gowords };

// Words stand between commas, semicolons and line ends; they are written one a line. Failures are thrown as
// Failures.h describes them.
Words ReadWordList(const std::string& path);
void WriteWordList(const Words& words, const std::string& path, platform::LetterCase nameCase);

// A list made ready to filter any number of phrases, at a cost that does not grow with its single words.
// Matching is exact, letter case included.
class WordFilter {
public:
    explicit WordFilter(const Words& entries = {});

    // The phrase behind one blank, less each entry in turn where it stands between blanks. The blanks stay,
    // so an entry of several words no longer matches where an earlier entry has taken one of them. Each such
    // entry costs a pass over the phrase, which may be a whole book, and is followed by `yield`.
    std::string RemoveStopwords(std::string_view phrase, const Yield& yield) const;

    // Those words of the phrase that are words of an entry, each behind one blank.
    std::string KeepGowords(std::string_view phrase) const;

private:
    struct Compound {
        std::string Text;
        size_t SinglesBefore;
    };

    std::string WithoutSingles(std::string_view text, size_t count) const;

    platform::NameIndex mSingles;     // the entries without a blank, in list order
    std::vector<Compound> mCompounds; // the others
    platform::NameIndex mAllWords;
};

} // namespace concepttree
