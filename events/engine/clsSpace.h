#pragma once

#include <memory>

#include "events/engine/clsAtoms.h"
#include "events/engine/clsLinks.h"
#include "events/engine/clsMembers.h"
#include "kit/base/Dialogs.h"

namespace events {

// One topic's event space: its members, the data folder's links, the atoms and compounds made from them, and
// the state of subsumption. It is the one source of its lists' notifications.
class clsSpace : public SpaceEvents {
public:
    clsSpace(platform::Host& host, kit::Dialogs& dialogs);

    clsAtoms& Atoms() { return moAtoms; }
    clsMembers& Members() { return moMembers; }

    // Valid until the next LoadLinks.
    clsLinks& Links() { return *moLinks; }

    bool AreAtomsExtracted() const { return mAtomsExtracted; }
    void SetAtomsExtracted(bool extracted) { mAtomsExtracted = extracted; }
    const std::string& AtomsFileName() const { return mAtomsFileName; }
    void SetAtomsFileName(std::string name) { mAtomsFileName = std::move(name); }
    bool Canceled() const { return mCanceled; }
    void SetCanceled(bool canceled) { mCanceled = canceled; }

    // Setting the data folder makes the remarks folder in it, or warns that it cannot.
    const std::string& DataPath() const { return mDataPath; }
    void SetDataPath(std::string folder);

    // How much the views label: 0 nothing, 1 their subject, 2 its neighbours too.
    std::int16_t Legend() const { return mLegend; }
    void SetLegend(std::int16_t legend);

    void Clear();

    // Each reports its outcome and never throws. Links come from the data folder, atoms and compounds from
    // the members file's. When the members file is missing, the user is asked for a topic folder.
    bool LoadAtoms(std::string_view atomsFileName);
    bool LoadCompounds(std::string_view compoundsFileName);
    bool LoadLinks(std::string_view linksFileName);
    bool LoadMembers(std::string membersFileSpec);

    // Pulls the atoms of randomly drawn compounds together, in memory only, for so many thousand cycles and
    // lets messages run meanwhile. A run started within a run ends the first. False after a failure.
    bool SubsumeCompounds(const std::string& maxKiloCycles);

    // Asks a running subsumption to stop before its next cycle.
    void Cancel() { mStopRequested = true; }

    std::int16_t MaxKiloCycles() const;
    void SetMaxKiloCycles(std::int16_t kiloCycles) { mMaxKiloCycles = kiloCycles; }
    bool Subsuming() const { return mSubsuming; }
    std::int64_t SubsumptionCycles() const { return mSubsumptionCycles; }

    platform::Event<const std::string&> AtomBonded;

private:
    void ReplaceLinks();
    bool LoaderFailed(const std::exception& cause, std::string_view prefix, std::string_view suffix) const;

    std::int32_t RunCycles(const std::string& maxKiloCycles);
    void RelaxRandomCompound(std::int32_t cycle);
    void ShowCycle(std::int32_t cycle);

    platform::Host& mHost;
    kit::Dialogs& mDialogs;

    bool mStopRequested = false;
    std::string mDataPath;
    std::string mAtomsFileName;
    bool mAtomsExtracted = false;
    float mMaxKiloCycles = 0;
    std::int64_t mSubsumptionCycles = 0;
    bool mSubsuming = false;
    bool mCanceled = false;
    std::int16_t mLegend = 0;

    std::unique_ptr<clsLinks> moLinks;
    clsMembers moMembers;
    clsAtoms moAtoms;
    platform::Subscriptions mRelays;
    platform::Subscriptions mLinkRelays;
};

} // namespace events
