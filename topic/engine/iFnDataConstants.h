#pragma once

namespace topic {

// A reserved facet without members; the engine does not implement it.
class iFnDataConstants {};

} // namespace topic
