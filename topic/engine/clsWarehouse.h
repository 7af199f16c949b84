#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Text.h"

namespace topic {

struct clsCriterion {
    std::int16_t Column = 0;
    std::string Value;
};

// A warehouse table held as records, with criteria that are kept but not applied. Reports do not use it.
class clsWarehouse {
public:
    void SetWarehouseString(std::string_view text) {
        const auto records = platform::Split(platform::TrimEnding(text, platform::CrLf), OuterDelimiter());
        mRecords.assign(records.begin(), records.end());
    }

    std::string_view OuterDelimiter() const { return mOuter.empty() ? platform::CrLf : mOuter; }
    void SetOuterDelimiter(std::string delimiter) { mOuter = std::move(delimiter); }
    std::string_view InnerDelimiter() const { return mInner.empty() ? platform::Tab : mInner; }
    void SetInnerDelimiter(std::string delimiter) { mInner = std::move(delimiter); }

    size_t RecordCount() const { return mRecords.size(); }

    // By position from 1; null when there is none.
    clsCriterion* MartCriterion(size_t index) {
        return index >= 1 && index <= mCriteria.size() ? &mCriteria[index - 1] : nullptr;
    }
    void ClearMartCriteria() { mCriteria.clear(); }
    clsCriterion& AddMartCriteria(std::int16_t column, std::string value) {
        return mCriteria.emplace_back(clsCriterion{column, std::move(value)});
    }

private:
    std::vector<std::string> mRecords;
    std::string mOuter;
    std::string mInner;
    std::deque<clsCriterion> mCriteria;
};

} // namespace topic
