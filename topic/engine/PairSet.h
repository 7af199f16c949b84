#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace topic {

// A fixed set of ordered pairs of small numbers, made for being asked millions of times a second. It is a
// matrix of bits where that is no larger than the lists of partners that it is otherwise.
class PairSet {
public:
    using Number = std::uint32_t;
    struct Pair {
        Number First;
        Number Second;
    };

    PairSet() = default;

    // Every number, here and in Contains, is below `numberCount`.
    PairSet(size_t numberCount, const std::vector<Pair>& pairs);

    bool Contains(Number first, Number second) const {
        if (!mMatrix.empty())
            return mMatrix[first * mNumberCount + second];
        return std::binary_search(mPartners.data() + mRowStarts[first],
                                  mPartners.data() + mRowStarts[first + 1], second);
    }

private:
    size_t mNumberCount = 0;
    std::vector<bool> mMatrix;
    std::vector<size_t> mRowStarts;
    std::vector<Number> mPartners;
};

} // namespace topic
