/*
 * Holds the links, members and atoms of one topic, loads each from its file and passes their
 * notifications on as its own. Links come from the data folder, while atoms and compounds come
 * from the folder of the members file, so members have to be loaded before them. The loaders catch
 * what is thrown, raise Error and return false. LoadLinks makes a new links object each time; the
 * other lists live as long as the space.
 */
#include "events/engine/clsSpace.h"

#include "events/engine/Layouts.h"
#include "kit/base/clsFile.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

clsSpace::clsSpace(Host& host, kit::Dialogs& dialogs)
    : mHost(host), mDialogs(dialogs), moMembers(host), moAtoms(host) {
    RelayAtomEvents(mRelays, moAtoms, *this);
    // Listeners of the space learn of extracted atoms in the same way as of loaded ones.
    mRelays.Relay(moAtoms.AtomsExtracted, AtomsLoaded);
    mRelays.On(moAtoms.CompoundsLoaded, [this](const clsCompounds&) { SpaceChanged(moAtoms); });

    RelayListEvents(mRelays, moMembers, *this);
    mRelays.Relay(moMembers.MembersCleared, MembersCleared);
    mRelays.Relay(moMembers.MembersLoaded, MembersLoaded);

    ReplaceLinks();
}

void clsSpace::SetDataPath(std::string folder) {
    mDataPath = std::move(folder);
    const std::string remarks = JoinPath(mDataPath, RemarksFolder);
    // Without a data folder the path would lead to the root of the disk.
    if (!mDataPath.empty() && !IsFolder(remarks))
        CarryOn([&] { MakeFolder(remarks); });
    // Looked for again, whether or not it was just made. A missing folder gives only a warning,
    // and mDataPath keeps its new value.
    if (!IsFolder(remarks)) {
        mHost.ShowBox({.Text = "Unable to create a Remarks folder at " + mDataPath,
                       .Symbol = Icon::Warning,
                       .RightAligned = true});
    }
}

void clsSpace::SetLegend(std::int16_t legend) {
    mLegend = legend;
    SpaceChanged(moAtoms);
}

void clsSpace::Clear() {
    moAtoms.Clear();
    moAtoms.Compounds().Clear();
    moLinks->Clear();
    moMembers.Clear();
    SpaceCleared();
}

bool clsSpace::LoadAtoms(std::string_view atomsFileName) {
    try {
        // This empties the compounds as well, so LoadCompounds has to come after LoadAtoms, or
        // what it loaded is lost.
        moAtoms.Clear();
        moAtoms.SetDataPath(moMembers.DataPath());
        const bool loaded = moAtoms.LoadFileName(atomsFileName);
        Response((loaded ? "    Atoms loaded from " : "    Unable to load Atoms from ") +
                 moAtoms.TriedSpec());
        return loaded;
    } catch (const std::exception& cause) {
        return LoaderFailed(cause, "    Error in clsSpace.LoadAtoms: ", Concat(" File ", atomsFileName));
    }
}

bool clsSpace::LoadCompounds(std::string_view compoundsFileName) {
    try {
        clsCompounds& compounds = moAtoms.Compounds();
        compounds.SetFilePath(moMembers.DataPath());
        const bool loaded = compounds.LoadFileName(compoundsFileName);
        Response((loaded ? "Compounds loaded from " : "Unable to load Compounds from ") +
                 compounds.TriedSpec());
        return loaded;
    } catch (const std::exception& cause) {
        return LoaderFailed(cause,
                            "  Error in clsSpace.LoadCompounds: ", Concat(" File ", compoundsFileName));
    }
}

bool clsSpace::LoadLinks(std::string_view linksFileName) {
    try {
        // A reference to the former links list is no longer valid after this. ExtractAtoms holds
        // one while messages run, which is why a Load must wait until an extraction ends.
        ReplaceLinks();
        moLinks->SetDataPath(mDataPath);
        const bool loaded = moLinks->LoadFileName(linksFileName);
        Response((loaded ? "   Links loaded from " : "   Unable to load Links from ") + moLinks->TriedSpec());
        return loaded;
    } catch (const std::exception& cause) {
        return LoaderFailed(cause, "  Error in clsSpace.LoadLinks: ", Concat(" File ", linksFileName));
    }
}

bool clsSpace::LoadMembers(std::string membersFileSpec) {
    try {
        moMembers.Clear();
        if (!kit::clsFile(mHost, kit::FileProfile::Strict).FileExists(membersFileSpec)) {
            const std::optional<std::string> folder =
                mDialogs.LocateFolder("Locate Members.txt in a Topic folder");
            // Without a chosen folder, the file spec that the members list still holds is tried.
            // The parameter is overwritten so that the messages below name the file that was
            // really tried.
            membersFileSpec = folder ? JoinPath(*folder, MembersFile) : moMembers.FileSpec();
        }
        const bool loaded = moMembers.LoadFileSpec(membersFileSpec);
        Response((loaded ? "   Members loaded from " : "   Unable to load members from ") + membersFileSpec);
        return loaded;
    } catch (const std::exception& cause) {
        return LoaderFailed(cause, "  Error in clsSpace.LoadMembers: ", " File: " + membersFileSpec);
    }
}

void clsSpace::ReplaceLinks() {
    moLinks = std::make_unique<clsLinks>(mHost);
    // The links have a set of subscriptions of their own, so these can be dropped with the old
    // list while those of atoms and members in mRelays stay.
    mLinkRelays.Clear();
    mLinkRelays.On(moLinks->Error, [this](const std::string& message) {
        Error(Concat("An error occured within object space: ", CrLf, Tab, message));
    });
    mLinkRelays.Relay(moLinks->Response, Response);
    mLinkRelays.Relay(moLinks->Progress, Progress);
    mLinkRelays.Relay(moLinks->SpaceChanged, SpaceChanged);
    mLinkRelays.Relay(moLinks->LinksCleared, LinksCleared);
    mLinkRelays.Relay(moLinks->LinksLoaded, LinksLoaded);
}

bool clsSpace::LoaderFailed(const std::exception& cause, std::string_view prefix,
                            std::string_view suffix) const {
    Error(platform::Error::From(cause, prefix, suffix).Description());
    return false;
}

} // namespace events
