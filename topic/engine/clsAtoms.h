#pragma once

#include <memory>

#include "topic/engine/KeyedList.h"
#include "topic/engine/clsAtom.h"

namespace topic {

// A topic's members in the order of its members file, keyed by name without regard to case.
class clsAtoms {
public:
    KeyedList<clsAtom> InnerCollection;

    // By name or by position from 1; null when there is no such member.
    clsAtom* Item(std::string_view name) { return InnerCollection.Item(name); }
    clsAtom* Item(size_t position) { return InnerCollection.Item(position); }

    size_t Count() const { return InnerCollection.Count(); }

    auto begin() { return InnerCollection.begin(); }
    auto end() { return InnerCollection.end(); }
    auto begin() const { return InnerCollection.begin(); }
    auto end() const { return InnerCollection.end(); }
};

using AtomsRef = std::shared_ptr<clsAtoms>;

} // namespace topic
