/*
 * Draws one of three pictures: the whole atom space, one atom with its links, or one compound with
 * its atoms. Each starts with Prepare, which empties surface and hot spots and sets the scale, and
 * then places nodes by angle around a centre. Lines are drawn before the discs and bodies at their
 * ends, which cover them, so the order of calls matters. Atoms, and compounds that the space
 * knows, also leave a hot spot with their index. The space's legend decides which labels appear.
 */
#include "events/window/Views.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "events/engine/Layouts.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

namespace {

// In drawing units: coordinates run from -1000 to 1000 on both axes, with y growing downwards.
constexpr double Span = 2000;
constexpr Point Centre;
constexpr double Pi = 3.14159;

constexpr double AtomRadius = 50;
constexpr double BodyAspect = 0.87;
constexpr double LinkRadius = 16;
constexpr double FanAtomRadius = 40;
constexpr double RingRadius = 500;
constexpr double LinkRingShare = 0.7;
constexpr double FanLength = RingRadius / 2;
constexpr double FanDegrees = 90;
constexpr double FanTurn = 0.1; // radians, so that a fan of one does not hide in line with its arm
constexpr double StraightUp = 90;

constexpr double DepthPerSize = 25;
// Both ratios follow the atom's radius: at 50, an arm is 150 long and its tip has a radius of 10.
constexpr double ArmPerRadius = 3;
constexpr double RadiusPerTip = 5;

constexpr int SubjectLegend = 1;
constexpr int NeighbourLegend = 2;

double Radians(double degrees) {
    return degrees * Pi / 180;
}

// Rounds to float precision. Dropping it can move a coordinate that lies close to a half by one
// unit when it is rounded afterwards.
double Single(double value) {
    return static_cast<float>(value);
}

Point Shifted(Point from, double right, double down) {
    return {from.X + right, from.Y + down};
}

// Angles run counterclockwise while y grows downwards, hence the minus. From (0, 0), a quarter
// turn and a distance of 150 give (0, -150). Just the offset is rounded, so a fractional start
// stays fractional.
Point Towards(Point from, double radians, double distance) {
    return Shifted(from, std::nearbyint(std::cos(radians) * distance),
                   -std::nearbyint(std::sin(radians) * distance));
}

Point OnRing(double radians, double share) {
    return {std::nearbyint(Single(std::cos(radians) * RingRadius * share)),
            std::nearbyint(-Single(std::sin(radians) * RingRadius * share))};
}

// Infinity and NaN count as 0, like text that is no number, so they reach neither the surface nor
// the radius.
double NumberOrZero(std::string_view field) {
    const double value = ParseNumber(field).value_or(0);
    return std::isfinite(value) ? value : 0;
}

} // namespace

void Views::DrawAtomSpace(const clsAtoms& atoms) {
    Prepare();
    // The first arm of each atom starts at a random angle, so the arms differ from one drawing to
    // the next.
    mRandom.SeedFromClock();
    const Snapshot lines = atoms.TakeSnapshot();
    for (int index = 0; index < atoms.Count(); ++index)
        DrawAtom3D(index, (*lines)[index]);
}

void Views::DrawAtom(std::string_view atomElements) {
    Prepare();
    const std::vector<std::string_view> fields = Split(atomElements, Tab);
    const auto links = static_cast<double>(std::ssize(fields) - FirstLinkField);
    double angle = StraightUp;
    for (size_t field = FirstLinkField; field < fields.size(); ++field) {
        DrawConjugateLink(angle, fields[field]);
        // Four links stand at 90, 176, 262 and 348 degrees. The added 1 keeps the step above one
        // degree, so rounding cannot stop the advance however many links there are. The division
        // is reached with at least one link.
        angle = std::nearbyint(angle + 340 / links + 1);
    }
    DrawDisc(Centre, AtomRadius, mColors.Atom);
    if (mSpace.Legend() >= SubjectLegend && fields.size() > NameField)
        DrawLabel({40, 40}, fields[NameField]);
}

void Views::DrawCompound(const clsCompound& compound) {
    Prepare();
    if (mSpace.Legend() >= SubjectLegend && compound.Count() > 0)
        DrawLabel({20, 20}, compound.GetElement(0));
    double angle = StraightUp;
    for (int field = 1; field <= compound.MaxIndex(); ++field) {
        // A field that is no whole number draws nothing but still uses up its angle.
        if (const std::optional<std::int32_t> atom = TryWhole<std::int32_t>(compound.GetElement(field)))
            DrawCompoundAtom(angle, *atom);
        // Rounding would swallow a step of half a degree or less, and pile all atoms on one place.
        const double step = 350.0 / compound.MaxIndex();
        // Four atoms have a step of 87.5 and stand at 90, 178, 266 and 354 degrees, as nearbyint
        // takes halves to the even number. From 700 atoms on, the step is added unrounded.
        angle = step > 0.5 ? std::nearbyint(angle + step) : angle + step;
    }
    DrawDisc(Centre, LinkRadius, mColors.Link);
}

// Both go together, or a click could still find a node that is no longer in the picture.
void Views::Clear() {
    mHotSpots.Clear();
    mSurface.Clear();
}

void Views::Prepare() {
    Clear();
    mSurface.SetScale({{-Span / 2, -Span / 2}, Point{Span, Span}});
    mMissingAtomReported = false;
}

