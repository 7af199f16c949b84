#pragma once

#include "events/engine/ElementList.h"
#include "events/engine/Notifications.h"

namespace events {

// A copy of one compound line, split at TAB: the linked value, then the indices of the atoms that share it.
class clsCompound : public Reports, public ElementList {
public:
    clsCompound();
    explicit clsCompound(std::string_view line);

    void Clear() override;

    // The rounded mean of the atoms' coordinates. Throws, leaving them as they are, when an atom has none.
    void Origin(std::int32_t& x, std::int32_t& y, std::int32_t& z, const clsAtoms& atoms) const;

    clsCompound& Self() { return *this; }

    platform::Event<> CompoundCleared;
    platform::Event<> CompoundLoaded;
    platform::Event<> CompoundSaved;

private:
    void Failed(Member member, const std::exception& cause) const override;
};

} // namespace events
