/*
 * Reads and writes word lists and filters phrases by them. A WordFilter parts the entries into
 * single words and compounds, and notes with each compound how many single words came before it.
 * RemoveStopwords uses these counts to get the result of taking the entries out one by one in list
 * order, though it takes the single words out in batches. KeepGowords depends on no order: it
 * looks each word of the phrase up among the words of all entries.
 */
#include "concepttree/engine/WordLists.h"

#include <utility>

#include "concepttree/engine/Failures.h"
#include "concepttree/engine/ListInput.h"
#include "platform/base/Files.h"

namespace concepttree {

using namespace platform;

namespace {

// A match counts only between blanks or at an end of the text; any other is put back. For "a b",
// the text " a b c" becomes "  c", while "xa b" stays whole. The compound must not be empty, or
// the search would never end.
std::string WithoutCompound(std::string_view text, std::string_view compound) {
    std::string kept;
    for (size_t at = text.find(compound); at != std::string_view::npos; at = text.find(compound)) {
        kept += text.substr(0, at);
        text.remove_prefix(at + compound.size());
        const bool standsAlone =
            (kept.empty() || kept.back() == ' ') && (text.empty() || text.front() == ' ');
        if (!standsAlone)
            kept += compound;
    }
    kept += text;
    return kept;
}

} // namespace

Words ReadWordList(const std::string& path) {
    return OnFile(path, [&] {
        Words words;
        ForEachItem(ReadFile(path), [&](std::string_view item) {
            ForEachPiece(item, ";", [&](std::string_view piece) {
                if (const std::string_view word = Trim(piece); !word.empty())
                    words.emplace_back(word);
            });
        });
        return words;
    });
}

void WriteWordList(const Words& words, const std::string& path, LetterCase nameCase) {
    OnFile(path, [&] {
        // The closing line end is left out for an empty list, which thus gives an empty file.
        SaveFile(path, {Join(words, CrLf), words.empty() ? "" : CrLf}, SaveMode::Replace, nameCase);
    });
}

WordFilter::WordFilter(const Words& entries) {
    for (const std::string& entry : entries) {
        if (Contains(entry, " "))
            mCompounds.push_back({entry, mSingles.Count()});
        else
            mSingles.Add(entry);
        ForEachPiece(entry, " ", [&](std::string_view word) { mAllWords.Add(word); });
    }
}

std::string WordFilter::RemoveStopwords(std::string_view phrase, const Yield& yield) const {
    std::string text = Concat(' ', phrase);
    size_t singlesGone = 0;
    for (const Compound& compound : mCompounds) {
        // Taking a word out leaves two blanks, so only an entry with two blanks can newly appear.
        if (Contains(text, compound.Text) || Contains(compound.Text, "  ")) {
            // Single words go only when a compound that may match needs them gone, and not again
            // while the count is the same. With the list "a", "b c", "d", the count is 1: "a" goes
            // before "b c" is sought, "d" at the end.
            if (std::exchange(singlesGone, compound.SinglesBefore) != compound.SinglesBefore)
                text = WithoutSingles(text, singlesGone);
            text = WithoutCompound(text, compound.Text);
        }
        yield();
    }
    return WithoutSingles(text, mSingles.Count());
}

std::string WordFilter::KeepGowords(std::string_view phrase) const {
    std::string kept;
    ForEachPiece(phrase, " ", [&](std::string_view word) {
        if (!word.empty() && mAllWords.Find(word))
            Append(kept, ' ', word);
    });
    return kept;
}

std::string WordFilter::WithoutSingles(std::string_view text, size_t count) const {
    std::string kept;
    kept.reserve(text.size() + 1);
    ForEachPiece(text, " ", [&](std::string_view word) {
        if (const auto rank = mSingles.Find(word); !rank || *rank >= count)
            kept += word;
        kept += ' ';
    });
    // The loop puts a blank behind the last piece too, which the text did not have.
    kept.resize(kept.empty() ? 0 : kept.size() - 1);
    return kept;
}

} // namespace concepttree
