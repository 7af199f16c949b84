#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/NameIndex.h"

namespace concepttree {

// Values under text keys that are compared without regard to case. References and views that it hands out
// are valid until a key is added or their own entry is changed.
class VLRecord {
public:
    using Null = std::monostate;
    using Object = std::shared_ptr<void>;
    using Value = std::variant<Null, std::string, Object>;

    // Null for a missing key.
    const Value& Item(std::string_view key) const;
    void SetItem(std::string_view key, Value value) { Entry(key) = std::move(value); }
    void Remove(std::string_view key);
    void RemoveAll() { *this = {}; }

    // The value as a text, empty when it is none. Through EditText it grows in place.
    std::string_view Text(std::string_view key) const;
    std::string& EditText(std::string_view key);

private:
    Value& Entry(std::string_view key);

    platform::NameIndex mKeys{platform::LetterCase::Ignored};
    std::vector<Value> mValues; // by the number of the key
};

} // namespace concepttree
