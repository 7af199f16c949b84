#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace events {

using Elements = std::vector<std::string>;

// A list's elements at one moment. Taking one costs nothing, and later changes of the list do not show in it.
using Snapshot = std::shared_ptr<const Elements>;

// An ordered list of texts, made from one text by splitting it at a delimiter. A new or cleared list is not
// parsed and holds one empty element; an empty text parses to no element at all. A member that fails tells
// Failed, then returns having changed nothing.
class ElementList {
public:
    ElementList(const ElementList&) = delete;
    ElementList& operator=(const ElementList&) = delete;
    virtual ~ElementList() = default;

    std::string AsString() const;
    virtual void SetAsString(std::string_view text);
    virtual void Clear();

    Elements DataArray() const { return *mElements; }
    Snapshot TakeSnapshot() const { return mElements; }

    std::string_view Delimiter() const { return mDelimiter.empty() ? mDefaultDelimiter : mDelimiter; }
    void SetDelimiter(std::string_view delimiter) { mDelimiter = delimiter; }

    // Empty, whatever the index, while the list is not parsed.
    std::string GetElement(int index) const;
    void SetElement(int index, std::string value);

    bool Parsed() const { return mParsed; }
    int MaxIndex() const { return static_cast<int>(mElements->size()) - 1; }

    // Unlike MaxIndex, this does not count the placeholder of a list that is not parsed.
    int Count() const { return mParsed ? MaxIndex() + 1 : 0; }

    // Removes every repetition of `characters` from the end of `source` itself. Without characters the result
    // is empty and `source` stays.
    static std::string TrimTrailingCharacters(std::string& source, std::string_view characters);

protected:
    enum class Member { ReadText, WriteText, GetElement, SetElement };

    explicit ElementList(std::string_view defaultDelimiter);

    virtual void Failed(Member member, const std::exception& cause) const = 0;
    static std::string FailureText(std::string_view className, Member member, const std::exception& cause);

    // Throws when there is no such element, and does not ask whether the list is parsed.
    const std::string& At(int index) const;

    // Makes these the elements of a parsed list.
    void Assign(Elements elements);

    // For a change in place, which no snapshot sees.
    Elements& Edit();

    // Differs after every change.
    std::uint64_t Revision() const { return mRevision; }

private:
    std::shared_ptr<Elements> mElements = std::make_shared<Elements>(1);
    std::string_view mDefaultDelimiter;
    std::string mDelimiter;
    bool mParsed = false;
    std::uint64_t mRevision = 1;
};

} // namespace events
