#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Random.h"
#include "topic/engine/clsAtoms.h"

namespace topic {

class clsTopic;
struct iRoot;

using iTopic = clsTopic;
using TopicRef = std::shared_ptr<iTopic>;

// Begins a topic path and stands between its names, on every system.
inline constexpr char TopicSeparator = '\\';

struct clsAttribute {
    std::string Name;
    std::string Value;
};

// How far the topic is clustered and how it is plotted. Angles are degrees.
struct iTopicMetaData {
    std::int64_t Iters = 0;
    std::int16_t Magnification = 0;
    std::int16_t SelectStart = 0;
    std::int16_t SelectEnd = 0;
    std::int16_t Reference = 0;
};

// Where the topic's label stands in the topic graph, in twips; Z is the label's number.
struct iTopicMetrics {
    std::int32_t x = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;
    std::int32_t Radius = 0;
    std::int32_t Buoyancy = 0;
    std::int32_t Repulsion = 0;
};

class iTopicStructure {
public:
    // Null for a top topic, and for one that has outlived its graph.
    TopicRef Parent() const { return mParent.lock(); }
    void SetParent(const TopicRef& parent);

    // Empty for a top topic. A selection that outlives its graph keeps the path it was made under.
    std::string ParentPath() const;

    KeyedList<TopicRef> Children; // by the name each had when it was added
    KeyedList<clsAttribute> Attributes;
    iRoot* Root = nullptr;

private:
    std::weak_ptr<iTopic> mParent;
    std::string mFirstParentPath;
};

// A named group of members that lives in a folder of its own. The topic space, the parent, the selection
// and any run in progress share it.
class clsTopic {
public:
    // As in \A1\B8, from the names as they are now.
    std::string Path() const;

    // Made on the first call.
    const std::string& GUID(platform::Random& generator);

    // The collection, or an empty one in place of none.
    AtomsRef Members() const { return Atoms ? Atoms : std::make_shared<clsAtoms>(); }

    std::string Name;
    std::string Text;
    std::string Description;
    std::string Comments;
    std::string Data;
    std::int32_t DataFormat = 0;
    AtomsRef Atoms = std::make_shared<clsAtoms>(); // null when the members file could not be read
    iTopicMetaData Meta;
    iTopicMetrics Metrics;
    iTopicStructure Structure;

    // The files that hold these members, by real path, each with its edition. MemberFiles keeps it.
    std::map<std::string, std::uint64_t> OwnFiles;

private:
    std::string mGUID;
};

// The path of the child `name`; without a parent, of the top topic of that name.
std::string PathOf(const TopicRef& parent, std::string_view name);

// The topic that an operation cannot do without; throws Error::NoObject for none.
TopicRef Required(TopicRef topic);

} // namespace topic
