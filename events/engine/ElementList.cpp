/*
 * Keeps a list of texts in a shared vector that snapshots may hold too. A change therefore either
 * puts a new vector in its place (Assign) or first copies one that is shared (Edit), and both
 * raise the revision. The public members that read or write elements and text catch what these
 * helpers throw and hand it to Failed.
 */
#include "events/engine/ElementList.h"

#include <array>
#include <limits>

#include "platform/base/Error.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

ElementList::ElementList(std::string_view defaultDelimiter) : mDefaultDelimiter(defaultDelimiter) {}

std::string ElementList::AsString() const {
    try {
        return Delimiter().empty() ? std::string() : Join(*mElements, Delimiter());
    } catch (const std::exception& cause) {
        Failed(Member::ReadText, cause);
        return {};
    }
}

void ElementList::SetAsString(std::string_view text) {
    // Without a delimiter there is nothing to split at, so the list stays as it is.
    if (Delimiter().empty())
        return;
    try {
        const std::vector<std::string_view> pieces = Split(text, Delimiter());
        Assign(Elements(pieces.begin(), pieces.end()));
    } catch (const std::exception& cause) {
        Failed(Member::WriteText, cause);
    }
}

void ElementList::Clear() {
    Assign(Elements(1));
    // This must follow Assign, which marks the list as parsed.
    mParsed = false;
}

std::string ElementList::GetElement(int index) const {
    try {
        return mParsed ? At(index) : std::string();
    } catch (const std::exception& cause) {
        Failed(Member::GetElement, cause);
        return {};
    }
}

void ElementList::SetElement(int index, std::string value) {
    try {
        // A negative index turns into a huge unsigned one, so at() throws for it as for one past
        // the end.
        Edit().at(index) = std::move(value);
    } catch (const std::exception& cause) {
        Failed(Member::SetElement, cause);
    }
}

std::string ElementList::TrimTrailingCharacters(std::string& source, std::string_view characters) {
    if (characters.empty())
        return {};
    source.resize(TrimEnding(source, characters).size());
    return source;
}

// Names follows the order of Member, and so does the comparison that picks the opening: WriteText
// in clsAtoms gives "Error in clsAtoms.AsString(Let): ", while GetElement gives "Dysfunction in
// clsAtoms.GetElement: ".
std::string ElementList::FailureText(std::string_view className, Member member, const std::exception& cause) {
    constexpr std::array Names{"AsString(Get)", "AsString(Let)", "GetElement", "SetElement"};
    const char* opening = member < Member::GetElement ? "Error in " : "Dysfunction in ";
    return Error::From(cause, Concat(opening, className, '.', Names.at(static_cast<size_t>(member)), ": "))
        .Description();
}

const std::string& ElementList::At(int index) const {
    if (index < 0 || index > MaxIndex())
        throw Error::OutOfRange();
    return (*mElements)[index];
}

void ElementList::Assign(Elements elements) {
    if (elements.size() > static_cast<size_t>(std::numeric_limits<int>::max())) // elements count in 32 bits
        throw Error::Overflow();
    mElements = std::make_shared<Elements>(std::move(elements));
    mParsed = true;
    ++mRevision;
}

Elements& ElementList::Edit() {
    // Another owner means a snapshot, which must keep the old texts. Use the returned reference
    // before a new snapshot is taken, or the write will show in that one.
    if (mElements.use_count() > 1)
        mElements = std::make_shared<Elements>(*mElements);
    ++mRevision;
    return *mElements;
}

} // namespace events
