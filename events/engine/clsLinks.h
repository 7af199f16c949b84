#pragma once

#include "events/engine/FileList.h"

namespace events {

// The lines of the data folder's links file: a key, then the values that occur with it.
class clsLinks : public ListEvents, public FileList {
public:
    explicit clsLinks(platform::Host& host);

    void Clear() override;
    bool LoadFileName(std::string_view fileName) { return LoadFromDataPath(fileName); }
    clsLinks& Self() { return *this; }

    platform::Event<> LinksCleared;
    platform::Event<const clsLinks&> LinksLoaded;

private:
    void AnnounceLoad() override;
    void Failed(Member member, const std::exception& cause) const override;
};

} // namespace events
