/*
 * Works the comments page of the window with real key presses and typed commands, and compares the
 * page with the bytes of Comments.txt. Mc starts comment entry and Ec ends it; in between, a typed
 * line is appended to the file and each edit of the page is saved. Appending and editing write in
 * different ways, which the cases keep apart. Others cover the notice for a missing file,
 * encodings, failing files and reports that run while someone writes.
 */
#include <algorithm>

#include <QPlainTextEdit>
#include <QTest>

#include "tests/support/FileFaults.h"
#include "tests/topic/window/CoreWindow.h"

namespace topic::test {
namespace {

struct CommentsTest : CoreWindowTest {
    void TypeAtEnd(const char* text) const {
        QWidget* page = Find(window, "txtComments");
        // Control and End first move the insertion point behind the last character, so the result
        // does not depend on where it stood.
        QTest::keyClick(page, Qt::Key_End, Qt::ControlModifier);
        KeyClicks(page, QString::fromUtf8(text));
    }

    std::ptrdiff_t FailuresTold() const {
        return std::ranges::count(Responses(), "Unable to save the comments to: " + Path("A1/Comments.txt"));
    }
};

TEST_F(CommentsTest, LinesAreAppendedAndEditsSavedOnlyInCommentEntry) {
    Do("A1|Sc");
    TypeAtEnd("lost");
    // In comment entry even a line that begins with a command word is text. It is appended with
    // its outer blanks removed.
    Do("A1|Mc|  Clear, then Exit ");
    EXPECT_EQ(Shown("cboMsgs"), "Comment line appended");
    EXPECT_EQ(Read("A1/Comments.txt"), Lines({"about A1", "Clear, then Exit"}));
    TypeAtEnd("!");
    // Appending added only the new line to the file. The edit saves the whole page, where an empty
    // line stands before the appended one, so that line now reaches the file.
    EXPECT_EQ(Read("A1/Comments.txt"), Lines({"about A1", "", "Clear, then Exit!"}));
}

TEST_F(CommentsTest, TheNoticeOfAMissingFileStaysUntilTheUserWritesAndNeverReachesIt) {
    const std::string notice = "Comment data file not available: \r\n\t" + Path("A1/B8/Comments.txt");
    auto* page = Find<QPlainTextEdit>(window, "txtComments");
    Do("B8|Sc");
    // The page accepts the key but nothing is saved. The x then counts as part of the notice and
    // goes with it.
    TypeAtEnd("x");
    EXPECT_EQ(Shown("txtComments"), notice + "x") << "an edit outside comment entry";
    Do("Mc");
    EXPECT_EQ(Read("A1/B8/Comments.txt"), "<missing>");
    Do("first");
    EXPECT_EQ(Shown("txtComments"), notice + "x\r\nfirst");
    EXPECT_TRUE(page->textCursor().atEnd());
    // A click and an arrow key move the insertion point without writing, so the notice must
    // survive both.
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, {5, 5});
    QTest::keyClick(page, Qt::Key_Down);
    EXPECT_EQ(Shown("txtComments"), notice + "x\r\nfirst") << "only placing the insertion point";
    TypeAtEnd(" line");
    // The first key that writes removes the notice and the x, and leaves the appended line with
    // the new text behind it.
    EXPECT_EQ(Shown("txtComments"), "first line");
    EXPECT_EQ(Read("A1/B8/Comments.txt"), "first line\r\n");

