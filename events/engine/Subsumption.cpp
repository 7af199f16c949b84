#include <array>
#include <cmath>

#include "events/engine/Layouts.h"
#include "events/engine/clsSpace.h"
#include "events/engine/clsStrElements.h"
#include "platform/base/Numbers.h"
#include "platform/base/ScopedValue.h"
#include "platform/base/Text.h"

// The space's one algorithm. A command may replace any list whenever messages run, so each step reads the
// lists afresh and keeps only copies.
namespace events {

using namespace platform;

namespace {

constexpr float CyclesPerUnit = 1000;
constexpr int CyclesPerRedraw = 100;

// A step leaves an atom this share of its distance from the centre, and none is taken that ends within reach.
constexpr double StepFactor = 0.9;
constexpr int Reach = 100;

using Position = std::array<std::int32_t, Axes>;

// The distance is measured by signed cubes, so offsets of opposite sign cancel each other.
void PullAtom(clsAtoms& atoms, int index, const Position& centre) {
    clsStrElements fields(atoms.GetElement(index), Tab);
    double cubes = 0;
    for (int axis = 0; axis < Axes; ++axis) {
        const double from = ToDouble(fields.GetElement(axis));
        const auto to = Round<std::int32_t>((from - centre[axis]) * StepFactor + centre[axis]);
        const double offset = static_cast<double>(to) - centre[axis];
        cubes += offset * offset * offset;
        fields.SetElement(axis, std::to_string(to));
    }
    if (std::nearbyint(std::cbrt(std::abs(cubes))) > Reach)
        atoms.SetElement(index, fields.AsString());
}

} // namespace

std::int16_t clsSpace::MaxKiloCycles() const {
    return Round<std::int16_t>(mMaxKiloCycles);
}

bool clsSpace::SubsumeCompounds(const std::string& maxKiloCycles) {
    bool ended = true;
    try {
        Response("Subsuming compound structures...");
        const std::int32_t cycles = RunCycles(maxKiloCycles);
        mSubsumptionCycles += cycles;
        Response(Concat("Subsumption of link structures stopped with ", mSubsumptionCycles, " cycles total"));
    } catch (const std::exception& cause) {
        ended = false;
        Response(platform::Error::From(cause, "Error in clsFunctionality.SubsumeCompounds: ").Description());
    }
    // For the run around this one, if there is one: its stop request was cleared when this one began.
    Cancel();
    return ended;
}

std::int32_t clsSpace::RunCycles(const std::string& maxKiloCycles) {
    mStopRequested = false;
    const ScopedValue running(mSubsuming, true);
    mMaxKiloCycles = LeadingNumber(maxKiloCycles) > 0 ? ToSingle(maxKiloCycles) : 1;
    const auto limit = Round<std::int32_t>(mMaxKiloCycles * CyclesPerUnit);

    std::int32_t cycle = 0;
    while (!mStopRequested && cycle < limit) {
        ++cycle;
        mHost.RunMessages();
        RelaxRandomCompound(cycle);
        if (cycle % CyclesPerRedraw == 0 || cycle == limit) {
            ShowCycle(cycle);
            SpaceChanged(moAtoms);
        }
    }
    return cycle;
}

void clsSpace::RelaxRandomCompound(std::int32_t cycle) {
    const clsCompounds& compounds = moAtoms.Compounds();
    const double draw = mHost.Generator().Next();
    if (compounds.Count() == 0)
        return;
    const clsCompound compound(
        compounds.GetElement(Round<std::int32_t>(draw * compounds.MaxIndex() + 1) - 1));
    Position centre{};
    compound.Origin(centre[0], centre[1], centre[2], moAtoms);
    for (int field = 1; field <= compound.MaxIndex(); ++field) {
        PullAtom(moAtoms, ToWhole<std::int32_t>(compound.GetElement(field)), centre);
        ShowCycle(cycle);
    }
}

void clsSpace::ShowCycle(std::int32_t cycle) {
    Progress(Concat("Subsumption cylce: ", mSubsumptionCycles + cycle));
    mHost.RunMessages();
}

} // namespace events
