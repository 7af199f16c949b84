#pragma once

#include "events/engine/FileList.h"
#include "events/engine/LineIndex.h"
#include "events/engine/clsCompound.h"

namespace events {

// Atoms on their way into compounds: each link, and beside it the index of the atom that has it.
struct Bonds {
    std::vector<std::string_view> Links;
    std::vector<std::string> AtomIndices;
};

// The lines of a topic's compounds file, in the order in which their linked values first appeared.
class clsCompounds : public CompoundEvents, public FileList {
public:
    explicit clsCompounds(platform::Host& host);

    void Clear() override;

    const std::string& FilePath() const { return DataPath(); }
    void SetFilePath(std::string folder) { SetDataPath(std::move(folder)); }
    void SetFileName(std::string_view name) { mFileName = name; }

    bool LoadFileName(std::string_view fileName) { return LoadFromDataPath(fileName); }

    // Writes FileName in FilePath.
    bool Save();

    // Null for a negative index; throws for one beyond the list.
    std::unique_ptr<clsCompound> GetCompound(int index) const;

    // The first compound of that linked value.
    std::optional<int> IndexOf(std::string_view link) const { return Index().Find(link); }

    // Adds each atom to its link's compound; a new link gets a new last line.
    void AddBonds(const Bonds& bonds);

    clsCompounds& Self() { return *this; }

private:
    void Found() override { SetAsString({}); }
    void AnnounceLoad() override;
    LineIndex& Index() const;

    mutable LineIndex mIndex;
    mutable std::uint64_t mIndexedRevision = 0;
};

} // namespace events
