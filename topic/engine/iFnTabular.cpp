/*
 * Converts members between their text form and atoms, and counts them by degree for the radial
 * plot. Both ways to a radials text, from atoms or straight from a members text, go through the
 * same counter and so give the same layout.
 */
#include "topic/engine/iFnTabular.h"

#include <array>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace topic {

using namespace platform;

namespace {

// One counter for each degree from 0 to 360, 361 in all: 0 and 360 are counted apart. Degrees
// outside that range are ignored.
class Radials {
public:
    void Count(int degree) {
        if (degree >= 0 && degree <= FullCircle)
            ++mCounts[degree];
    }

    std::string Text() const {
        std::string text;
        for (int degree = 0; degree <= FullCircle; ++degree)
            Append(text, degree, '\t', mCounts[degree], CrLf);
        return text;
    }

private:
    std::array<size_t, FullCircle + 1> mCounts{};
};

} // namespace

void AppendMemberLine(std::string& text, std::string_view name, int degree) {
    Append(text, name, '\t', degree, CrLf);
}

std::string iFnTabular::MembersStringToRadialsString(std::string_view members) const {
    Radials radials;
    ForEachPiece(members, CrLf, [&](std::string_view line) {
        // A line without a readable degree is not counted here, whereas DeserializeMembers keeps
        // such a member at 0.
        if (const auto degree = TryWhole<std::int16_t>(FieldOf(line, 1).value_or("")))
            radials.Count(*degree);
    });
    return radials.Text();
}

std::string iFnTabular::SerializeMembers(const clsAtoms& atoms) const {
    std::string text;
    for (const clsAtom& atom : atoms)
        AppendMemberLine(text, atom.Name, atom.Degree());
    return text;
}

std::string iFnTabular::SerializeRadials(const clsAtoms& atoms) const {
    Radials radials;
    for (const clsAtom& atom : atoms)
        radials.Count(atom.Degree());
    return radials.Text();
}

AtomsRef iFnTabular::DeserializeMembers(std::string_view members) const {
    auto atoms = std::make_shared<clsAtoms>();
    ForEachPiece(members, CrLf, [&](std::string_view line) {
        const std::vector<std::string_view> fields = Split(line, Tab);
        // A name, a degree and a further TAB make three fields, so that line is dropped whole.
        if (fields.size() != 2 || fields[0].empty())
            return;
        clsAtom atom;
        atom.Name = fields[0];
        atom.SetDegree(TryWhole<std::int16_t>(fields[1]).value_or(0));
        // The key is a view into the members text, not into the atom, so moving the atom leaves it
        // intact.
        atoms->InnerCollection.Add(fields[0], std::move(atom));
    });
    return atoms;
}

} // namespace topic
