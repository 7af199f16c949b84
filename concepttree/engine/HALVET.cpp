#include "concepttree/engine/HALVET.h"

#include <algorithm>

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

std::string FilteredPhrase(std::string_view phrase, const WordFilter& wordList, ListMode listMode,
                           const Yield& yield) {
    std::string clean = CleanText(ToLower(Trim(phrase)), true);
    if (listMode == ListMode::None)
        return clean;
    return listMode == ListMode::Stopwords ? wordList.RemoveStopwords(clean, yield)
                                           : wordList.KeepGowords(clean);
}

// `buffer` only ever grows, so that it is allocated a few times and not for every word.
std::string_view NeighborhoodText(const Window& window, std::string_view baseName, std::string& buffer) {
    size_t size = baseName.size();
    for (const size_t slot : Neighbours)
        size += window[slot].size() + 1;
    if (buffer.size() < size)
        buffer.resize(size);
    char* end = buffer.data();
    for (const size_t slot : Neighbours) {
        end = std::ranges::copy(window[slot], end).out;
        *end++ = ',';
    }
    std::ranges::copy(baseName, end);
    return {buffer.data(), size};
}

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

std::string JoinItems(std::string_view content, const Yield& yield) {
    std::string text;
    size_t items = 0;
    ForEachItem(content, [&](std::string_view item) {
        Append(text, ' ', item.empty() ? CrLf : item);
        ++items;
        yield();
    });
    text.insert(0, items, ' ');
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

Window ShiftWindow(const Window& window, std::string_view word) {
    return {window[1], window[2], window[3], window[4], word};
}

VLRecord BuildNeighborhoods(std::string_view text, std::string_view baseName, const WordFilter& wordList,
                            ListMode listMode, bool keepRepeats, std::string_view delimiter,
                            const Yield& yield) {
    VLRecord record;
    record.SetItem(IndexKey, std::string(IndexMarker));
    std::string buffer;
    std::vector<std::string_view> words;
    ForEachPiece(text, delimiter, [&](std::string_view rawPhrase) {
        const std::string phrase = FilteredPhrase(rawPhrase, wordList, listMode, yield);
        words.clear();
        ForEachPiece(phrase, " ", [&](std::string_view word) {
            if (!word.empty())
                words.push_back(word);
        });
        if (words.size() >= FewestWords) {
            Window window;
            window.fill(NoWord);
            for (size_t step = 0; step < words.size() + Centre; ++step) {
                window = ShiftWindow(window, step < words.size() ? words[step] : NoWord);
                if (step >= Centre)
                    AddNeighborhoods(record, window[Centre], NeighborhoodText(window, baseName, buffer));
                yield();
            }
        }
        yield();
    });
    if (!keepRepeats)
        DropRepeats(record, yield);
    return record;
}

} // namespace concepttree
