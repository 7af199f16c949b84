#include "concepttree/engine/HALVET.h"

#include <algorithm>
#include <array>
#include <vector>

#include "concepttree/engine/ConceptTable.h"
#include "concepttree/engine/ListInput.h"
#include "concepttree/engine/PorterStemmer.h"
#include "platform/base/Text.h"

namespace concepttree {

using namespace platform;

namespace {

constexpr size_t FewestWords = 6;
constexpr size_t Centre = 2;
constexpr std::array<size_t, 4> Neighbours{0, 1, 3, 4};

// Appends CleanText(ToLower(Trim(phrase)), true), in one pass for the usual phrase, which is ASCII alone.
void AppendCleanPhrase(std::string_view phrase, std::string& clean) {
    phrase = Trim(phrase);
    bool ascii = true;
    for (const char c : phrase)
        ascii &= static_cast<unsigned char>(c) < 0x80;
    if (!ascii) {
        clean += CleanText(ToLower(phrase), true);
        return;
    }
    const size_t start = clean.size();
    clean.resize(start + phrase.size());
    char* end = clean.data() + start;
    for (const char c : phrase) {
        const char lower = ToAsciiLower(c);
        *end = lower;
        end += (lower >= 'a' && lower <= 'z') || c == ' ';
    }
    clean.resize(end - clean.data());
}

// The words of the phrases long enough to count, each with the number of its concept, in the order of the
// text. The neighbourhoods are written from them once the size of each concept's text is known, so that each
// text is made in one piece rather than grown.
class PhraseWords {
public:
    // The phrases that count, cleaned, are no longer than the text that they come from.
    PhraseWords(std::string_view baseName, size_t textSize) : mBaseName(baseName) { mText.reserve(textSize); }

    // Cleans and filters a phrase straight into the text, and takes its words when it has enough of them;
    // yields after each step of the walk.
    void Add(std::string_view rawPhrase, const WordFilter& wordList, ListMode listMode, const Yield& yield) {
        const size_t offset = mText.size();
        AppendCleanPhrase(rawPhrase, mText);
        if (listMode != ListMode::None) {
            const std::string_view clean = std::string_view(mText).substr(offset);
            mText.replace(offset, std::string::npos,
                          listMode == ListMode::Stopwords ? wordList.RemoveStopwords(clean, yield)
                                                          : wordList.KeepGowords(clean));
        }
        const std::string_view phrase = std::string_view(mText).substr(offset);
        const size_t first = mWords.size();
        ForEachPiece(phrase, " ", [&](std::string_view word) {
            if (!word.empty())
                mWords.push_back({offset + static_cast<size_t>(word.data() - phrase.data()), word.size()});
        });
        if (mWords.size() - first < FewestWords) {
            mWords.resize(first);
            mText.resize(offset);
            return;
        }
        mPhrases.push_back({first, mWords.size()});
        for (size_t at = first; at < mWords.size(); ++at) {
            const NameIndex::Id number = mConcepts.Add(WordAt(at));
            mConceptOf.push_back(number);
            if (number == mSizes.size())
                mSizes.push_back(0);
            size_t size = mBaseName.size();
            for (const size_t slot : Neighbours)
                size += Neighbour(mPhrases.back(), at, slot).size() + 1;
            mSizes[number] += (mSizes[number] == 0 ? 0 : 1) + size;
            yield();
        }
        yield(); // for the walk's last two steps, which take no word
        yield();
    }

    // Each concept's neighbourhoods joined by ";", each of them its four neighbours and the base name
    // joined by ",".
    VLRecord Record(const Yield& yield) const {
        VLRecord record;
        std::string index(IndexMarker);
        for (NameIndex::Id number = 0; number < mConcepts.Count(); ++number) {
            record.EditText(mConcepts.Name(number)).reserve(mSizes[number]);
            Append(index, ',', mConcepts.Name(number));
        }
        record.SetItem(IndexKey, std::move(index));
        std::vector<std::string*> texts; // now that no key is added, they stay where they are
        texts.reserve(mConcepts.Count());
        for (NameIndex::Id number = 0; number < mConcepts.Count(); ++number)
            texts.push_back(&record.EditText(mConcepts.Name(number)));

        for (const Phrase& phrase : mPhrases) {
            for (size_t at = phrase.First; at < phrase.End; ++at) {
                std::string& text = *texts[mConceptOf[at]];
                if (!text.empty())
                    text += ';';
                for (const size_t slot : Neighbours)
                    Append(text, Neighbour(phrase, at, slot), ',');
                text += mBaseName;
                yield();
            }
        }
        return record;
    }

private:
    struct Span {
        size_t Offset;
        size_t Size;
    };
    struct Phrase {
        size_t First;
        size_t End; // beyond its last word
    };

