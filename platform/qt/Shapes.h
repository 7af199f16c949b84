#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Surface.h"

namespace platform {

// The shapes of a drawing in the order drawn, in a few bytes each, for drawing them again at another size.
// A view of millions of shapes thus holds tens of megabytes, in blocks, so that growing never copies it and
// the next drawing reuses it.
class Shapes {
public:
    enum class Kind : std::uint8_t { Line, Disc, Outline, Solid, Text };

    struct Shape {
        Kind Form;
        Color Ink;
        Point At;
        Point Extent; // a line's other end; an ellipse's radius and aspect, a disc's radius alone
        std::string_view Label;
    };

    // Where a shape begins, for drawing those that follow it.
    struct Place {
        size_t Block = 0;
        size_t Word = 0;
        bool operator==(const Place&) const = default;
    };

    void Clear();
    void Add(const Shape& shape);
    Place End() const { return mBlocks.empty() ? Place() : Place{mFilling, mUsed[mFilling]}; }

    // Hands the shapes from `from` on to `use`, the last first, and says where the next would begin.
    template <typename Use>
    Place ForEachFromLast(Place from, Use use) const;

private:
    // A header word of kind and colour, then the coordinates, each a float where that is exact enough and
    // otherwise a double.
    using Word = std::uint32_t;
    static constexpr size_t BlockWords = size_t{1} << 16;
    static constexpr Word WideFlag = 0x80;

    Word* Room(size_t words);
    Shape Read(const Word*& word) const;
    static constexpr size_t Count(Kind kind) { return kind == Kind::Text ? 2 : kind == Kind::Disc ? 3 : 4; }
    static constexpr size_t Length(Word header) {
        const auto kind = static_cast<Kind>(header >> 24 & ~WideFlag);
        return 1 + Count(kind) * ((header >> 24 & WideFlag) != 0 ? 2 : 1) + (kind == Kind::Text ? 2 : 0);
    }

    std::vector<std::unique_ptr<Word[]>> mBlocks;
    std::vector<size_t> mUsed; // the words of each block
    size_t mFilling = 0;       // the block that takes the next shape
    std::string mLabels;
};

inline Shapes::Shape Shapes::Read(const Word*& word) const {
    const Word header = *word++;
    const auto kind = static_cast<Kind>(header >> 24 & ~WideFlag);
    const bool wide = (header >> 24 & WideFlag) != 0;
    double values[4] = {0, 1, 0, 1};
    for (size_t i = 0; i < Count(kind); ++i) {
        if (wide) {
            values[i] = std::bit_cast<double>(word[0] | std::uint64_t{word[1]} << 32);
            word += 2;
        } else {
            values[i] = std::bit_cast<float>(*word++);
        }
    }
    std::string_view label;
    if (kind == Kind::Text) {
        label = std::string_view(mLabels).substr(word[0], word[1]);
        word += 2;
    }
    return {kind, header & 0xFFFFFF, {values[0], values[1]}, {values[2], values[3]}, label};
}

template <typename Use>
Shapes::Place Shapes::ForEachFromLast(Place from, Use use) const {
    std::vector<const Word*> starts;
    for (size_t block = std::min(mFilling + 1, mBlocks.size()); block-- > from.Block;) {
        const Word* word = mBlocks[block].get() + (block == from.Block ? from.Word : 0);
        const Word* const end = mBlocks[block].get() + mUsed[block];
        starts.clear();
        for (; word < end; word += Length(*word))
            starts.push_back(word);
        for (size_t shape = starts.size(); shape-- > 0;) {
            const Word* start = starts[shape];
            use(Read(start));
        }
    }
    return End();
}

} // namespace platform
