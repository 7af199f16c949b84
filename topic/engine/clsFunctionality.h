#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/base/iFnStrings.h"
#include "platform/base/Event.h"
#include "platform/base/Host.h"
#include "topic/engine/MemberFiles.h"
#include "topic/engine/Options.h"
#include "topic/engine/clsRoot.h"
#include "topic/engine/iFnAccess.h"
#include "topic/engine/iFnConstructor.h"
#include "topic/engine/iFnContext.h"
#include "topic/engine/iFnData.h"
#include "topic/engine/iFnMetrics.h"
#include "topic/engine/iFnTabular.h"
#include "topic/engine/iFnUI.h"

namespace topic {

// The core program's engine: it carries out command lines, hands out the facets that do the work and
// raises the events by which the window follows. Its long operations let messages run, so any member may be
// entered again from inside one.
class clsFunctionality {
public:
    clsFunctionality(platform::Host& host, iRoot& root) : mHost(host), mRoot(&root) {}
    clsFunctionality(const clsFunctionality&) = delete;
    clsFunctionality& operator=(const clsFunctionality&) = delete;

    iRoot& Root() const { return *mRoot; }
    void SetRoot(iRoot& root) { mRoot = &root; }

    bool IsTopicName(std::string_view name) const { return mAccess.FindTopic(name) != nullptr; }

    // False when the line failed; a box has then told why. A line that is no command does not fail.
    bool Interpret(std::string_view commandLine);

    iFnAccess& Access() { return mAccess; }
    const kit::iFnStrings& Strings() const { return mStrings; }
    iFnConstructor& Construct() { return mConstructor; }
    iFnContext& Context() { return mContext; }
    iFnData& Data() { return mData; }
    const iFnMetrics& Metrics() const { return mMetrics; }
    const iFnTabular& Tabular() const { return mTabular; }
    iFnUI& UI() { return mUI; }

    // What the facets share.
    platform::Host& Host() const { return mHost; }
    MemberFiles& Files() { return mMemberFiles; }
    kit::clsFile NewFile() const { return {mHost, Profile}; }

    // The whole file; none when it is missing or cannot be read.
    std::optional<std::string> TryRead(const std::string& fileSpec) const;

    platform::Event<> DocumentLoaded; // never raised
    platform::Event<> DocumentSaved;  // never raised
    platform::Event<> DocumentCleared;
    platform::Event<const TopicRef&> TopicCreated;
    platform::Event<const TopicRef&> TopicSelected; // also with none
    platform::Event<const TopicRef&> TopicDeleted;  // never raised
    platform::Event<const TopicRef&> TopicChanged;  // never raised
    platform::Event<iRoot&> PairsStringBufferLoaded;
    platform::Event<iRoot&> PairsArrayLoaded;                       // never raised
    platform::Event<const TopicRef&> AtomDistributionChangedRadial; // also with none
    platform::Event<const TopicRef&> AtomDistributionChanged3D;
    platform::Event<std::string_view> CommentAppended;
    platform::Event<std::string_view> CommandResponse;
    platform::Event<std::string_view> Progress;

private:
    platform::Host& mHost;
    iRoot* mRoot;
    MemberFiles mMemberFiles{*this};
    iFnAccess mAccess{*this};
    kit::iFnStrings mStrings;
    iFnConstructor mConstructor{*this};
    iFnContext mContext{*this};
    iFnData mData{*this};
    iFnMetrics mMetrics;
    iFnTabular mTabular;
    iFnUI mUI{*this};
};

} // namespace topic