    std::string_view WordAt(size_t at) const {
        return std::string_view(mText).substr(mWords[at].Offset, mWords[at].Size);
    }

    // The word in that slot of the window whose centre is the word at `at`.
    std::string_view Neighbour(const Phrase& phrase, size_t at, size_t slot) const {
        if (at + slot < phrase.First + Centre || at + slot >= phrase.End + Centre)
            return NoWord;
        return WordAt(at + slot - Centre);
    }

    std::string_view mBaseName;
    std::string mText;        // of the phrases that count
    std::vector<Span> mWords; // in mText
    std::vector<Phrase> mPhrases;
    std::vector<NameIndex::Id> mConceptOf; // by word
    NameIndex mConcepts{LetterCase::Ignored};
    std::vector<size_t> mSizes; // of each concept's text
};

// One concept at a time, because the set of all neighbourhoods of a book would not stay in the cache.
void DropRepeats(VLRecord& record, const Yield& yield) {
    std::string distinct;
    for (const std::string_view centre : ConceptsOf(record)) {
        std::string& value = record.EditText(centre);
        NameIndex seen;
        distinct.clear();
        ForEachPiece(value, ";", [&](std::string_view neighborhood) {
            if (const size_t known = seen.Count(); seen.Add(neighborhood) == known)
                Append(distinct, ';', neighborhood);
        });
        value.assign(distinct, 1);
        yield();
    }
}

} // namespace

std::string RecordedBaseName(std::string_view fileName) {
    std::string name(fileName.substr(0, fileName.find('.')));
    const auto isSeparator = [](unsigned char c) {
        return c < ' ' || c == '\x7F' || c == ',' || c == ';' || c == ':' || c == '"';
    };
    std::ranges::replace_if(name, isSeparator, '_');
    return name;
}

// Measured first, so that the text is made in one piece of its size rather than grown and then moved on.
std::string JoinItems(std::string_view content, const Yield& yield) {
    const auto joined = [](std::string_view item) { return item.empty() ? CrLf : item; };
    size_t items = 0;
    size_t size = 0;
    ForEachItem(content, [&](std::string_view item) {
        ++items;
        size += 1 + joined(item).size();
    });
    std::string text;
    text.reserve(items + size);
    text.append(items, ' ');
    ForEachItem(content, [&](std::string_view item) {
        Append(text, ' ', joined(item));
        yield();
    });
    return text;
}

std::string StemText(std::string_view text, const Yield& yield) {
    NameIndex words;
    std::vector<std::string> stems; // by the number of the word: most words come again and again
    std::string stemmed;
    size_t pieces = 0;
    ForEachPiece(text, " ", [&](std::string_view piece) {
        const size_t word = words.Add(piece);
        if (word == stems.size())
            stems.push_back(PorterStem(piece));
        Append(stemmed, ' ', stems[word]);
        ++pieces;
        yield();
    });
    stemmed.insert(0, pieces, ' ');
    return stemmed;
}

std::string CleanText(std::string_view text, bool stripDigits) {
    std::string clean(text);
    std::erase_if(clean, [stripDigits](char c) {
        const bool isLetter = ToAsciiLower(c) >= 'a' && ToAsciiLower(c) <= 'z';
        const bool isDigit = c >= '0' && c <= '9';
        return !isLetter && c != ' ' && (stripDigits || !isDigit);
    });
    return clean;
}

VLRecord BuildNeighborhoods(std::string_view text, std::string_view baseName, const WordFilter& wordList,
                            ListMode listMode, bool keepRepeats, std::string_view delimiter,
                            const Yield& yield) {
    PhraseWords words(baseName, text.size());
    ForEachPiece(text, delimiter, [&](std::string_view phrase) {
        words.Add(phrase, wordList, listMode, yield);
        yield();
    });
    VLRecord record = words.Record(yield);
    if (!keepRepeats)
        DropRepeats(record, yield);
    return record;
}

} // namespace concepttree
