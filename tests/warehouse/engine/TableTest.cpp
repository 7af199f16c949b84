/*
 * Checks how a table file is read and how the two conjecture columns are kept, through typed
 * commands, direct engine calls and TextRows alone. The fixture loads a table of three records,
 * then adds a mark to the recorded responses for table and column events, so that a test compares
 * texts and events as one ordered list. A file that cannot be read leaves the table as it was,
 * while one read without records brings the count to 0. The TextRows tests need no engine and pass
 * the delimiters and the limit directly.
 */
#include <limits>

#include "platform/base/Error.h"
#include "tests/support/FileFaults.h"
#include "tests/warehouse/engine/Rig.h"

namespace warehouse {
namespace {

using namespace platform;
using namespace support;
using namespace testing;

struct TableTest : Test, Rig {
    TableTest() {
        Write("Datawh.txt", Lines({"a\tb\tc\td\te", "0\t1\t\t3", "", "x"}));
        // Loaded before the subscriptions below, so this load leaves no marks. Its response is
        // recorded, but Enter returns just what is said after it starts.
        Enter("Load");
        subscriptions.On(engine.WhseLoaded, [this] { said.emplace_back("<loaded>"); });
        subscriptions.On(engine.WhseCleared, [this] { said.emplace_back("<cleared>"); });
        subscriptions.On(engine.ConjectureChanged, [this] { said.emplace_back("<changed>"); });
    }

