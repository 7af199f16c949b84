/*
 * Drives the built programs through their windows and checks the files by which one hands its work
 * to the next. The first test is a chain in one folder: texts become a table, the table pairs, the
 * pairs a topic with a segment, and the segment atoms; at the end the table is sampled. Its stages
 * rely on the files, and partly on the running program, that earlier ones left, so their order is
 * fixed. The second test kills a program while it clusters and checks that its members file is
 * still complete.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "platform/base/Text.h"
#include "tests/support/Mischief.h"
#include "tests/workbench/Desktop.h"

namespace {

using namespace platform;
using testing::Contains;
using testing::IsSupersetOf;
using Texts = std::vector<std::string>;

constexpr const char* CoreTitle = "^DUVRANCore  v";

struct RealPrograms : testing::Test {
    void CopySamples(const std::string& name) const {
        std::filesystem::copy(SAMPLES_FOLDER "/" + name, desktop.Folder.Path(name));
    }

    Texts LinesOf(const std::string& name) const {
        const std::string text = desktop.Folder.Read(name);
        // The ending goes first, or the split would yield an empty last line, on which ColumnOf
        // would throw. The pieces are views into text, hence the copies that are returned.
        const std::vector<std::string_view> lines = Split(TrimEnding(text, CrLf), CrLf);
        return {lines.begin(), lines.end()};
    }

    std::set<std::string> ColumnOf(const std::string& name, size_t column) const {
        // A set drops order and repetition, so comparing two columns tells just whether the same
        // values occur.
        std::set<std::string> values;
        for (const std::string& line : LinesOf(name))
            values.emplace(Split(line, Tab).at(column));
        return values;
    }

    void AnswerBox(const std::string& title, const std::string& key) {
        // Does not wait after the key, which may end the program; callers go on to the next box or
        // to ExitStatus.
        desktop.AwaitWindow(title);
        desktop.Press({key});
    }

    void TextsBecomeATable();
    void TheTableBecomesPairs();
    void ThePairsBecomeATopic();
    void TheTopicBecomesAtoms();
    void TheTableIsSampled();

    support::Desktop desktop;
    // Set by the stage that starts the program and needed by the next one, which reads its exit
    // status.
    pid_t core = 0;
};

void RealPrograms::TextsBecomeATable() {
    CopySamples("Texts");
    desktop.Start("HalvetSuite");
    const pid_t builder = desktop.AwaitWindow("Halvet");
    desktop.Press({"alt+f", "n"});
    desktop.AwaitWindow("^New Project$");
    // The tabs are typed as keys and move from field to field, so one text fills the whole form.
    desktop.Type("Ann\tClubs\tThree short texts\t" + desktop.Folder.Path("Texts"));
    desktop.Press({"Return"});
    desktop.AwaitWindow("Halvet.* - Clubs$");

    desktop.Press({"ctrl+Tab", "ctrl+Tab"});              // Results
    desktop.Press({"Tab", "Tab", "Tab", "Tab", "space"}); // Export To DUVRAN
    desktop.AwaitWindow("^Export DUVRAN Data To");
    desktop.Type(desktop.Folder.Path("Data/Datawh.txt"));
    desktop.Press({"Return"});
    desktop.AwaitWindow("Halvet.* - Clubs$");
    const Texts table = LinesOf("Data/Datawh.txt");
    ASSERT_EQ(table.at(0), "Center\tNeighborhood");
    EXPECT_THAT(table, IsSupersetOf({"garden\tclub", "rowing\tclub", "choir\tsings"}));

    desktop.Press({"alt+f", "x"});
    AnswerBox("^Confirmation$", "alt+y");
    AnswerBox("^HalvetSuite$", "alt+n");
    EXPECT_EQ(desktop.ExitStatus(builder), 0);
}

void RealPrograms::TheTableBecomesPairs() {
    desktop.Start("DUVRANWH");
    const pid_t browser = desktop.AwaitWindow("^DUVRAN Warehouse  v");
    for (const char* line : {"A = 0", "B = 1", "Pull", "Export"})
        desktop.Enter(line);
    const Texts pairs = LinesOf("Data/Paired.txt");
    EXPECT_TRUE(std::ranges::is_sorted(pairs));
    // The table checked before has both garden and rowing beside club, and that shared neighbor
    // makes them a pair.
    EXPECT_THAT(pairs, Contains("garden**rowing"));
    EXPECT_THAT(LinesOf("Data/Links.txt"), Contains(testing::StartsWith("garden\tclub\t")));

    desktop.Enter("Exit");
    AnswerBox("^DUVRANWhse$", "Return");
    EXPECT_EQ(desktop.ExitStatus(browser), 0);
}

void RealPrograms::ThePairsBecomeATopic() {
    desktop.Start("DUVRANCore");
    core = desktop.AwaitWindow(CoreTitle);
    desktop.Enter("Extract");
    EXPECT_EQ(ColumnOf("Data/A1/Members.txt", 0), ColumnOf("Data/Links.txt", 0));

    // Counts distinct degrees, which clustering draws together. The half is rounded down: from 99
    // degrees at most 48 may remain.
    const size_t scattered = ColumnOf("Data/A1/Members.txt", 1).size();
    desktop.Click(360, 65);  // the label of A1
    desktop.Click(300, 433); // the command line
    desktop.Enter("Cluster 100");
    EXPECT_LT(ColumnOf("Data/A1/Members.txt", 1).size(), scattered / 2);

    // The segment is one degree: that of the first member.
    const Texts members = LinesOf("Data/A1/Members.txt");
    const std::string degree(Split(members.at(0), Tab).at(1));
    // For degree 57 the command reads "(57, 57)->B8".
    desktop.Enter(Concat('(', degree, ", ", degree, ")->B8"));
    Texts cut = members;
    // The tab makes the whole last column match: degree 5 keeps a line ending in 5 but not one
    // ending in 15. The order stays, so the segment's file must list its members in the order of
    // A1.
    std::erase_if(cut, [&](const std::string& line) { return !line.ends_with('\t' + degree); });
    EXPECT_EQ(LinesOf("Data/A1/B8/Members.txt"), cut);

    desktop.Enter("Key On 0");
    desktop.Enter("Generate");
    const std::set<std::string> names = ColumnOf("Data/A1/B8/Members.txt", 0);
    Texts rows = LinesOf("Data/Datawh.txt");
    // Keeps the heading and the rows whose first column names a member of the segment. Both lists
    // are then sorted, so the report's order is left open, but a missing or doubled row still
    // fails.
    std::erase_if(rows, [&](const std::string& row) {
        return !row.starts_with("Center\t") && !names.contains(row.substr(0, row.find('\t')));
    });
    Texts report = LinesOf("Data/A1/B8/Report.txt");
    std::ranges::sort(rows);
    std::ranges::sort(report);
    EXPECT_EQ(report, rows);
}

void RealPrograms::TheTopicBecomesAtoms() {
    desktop.Enter("Browse");
    // This window belongs to a program that the core program started, so its process number comes
    // from the window and not from Start.
    const pid_t browser = desktop.AwaitWindow("^eventZolvance  version");
    EXPECT_EQ(ColumnOf("Data/A1/B8/Atoms.txt", 3), ColumnOf("Data/A1/B8/Members.txt", 0));
    const std::set<std::string> compounds = ColumnOf("Data/A1/B8/Compounds.txt", 0);
    EXPECT_THAT(compounds, IsSupersetOf(ColumnOf("Data/A1/B8/Atoms.txt", 4)));
    desktop.Enter("Exit");
    EXPECT_EQ(desktop.ExitStatus(browser), 0);

    // Makes the core program the watched one again; otherwise Enter would wait on the browser that
    // has just ended.
    desktop.AwaitWindow(CoreTitle);
    desktop.Enter("Exit");
    AnswerBox("^DUVRANCore$", "Return");
    EXPECT_EQ(desktop.ExitStatus(core), 0);
}

void RealPrograms::TheTableIsSampled() {
    desktop.Start("Splitter");
    const pid_t sampler = desktop.AwaitWindow("^Splitter  version");
    // The name is typed in lower case, yet the file is found and the sample's name keeps the
    // file's own spelling.
    for (const char* line : {"select datawh.txt", "Modulus 10", "Residue 3", "Split", "Exit"})
        desktop.Enter(line);
    EXPECT_EQ(desktop.ExitStatus(sampler), 0);

    const Texts table = LinesOf("Data/Datawh.txt");
    Texts sample;
    for (size_t line = 3; line < table.size(); line += 10)
        sample.push_back(table[line]);
    EXPECT_EQ(LinesOf("Data/Datawh.Res3.Mod10.txt"), sample);
}

TEST_F(RealPrograms, HandTheirWorkOnFromTextsToAtoms) {
    // A failed ASSERT leaves just the function it stands in. Without this check the later stages
    // would run on a bad table.
    ASSERT_NO_FATAL_FAILURE(TextsBecomeATable());
    TheTableBecomesPairs();
    ThePairsBecomeATopic();
    TheTopicBecomesAtoms();
    TheTableIsSampled();
}

TEST_F(RealPrograms, AKillDuringClusteringLeavesTheMembersWhole) {
    constexpr const char* Members = "Data/A1/Members.txt";
    CopySamples("Data");
    support::ForEachSeed(3, [&](support::Mischief& mischief) {
        desktop.Start("DUVRANCore");
        core = desktop.AwaitWindow(CoreTitle);
        // The folder outlasts a round, so a later round loads the very file that the killed run
        // left behind.
        desktop.Enter(desktop.Folder.Has(Members) ? "Load" : "Extract");
        desktop.Enter("A1");
        desktop.Enter("Randomize");
        const std::string scattered = desktop.Folder.Read(Members);

        // Enter would wait for the command to finish, and 2000000 times 1000 is two billion steps,
        // still just within a 32-bit limit.
        desktop.Press({"ctrl+a"});
        desktop.Type("Cluster 2000000");
        desktop.Press({"Return"});
        desktop.Await("a checkpoint", [&] { return desktop.Folder.Read(Members) != scattered; });
        // The seeded number of reads shifts the moment of the kill. Each read falls among running
        // checkpoints and must still see all 120 lines, never a half-written file.
        for (size_t reads = mischief.Below(200); reads > 0; --reads)
            ASSERT_EQ(LinesOf(Members).size(), 120U);
        kill(core, SIGKILL);
        EXPECT_EQ(desktop.ExitStatus(core), 128 + SIGKILL);

        EXPECT_EQ(ColumnOf(Members, 0), ColumnOf("Data/Links.txt", 0));
        // The empty line at the very end would be missing if the file had been cut short.
        EXPECT_THAT(desktop.Folder.Read(Members), testing::EndsWith("\r\n\r\n"));
    });
}

} // namespace
