#pragma once

#include <cstddef>
#include <functional>

// How a long job of this engine keeps in touch with its caller.
namespace concepttree {

// Called at every step of a long loop, which it may end by throwing.
using Yield = std::function<void()>;

// Told of each step of a job: its number, and the number of the last.
using Progress = std::function<void(size_t value, size_t max)>;

} // namespace concepttree
