/*
 * Puts the engine through random commands, mangled content and failing file operations, and checks
 * that the input survives and that the sample holds what it should. SampleOf works out the
 * expected text independently of the engine, and the last two tests compare against it. Random
 * choices come from a Mischief passed in for each seed, while FailEachFileOperation takes a
 * preparation, an action and a check that is told whether a fault struck.
 */
#include <gmock/gmock.h>

#include "tests/sampler/engine/Rig.h"
#include "tests/support/FileFaults.h"
#include "tests/support/Mischief.h"

namespace sampler {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The sample as worked out from the whole content at once.
std::string SampleOf(std::string_view content, size_t residue, size_t modulus) {
    // CrLf becomes a lone CR, so both endings split alike, while a lone LF stays inside its line.
    // The views in lines point into this string, which has to outlive them.
    const std::string text = ReplaceAll(content, CrLf, "\r");
    std::vector<std::string_view> lines = Split(text, "\r");
    // A closing CR leaves an empty piece behind it that is not a line: "a\rb\r" splits into a, b
    // and an empty piece.
    if (text.ends_with('\r'))
        lines.pop_back();
    std::string sample;
    // The modulus has to be above 0, or the loop would not advance.
    for (size_t at = residue; at < lines.size(); at += modulus)
        Append(sample, lines[at], CrLf);
    return sample;
}

TEST(FaultsTest, NoLineIdleOrInsideASplitHarmsTheInputOrTheNextSplit) {
    const std::string content = NumberLines(0, 500);
    ForEachSeed(100, [&](Mischief& mischief) {
        Rig rig;
        const auto type = [&] {
            // Replaces the queue before each line, so a Setup or Select that opens a dialog finds
            // one answer, either the temporary folder or a cancel.
            rig.Host.DialogChoices = {mischief.Below(2) ? std::optional(rig.Folder.Path()) : std::nullopt};
            rig.Root.Interpret(mischief.Line("Init|Select|Sel in.txt|M|R|Split|Setup|Set|Sh|Stop|X|H|",
                                             "in.txt|in.res0.mod2.txt|3|150|Split|Mod"));
        };
        rig.Select(content);
        // Commands scheduled at pumps run while a split is under way; the loop below types between
        // splits.
        for (int pump = 1; pump <= 20; ++pump)
            rig.Host.AtPump(pump, type);
        for (int line = 0; line < 20; ++line) {
            rig.Root.Interpret("Split");
            type();
        }
        EXPECT_EQ(rig.Folder.Read("Data/In.txt"), content);

        // Select empties Data and runs Init, which restores Residue 0 and Modulus 2, so nothing
        // the random lines set can change this result.
        rig.Select("a\r\nb\r\n");
        rig.Send("Split");
        EXPECT_EQ(rig.Folder.Read("Data/In.Res0.Mod2.txt"), "a\r\n");
    });
}

TEST(FaultsTest, AnyBytesGiveTheirSample) {
    Rig rig;
    ForEachSeed(300, [&](Mischief& mischief) {
        const std::string content = mischief.Mangle(NumberLines(0, 30));
        const size_t residue = mischief.Below(5);
        // Adding 1 keeps the modulus from being 0, which the engine refuses and SampleOf cannot
        // take.
        const size_t modulus = 1 + mischief.Below(4);
        rig.Select(content);
        rig.Send(Concat("Residue ", residue, "|Modulus ", modulus, "|Split"));
        // The path is asked for after the split because the residue and modulus are part of the
        // sample's name.
        EXPECT_EQ(rig.Folder.Read(rig.Root.OutputFileSpec()), SampleOf(content, residue, modulus));
        EXPECT_THAT(rig.Host.Boxes, IsEmpty());
    });
}

TEST(FaultsTest, ASplitIsReportedFinishedOnlyWhenItsSampleIsWhole) {
    const std::string content = Lines(std::vector<std::string>(700, std::string(1000, 'x')));
    // The sample exists beforehand with one line, so the split has to append to it.
    const std::string whole = "old\r\n" + SampleOf(content, 0, 2);
    Rig rig;
    bool finished = false;
    std::string lastCount;
    FailEachFileOperation(
        [&] {
            rig.Select(content);
            rig.Folder.Write(rig.Root.OutputFileSpec(), "old\r\n");
        },
        [&] {
            const Rig::Texts events = rig.Send("Split");
            finished = Contains(Join(events, "|"), "OutputWritten");
            // Searches from the end for the latest count; there is none if the split fails before
            // its first hundred lines.
            const auto count =
                std::ranges::find_if(events.rbegin(), events.rend(),
                                     [](const std::string& event) { return Contains(event, "Lines"); });
            lastCount = count == events.rend() ? "" : *count;
        },
        [&](bool struck) {
            const std::string sample = rig.Folder.Read(rig.Root.OutputFileSpec());
            // The last count told is of the lines that the sample kept.
            if (!lastCount.empty()) {
                // The 1 taken off is the "old" line. A whole sample has 351 line ends, so its last
                // count must be 350.
                EXPECT_THAT(lastCount, testing::EndsWith(
                                           Concat(" Lines written: ", std::ranges::count(sample, '\n') - 1)));
            }
            EXPECT_TRUE(rig.Folder.Read("Data/In.txt") == content);
            // A broken-off sample must be a beginning of the whole one, cut at a line end and not
            // inside a line.
            EXPECT_TRUE(sample.starts_with("old\r\n") && whole.starts_with(sample) && sample.ends_with(CrLf));
            // A read that fails in the test for the end is tried again, so a split may outlive a fault.
            if (finished) {
                // Being a beginning of the whole was checked above, so equal size means equal
                // content.
                EXPECT_EQ(sample.size(), whole.size());
                EXPECT_THAT(rig.Host.TakeBoxes(), IsEmpty());
            } else {
                EXPECT_TRUE(struck);
                EXPECT_THAT(rig.Host.TakeBoxes(),
                            ElementsAre(StartsWith("Unable to process command: Split -")));
            }
            // Once the disk has room again, the next split begins on a line of its own.
            rig.Send("Split");
            // The partial sample stays, and a full one is appended after it.
            EXPECT_TRUE(rig.Folder.Read(rig.Root.OutputFileSpec()) == sample + SampleOf(content, 0, 2));
        });
}

} // namespace
} // namespace sampler
