#include "warehouse/engine/TextRows.h"

namespace warehouse {

using namespace platform;

TextRows::TextRows(std::string text, std::string_view delimiter)
    : mText(std::move(text)), mDelimiter(delimiter) {
    ForEachRow([&](std::string_view row) {
        if (mCount++ % RowsPerMark == 0)
            mMarks.push_back(row.data() - mText.data());
    });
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
