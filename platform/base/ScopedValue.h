#pragma once

#include <utility>

namespace platform {

// Gives a variable a value until the end of the scope, however the scope is left.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : mVariable(variable), mBefore(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { mVariable = std::move(mBefore); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& mVariable;
    T mBefore;
};

} // namespace platform
