#include "warehouse/engine/TextRows.h"

#include "platform/base/Error.h"

namespace warehouse {

using namespace platform;

TextRows::TextRows(std::string text, std::string_view delimiter, size_t mostRows)
    : mText(std::move(text)), mDelimiter(delimiter) {
    static_assert(MostRows <= static_cast<size_t>(std::numeric_limits<decltype(mCount)>::max()));
    const size_t most = std::min(mostRows, MostRows);
    size_t count = 0;
    ForEachRow([&](std::string_view row) {
        if (count == most)
            throw Error::Overflow();
        if (count++ % RowsPerMark == 0)
            mMarks.push_back(row.data() - mText.data());
    });
    mCount = static_cast<int>(count);
}

std::string_view TextRows::Row(int index) const {
    if (index < 0 || index >= mCount)
        return {};
    std::string_view rest = std::string_view(mText).substr(mMarks[index / RowsPerMark]);
    for (int skipped = index % RowsPerMark; skipped > 0; --skipped)
        rest.remove_prefix(rest.find(mDelimiter) + mDelimiter.size());
    return rest.substr(0, mDelimiter.empty() ? rest.size() : rest.find(mDelimiter));
}

} // namespace warehouse
