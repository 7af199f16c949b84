/*
 * Builds the form that Contains searches. With 1,000 numbers the matrix takes 1,000,000 bits, so
 * it is chosen from 31,250 pairs upwards.
 */
#include "topic/engine/PairSet.h"

#include <limits>
#include <numeric>

namespace topic {

PairSet::PairSet(size_t numberCount, const std::vector<Pair>& pairs) : mNumberCount(numberCount) {
    if (numberCount * numberCount <= pairs.size() * std::numeric_limits<Number>::digits) {
        mMatrix.resize(numberCount * numberCount);
        for (const Pair& pair : pairs)
            mMatrix[pair.First * numberCount + pair.Second] = true;
        return;
    }

    // Each row is filled from its end, which leaves its entry at its start.
    mRowStarts.resize(numberCount + 1);
    for (const Pair& pair : pairs)
        ++mRowStarts[pair.First];
    // Row counts 2, 0, 1 become the ends 2, 2, 3, 3; filling backwards turns them into the starts
    // 0, 2, 2, 3.
    std::partial_sum(mRowStarts.begin(), mRowStarts.end(), mRowStarts.begin());
    mPartners.resize(pairs.size());
    for (const Pair& pair : pairs)
        mPartners[--mRowStarts[pair.First]] = pair.Second;
    for (size_t row = 0; row < numberCount; ++row)
        std::sort(mPartners.data() + mRowStarts[row], mPartners.data() + mRowStarts[row + 1]);
}

} // namespace topic
