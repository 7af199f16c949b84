#pragma once

#include <cstdint>

namespace events {

class clsSpace;

// The engine as the window reads it.
class iFnRoot {
public:
    virtual ~iFnRoot() = default;

    virtual clsSpace& Space() = 0;
    virtual std::int16_t Mode() const = 0;
    virtual void SetMode(std::int16_t mode) = 0;
};

} // namespace events
