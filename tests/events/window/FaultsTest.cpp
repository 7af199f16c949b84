/*
 * Puts the whole window through spoiled input files and failing file operations. One test lists,
 * draws and remarks on mangled files for several seeds; the other closes the remark editor while a
 * file operation is made to fail. Both end by checking what is left in the folder.
 */
#include "platform/base/Paths.h"
#include "tests/events/window/Browser.h"
#include "tests/support/FileFaults.h"

namespace events {
namespace {

using namespace platform;
using namespace support;

TEST(WindowFaultsTest, MangledFilesAreListedDrawnAndRemarkedOn) {
    ForEachSeed(5, [](Mischief& mischief) {
        Browser browser;
        browser.Start();
        browser.Do("Rem");
        for (int round = 0; round < 4; ++round) {
            browser.host.PutExtracted();
            browser.host.Spoil(mischief);
            // The folder dialog is real here, and would wait for ever.
            if (!browser.host.Folder.Has(TopicMembers))
                browser.host.Put(TopicMembers, {});
            for (const char* line : {"Init", "Show Atom 0", "Show Link 1", "Show Atom 2", "Subsume .01"}) {
                browser.Do(line);
                browser.Get<DrawingBox>("picZolvance")->Image();
                browser.AddToRemark("x");
            }
            EXPECT_EQ(std::ssize(browser.Items("lstAtoms")),
                      browser.window->Engine().Space().Atoms().Count());
            EXPECT_THAT(browser.Items("lstLinks"), testing::Each(testing::HasSubstr("\t")));
        }
        EXPECT_TRUE(browser.window->close());
        // Names from mangled files become part of remark file names, so this shows that none led
        // to a file outside the expected folders.
        for (const std::string& file : browser.host.Folder.Files())
            EXPECT_TRUE(file == DataLinks || FolderOf(file) == "Data/A1" || FolderOf(file) == "Data/Remarks")
                << file;
    });
}

TEST(WindowFaultsTest, ARemarkIsSavedWholeOrStaysUnsavedInTheEditor) {
    const std::string file = "Data/Remarks/Atom.Ann.txt";
    Browser browser;
    browser.Start();
    FailEachFileOperation(
        [&] {
            // Leaving atom 0 saves what a struck round left unsaved, so "old" must be written
            // after this line and before atom 0 is shown again.
            browser.Do("Show Atom 2");
            browser.host.Folder.Write(file, "old");
            browser.Do("Show Atom 0");
            browser.Do("Rem");
            browser.AddToRemark(" and new");
        },
        [&] { browser.Get("frmRemarks")->close(); },
        [&](bool struck) {
            EXPECT_EQ(browser.Get("frmRemarks")->isVisible(), struck);
            EXPECT_EQ(browser.host.Folder.Read(file), struck ? "old" : "old and new\r\n");
        });
}

} // namespace
} // namespace events
