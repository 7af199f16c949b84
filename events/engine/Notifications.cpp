/*
 * Connects the events of one object to the same events of another, so that what the first raises
 * is raised by the second too. Each function first calls the one for the base struct and then adds
 * the events of its own level, so a caller needs just the one call that fits its source. An event
 * added to a struct needs a line here as well, or it stops at that link of the chain.
 */
#include "events/engine/Notifications.h"

namespace events {

using namespace platform;

void RelayListEvents(Subscriptions& relays, ListEvents& from, ListEvents& to) {
    relays.Relay(from.Error, to.Error);
    relays.Relay(from.Response, to.Response);
    relays.Relay(from.Progress, to.Progress);
    relays.Relay(from.SpaceChanged, to.SpaceChanged);
}

// The atom list calls this with its compound list as the source and itself as the target.
void RelayCompoundEvents(Subscriptions& relays, CompoundEvents& from, CompoundEvents& to) {
    RelayListEvents(relays, from, to);
    relays.Relay(from.CompoundMoved, to.CompoundMoved);
    relays.Relay(from.CompoundsCleared, to.CompoundsCleared);
    relays.Relay(from.CompoundsLoaded, to.CompoundsLoaded);
    relays.Relay(from.CompoundsSaved, to.CompoundsSaved);
}

void RelayAtomEvents(Subscriptions& relays, AtomEvents& from, AtomEvents& to) {
    RelayCompoundEvents(relays, from, to);
    relays.Relay(from.AtomsCleared, to.AtomsCleared);
    relays.Relay(from.AtomsExtracted, to.AtomsExtracted);
    relays.Relay(from.AtomsLoaded, to.AtomsLoaded);
    relays.Relay(from.AtomsSaved, to.AtomsSaved);
}

void RelaySpaceEvents(Subscriptions& relays, SpaceEvents& from, SpaceEvents& to) {
    RelayAtomEvents(relays, from, to);
    relays.Relay(from.LinksCleared, to.LinksCleared);
    relays.Relay(from.LinksLoaded, to.LinksLoaded);
    relays.Relay(from.MembersCleared, to.MembersCleared);
    relays.Relay(from.MembersLoaded, to.MembersLoaded);
    relays.Relay(from.SpaceCleared, to.SpaceCleared);
    relays.Relay(from.SpaceLoaded, to.SpaceLoaded);
    relays.Relay(from.SpaceSaved, to.SpaceSaved);
}

} // namespace events
