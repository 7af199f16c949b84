/*
 * Turns the mart's sorted lines into records of one key and its distinct values, keyed by B or by
 * A, and writes them as tab-separated rows. Both builders pool the values of keys that are
 * variants of one another and hand them to Add, which drops repeats. Add appends to arrays that
 * all records share, where members lie end to end.
 */
#include "warehouse/engine/KeyedRecords.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

#include "platform/base/Prefetch.h"
#include "platform/base/Text.h"

namespace warehouse {

using namespace platform;

// Needs the lines sorted by B, since a group is a run of equal B and linesOf finds one by binary
// search. A mart with no lines after the header gives no records.
KeyedRecords KeyedRecords::Groups(const MartLines& mart) {
    KeyedRecords groups(mart.ValuesB(), mart.ValuesA());
    // The sorted lines that are not empty: after the header's, the empty lines come first.
    std::span<const MartLine> lines = mart.Lines().subspan(std::min<size_t>(mart.Lines().size(), 1));
    lines = lines.subspan(std::ranges::find_if_not(lines, &MartLine::IsEmpty) - lines.begin());
    const auto linesOf = [&](ValueId b) {
        const auto from =
            std::partition_point(lines.begin(), lines.end(), [&](MartLine line) { return line.B() < b; });
        const auto to = std::partition_point(from, lines.end(), [&](MartLine line) { return line.B() == b; });
        return std::span(from, to);
    };

    groups.Reserve(mart.ValuesB().Count(), lines.size());
    std::vector<bool> merged(mart.ValuesB().Count());
    std::vector<ValueId> values;
    for (auto at = lines.begin(); at != lines.end();) {
        const ValueId b = at->B();
        const std::span<const ValueId> variants = mart.ValuesB().Variants(mart.ValuesB().CaseOf(b));
        values.clear();
        if (variants.empty()) {
            for (; at != lines.end() && at->B() == b; ++at)
                values.push_back(at->A());
        } else {
            // Steps past the run before the merged test, or the continue would meet the same line
            // again.
            at += static_cast<std::ptrdiff_t>(linesOf(b).size());
            if (merged[variants.front()])
                continue;
            // The first variant's flag stands for the whole set, while the key is the variant that
            // the lines reach first. The joined A values may be out of order: 3, 8 and 3, 5 give
            // 3, 8, 3, 5, which Add cuts to 3, 8, 5.
            merged[variants.front()] = true;
            for (const ValueId variant : variants)
                std::ranges::transform(linesOf(variant), std::back_inserter(values), &MartLine::A);
        }
        groups.Add(b, values);
    }
    return groups;
}

// Expects linesOfA to hold the number of nonempty lines of each A, since these counts lay out the
// runs that the B values are dropped into, as in a counting sort.
KeyedRecords KeyedRecords::Links(const MartLines& mart, std::span<const std::uint32_t> linesOfA) {
    KeyedRecords links(mart.ValuesA(), mart.ValuesB());
    LargeVector<std::uint32_t> starts(linesOfA.size() + 1);
    // Counts 2, 0, 3 give starts 0, 2, 2, 5.
    std::inclusive_scan(linesOfA.begin(), linesOfA.end(), starts.begin() + 1);
    LargeVector<ValueId> valuesOfA(starts.back());
    {
        // The lines sort by B, so their A values are scattered, and so are the places that those go to.
        const std::span<const MartLine> lines = mart.Lines();
        LargeVector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        ForEachAhead(
            1, lines.size(), lines.size(),
            [&](size_t at) {
                if (!lines[at].IsEmpty())
                    Prefetch(&next[lines[at].A()]);
            },
            [&](size_t at) {
                if (!lines[at].IsEmpty())
                    Prefetch(&valuesOfA[next[lines[at].A()]]);
            },
            [&](size_t at) {
                // Taking the lines in order leaves the B values of each run ascending.
                if (const MartLine line = lines[at]; !line.IsEmpty())
                    valuesOfA[next[line.A()]++] = line.B();
            });
        // Each value's run is full when the counts were those of the lines.
        assert(std::ranges::equal(next, std::span(starts).subspan(1)));
    }
    const auto valuesOf = [&](ValueId a) {
        return std::span(valuesOfA).subspan(starts[a], starts[a + 1] - starts[a]);
    };

    links.Reserve(linesOfA.size() - static_cast<size_t>(std::ranges::count(linesOfA, 0)), valuesOfA.size());
    std::vector<bool> merged(mart.ValuesA().Count());
    std::vector<std::pair<ValueId, ValueId>> lines; // B and A of each line of a merged link
    std::vector<ValueId> values;
    for (ValueId a = 0; a < linesOfA.size(); ++a) {
        if (linesOfA[a] == 0)
            continue;
        const std::span<const ValueId> variants = mart.ValuesA().Variants(mart.ValuesA().CaseOf(a));
        if (variants.empty()) {
            links.Add(a, valuesOf(a));
            continue;
        }
        if (merged[variants.front()])
            continue;
        merged[variants.front()] = true;
        // The variants' lines in the mart's order, which is by B and then by A.
        lines.clear();
        for (const ValueId variant : variants) {
            for (const ValueId b : valuesOf(variant))
                lines.emplace_back(b, variant);
        }
        std::ranges::sort(lines);
        values.clear();
        std::ranges::transform(lines, std::back_inserter(values), &std::pair<ValueId, ValueId>::first);
        // The key is the A of the lowest pair, which need not be a: (9, 4) and (7, 5) sort to (7,
        // 5), (9, 4), so key 5 gets values 7, 9.
        links.Add(lines.front().second, values);
    }
    return links;
}

void KeyedRecords::Reserve(size_t records, size_t members) {
    mKeys.reserve(records);
    mStarts.reserve(records + 1);
    mMembers.reserve(members);
}

void KeyedRecords::Add(ValueId key, std::span<const ValueId> values) {
    const size_t start = mMembers.size();
    // An empty value is taken only as a record's first member.
    const auto joins = [&](ValueId value) { return mMembers.size() == start || !mValues.IsEmpty(value); };
    if (std::ranges::is_sorted(values)) {
        for (const ValueId value : values) {
            if ((mMembers.size() == start || mMembers.back() != value) && joins(value))
                mMembers.push_back(value);
        }
    } else {
        // Each value where it first came.
        std::vector<size_t> firsts(values.size());
        std::iota(firsts.begin(), firsts.end(), 0);
        // Stability puts the earliest index first among equal values, and unique keeps that one.
        // For 7, 3, 7, 5 the indices become 1, 3, 0, 2, then 1, 3, 0, and sorted again 0, 1, 3,
        // which gives 7, 3, 5.
        std::ranges::stable_sort(firsts, {}, [&](size_t at) { return values[at]; });
        firsts.erase(std::unique(firsts.begin(), firsts.end(),
                                 [&](size_t a, size_t b) { return values[a] == values[b]; }),
                     firsts.end());
        std::ranges::sort(firsts);
        for (const size_t at : firsts) {
            if (joins(values[at]))
                mMembers.push_back(values[at]);
        }
    }
    mKeys.push_back(key);
    // One record's end is the next one's start, so the total of members must fit 32 bits.
    mStarts.push_back(static_cast<std::uint32_t>(mMembers.size()));
}

// Entries of order are record indices, and a record that it leaves out is not written.
void KeyedRecords::Write(FileWriter& file, std::span<const std::uint32_t> order) const {
    // The records stand in the order of their keys, so their values are scattered.
    ForEachAhead(
        0, order.size(), order.size(),
        [&](size_t at) {
            for (const ValueId value : Members(order[at]))
                mValues.PrefetchPlace(value);
        },
        [&](size_t at) {
            for (const ValueId value : Members(order[at]))
                mValues.PrefetchBytes(value);
        },
        [&](size_t at) {
            const std::uint32_t record = order[at];
            file.Write(mKeyValues.Text(mKeys[record]));
            for (const ValueId value : Members(record))
                file.Write(Tab, mValues.Text(value));
            file.Write(CrLf);
        });
}

} // namespace warehouse
