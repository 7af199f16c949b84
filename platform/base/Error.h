#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The workbench's one exception: a number and a description. A failure of the operating system keeps its
// errno as the number.
class Error : public std::runtime_error {
public:
    Error(int number, const std::string& description) : std::runtime_error(description), mNumber(number) {}

    int Number() const { return mNumber; }
    std::string Description() const { return what(); }

    static Error System(int errorNumber);
    static Error Overflow();
    static Error TypeMismatch();
    static Error OutOfRange();
    static Error NoObject();
    static Error BadChannel();

    // Any exception as an Error with the same number, its description set between `prefix` and `suffix`.
    static Error From(const std::exception& cause, std::string_view prefix = {},
                      std::string_view suffix = {});

private:
    int mNumber;
};

// Runs a handler whose failure is reported to nobody; false when it failed. Whatever the toolkit calls
// and can throw goes through here, since no exception may cross the event loop.
template <typename Handler>
bool CarryOn(Handler&& handler) noexcept {
    try {
        handler();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace platform
