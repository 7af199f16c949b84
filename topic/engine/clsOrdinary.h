#pragma once

#include <string>
#include <vector>

namespace topic {

// Counts the values that it adds to a caller's list. It neither orders nor keeps them.
class clsOrdinary {
public:
    void AddValue(std::vector<std::string>& ordination, std::string value) {
        mSorted = false;
        ordination.push_back(std::move(value));
        ++mCount;
    }
    void SortValues(std::vector<std::string>& /*ordination*/) { mSorted = true; }
    std::string GetValue(size_t /*index*/) const { return {}; }

private:
    size_t mCount = 0;
    bool mSorted = false;
};

} // namespace topic