void Views::DrawAtom3D(int index, std::string_view elements) {
    const std::vector<std::string_view> fields = Split(elements, Tab);
    // An atom without links is left out of the picture and gets no hot spot. Past this point the
    // name field is sure to exist, since it comes before the links.
    if (fields.size() <= FirstLinkField)
        return;
    const Point centre{NumberOrZero(fields[0]), NumberOrZero(fields[1])};
    // A third field of 500 adds 20 and gives a radius of 70. A result that does not fit 16 bits
    // adds nothing.
    const double radius =
        AtomRadius + TryRound<std::int16_t>(NumberOrZero(fields[2]) / DepthPerSize).value_or(0);
    AddSpot(index, centre, NodeType::Atom);

    const auto links = static_cast<double>(fields.size() - FirstLinkField);
    double angle = std::nearbyint(mRandom.Next() * 360);
    for (size_t field = FirstLinkField; field < fields.size(); ++field) {
        // Adding the field's index widens each gap by one degree over the one before.
        angle = std::nearbyint(angle + 360 / links + static_cast<double>(field));
        Point tip = Towards(centre, Radians(angle), radius * ArmPerRadius);
        tip.Y = std::nearbyint(tip.Y);
        mSurface.Line(centre, tip, mColors.Arc);
        DrawDisc(tip, radius / RadiusPerTip, mColors.Link);
    }
    DrawBody(centre, radius);
    if (mSpace.Legend() >= SubjectLegend)
        DrawLabel(Shifted(centre, -30, -25), fields[NameField]);
}

void Views::DrawConjugateLink(double angle, std::string_view link) {
    const auto direction = static_cast<float>(Radians(angle));
    const Point node = OnRing(direction, LinkRingShare);
    mSurface.Line(node, Centre, mColors.Arc);

    const clsCompounds& compounds = mSpace.Atoms().Compounds();
    // A link that the compounds lack still gets its node and line, but no hot spot and no fan.
    if (const std::optional<int> compound = compounds.IndexOf(link)) {
        AddSpot(*compound, node, NodeType::Compound);
        // A compound line has one TAB before each atom, so the TABs count the atoms. One is taken
        // off for the atom in view: three TABs make a fan of two.
        const std::ptrdiff_t atoms = std::ranges::count(compounds.GetElement(*compound), '\t');
        DrawFan(node, direction, atoms - 1, FanAtomRadius, mColors.Atom);
    }
    DrawDisc(node, LinkRadius, mColors.Link);
    if (mSpace.Legend() == NeighbourLegend)
        DrawLabel(Shifted(node, 20, 20), link);
}

void Views::DrawCompoundAtom(double angle, int atomReferent) {
    // Asking the list for an atom that it lacks ends in a box, and one box a view says it all.
    const clsAtoms& atoms = mSpace.Atoms();
    const bool missing = atomReferent < 0 || atomReferent > atoms.MaxIndex();
    // The flag is touched just for a missing atom. The first one still asks the list, which brings
    // the box; later ones take an empty line, which yields no fan and no label.
    const bool reported = missing && std::exchange(mMissingAtomReported, true);
    const std::string line = reported ? std::string() : atoms.GetElement(atomReferent);
    const std::vector<std::string_view> fields = Split(line, Tab);

    const auto direction = static_cast<float>(Radians(angle));
    const Point node = OnRing(direction, 1);
    AddSpot(atomReferent, node, NodeType::Atom);
    mSurface.Line(node, Centre, mColors.Arc);
    // Leaves out one link, the one that leads to the compound in view.
    DrawFan(node, direction, std::ssize(fields) - FirstLinkField - 1, LinkRadius, mColors.Link);
    DrawBody(node, AtomRadius);
    if (mSpace.Legend() == NeighbourLegend && fields.size() > NameField)
        DrawLabel(Shifted(node, 60, 60), fields[NameField]);
}

// Spreads count circles over 90 degrees, centred on the arm's direction but for FanTurn. Three
// circles have slots of 30 degrees and lie at -30, 0 and 30 degrees from it, each then turned back
// by 0.1 radians. Counts below one, as for an empty line, draw nothing.
void Views::DrawFan(Point node, float direction, std::ptrdiff_t count, double radius, Color color) {
    if (count < 1)
        return;
    const double slot = Single(Radians(FanDegrees) / static_cast<double>(count));
    const double start = Single(direction - slot * static_cast<double>(count - 1) / 2);
    std::optional<Point> lastTip;
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        const Point tip = Towards(node, Single(start + slot * static_cast<double>(k) - FanTurn), FanLength);
        // A fan has only some hundred places, however many thousand circles it counts.
        if (std::exchange(lastTip, tip) == tip)
            continue;
        mSurface.Line(node, tip, mColors.Arc);
        DrawDisc(tip, radius, color);
    }
}

void Views::DrawDisc(Point centre, double radius, Color color) {
    mSurface.Circle(centre, radius, color, Fill::Solid);
}

void Views::DrawBody(Point centre, double radius) {
    mSurface.Ellipse(centre, radius, BodyAspect, mColors.Atom, Fill::Solid);
}

void Views::DrawLabel(Point at, std::string_view text) {
    mSurface.Text(at, text, mColors.Labels);
}

void Views::AddSpot(int index, Point centre, NodeType type) {
    // A centre that cannot become a hot spot costs the node its spot, not the rest of the drawing.
    CarryOn(
        [&] { mHotSpots.Add(index, Round<std::int32_t>(centre.X), Round<std::int32_t>(centre.Y), type); });
}

} // namespace events