    Do("Ec|Load New|New|Mc");
    // Backspace has only the notice to act on here and must not remove anything else or bring the
    // notice back.
    QTest::keyClick(page, Qt::Key_Backspace);
    EXPECT_EQ(Shown("txtComments"), "") << "a key that deletes takes the notice alone";
    TypeAtEnd("Comment");
    EXPECT_EQ(Read("New/Comments.txt"), "Comment\r\n");
}

TEST_F(CommentsTest, AnAppendedLineLeavesTheInsertionPointAtTheEnd) {
    auto* page = Find<QPlainTextEdit>(window, "txtComments");
    Do("A1|Mc|one|two");
    EXPECT_TRUE(page->textCursor().atEnd());
    TypeAtEnd("!");
    EXPECT_EQ(Read("A1/Comments.txt"), Lines({"about A1", "", "one", "two!"}));
}

TEST_F(CommentsTest, WithNoTopicShownAnEditIsNeitherSavedNorTold) {
    // Two ways to have no topic: none was selected yet, or the graph was cleared while A1 was
    // shown.
    for (const char* start : {"Sc|Mc", "A1|Clear|Sc|Mc"}) {
        Do(start);
        QTest::mouseClick(Find<QPlainTextEdit>(window, "txtComments")->viewport(), Qt::LeftButton);
        TypeAtEnd("abc");
        EXPECT_THAT(Responses(), testing::Not(Contains(StartsWith("Unable to save")))) << start;
        EXPECT_TRUE(host.TakeBoxes().empty());
        EXPECT_EQ(Read("A1/Comments.txt"), Lines({"about A1"}));
        // Ends comment entry and loads the graph again, so that the second start finds A1.
        Do("Ec|Load");
    }
}

// Each step appends a line, or with a leading bar types at the end of the page.
TEST_F(CommentsTest, TypedTextGoesInTheEncodingTheFileIsShownIn) {
    const struct {
        const char* File; // none for a missing file
        // Each step with the bytes the file must hold after it. A file in single bytes stays so
        // while its code page has the typed letters, as with the euro sign at \x80. The first
        // letter outside it turns the whole file into UTF-8, which then stays. A missing file
        // starts as UTF-8, and a byte order mark and odd line ends are kept.
        std::vector<std::pair<const char*, const char*>> Steps;
    } cases[] = {
        {"caf\xE9 au lait\r\n",
         {{"na\xC3\xAFve", "caf\xE9 au lait\r\nna\xEFve\r\n"},
          {"|\xE2\x82\xAC", "caf\xE9 au lait\r\n\r\nna\xEFve\x80\r\n"},
          {"\xC5\x91", "caf\xC3\xA9 au lait\r\n\r\nna\xC3\xAFve\xE2\x82\xAC\r\n\xC5\x91\r\n"},
          {"|\xE6\x97\xA5",
           "caf\xC3\xA9 au lait\r\n\r\nna\xC3\xAFve\xE2\x82\xAC\r\n\xC5\x91\xE6\x97\xA5\r\n"}}},
        {"caf\xE9\r\n",
         {{"|\xC3\xA9", "caf\xE9\r\n\xE9\r\n"},
          {"|\xE6\x97\xA5", "caf\xC3\xA9\r\n\xC3\xA9\xE6\x97\xA5\r\n"},
          {"\xC3\xA9", "caf\xC3\xA9\r\n\xC3\xA9\xE6\x97\xA5\r\n\xC3\xA9\r\n"}}},
        {"caf\xC3\xA9\r\n",
         {{"\xE2\x82\xAC", "caf\xC3\xA9\r\n\xE2\x82\xAC\r\n"},
          {"|\xC3\xA9", "caf\xC3\xA9\r\n\r\n\xE2\x82\xAC\xC3\xA9\r\n"}}},
        {nullptr, {{"\xC3\xA9", "\xC3\xA9\r\n"}, {"|\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC\r\n"}}},
        {"a\nb\rc\r\n", {{"|!", "a\nb\rc\r\n!\r\n"}, {"d", "a\nb\rc\r\n!\r\nd\r\n"}}},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         {{"|!",
           "\xEF\xBB\xBF"
           "caf\xC3\xA9\r\n!\r\n"},
          {"\xE2\x82\xAC",
           "\xEF\xBB\xBF"
           "caf\xC3\xA9\r\n!\r\n\xE2\x82\xAC\r\n"}}},
    };
    for (const auto& [file, steps] : cases) {
        if (file)
            Write("A1/Comments.txt", file);
        else
            host.Folder.Remove("Data/A1/Comments.txt");
        Do("Load|A1|Mc");
        for (const auto& [step, bytes] : steps) {
            if (*step == '|')
                TypeAtEnd(step + 1);
            else
                Do(step);
            EXPECT_EQ(Read("A1/Comments.txt"), bytes) << step;
        }
        // Taken before the page is loaded again. The file ends with a line end that the edited
        // page did not show, hence the one extra line break in the comparison.
        const QString shown = Find<QPlainTextEdit>(window, "txtComments")->toPlainText();
        Do("Ec|Load|A1");
        EXPECT_EQ(Find<QPlainTextEdit>(window, "txtComments")->toPlainText(), shown + "\n")
            << "reads back as it was seen";
    }
}

