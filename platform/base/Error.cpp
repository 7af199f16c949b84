#include "platform/base/Error.h"

#include <cerrno>
#include <new>
#include <system_error>

#include "platform/base/Text.h"

namespace platform {
namespace {

// Above every errno.
enum OwnNumber { OverflowNumber = 10001, TypeMismatchNumber, OutOfRangeNumber, NoObjectNumber, OtherNumber };

Error Classify(const std::exception& cause) {
    if (const auto* error = dynamic_cast<const Error*>(&cause))
        return *error;
    if (dynamic_cast<const std::bad_alloc*>(&cause) || dynamic_cast<const std::length_error*>(&cause))
        return {ENOMEM, "Out of memory"};
    if (dynamic_cast<const std::out_of_range*>(&cause))
        return Error::OutOfRange();
    return {OtherNumber, cause.what()};
}

} // namespace

Error Error::System(int errorNumber) {
    return {errorNumber, std::generic_category().message(errorNumber)};
}

Error Error::Overflow() {
    return {OverflowNumber, "Overflow"};
}

Error Error::TypeMismatch() {
    return {TypeMismatchNumber, "Type mismatch"};
}

Error Error::OutOfRange() {
    return {OutOfRangeNumber, "Subscript out of range"};
}

Error Error::NoObject() {
    return {NoObjectNumber, "Object not set"};
}

Error Error::BadChannel() {
    return {EBADF, "Bad file name or number"};
}

Error Error::From(const std::exception& cause, std::string_view prefix, std::string_view suffix) {
    const Error error = Classify(cause);
    return {error.Number(), Concat(prefix, error.what(), suffix)};
}

} // namespace platform
