/*
 * Drives a splitter window with simulated keys and clicks and checks what its controls show and
 * what lands on disk. The fixture writes files into the host's temporary Data folder, then starts
 * and activates the window. Enter types a command line and presses Return, and results are read
 * back by control name or from the host's boxes. Actions for OnNextDialog and AtPump must be
 * queued before the Enter that sets them off, because they run while that command is still at
 * work.
 */
#include <filesystem>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTest>

#include <gmock/gmock.h>

#include "platform/qt/Controls.h"
#include "platform/qt/TextPane.h"
#include "sampler/window/frmSplitter.h"
#include "tests/sampler/engine/Rig.h"
#include "tests/support/Widgets.h"

namespace sampler {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

struct frmSplitterTest : testing::Test {
    frmSplitterTest() {
        // The default locale belongs to the whole process and one test switches it to German, so
        // it is put back here; the digit separators in file sizes depend on it.
        QLocale::setDefault(QLocale::c());
        folder.Write("Data/in.txt", NumberLines(0, 300));
        folder.Write("Data/Empty", "");
        // The hidden file and the subfolder are there to be missing from the member list.
        folder.Write("Data/.hidden", "");
        folder.MakeFolder("Data/Sub");
        window.Start();
        Activate(window);
    }

    std::string Row(int row) const {
        return TextOf(window, IndexedName("lblPropertyCaption", row)) + "|" +
               TextOf(window, IndexedName("txtProperty", row));
    }
    std::string InputText() const { return TextOf(window, "txtXFormRight(0)"); }
    std::string OutputText() const { return TextOf(window, "txtXFormLeft(0)"); }
    QString SelectedLine() const {
        return Find<QComboBox>(window, "cboCommands")->lineEdit()->selectedText();
    }

