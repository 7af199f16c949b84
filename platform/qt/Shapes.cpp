/*
 * Packs shapes into 32-bit words in fixed-size blocks. Add picks the number width and writes the
 * words into the space that Room reserves; label characters are gathered in one string beside
 * them.
 */
#include "platform/qt/Shapes.h"

#include <cmath>

namespace platform {
namespace {

// Below this a float is off by less than a thousandth of a unit.
constexpr double NarrowLimit = 1 << 14;

// 20000 passes because a float holds it exactly; 20000.1 does not.
bool FitsFloat(double value) {
    return std::abs(value) < NarrowLimit || static_cast<float>(value) == value;
}

} // namespace

// The blocks stay for the next drawing, which is most often much like this one.
void Shapes::Clear() {
    // Room relies on these counts when it moves into a kept block, so all must be zero.
    mUsed.assign(mUsed.size(), 0);
    mFilling = 0;
    mLabels.clear();
}

void Shapes::Add(const Shape& shape) {
    const double values[4] = {shape.At.X, shape.At.Y, shape.Extent.X, shape.Extent.Y};
    const size_t count = Count(shape.Form);
    bool wide = false;
    // The header has a single width flag, so one unfit coordinate widens them all.
    for (size_t i = 0; i < count; ++i)
        wide = wide || !FitsFloat(values[i]);
    const size_t labelWords = shape.Form == Kind::Text ? 2 : 0;

    // A line takes 1 + 4 = 5 words, or 1 + 8 = 9 when wide.
    Word* word = Room(1 + count * (wide ? 2 : 1) + labelWords);
    *word++ = (static_cast<Word>(shape.Form) | (wide ? WideFlag : 0)) << 24 | (shape.Ink & 0xFFFFFF);
    for (size_t i = 0; i < count; ++i) {
        if (wide) {
            const auto bits = std::bit_cast<std::uint64_t>(values[i]);
            *word++ = static_cast<Word>(bits);
            *word++ = static_cast<Word>(bits >> 32);
        } else {
            *word++ = std::bit_cast<Word>(static_cast<float>(values[i]));
        }
    }
    // An offset and a length stay valid when mLabels reallocates.
    if (labelWords) {
        *word++ = static_cast<Word>(mLabels.size());
        *word++ = static_cast<Word>(shape.Label.size());
        mLabels += shape.Label;
    }
}

Shapes::Word* Shapes::Room(size_t words) {
    // A shape never straddles two blocks, because reading walks it with a plain pointer; the words
    // left over stay unused.
    if (mBlocks.empty() || mUsed[mFilling] + words > BlockWords) {
        if (!mBlocks.empty())
            ++mFilling;
        if (mFilling == mBlocks.size()) {
            mBlocks.push_back(std::make_unique_for_overwrite<Word[]>(BlockWords));
            mUsed.push_back(0);
        }
    }
    Word* const room = mBlocks[mFilling].get() + mUsed[mFilling];
    mUsed[mFilling] += words;
    return room;
}

} // namespace platform
