#pragma once

#include "events/engine/ElementList.h"
#include "platform/base/Error.h"

namespace events {

// The fields of one line. It has no delimiter until it is given one, and it throws where the other lists
// notify.
class clsStrElements : public ElementList {
public:
    clsStrElements() : ElementList({}) {}
    clsStrElements(std::string_view line, std::string_view delimiter) : clsStrElements() {
        SetDelimiter(delimiter);
        ElementList::SetAsString(line);
    }

    clsStrElements& Self() { return *this; }

private:
    void Failed(Member member, const std::exception& cause) const override {
        throw platform::Error::From(cause,
                                    member == Member::GetElement   ? "Error in clsStrElements.GetElement: "
                                    : member == Member::SetElement ? "Error in clsStrElements.SetElement: "
                                                                   : "");
    }
};

} // namespace events
