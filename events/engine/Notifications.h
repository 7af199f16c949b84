#pragma once

#include <string>

#include "platform/base/Event.h"

// Notifications climb one chain: compound list, atom list, space, engine. Each link of the chain has those
// of the link below it and some of its own, and passes them on under the same name.
namespace events {

class clsAtoms;
class clsCompound;
class clsCompounds;
class clsLinks;
class clsMembers;
class clsSpace;

struct Reports {
    platform::Event<const std::string&> Error;
    platform::Event<const std::string&> Response;
    platform::Event<const std::string&> Progress;
};

struct ListEvents : Reports {
    platform::Event<const clsAtoms&> SpaceChanged;
};

struct CompoundEvents : ListEvents {
    platform::Event<const clsCompound&> CompoundMoved;
    platform::Event<> CompoundsCleared;
    platform::Event<const clsCompounds&> CompoundsLoaded;
    platform::Event<const clsCompounds&> CompoundsSaved;
};

struct AtomEvents : CompoundEvents {
    platform::Event<> AtomsCleared;
    platform::Event<const clsAtoms&> AtomsExtracted;
    platform::Event<const clsAtoms&> AtomsLoaded;
    platform::Event<const clsAtoms&> AtomsSaved;
};

struct SpaceEvents : AtomEvents {
    platform::Event<> LinksCleared;
    platform::Event<const clsLinks&> LinksLoaded;
    platform::Event<> MembersCleared;
    platform::Event<const clsMembers&> MembersLoaded;
    platform::Event<> SpaceCleared;
    platform::Event<const clsSpace&> SpaceLoaded;
    platform::Event<const clsSpace&> SpaceSaved;
};

// Each passes on every notification of its kind, the inherited ones included, while `relays` lives.
void RelayListEvents(platform::Subscriptions& relays, ListEvents& from, ListEvents& to);
void RelayCompoundEvents(platform::Subscriptions& relays, CompoundEvents& from, CompoundEvents& to);
void RelayAtomEvents(platform::Subscriptions& relays, AtomEvents& from, AtomEvents& to);
void RelaySpaceEvents(platform::Subscriptions& relays, SpaceEvents& from, SpaceEvents& to);

} // namespace events
