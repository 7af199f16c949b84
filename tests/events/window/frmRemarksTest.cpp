/*
 * Opens the remark editor on atoms and links, types into it and compares the bytes stored under
 * Data/Remarks. An element without a file starts with a text built from its name and links or
 * atoms. A remark is written by Enter, by a close or on moving to another remark, and the save
 * ends the text with one more line end. Other tests make files fail, use keys that cannot be file
 * names and mix encodings, to show that stored remarks are not damaged.
 */
#include <QPlainTextEdit>

#include "platform/base/Error.h"
#include "platform/base/Text.h"
#include "platform/qt/Encoding.h"
#include "tests/events/window/Browser.h"
#include "tests/support/FileFaults.h"

namespace events {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;

struct RemarksTest : testing::Test, Browser {
    void Open(const std::string& showLine) {
        Start();
        Do(showLine);
        Do("Rem");
    }

    std::string Stored(const std::string& name) const { return host.Folder.Read("Data/Remarks/" + name); }
    frmRemarks* Editor() const { return Get<frmRemarks>("frmRemarks"); }

    const std::string ann = "Atom: \tAnn\r\nLinks: \t    x y";
};

TEST_F(RemarksTest, ADoubleClickOpensTheStartingTextAndEnterAndCloseSaveIt) {
    Start();
    DoubleClickRow(Get<RowList>("lstLinks"), 1);
    const std::string start = "Link: \ty\r\nAtoms: \t Ann Cy";
    EXPECT_EQ(Text("txtRemarks"), start);
    AddToRemark("!");
    EXPECT_EQ(BackgroundOf("txtRemarks"), QColor(Qt::yellow));
    QTest::keyClick(Get("txtRemarks"), Qt::Key_Return);
    EXPECT_EQ(BackgroundOf("txtRemarks"), QColor(Qt::white));
    // One line end comes from Return and one from the save. Loading this file and closing the
    // editor below adds a third, since a close saves even unchanged text.
    EXPECT_EQ(Stored("Link.y.txt"), start + "!\r\n\r\n");

    Editor()->move(200, 210);
    window->close();
    Open("Show Link 1");
    EXPECT_EQ(Editor()->pos(), QPoint(200, 210));
    EXPECT_TRUE(Editor()->close());
    EXPECT_EQ(Stored("Link.y.txt"), start + "!\r\n\r\n\r\n");

    // A closed editor is left alone.
    Do("Show Atom 0");
    window->close();
    EXPECT_FALSE(host.Folder.Has("Data/Remarks/Atom.Ann.txt"));
}

// The atom without a name leaves the editor on Ann's text, so only the move to Cy saves it.
TEST_F(RemarksTest, UnsavedTextGoesToItsOwnFileBeforeAnotherRemarkShows) {
    host.Folder.Write("Data/Remarks/Atom.Cy.txt", "caf\xE9\n");
    Open("Show Atom 0");
    AddToRemark(" seen");
    Do("Show Atom 1");
    EXPECT_EQ(Text("txtRemarks"), ann + " seen") << "an atom without a name has no remark";
    Do("Show Atom 2");
    EXPECT_EQ(Stored("Atom.Ann.txt"), ann + " seen\r\n");
    EXPECT_FALSE(Editor()->Dirty());
    Editor()->close();
    EXPECT_EQ(Stored("Atom.Cy.txt"), "caf\xE9\n\r\n");
}

// A failed save makes the editor refuse to close, but choosing another remark frees it at the
// price of the typed text. Closing the main window gives the text up too, takes the editor along
// and puts up the one box of the test.
TEST_F(RemarksTest, TextThatCannotBeSavedHoldsTheEditorOpenUntilAnotherRemarkIsChosen) {
    Open("Show Atom 0");
    const FileFaults faults(FileOperation::OpenToWrite, "Atom.Ann.txt");
    AddToRemark("?");
    EXPECT_FALSE(Editor()->close());
    Do("Rem");
    EXPECT_EQ(Text("txtRemarks"), ann + "?");
    Do("Show Atom 2");
    EXPECT_TRUE(Editor()->close());

    Do("Show Atom 0");
    Do("Rem");
    AddToRemark("?");
    EXPECT_TRUE(window->close());
    EXPECT_THAT(host.TakeBoxes(), ElementsAre(testing::EndsWith("Atom.Ann.txt")));
    EXPECT_TRUE(std::ranges::none_of(QApplication::topLevelWidgets(), &QWidget::isVisible));
}

// Reading fails once on opening and once after it. Either way the box stays empty and takes no
// typing, and neither Return nor the close writes to the file.
TEST_F(RemarksTest, ARemarkThatCannotBeReadIsNeverOverwritten) {
    host.Folder.Write("Data/Remarks/Atom.Cy.txt", "precious");
    for (const FileOperation operation : {FileOperation::OpenToRead, FileOperation::Read}) {
        const FileFaults faults(operation, "Atom.Cy.txt", EACCES);
        Open("Show Atom 0");
        Do("Show Atom 2");
        AddToRemark("typed");
        QTest::keyClick(Get("txtRemarks"), Qt::Key_Return);
        EXPECT_EQ(Text("txtRemarks"), "");
        EXPECT_TRUE(Editor()->close());
        EXPECT_EQ(Stored("Atom.Cy.txt"), "precious");
    }
}

TEST_F(RemarksTest, AKeyThatCannotNameAFileIsNeverFoundOrSavedAndCaseCounts) {
    // With this folder present, the key "/../../Links" would lead from Data/Remarks/Link. up to
    // Data/Links.txt if it were used as it stands.
    host.Folder.MakeFolder("Data/Remarks/Link.");
    host.Folder.Write("Data/Remarks/Link.x.txt", "lower");
    host.Folder.Write("Data/Remarks/Link.a:b.txt", "colon");
    const Texts keys{"/../../Links", "\\..\\..\\Links", "a:b", "X"};
    host.Put(TopicCompounds, keys);
    const std::string links = host.Folder.Read(DataLinks);
    Open("Show Space");
    EXPECT_FALSE(Editor()->Loaded());
    Texts files = host.Folder.Files();

    for (size_t i = 0; i < keys.size(); ++i) {
        Do(Concat("Show Link ", i));
        EXPECT_EQ(Text("txtRemarks"), Concat("Link: \t", keys[i], "\r\nAtoms: \t"));
        QTest::keyClick(Get("txtRemarks"), Qt::Key_Return);
        // Return changes the text, which stays dirty where the key cannot name a file; X is saved
        // to its own file beside Link.x.txt.
        EXPECT_EQ(Editor()->Dirty(), keys[i] != "X");
    }
    files.emplace_back("Data/Remarks/Link.X.txt");
    EXPECT_THAT(host.Folder.Files(), testing::UnorderedElementsAreArray(files));
    EXPECT_EQ(host.Folder.Read(DataLinks), links);
    EXPECT_EQ(Stored("Link.x.txt"), "lower");
}

TEST_F(RemarksTest, OnlyAnEnterPressedInTheBoxSavesIt) {
    host.Folder.Write("Data/Remarks/Atom.Ann.txt", "kept");
    Start();
    QWidget* commandLine = Get("cboCommands");
    for (const char* shown : {"Show Atom 0", "Show Atom 2"}) {
        Enter(*window, shown);
        for (int time = 0; time < 10; ++time) {
            Type(*window, "cboCommands", "Rem");
            QTest::keyPress(commandLine, Qt::Key_Return);
            // The press runs Rem from the command line, and its release lands in the box that has
            // just opened. Saving on a release would add a line end to "kept" and create a file
            // for Cy.
            QTest::keyRelease(Get("txtRemarks"), Qt::Key_Return);
        }
        EXPECT_TRUE(Editor()->isVisible());
        EXPECT_FALSE(Editor()->Dirty());
    }
    EXPECT_EQ(Stored("Atom.Ann.txt"), "kept");
    EXPECT_FALSE(host.Folder.Has("Data/Remarks/Atom.Cy.txt"));

    // The cursor is still at the start, so the new line comes first in the file.
    QTest::keyClick(Get("txtRemarks"), Qt::Key_Enter);
    EXPECT_EQ(Stored("Atom.Cy.txt"), "\r\nAtom: \tCy\r\nLinks: \t    y\r\n");
}

// A lone E9 is not valid UTF-8, so the remark is read as Windows-1252 and typed text joins it that
// way: the euro sign becomes 80. C5 91 is a letter outside that set, so the whole file turns to
// UTF-8 rather than mixing the two.
TEST_F(RemarksTest, TypedTextGoesInTheEncodingTheRemarkIsShownIn) {
    host.Folder.Write("Data/Remarks/Atom.Cy.txt", "caf\xE9");
    Open("Show Atom 2");
    AddToRemark(" n\xC3\xA9 \xE2\x82\xAC");
    QTest::keyClick(Get("txtRemarks"), Qt::Key_Return);
    EXPECT_EQ(Stored("Atom.Cy.txt"), "caf\xE9 n\xE9 \x80\r\n\r\n");
    AddToRemark("\xC5\x91");
    Do("Show Atom 0");
    const std::string utf8 = "caf\xC3\xA9 n\xC3\xA9 \xE2\x82\xAC\r\n\xC5\x91";
    EXPECT_EQ(Stored("Atom.Cy.txt"), utf8 + "\r\n") << "all of it, so that it shows as before";

    AddToRemark("\xE6\x97\xA5");
    Do("Show Atom 2");
    EXPECT_EQ(Stored("Atom.Ann.txt"), ann + "\xE6\x97\xA5\r\n");
    EXPECT_EQ(Get<QPlainTextEdit>("txtRemarks")->toPlainText(), ToQLines(utf8 + "\r\n"));

    const std::string marked = Concat("\xEF\xBB\xBF", "caf\xC3\xA9");
    host.Folder.Write("Data/Remarks/Atom.Cy.txt", marked);
    Do("Show Atom 2");
    AddToRemark("!");
    Do("Show Atom 0");
    EXPECT_EQ(Stored("Atom.Cy.txt"), marked + "!\r\n") << "its byte-order mark kept";

    host.Folder.Write("Data/Remarks/Atom.Cy.txt", "a\nb\rc");
    Do("Show Atom 2");
    AddToRemark("!");
    Do("Show Atom 0");
    EXPECT_EQ(Stored("Atom.Cy.txt"), "a\nb\rc!\r\n") << "its line ends kept";
}

// SetFileSpec checks for the type, the elements and a name in that order, so each step clears one
// failure and meets the next.
TEST_F(RemarksTest, ARemarkNeedsItsTypeAndElementsFirst) {
    frmRemarks editor(nullptr, host);
    const auto failureOf = [&](const char* name) {
        try {
            editor.SetFileSpec(host.Folder.Path(), name);
        } catch (const Error& error) {
            return static_cast<std::uint32_t>(error.Number());
        }
        return 0U;
    };
    EXPECT_EQ(failureOf("a.txt"), 0x80040201);
    editor.SetRemarkType(RemarkType::Atom);
    EXPECT_EQ(failureOf("a.txt"), 0x80040202);
    editor.SetStringElements({"0", "0", "0", "Lone"});
    EXPECT_EQ(failureOf(""), 0x80040203);
    EXPECT_EQ(failureOf("a.txt"), 0U);
    EXPECT_EQ(TextOf(editor, "txtRemarks"), "Atom: \tLone\r\nLinks: \t   ");
}

} // namespace
} // namespace events
