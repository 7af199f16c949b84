#include "warehouse/engine/TextOrder.h"

#include <algorithm>
#include <utility>

namespace warehouse {

int CompareJoined(std::string_view x, std::string_view xRest, std::string_view y, std::string_view yRest) {
    while (true) {
        if (x.empty())
            std::swap(x, xRest);
        if (y.empty())
            std::swap(y, yRest);
        if (x.empty() || y.empty())
            return static_cast<int>(!x.empty()) - static_cast<int>(!y.empty());
        const size_t common = std::min(x.size(), y.size());
        if (const int order = x.substr(0, common).compare(y.substr(0, common)); order != 0)
            return order;
        x.remove_prefix(common);
        y.remove_prefix(common);
    }
}

} // namespace warehouse
