/*
 * Splits one compound line into its fields and averages the positions of the atoms it names. The
 * fields after the first are indices into the atom list that the caller passes to Origin.
 */
#include "events/engine/clsCompound.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "events/engine/Layouts.h"
#include "events/engine/clsAtoms.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

clsCompound::clsCompound() : ElementList(CrLf) {}

clsCompound::clsCompound(std::string_view line) : clsCompound() {
    SetDelimiter(Tab);
    ElementList::SetAsString(line);
}

void clsCompound::Clear() {
    ElementList::Clear();
    CompoundCleared();
}

void clsCompound::Origin(std::int32_t& x, std::int32_t& y, std::int32_t& z, const clsAtoms& atoms) const {
    std::array<double, Axes> sums{};
    // Field 0 is the linked value, so the atoms start at 1 and MaxIndex is also their number.
    for (int field = 1; field <= MaxIndex(); ++field) {
        const std::string line = atoms.GetElement(ToWhole<std::int32_t>(At(field)));
        const std::vector<std::string_view> fields = Split(line, Tab);
        if (fields.size() < Axes)
            throw platform::Error::OutOfRange();
        for (int axis = 0; axis < Axes; ++axis)
            sums[axis] += ToDouble(fields[axis]);
    }
    // Atoms at x 10, 20 and 60 give 90 / 3 = 30. The divisor of at least 1 makes a compound
    // without atoms come out at 0, 0, 0.
    const auto mean = [&](int axis) { return Round<std::int32_t>(sums[axis] / std::max(MaxIndex(), 1)); };
    std::tie(x, y, z) = std::tuple(mean(0), mean(1), mean(2));
}

void clsCompound::Failed(Member member, const std::exception& cause) const {
    Error(FailureText("clsCompound", member, cause));
}

} // namespace events