TEST_F(CommentsTest, APageThatDoesNotHoldTheFileIsNotSavedOverIt) {
    // After Clear the line still goes to the file of A1, but the page no longer shows that topic,
    // so the typed text is neither saved nor told as a failure.
    Do("A1|Clear|Mc|added");
    TypeAtEnd("oops");
    EXPECT_EQ(FailuresTold(), 0) << "the page shows no topic";
    EXPECT_EQ(Read("A1/Comments.txt"), Lines({"about A1", "added"}));

    Do("Ec|Load");
    {
        // The fault lasts only while the page is filled. The file could be written again when the
        // keys are typed, but the page does not hold its text, and saving would lose the two
        // lines.
        const FileFaults unreadable(platform::FileOperation::Read, "Comments.txt");
        Do("A1|Mc");
    }
    TypeAtEnd("oops");
    // Four keys are typed and the failure is told once.
    EXPECT_EQ(FailuresTold(), 1);
    EXPECT_EQ(Read("A1/Comments.txt"), Lines({"about A1", "added"}));
}

TEST_F(CommentsTest, AFailedSaveIsToldOnceUntilOneSucceeds) {
    Do("A1|Mc");
    for (const int told : {1, 2}) {
        {
            const FileFaults full(platform::FileOperation::Write, "Comments.txt");
            // Two keys fail but are told once. The c typed after the fault saves the whole page
            // with the ab in it, and that success lets the next failure be told again.
            TypeAtEnd("ab");
        }
        EXPECT_EQ(FailuresTold(), told);
        TypeAtEnd("c");
    }
    EXPECT_EQ(Read("A1/Comments.txt"), Lines({"about A1", "abcabc"}));
}

TEST_F(CommentsTest, ALineThatCannotBeAppendedIsInNeitherFileNorPage) {
    const auto failure = testing::HasSubstr(" Error:DUVRAN.clsFunctionality.iFnData_AppendCommentFile: ");
    // The first line is given in comment entry with no topic to take it, which fails with one box
    // before A1 is selected.
    Do("Mc|no topic yet|Ec|A1|Mc");
    EXPECT_THAT(host.TakeBoxes(), ElementsAre(failure));
    // Struck tells whether a file operation was made to fail in that run. A failed run leaves file
    // and page as they were, so no step is needed to prepare the next one.
    FailEachFileOperation([] {}, [&] { Do("more"); },
                          [&](bool struck) {
                              EXPECT_EQ(Read("A1/Comments.txt"),
                                        struck ? "about A1\r\n" : "about A1\r\nmore\r\n");
                              EXPECT_EQ(Shown("txtComments").ends_with("more"), !struck);
                              EXPECT_EQ(host.TakeBoxes().size(), struck ? 1U : 0U);
                          });
}

TEST_F(CommentsTest, AReportDoesNotDisturbSomeoneWhoIsWriting) {
    Do("A1");
    host.AtPump(1, [&] {
        Do("Mc");
        TypeAtEnd("one ");
    });
    // Typed without moving to the end first, so the words join only if the report neither refills
    // the page nor moves the insertion point.
    host.AtPump(4, [&] { QTest::keyClicks(Find(window, "txtComments"), "two"); });
    Do("Generate");
    EXPECT_EQ(Read("A1/Comments.txt"), Lines({"about A1", "one two"}));

    // Outside comment entry the graph is replaced during the report, and the page must still end
    // up showing the file of A1.
    host.AtPump(1, [&] { Do("Load|A1"); });
    Do("Ec|Generate");
    EXPECT_EQ(Shown("txtComments"), Read("A1/Comments.txt"));
}

} // namespace
} // namespace topic::test
