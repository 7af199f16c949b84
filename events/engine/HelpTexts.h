/*
 * Declares the two help boxes, which are built anew at each call.
 */
#pragma once

#include "platform/base/Host.h"

namespace events {

platform::Box CommandHelp();
platform::Box ColorHelp();

} // namespace events
