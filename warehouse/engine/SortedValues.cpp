#include "warehouse/engine/SortedValues.h"

#include <numeric>

#include "platform/base/Error.h"

namespace warehouse {

using namespace platform;

SortedValues::SortedValues(const EngineContext& context, const NameIndex& names, size_t count,
                           std::string_view ending, std::span<const ValueId> caseOf,
                           std::vector<ValueId>& rankOf) {
    const std::vector<ValueId> order =
        OrderOf(context, count, ending, [&](ValueId id) { return names.Name(id); });
    rankOf.assign(count, 0);
    size_t size = 0;
    for (ValueId id = 0; id < count; ++id)
        size += names.Name(id).size();
    if (size > UINT32_MAX)
        throw Error::Overflow();
    mBytes.reserve(size);
    mStarts.reserve(count + 1);
    // The names are read in their new order, so scattered.
    constexpr size_t Ahead = 16;
    for (ValueId rank = 0; rank < count; ++rank) {
        if (rank + 2 * Ahead < count) {
            names.PrefetchPlace(order[rank + 2 * Ahead]);
            Prefetch(&rankOf[order[rank + 2 * Ahead]]);
        }
        if (rank + Ahead < count)
            names.PrefetchName(order[rank + Ahead]);
        rankOf[order[rank]] = rank;
        if (names.Name(order[rank]).empty())
            mEmpty = rank;
        mBytes += names.Name(order[rank]);
        mStarts.push_back(static_cast<std::uint32_t>(mBytes.size()));
    }

    std::vector<ValueId> sizeOfCase(names.Count());
    for (ValueId id = 0; id < count; ++id)
        ++sizeOfCase[caseOf[id]];
    std::vector<Variant> shared; // each value that has variants, after its case
    for (ValueId id = 0; id < count; ++id) {
        if (sizeOfCase[caseOf[id]] > 1)
            shared.emplace_back(caseOf[id], rankOf[id]);
    }
    std::ranges::sort(shared);
    for (size_t first = 0; first < shared.size();) {
        size_t end = first;
        for (; end < shared.size() && shared[end].first == shared[first].first; ++end) {
            mFirstOf.emplace_back(shared[end].second, shared[first].second);
            mFirsts.push_back(shared[first].second);
            mVariants.push_back(shared[end].second);
        }
        first = end;
    }
    std::ranges::sort(mFirstOf);
    // By first, each first's variants in their order.
    std::vector<size_t> byFirst(mFirsts.size());
    std::iota(byFirst.begin(), byFirst.end(), 0);
    std::ranges::sort(byFirst, [&](size_t a, size_t b) {
        return std::pair(mFirsts[a], mVariants[a]) < std::pair(mFirsts[b], mVariants[b]);
    });
    std::vector<ValueId> firsts;
    std::vector<ValueId> variants;
    for (const size_t at : byFirst) {
        firsts.push_back(mFirsts[at]);
        variants.push_back(mVariants[at]);
    }
    mFirsts = std::move(firsts);
    mVariants = std::move(variants);
}

ValueId SortedValues::CaseOf(ValueId value) const {
    if (mFirstOf.empty())
        return value;
    const auto found = std::lower_bound(mFirstOf.begin(), mFirstOf.end(), Variant(value, 0));
    return found != mFirstOf.end() && found->first == value ? found->second : value;
}

std::span<const ValueId> SortedValues::Variants(ValueId first) const {
    const auto [from, to] = std::equal_range(mFirsts.begin(), mFirsts.end(), first);
    return std::span(mVariants).subspan(from - mFirsts.begin(), to - from);
}

} // namespace warehouse
