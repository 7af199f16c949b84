/*
 * Runs splits over small prepared inputs and checks the sample's bytes, the progress events, the
 * boxes and the files left in the folder. Select gives a test a fresh Data folder with one input
 * and the parameters at 0 and 2, later lines change them, and Split appends to the file that
 * OutputFileSpec names. Interference is brought in through Host.AtPump, event handlers, hard links
 * and file faults.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/Error.h"
#include "tests/sampler/engine/Rig.h"
#include "tests/support/FileFaults.h"

namespace sampler {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

struct SplitTest : testing::Test, Rig {
    // Rig is a base and so is built before this member, which needs its Folder.
    const std::string Input = Folder.Path("Data/In.txt");
    const std::string Failed = "Unable to process command: Split -Error in clsRoot.Modulate: ";
};

TEST_F(SplitTest, AppendsEveryModulusThLineAfterTheResidue) {
    const std::string five = "a\r\nb\r\nc\rd\r\ne";
    const std::string wide(300'000, 'w'); // more than any buffer holds
    // Lines end at CrLf or a lone CR, not at a lone LF, and are written with CrLf. With five, R 1
    // and M 3 take the lines at 1 and 4, b and e. A residue below 0 skips nothing, and one past
    // the end leaves the sample empty.
    const struct {
        std::string Content;
        const char* Lines;
        std::string Sample;
    } cases[] = {
        {five, "Split", "a\r\nc\r\ne\r\n"},
        {five, "R 1|M 3|Split", "b\r\ne\r\n"},
        {five, "R 3|M 1|Split", "d\r\ne\r\n"},
        {five, "R -2|M 3|Split", "a\r\nd\r\n"},
        {five, "R 1|Split|Split", "b\r\nd\r\nb\r\nd\r\n"},
        {five, "R 6|Split", ""},
        {"", "Split", ""},
        {"a\nb\nc\n", "Split", "a\nb\nc\n\r\n"},
        {"\r\n\r\n\r\n", "Split", "\r\n\r\n"},
        {support::Lines({wide, wide + "1", wide, "3"}), "R 1|Split", wide + "1\r\n3\r\n"},
    };
    for (const auto& [content, lines, sample] : cases) {
        Select(content);
        Send(lines);
        // EXPECT_TRUE keeps lines of 300,000 characters out of a failure message.
        EXPECT_TRUE(Folder.Read(Root.OutputFileSpec()) == sample) << lines << " on " << content.substr(0, 20);
    }
    EXPECT_THAT(Host.Boxes, IsEmpty());
}

TEST_F(SplitTest, ReportsEveryHundredLinesAfterTheSkip) {
    Select(NumberLines(0, 400));
    Send("Residue 150|Modulus 3");
    // Counting starts after the 150 skipped lines, so the remaining 250 give two reports. Of the
    // first 100, those at 0, 3, up to 99 are written, which makes 34; of 200, up to 198, which
    // makes 67.
    EXPECT_THAT(Send("Split"),
                ElementsAre("Progress Processing input file to a 150/3 split...",
                            "Progress Lines read: 100 Lines written: 34",
                            "Progress Lines read: 200 Lines written: 67", "OutputWritten In.Res150.Mod3.txt",
                            "DataFolderSet " + Folder.Path("Data")));
    EXPECT_EQ(Host.Pumps, 2);
}

TEST_F(SplitTest, OnlyANewModulusReachesASplitUnderWay) {
    Select(NumberLines(0, 300));
    // The inner Send clears and takes the event record that the outer one is filling, so this test
    // looks at boxes and files instead of events.
    Host.AtPump(1, [&] { Send("Split|Stop|Residue 5|Select other.txt|Modulus 50"); });
    Send("Split");
    // The box comes from the inner Split, refused while the first is still running.
    EXPECT_THAT(Host.TakeBoxes(), ElementsAre("Unable to split the source file " + Input));
    EXPECT_THAT(Folder.Files(), ElementsAre("Data/In.Res0.Mod2.txt", "Data/In.txt"));
    // The first hundred lines go by twos, then 100, 150, 200 and 250 by the new modulus. The
    // sample's name keeps the Mod2 it started with.
    EXPECT_EQ(Folder.Read("Data/In.Res0.Mod2.txt"), NumberLines(0, 100, 2) + NumberLines(100, 300, 50));
}

// A new sample's entry in the data folder too; a sample that grew is only flushed itself.
TEST_F(SplitTest, AFinishedSampleIsOnTheDisk) {
    Select(NumberLines(0, 300));
    // The first pass creates the sample and expects the folder flush; the second appends to it,
    // and the empty string stands for no flush.
    for (const char* folder : {"FlushFolder Data", ""}) {
        support::DiskLog log;
        Send("Split");
        Rig::Texts expected = {"Sync In.Res0.Mod2.txt"};
        if (*folder)
            expected.emplace_back(folder);
        EXPECT_EQ(log.Take(), expected);
    }
    // A failed flush ends the split in a box, even though the lines were already written.
    const support::FileFaults unflushable(FileOperation::Sync, "In.Res0.Mod2.txt", EIO);
    Send("Split");
    EXPECT_THAT(Host.TakeBoxes(), ElementsAre(testing::StartsWith(Failed)));
}

TEST_F(SplitTest, IsRefusedWithoutAModulusOrAnInput) {
    EXPECT_THAT(
        Send("Split"),
        ElementsAre("Response File-split aborted: Specify a modulus operator: 'Moduls X' would produce "
                    "an output of every Xth line starting from the source file at Residue"));
    Send("Init|Split");
    // The first Split shows two boxes, the reason and then the general refusal. After Init there
    // is a modulus but no input, so the second shows just the refusal, with an empty name.
    EXPECT_THAT(Host.TakeBoxes(),
                ElementsAre("File-split aborted: Specify a modulus operator\r\n\r\nModuls X would produce an "
                            "output of every Xth line starting from the source file at Residue",
                            "Unable to split the source file ", "Unable to split the source file "));
    EXPECT_THAT(Folder.Files(), IsEmpty());
}

TEST_F(SplitTest, FindsItsInputInAnyCaseOfItsLetters) {
    Folder.Write("Data/\xC3\x89LAN.txt", "a\r\nb\r\nc\r\n");
    Send("Init|select \xC3\xA9lan.TXT|Split");
    EXPECT_THAT(Host.Boxes, IsEmpty());
    // The sample is named after the typed word in proper case, not after the file's spelling on
    // the disk.
    EXPECT_EQ(Folder.Read("Data/\xC3\x89lan.Res0.Mod2.txt"), "a\r\nc\r\n");
}

TEST_F(SplitTest, NeverAppendsToItsOwnInput) {
    Select("a\r\n");
    // The link makes the sample's path a second name for the input, which comparing paths would
    // not reveal. Appending there would change the input itself.
    std::filesystem::create_hard_link(Input, Root.OutputFileSpec());
    Send("Split");
    EXPECT_THAT(Host.TakeBoxes(), ElementsAre("Unable to split the source file " + Input));
    EXPECT_EQ(Folder.Read(Input), "a\r\n");
}

TEST_F(SplitTest, AFileThatCannotBeOpenedIsNamedAndNothingIsCreated) {
    Select("a\r\n");
    Folder.MakeFolder("Data/Sub");
    Host.DialogChoices = {Folder.Path("Gone")};
    // Select in.txt has to precede Setup, since a typed name is looked up in the current data
    // folder. The input then opens from Data, and it is the sample in the absent Gone folder that
    // fails.
    EXPECT_THAT(Send("Select none|Split|Select sub|Split|Select in.txt|Setup|Split"),
                testing::Not(testing::Contains(testing::StartsWith("OutputWritten"))));
    const std::string missing = "No such file or directory File: ";
    EXPECT_THAT(
        Host.TakeBoxes(),
        ElementsAre(
            Failed + "Error in clsFile.OpenForRead: " + missing + Folder.Path("Data/None"),
            Failed + "Error in clsFile.OpenForRead: Is a directory File: " + Folder.Path("Data/Sub"),
            Failed + "Error in clsFile.OpenForWrite: " + missing + Folder.Path("Gone/In.Res0.Mod2.txt")));
    EXPECT_THAT(Folder.Files(), ElementsAre("Data/In.txt"));
}

TEST_F(SplitTest, AHandlersFailureEndsTheSplitAndKeepsWhatWasAppended) {
    Select(NumberLines(0, 300));
    Handlers.On(Root.Progress, [](const std::string& text) {
        // The opening "Processing" text passes, so the error is thrown at the first count, after
        // 100 lines.
        if (text.starts_with("Lines read"))
            throw Error::TypeMismatch();
    });
    // Interpret is called directly because Send drops its result.
    EXPECT_FALSE(Root.Interpret("Split"));
    EXPECT_THAT(Host.TakeBoxes(), ElementsAre(Failed + "Type mismatch"));
    // The 50 lines written before the error, 0 to 98 by twos, stay in the sample.
    EXPECT_EQ(Folder.Read(Root.OutputFileSpec()), NumberLines(0, 100, 2));
}

} // namespace
} // namespace sampler
