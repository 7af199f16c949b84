/*
 * Puts the engine through generated command lines, damaged files and failing file operations, and
 * checks that it comes to rest each time. Filled supplies a data folder with a file of each kind
 * and a selected topic, and Mischief supplies the variation for each seed. Generated lines also
 * arrive inside running loops, so commands nest in one another.
 */
#include <algorithm>

#include "tests/support/Mischief.h"
#include "tests/topic/engine/Core.h"

namespace topic::test {
namespace {

using support::ForEachSeed;
using support::Mischief;

// Bars part the entries. Unfinished ones such as (0, 180)-> and 10, are there on purpose, to reach
// the handling of incomplete input.
constexpr std::string_view Commands =
    "Init|Browse|Gen|Read Key|Sort|Sort On|Key|Key On|Residue|Import|Load|Select|Extract|Rnd|Mag|C .05|C3d 1|"
    "Start|End|Show|Shell|Stop|Clear|Save Bmp Plot|Help|A1|B8|R|45|(0, 180)->|(90, 359)->B8|10,";
constexpr std::string_view Arguments = "A1|B8|R|To|On|3|200|A1\\B8|Members.txt";

const std::pair<const char*, std::string> Files[] = {
    {"Paired.txt", Lines({"***a", "a**b", "a**c", "b**c", "d**e"})},
    {"Conjecture.txt", "1\t0\r\n"},
    {"Datawh.txt", Lines({"Id\tWho", "3\tb", "1\ta", "2\tb", "4\te"})},
    {"A1/Members.txt", Lines({"a\t10", "b\t100", "c\t200", "d\t300", "e\t359"})},
    {"A1/Report.txt", Lines({"Id\tWho", "9\tx", "8\ty"})},
    {"A1/B8/Members.txt", Lines({"a\t10"})},
};

struct Filled : Core {
    Filled() {
        for (const auto& [name, content] : Files)
            Write(name, content);
        Do("Init|Key 1|Load|A1");
    }

    void Try(Mischief& mischief, const std::string& line) {
        // Queues four answers alike, No in about one round of four, for the questions a line may
        // ask. Interpret is called directly because a generated line may fail, which Do would
        // report.
        host.Answers.assign(4, mischief.Below(4) == 0 ? Answer::No : Answer::Yes);
        engine.Interpret(line);
    }

    // Whatever was typed, no loop or report may still be marked as running, the pointer must be
    // back to normal, and no temporary file or file outside Data may remain.
    void ExpectAtRest() {
        EXPECT_FALSE(engine.Data().IterationEnabled());
        EXPECT_FALSE(engine.Access().IsGeneratingReport());
        EXPECT_EQ(host.CurrentPointer(), platform::Pointer::Default);
        EXPECT_THAT(host.Folder.Files(), testing::Each(StartsWith("Data/")));
        EXPECT_THAT(host.Folder.Files(), Not(Contains(testing::EndsWith(".tmp"))));
    }
};

TEST(Faults, GeneratedLinesWhenIdleAndInsideEachLoop) {
    ForEachSeed(8, [](Mischief& mischief) {
        for (const char* loop : {"Nothing", "C .02", "C3d 1", "Gen", "Extract", "Import"}) {
            SCOPED_TRACE(loop);
            Filled core;
            const auto typeLines = [&] {
                for (int lines = 0; lines < 4; ++lines)
                    core.Try(mischief, mischief.Line(Commands, Arguments));
            };
            for (int round = 0; round < 3; ++round) {
                // The first round breaks in at pump 1 or 2, as a loop starts; later rounds reach
                // up to pump 20.
                core.host.AtPump(static_cast<long>(1 + mischief.Below(round == 0 ? 2 : 20)), typeLines);
                core.Try(mischief, loop);
                typeLines();
            }
            core.ExpectAtRest();
        }
    });
}

TEST(Faults, MangledFiles) {
    ForEachSeed(10, [](Mischief& mischief) {
        for (const auto& [name, content] : Files) {
            SCOPED_TRACE(name);
            Filled core;
            core.Write(name, mischief.Mangle(content));
            core.host.Answers = {Answer::Yes};
            // Ends by selecting A1 and clustering, so the last save is of the selected topic and
            // the file can be compared with its members.
            core.Do("Import|Read Key|Load|A1|Sort 1|C .2|C3d 1|Gen|Residue|Rnd|Extract|A1|C .2");
            core.ExpectAtRest();
            EXPECT_EQ(core.Read("A1/Members.txt"), core.SelectedMembers() + "\r\n");
        }
    });
}

TEST(Faults, EachFileOperationFailsInTurn) {
    const std::pair<const char*, const char*> cases[] = {
        {"Extract", "A1/Members.txt"},   {"(0, 150)->B8", "A1/B8/Members.txt"},
        {"Residue", "A1/R/Members.txt"}, {"Cluster .1", "A1/Members.txt"},
        {"Rnd", "A1/Members.txt"},       {"Gen", "A1/Report.txt"},
        {"Sort 0", "A1/Report.txt"},     {"Save Bmp Plot", "Plot.bmp"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.first);
        std::optional<Filled> core;
        std::string before;
        const auto prepare = [&] {
            // Replacing the core destroys the earlier one first, which restores the current folder
            // before the new core notes it.
            core.emplace();
            core->Write("Plot.bmp", "old");
            core->host.Answers = {Answer::Yes};
            before = core->Read(each.second);
        };
        const auto work = [&] { core->engine.Interpret(each.first); };
        prepare();
        work();
        const std::string after = core->Read(each.second);
        // One run without faults gives the finished content. Were it equal to the old content, the
        // checks below could not tell a kept file from a written one.
        ASSERT_NE(after, before);

        support::FailEachFileOperation(prepare, work, [&](bool) {
            core->ExpectAtRest();
            const std::string content = core->Read(each.second);
            // The command may finish its file in spite of the fault, and then owes no message.
            if (content == after)
                return;
            // A report that failed on its last member holds the members before it.
            EXPECT_THAT(content, testing::AnyOf(before, platform::ReplaceAll(after, "4\te\r\n", "")));
            Texts told = core->host.TakeBoxes();
            told.insert(told.end(), core->responses.begin(), core->responses.end());
            EXPECT_THAT(told,
                        Contains(testing::AnyOf(StartsWith("Unable to"), StartsWith("Data warehouse not"))));
            EXPECT_THAT(told, Not(Contains(StartsWith("Report generated"))));
        });
    }
}

TEST(Faults, ADataFolderThatVanishesIsNotMadeAgain) {
    Filled core;
    // The folder disappears while Gen, the first line, is at work. The lines after it start
    // without a folder, and none of them may create it.
    core.host.AtPump(2, [&] { core.host.Folder.Remove("Data"); });
    for (const char* line : {"Gen", "C .1", "Rnd", "Residue", "A1|(0, 9)->B9", "Extract"})
        EXPECT_THAT(core.Do(line), Contains(StartsWith("Unable to save"))) << line;
    EXPECT_THAT(core.host.Folder.Files(), IsEmpty());
}

} // namespace
} // namespace topic::test
