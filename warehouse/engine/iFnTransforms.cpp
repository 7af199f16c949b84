/*
 * Hands table texts to mWhse and sorting to the free QuickSortVariants, and builds pairs and
 * column lists itself from the text it is given.
 */
#include "warehouse/engine/iFnTransforms.h"

#include <utility>

#include "platform/base/Text.h"
#include "warehouse/engine/PairList.h"
#include "warehouse/engine/QuickSort.h"

namespace warehouse {

using namespace platform;

bool iFnTransforms::DeserializeWhse(std::string& tabularString) {
    // The caller's text is left stripped, as the table holds it.
    tabularString = iFnWhse::WithoutLineEnds(std::move(tabularString));
    return mWhse.SetTable(tabularString);
}

void iFnTransforms::QuickSortVariants(std::span<std::string_view> vArray, int inLow, int inHi, int& ndx,
                                      int maxNdx) {
    // The qualifier is needed: inside the class the bare name finds this method, not the free
    // function.
    warehouse::QuickSortVariants(mContext, vArray, inLow, inHi, ndx, maxNdx);
}

std::vector<std::string> iFnTransforms::Combinatorics(std::string_view tabularString) const {
    const std::vector<std::string_view> fields = Split(tabularString, Tab);
    std::vector<std::string> pairs;
    // Field 0 is the key, so the fields K, a, b, c give a with b, a with c and b with c; fewer
    // than two values give no pair.
    for (size_t i = 1; i + 1 < fields.size(); ++i) {
        mContext.RunMessages();
        // Looked at after messages have run, and for the first value only: a group once begun is
        // finished.
        if (i == 1 && mContext.CancelExport)
            break;
        for (size_t k = i + 1; k < fields.size(); ++k)
            pairs.push_back(Concat(fields[i], PairDelimiter, fields[k]));
    }
    return pairs;
}

std::string iFnTransforms::EnumeratedColumnNames(const std::vector<std::string>& headerArray) const {
    if (headerArray.empty())
        throw Error::OutOfRange();
    std::string text;
    for (size_t column = 0; column < headerArray.size(); ++column)
        Append(text, column > 0 ? CrLf : "", column, Tab, headerArray[column]);
    return text;
}

} // namespace warehouse