    // Being declared last, the window is destroyed first, so the host and its folder outlive it.
    RecordingHost host;
    const TempFolder& folder = host.Folder;
    frmSplitter window{host};
};

TEST_F(frmSplitterTest, StartsWithTheDataFolderListedAndHelpReady) {
    EXPECT_EQ(window.windowTitle(), "Splitter  version 1.0.4");
    EXPECT_EQ(SelectedLine(), "Help");
    EXPECT_EQ(TextOf(window, "cboMsgs"), "Modulus parameter set to 2");
    EXPECT_THAT(ItemsOf(window, "cboMsgs"), ElementsAre("Residue parameter set to 0", ""));
    EXPECT_THAT((std::array{Row(0), Row(1), Row(2), Row(3), Row(4)}),
                ElementsAre("Data Folder:|" + folder.Path("Data"), "|", "Residue:|0", "Modulus: |2", "|"));
    EXPECT_EQ(TextOf(window, "lblMembers"), "Data folder file contents");
    EXPECT_EQ(TextOf(window, "txtMembers"), "Empty\r\nin.txt\r\n");
    EXPECT_FALSE(Find(window, "picXFormLeft(0)")->isVisible());
    EXPECT_FALSE(Find(window, "picXFormRight(0)")->isVisible());
}

TEST_F(frmSplitterTest, ShowsTheInputThenTheSampleUntilAnotherInputIsSelected) {
    Enter(window, "select IN.TXT");
    EXPECT_EQ(Row(1), "Input file selected:|In.txt (file size: 1,390 bytes)");
    EXPECT_EQ(InputText(), NumberLines(0, 300));

    for (const char* line : {"Modulus 100", "Residue 3", "Split", "Split"})
        Enter(window, line);
    // One split gives 3, 103 and 203, which is 3 + 5 + 5 = 13 bytes; the second adds to the same
    // file, hence 26.
    EXPECT_EQ(Row(4), "Output file: |In.Res3.Mod100.txt (file size: 26 bytes)");
    EXPECT_EQ(OutputText(), Lines({"3", "103", "203", "3", "103", "203"}));
    EXPECT_EQ(TextOf(window, "txtMembers"), "Empty\r\nIn.Res3.Mod100.txt\r\nin.txt\r\n");
    EXPECT_TRUE(WaitFor([&] { return TextOf(window, "cboMsgs") == "Lines read: 200 Lines written: 2"; }));

    Enter(window, "Select none");
    EXPECT_THAT(host.TakeBoxes(),
                ElementsAre("Unable to process command: Select none -No such file or directory"));
    EXPECT_EQ(InputText(), NumberLines(0, 300));
    EXPECT_NE(OutputText(), "");

    OnNextDialog([](QWidget& locator) { DoubleClickRow(Find<QListWidget>(locator, "lstFiles"), 0); });
    Enter(window, "Select");
    EXPECT_EQ(Row(1), "Input file selected:|Empty (file size: 0 bytes)");
    EXPECT_EQ(InputText() + OutputText(), "");
    EXPECT_TRUE(Find(window, "picXFormLeft(0)")->isVisible());
}

TEST_F(frmSplitterTest, APaneCutsAFileAfterOneMebibyteButNeverWithinACharacter) {
    constexpr size_t Mebibyte = 1 << 20;
    // 8,192 lines of 126 + 2 bytes fill the limit exactly, so nothing is cut.
    std::string text = Lines(std::vector<std::string>(Mebibyte / 128, std::string(126, 'x')));
    folder.Write("Data/Big", text);
    Enter(window, "Select big");
    EXPECT_TRUE(InputText() == text);

    // The last CR LF goes, so the three bytes of the euro sign start 2 bytes before the limit and
    // end 1 past it: the whole character must drop out.
    text.resize(Mebibyte - 2);
    std::filesystem::resize_file(folder.Write("Data/Big", text + "\u20AC"), 5'000'000'000); // sparse
    QLocale::setDefault(QLocale::German);
    Enter(window, "Select big");
    EXPECT_EQ(Row(1), "Input file selected:|Big (file size: 5.000.000.000 bytes)");
    EXPECT_TRUE(InputText() == text + "\r\n[Cut here: only the first MiB of the file is shown]");
}

TEST_F(frmSplitterTest, APaneFoldsOnlyAnEndlessLineAndLosesNothingOfIt) {
    const std::string wide = std::string(5000, 'w') + "\r\n";
    // 90,000 bytes without a line end, while the 5,000 characters before them must stay one line.
    const std::string endless = Join(std::vector<std::string>(30'000, "\u20AC"), "");
    folder.Write("Data/Wide", wide + endless);
    Enter(window, "Select wide");
    ASSERT_TRUE(InputText().starts_with(wide));
    EXPECT_TRUE(ReplaceAll(InputText().substr(wide.size()), CrLf, "") == endless);
    EXPECT_EQ(Find<TextPane>(window, "txtXFormRight(0)")->toPlainText().count(QChar(0x20AC)), 30'000);
    EXPECT_GT(Split(InputText(), CrLf).size(), 50U);
}

TEST_F(frmSplitterTest, TheSampleIsShownFromWhereItWasWrittenWhenTheDataFolderChangesMeanwhile) {
    Enter(window, "Select in.txt");
    // The folder changes at the first pump inside Split. The dialog action is set before Setup is
    // entered, since that Enter does not return until the dialog closes.
    host.AtPump(1, [&] {
        OnNextDialog([&](QWidget& setup) {
            Type(setup, "txtDataFolder", folder.Path("Gone"));
            Click(setup, "cmdOK");
        });
        Enter(window, "Setup");
    });
    Enter(window, "Split");
    EXPECT_THAT(host.Boxes, IsEmpty());
    EXPECT_EQ(OutputText(), NumberLines(0, 300, 2));
    EXPECT_EQ(Row(0), "Data Folder:|" + folder.Path("Gone"));
    EXPECT_EQ(TextOf(window, "txtMembers"), "");
}

TEST_F(frmSplitterTest, EveryEnteredLineEntersTheHistoryAndTheButtonRunsNone) {
    for (const char* line : {"", "m 40000", "Quit"})
        Enter(window, line);
    EXPECT_EQ(SelectedLine(), "Quit");
    EXPECT_EQ(host.TakeBoxes().size(), 2U);

    Type(window, "cboCommands", "Help");
    Click(window, "cmdDoCommand");
    EXPECT_TRUE(Find(window, "cboCommands")->hasFocus());
    EXPECT_THAT(host.Boxes, IsEmpty());
    EXPECT_THAT(ItemsOf(window, "cboCommands"), ElementsAre("Quit", "m 40000", ""));
}

TEST_F(frmSplitterTest, EscapeExitsFromAnyControlAlsoAfterStop) {
    Enter(window, "Stop");
    Find(window, "txtMembers")->setFocus();
    QTest::keyClick(Find(window, "txtMembers"), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Settings("Splitter", "MetricsfrmSplitter").Read("HorzSplit"), "5000");
}

TEST_F(frmSplitterTest, ACloseDuringASplitWaitsForItsEnd) {
    const std::function<void()> ways[] = {[&] { Enter(window, "Exit"); }, [&] { window.close(); }};
    Enter(window, "Select in.txt");
    for (const auto& way : ways) {
        // A split adds to an output that exists, so the file of the round before must go; in the
        // first round there is nothing to remove, which is no error.
        folder.Remove("Data/In.Res0.Mod2.txt");
        window.show();
        Activate(window);
        host.AtPump(1, way);
        // Two pumps after the request the window must still be open.
        host.AtPump(3, [&] { EXPECT_TRUE(window.isVisible()); });
        Enter(window, "Split");
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(folder.Read("Data/In.Res0.Mod2.txt"), NumberLines(0, 300, 2));
    }
}

} // namespace
} // namespace sampler