    const std::string saved = "Conjecture columns saved";
};

TEST_F(TableTest, RowsEndAtCrLfOnlyAndATableNeedsARecord) {
    // The header is no record, and row ends that close the text add none, so the first case has 1.
    // An empty row with text after it counts, giving 2 in the second. A lone LF is ordinary text,
    // so the last case is one long header.
    const std::pair<const char*, int> cases[] = {
        {"h\r\nr\r\n\r\n\r\n", 1}, {"h\r\n\r\nr", 2}, {"h\r\n\n", 1}, {"h\r\n", 0}, {"", 0},
        {"\r\n\r\n", 0},           {"h\nr\nr\n", 0},
    };
    for (const auto& [text, count] : cases) {
        Write("Some.txt", text);
        const std::string response = count > 0 ? Concat("Whse array loaded with ", count, " records")
                                               : "Unable to deserialize filestream from Some.txt";
        // Load is called without Enter here, so nothing else separates this case's responses from
        // earlier ones.
        said.clear();
        EXPECT_EQ(whse.Load("Some.txt"), count > 0) << text;
        EXPECT_THAT(said, ElementsAre(response, "<loaded>")) << text;
        // The fourth case follows a load of 1 record, so a load without records must reset the
        // count, not just return false.
        EXPECT_EQ(whse.Count(), count) << text;
    }
}

TEST_F(TableTest, AMissingOrUnreadableFileLeavesTheTable) {
    EXPECT_THAT(Enter("Load None"), ElementsAre("File not available: " + Path("None"), "<loaded>",
                                                "Unable to load Whse data file None"));
    host.Folder.MakeFolder("Data/Folder");
    // The read itself fails here, so the command ends in a message box, with no response and no
    // loaded event, unlike the missing file above.
    EXPECT_THAT(Enter("Load Folder"), IsEmpty());
    EXPECT_THAT(host.Boxes.back().Text, StartsWith("Unable to process command: Load Folder -ReadAll: "));
    EXPECT_EQ(whse.Count(), 3);
}

TEST_F(TableTest, ATypedNameReachesNoFileOutsideTheDataFolder) {
    // Both tables exist, so a name that was followed out of the data folder or into Inner would
    // load 1 record and change the count from 3.
    host.Folder.Write("Outside.txt", Lines({"k\tv", "1\t2"}));
    host.Folder.Write("Data/Inner/Table.txt", Lines({"k\tv", "1\t2"}));
    const std::string outside = host.Folder.Path("Outside.txt");
    for (const char* name : {"../Outside.txt", "..\\Outside.txt", "Inner/Table.txt", "Inner\\Table.txt",
                             outside.c_str(), ".."}) {
        SCOPED_TRACE(name);
        const Texts answer = Enter(Concat("Load ", name));
        ASSERT_EQ(answer.size(), 3U);
        EXPECT_THAT(answer[0], StartsWith("File not available: " + whse.DataPath()));
        // The refusal is shown in a box as well as said, and one more box follows it.
        EXPECT_EQ(host.Boxes.at(host.Boxes.size() - 2).Text, answer[0]);
        EXPECT_THAT(answer[2], StartsWith("Unable to load Whse data file "));
        EXPECT_EQ(whse.Count(), 3);
    }
}

TEST_F(TableTest, FieldsAndNamesAreReadWithinTheirBounds) {
    EXPECT_THAT(whse.RowArray(1), ElementsAre("0", "1", "", "3"));
    // Row 2 exists but is empty and so has no fields; -1 and 4 lie outside rows 0 to 3.
    for (const int row : {-1, 2, 4})
        EXPECT_THAT(whse.RowArray(row), IsEmpty()) << row;
    EXPECT_EQ(whse.FieldValue(1, 3), "3");
    // Row 1 has four fields under five headers, so column 4 is valid for the table but past the
    // end of this row.
    EXPECT_EQ(whse.FieldValue(1, 4) + whse.FieldValue(1, -1), "");

    whse.SetOuterDelimiter(";");
    whse.SetInnerDelimiter(",");
    std::string text = "p,q;1,2\r\n";
    // The text is changed in place: its closing CRLF goes even though rows now end at a semicolon.
    // The listing of names below keeps TAB and CRLF whatever the delimiters.
    EXPECT_TRUE(engine.Transforms().DeserializeWhse(text));
    EXPECT_EQ(text, "p,q;1,2");
    EXPECT_EQ(engine.Transforms().EnumeratedColumnNames(whse.WhseColumnHeaders()), "0\tp\r\n1\tq");
    EXPECT_THROW(engine.Transforms().EnumeratedColumnNames({}), Error);
}

TEST_F(TableTest, AColumnIsCheckedThenSaved) {
    // Five headers give columns 0 to 4, so 4 is saved and 5 is refused without a change event.
    EXPECT_THAT(
        Enter("A 4|B 5"),
        ElementsAre(saved, "<changed>", "Conjecture column is greater than the largest Whse column index"));
    // Both numbers are existing columns, so the refusal concerns which conjecture column is to be
    // set.
    whse.SetConjecture(2, 1);
    EXPECT_EQ(said.back(), "Conjecture index invalid");
    EXPECT_EQ(Read("Conjecture.txt"), "4\t-1\r\n");
    EXPECT_FALSE(whse.ConjecturesValid());

    const FileFaults full(FileOperation::Write, "Conjecture.txt");
    EXPECT_THAT(Enter("B 0"),
                ElementsAre("Unable to save the Conjecture columns data to " + Path("Conjecture.txt")));
    // The failed save gives no change event, yet B is held in memory and completes the pair.
    EXPECT_TRUE(whse.ConjecturesValid());
}

TEST_F(TableTest, ReadRestoresWhatClearForgotAndANarrowerTableKeepsTheColumns) {
    EXPECT_THAT(Enter("Read"), IsEmpty());
    Enter("A 3|B 4");
    EXPECT_THAT(Enter("Clear"), ElementsAre("<cleared>", "<changed>"));
    EXPECT_EQ(whse.ConjectureColumnB(), -1);
    // Clear forgot the columns in memory but not in the file. Each column is saved again as it is
    // restored, so the file is rewritten while its values are being put back.
    EXPECT_THAT(Enter("Rc"),
                ElementsAre(saved, "<changed>", saved, "<changed>", "<changed>", "Conjecture data read"));
    EXPECT_TRUE(whse.ConjecturesValid());

    Write("Narrow", Lines({"a\tb", "0\t1"}));
    Enter("Load Narrow");
    // The narrow table has columns 0 and 1. B keeps its 4 and merely stops being valid.
    EXPECT_EQ(whse.ConjectureColumnB(), 4);
    EXPECT_FALSE(whse.ConjecturesValid());
}

TEST_F(TableTest, ReadingAConjectureFileRewritesItWithWhatWasTaken) {
    // In the second case 9 is past the last column, so B keeps its 1 although the read succeeds.
    // In the third the missing B makes the read fail, but A is taken and saved. Where A is no
    // number or the file is empty, the file stays as it was.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {" 3 \t2.5\r\n", true, "3\t2\r\n"},
        {"3\t9\r\n", true, "3\t1\r\n"},
        {"3\r\n", false, "3\t1\r\n"},
        {"x\t2\r\n", false, "x\t2\r\n"},
        {"", false, ""},
    };
    for (const auto& [text, result, after] : cases) {
        // Entering the columns rewrites the file, so this must come before the case's own text is
        // written.
        Enter("A 0|B 1");
        Write("Conjecture.txt", text);
        EXPECT_EQ(engine.Interpret("Read Conjecture"), result) << text;
        EXPECT_EQ(Read("Conjecture.txt"), after) << text;
    }
}

// Fields are cut alike whether the delimiters let the text be read in one pass or not.
TEST(TextRowsTest, FieldsAreCutAtTheFieldDelimiterWithinEachRow) {
    // In a text "/" stands for the row delimiter, "|" for the field delimiter and "^" for the first byte
    // of a longer row delimiter alone; a result shows each field of a row in brackets, and rows apart by "/".
    const std::string wide(62, 'w');
    // With one-byte delimiters, the field delimiters of the case with x stand at bytes 62 and 64,
    // around the end of the first 64 bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a|b|c/d|e", "[a][b][c]/[d][e]"},
        {"/a//", "/[a]//"},
        {"|/a|", "[][]/[a][]"},
        {"a^b|c^d/^", "[a^b][c^d]/[^]"},
        {"a|\x08^\x0C|\xFF\x80", "[a][\x08^\x0C][\xFF\x80]"},
        // Delimiters on either side of where 64 bytes end.
        {wide + "|x|" + wide + "/|/", "[" + wide + "][x][" + wide + "]/[][]/"},
        {wide + "ww/" + wide + "w^", "[" + wide + "ww]/[" + wide + "w^]"},
    };
    const std::pair<std::string_view, std::string_view> delimiters[] = {
        {"\r\n", "\t"}, {"\n", ";"}, {"\r\r", "\t"}, {"\n", {"\0", 1}}, {"<>", "::"}, {"\n;", ";"},
    };
    for (const auto& [rowDelimiter, fieldDelimiter] : delimiters) {
        // The first byte of a one-byte row delimiter would itself end a row, so the mark then
        // stands for itself.
        const std::string firstByte = rowDelimiter.size() > 1 ? std::string(1, rowDelimiter.front()) : "^";
        for (const auto& [marked, expected] : cases) {
            const std::string text = ReplaceAll(
                ReplaceAll(ReplaceAll(marked, "/", rowDelimiter), "|", fieldDelimiter), "^", firstByte);
            const TextRows rows(text, rowDelimiter);
            std::string seen;
            size_t columns = 0;
            int rowCount = 0;
            rows.ForEachField(
                fieldDelimiter,
                [&](size_t column, std::string_view field) {
                    EXPECT_EQ(column, columns++);
                    Append(seen, "[", ReplaceAll(field, firstByte, "^"), "]");
                },
                [&](size_t fields) {
                    // A row is reported after its fields, with their number; an empty row reports
                    // 0.
                    EXPECT_EQ(fields, columns);
                    columns = 0;
                    seen += "/";
                    ++rowCount;
                });
            // Each row adds a slash after itself, one more than the separators expected. An empty
            // string has no last character to remove.
            if (!seen.empty())
                seen.pop_back();
            EXPECT_EQ(seen, expected) << rowDelimiter << fieldDelimiter << marked;
            EXPECT_EQ(rowCount, rows.Count()) << rowDelimiter << fieldDelimiter << marked;
        }
    }
}

// Rows and mart lines are counted in 32 bits, so a table of more rows is refused rather than counted short.
// The limit is lowered here, which the count of the rows reaches as it would reach the real one.
TEST(TextRowsTest, ATableOfMoreRowsThanItsCountHoldsIsRefused) {
    EXPECT_EQ(TextRows::MostRows, static_cast<size_t>(std::numeric_limits<int>::max()));
    // Each text has three rows, counting empty ones, so a limit of 3 is still accepted and 2 is
    // exceeded by one.
    for (const std::string_view text : {"a\r\nb\r\nc", "\r\n\r\n", "a\r\n\r\nb"}) {
        EXPECT_EQ(TextRows(std::string(text), CrLf, 3).Count(), 3) << text;
        try {
            const TextRows rows(std::string(text), CrLf, 2);
            ADD_FAILURE() << text << " counted as " << rows.Count();
        } catch (const Error& error) {
            EXPECT_EQ(error.Description(), Error::Overflow().Description()) << text;
        }
    }
}

} // namespace
} // namespace warehouse
