#include <optional>

#include <gmock/gmock.h>

#include "platform/qt/Program.h"
#include "platform/qt/Settings.h"
#include "tests/support/TempFolder.h"

namespace {

// Every test starts with no settings, and none sees the user's.
class FreshSettings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        platform::Settings::Redirect(mFolder.emplace().Path());
    }

    std::optional<support::TempFolder> mFolder;
};

} // namespace

// The font library keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const platform::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
