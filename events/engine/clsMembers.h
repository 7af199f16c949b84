#pragma once

#include "events/engine/FileList.h"

namespace events {

// The lines of a topic's members file. After a load, DataPath is that file's folder: the topic folder.
class clsMembers : public ListEvents, public FileList {
public:
    explicit clsMembers(platform::Host& host);

    // Drops the delimiters at the end of the text.
    void SetAsString(std::string_view text) override;
    void Clear() override;

    const std::string& FilePath() const { return DataPath(); }

    // An empty path stands for FileSpec.
    bool LoadFileSpec(const std::string& fileSpec) { return Load(fileSpec.empty() ? FileSpec() : fileSpec); }

    clsMembers& Self() { return *this; }

    platform::Event<const clsMembers&> MembersLoaded;
    platform::Event<> MembersCleared;

private:
    void Found() override;
    void AnnounceLoad() override;
    void Failed(Member member, const std::exception& cause) const override;
};

} // namespace events
