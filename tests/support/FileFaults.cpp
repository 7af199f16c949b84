/*
 * Makes file operations of the platform layer fail, or notes them, through a hook that answers
 * with 0 or an error number. Constructors install the hook and destructors replace it with an
 * empty one, so two of these objects must not overlap. FailEachFileOperation moves the failure one
 * operation further in each round.
 */
#include "tests/support/FileFaults.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace support {

using namespace platform;

// A folder's flush is left out: its failure never fails the work, so a run with it failing would only repeat
// the one before.
FileFaults::FileFaults(int nth) {
    SetFileFaultHook([this, nth](FileOperation operation, const std::string&) mutable {
        if (operation == FileOperation::FlushFolder)
            return 0;
        // The lambda counts down its own copy: from 2 it goes to 1 (passes), 0 (fails), then below
        // 0, where the rest pass.
        mStruck |= --nth == 0;
        return nth == 0 ? EIO : 0;
    });
}

FileFaults::FileFaults(FileOperation operation, const std::string& pathEnd, int errorNumber) {
    // The path end is captured by copy, as the hook outlives the constructor's arguments.
    SetFileFaultHook([=, this](FileOperation asked, const std::string& path) {
        const bool fails = asked == operation && path.ends_with(pathEnd);
        mStruck |= fails;
        return fails ? errorNumber : 0;
    });
}

FileFaults::~FileFaults() {
    SetFileFaultHook({});
}

DiskLog::DiskLog() {
    SetFileFaultHook([this](FileOperation operation, const std::string& path) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (operation == FileOperation::Sync)
            mNoted.push_back("Sync " + name);
        else if (operation == FileOperation::Rename)
            mNoted.push_back("Rename " + name);
        else if (operation == FileOperation::FlushFolder)
            mNoted.push_back("FlushFolder " + name);
        return 0;
    });
}

DiskLog::~DiskLog() {
    SetFileFaultHook({});
}

void FailEachFileOperation(const std::function<void()>& prepare, const std::function<void()>& work,
                           const std::function<void(bool)>& check) {
    bool struck = true;
    // Work with three operations takes four rounds: three are struck, the fourth is not and ends
    // the loop.
    for (int nth = 1; struck && !testing::Test::HasFailure(); ++nth) {
        SCOPED_TRACE("with file operation " + std::to_string(nth) + " failing");
        prepare();
        {
            const FileFaults faults(nth);
            work();
            struck = faults.Struck();
        }
        EXPECT_TRUE(struck || nth > 1) << "the work touches no file";
        check(struck);
    }
}

} // namespace support
