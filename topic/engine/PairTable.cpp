#include "topic/engine/PairTable.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace topic {

using namespace platform;

namespace {

constexpr char Star = '*';
constexpr size_t None = std::string_view::npos;
constexpr size_t SampleSize = 64 * 1024;

// What a search knows about its key by the time it has narrowed the lines down to `Low` to `High`.
struct Narrowed {
    std::int64_t Low;
    std::int64_t High;
    const std::string_view* Above = nullptr;
    const std::string_view* Below = nullptr;
};

// Visits, in ascending order, the lines at which a search for their own text arrives.
template <typename Visitor>
void ForEachFindable(const std::vector<std::string_view>& lines, const Narrowed& range, Visitor& visit) {
    if (range.Low > range.High)
        return;
    const auto middle = Round<std::int64_t>(static_cast<double>(range.Low + range.High) / 2);
    const std::string_view* line = &lines[middle];
    const bool aboveLow = !range.Above || *range.Above < *line;
    const bool belowHigh = !range.Below || *line < *range.Below;

    ForEachFindable(lines, {range.Low, middle - 1, range.Above, belowHigh ? line : range.Below}, visit);
    if (aboveLow && belowHigh)
        visit(*line);
    ForEachFindable(lines, {middle + 1, range.High, aboveLow ? line : range.Above, range.Below}, visit);
}

// How the line compares with the two names joined.
int CompareJoined(std::string_view line, std::string_view first, std::string_view second) {
    for (const std::string_view part : {first, PairJoint}) {
        if (const int order = line.substr(0, part.size()).compare(part))
            return order;
        line.remove_prefix(part.size());
    }
    return line.compare(second);
}

// How many lines the text would have if all were as long as those of its first `sample` bytes, and a tenth
// more: room for the pairs that is mostly enough, without a pass that counts them.
size_t LinesLike(std::string_view text, size_t sample) {
    const std::string_view start = text.substr(0, sample);
    size_t lines = 1;
    for (size_t end = start.find(CrLf); end != None; end = start.find(CrLf, end + CrLf.size()))
        ++lines;
    return static_cast<size_t>(static_cast<double>(text.size()) / static_cast<double>(start.size() + 1) *
                               static_cast<double>(lines) * 1.1) +
           1;
}

} // namespace

// One pass over a sorted text, which is read once: its lines are taken as they come. The first line out of
// order ends that, and the lines that a search reaches are taken instead.
PairTable::PairTable(std::string text) : mText(std::move(text)) {
    std::vector<PairSet::Pair> pairs;
    pairs.reserve(LinesLike(mText, SampleSize));
    std::string_view lastFirst; // neighbouring lines mostly begin with the same name
    const auto take = [&](std::string_view line) {
        const size_t star = line.find(Star);
        if (star == None)
            return;
        if (!line.substr(star).starts_with(PairJoint) || line.find(Star, star + PairJoint.size()) != None) {
            mStarredLines.push_back(line);
            return;
        }
        const std::string_view first = line.substr(0, star);
        const PairSet::Number number =
            !pairs.empty() && first == lastFirst ? pairs.back().First : mNames.Add(first);
        pairs.push_back({number, mNames.Add(line.substr(star + PairJoint.size()))});
        lastFirst = first;
    };

    bool sorted = true;
    std::string_view previous;
    ForEachPiece(Trim(mText), CrLf, [&](std::string_view line) {
        ++mLineCount;
        sorted = sorted && previous <= line;
        if (sorted)
            take(line);
        previous = line;
    });
    if (!sorted) {
        pairs.clear();
        mStarredLines.clear();
        mNames = NameIndex();
        ForEachFindable(Lines(), {0, static_cast<std::int64_t>(mLineCount) - 1}, take);
    }
    mPairs = PairSet(mNames.Count(), pairs);
}

std::vector<std::string_view> PairTable::Lines() const {
    return Split(Trim(mText), CrLf);
}

PairTable::Member PairTable::Find(std::string_view name) const {
    return {name, mNames.Find(name), name.find(Star) != None};
}

bool PairTable::HasStarredLine(std::string_view first, std::string_view second) const {
    const auto found = std::ranges::partition_point(
        mStarredLines, [&](std::string_view line) { return CompareJoined(line, first, second) < 0; });
    return found != mStarredLines.end() && CompareJoined(*found, first, second) == 0;
}

} // namespace topic
