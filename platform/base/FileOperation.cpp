#include "platform/base/FileOperation.h"

#include <cerrno>

#include "platform/base/Error.h"

namespace platform {
namespace {

FileFaultHook faultHook;

} // namespace

void SetFileFaultHook(FileFaultHook hook) {
    faultHook = std::move(hook);
}

void BeginFileOperation(FileOperation operation, const std::string& path) {
    // The system would cut the name at the NUL and so reach another file.
    if (path.find('\0') != std::string::npos)
        throw Error::System(EINVAL);
    if (const int fault = faultHook ? faultHook(operation, path) : 0)
        throw Error::System(fault);
}

} // namespace platform
