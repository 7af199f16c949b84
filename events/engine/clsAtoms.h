#pragma once

#include <span>

#include "events/engine/FileList.h"
#include "events/engine/clsCompounds.h"

namespace events {

// The lines of a topic's atoms file: line i is member i at a point in space with its links, or empty when
// the member has no line in the links file. It owns the compounds, which refer to atoms by that number.
class clsAtoms : public AtomEvents, public FileList {
public:
    explicit clsAtoms(platform::Host& host);

    // Clears the compounds too.
    void Clear() override;

    clsCompounds& Compounds() { return mCompounds; }
    const clsCompounds& Compounds() const { return mCompounds; }

    // Both throw for a line without a name. The second gives all lines without their coordinates.
    std::string GetAtomName(int index) const;
    std::string GetTransformAtoms() const;

    bool LoadFileName(std::string_view fileName) { return LoadFromDataPath(fileName); }

    // Writes FileSpec.
    bool Save();

    // Makes atoms and compounds anew and saves both in the members file's folder, letting messages run
    // meanwhile. False when they could not be made; a failed save is reported, and gives true.
    bool ExtractAtoms(const clsMembers& members, const clsLinks& links);

    void BuildCompounds(std::string_view link, std::string_view atomIndex) {
        BuildCompounds({{link}, {std::string(atomIndex)}});
    }

    clsAtoms& Self() { return *this; }

private:
    void AnnounceLoad() override;
    void MakeAtoms(const clsMembers& members, const clsLinks& links);
    void MakeBatch(int firstIndex, std::span<const int> matches, const Elements& linkLines);
    void MakeAtom(int index, std::string_view linkLine, Bonds& bonds);
    void BuildCompounds(const Bonds& bonds);
    void SaveExtraction();

    clsCompounds mCompounds;
    platform::Subscriptions mRelays;
};

} // namespace events
