/*
 * Runs reports over a small warehouse table and checks the report file, the texts and the
 * progress, also when commands or file faults arrive in the middle. A report goes through the
 * members in their own order and adds the table rows whose key column equals the member's name.
 * Before a member is saved the host is pumped, and that is where AtPump and TypeAtPump step in:
 * pump 3 comes before the third member, a, is saved. TopicSelected fires after each member, so a
 * listener sees the file as it grows.
 */
#include "tests/topic/engine/Core.h"

namespace topic::test {
namespace {

const std::string Generated = "Report generated from warehouse records for matches in column 1 (zero-base)";

struct ReportsTest : CoreTest {
    ReportsTest() {
        // The near misses are deliberate: "A" and "a " differ from a by case and by a blank, one
        // row has no column 1, and one is empty. None of them may appear in a report on a.
        Write("Datawh.txt", Lines({"Id\tWho\tWhom", "9\tb\tc", "10\ta\tb", "", "3\tA", "4\ta ", "a",
                                   "5\tb\ta", "2\tc", ""}));
        Open({"b\t1", "none\t2", "a\t3", "c\t4"});
        Do("Key 1");
    }

    std::string Report() const { return Read("A1/Report.txt"); }

    // Rows follow the members b, none, a, c and, within one member, the order of the table, so 9
    // and 5 come before 10.
    const std::string whole = Lines({"Id\tWho\tWhom", "9\tb\tc", "5\tb\ta", "10\ta\tb", "2\tc", ""});
    const std::string firstMember = Lines({"Id\tWho\tWhom", "9\tb\tc", "5\tb\ta", ""});
};

TEST_F(ReportsTest, ListsTheExactMatchesMemberByMember) {
    Texts afterEach;
    listening.On(engine.TopicSelected, [&](const TopicRef&) { afterEach.push_back(Report()); });
    const Texts told = Do("Generate Report");
    // The second entry equals the first because no row matches the member called none.
    EXPECT_THAT(afterEach, ElementsAre(firstMember, firstMember, StartsWith("Id"), whole));
    EXPECT_EQ(told.front(), "Generating a report from warehouse data...");
    EXPECT_EQ(told.back(), Generated);
    // 9 is the number of table lines with the header and the blank line inside counted, but not
    // the empty one at the end.
    EXPECT_THAT(progress, ElementsAre("1:", "2:9", "3:9", "4:9"));
    EXPECT_EQ(engine.Access().GenerateReportRecords(Selected()->Atoms) + "\r\n\r\n", whole);
}

TEST_F(ReportsTest, AColumnThatNoRowHasLeavesTheHeaderAndNoMemberLeavesNoFile) {
    for (const int column : {7, -1}) {
        engine.Data().SetReportKeyColumn(static_cast<std::int16_t>(column));
        Do("Gen");
        EXPECT_EQ(Report(), "Id\tWho\tWhom\r\n\r\n");
    }
    // No member lies at angle 9, so the new topic is empty. The report still ends as generated,
    // but no file is made.
    EXPECT_EQ(Do("Key 1|(9, 9)->Empty|Gen").back(), Generated);
    EXPECT_FALSE(host.Folder.Has("Data/A1/Empty/Report.txt"));
}

TEST_F(ReportsTest, StopKeepsTheFinishedMembersAndClaimsNoSuccess) {
    TypeAtPump(3, "Stop");
    EXPECT_EQ(Do("Gen").back(), "Iteration disabled");
    EXPECT_EQ(Report(), firstMember);
    EXPECT_THAT(host.TakeBoxes(), IsEmpty());

    // Stop given from inside the listener, after a member is saved, ends the report by another
    // path, with its own last text and a box.
    listening.On(engine.TopicSelected, [&](const TopicRef&) { Do("Stop"); });
    EXPECT_EQ(Do("Gen").back(), "Report generation aborted");
    EXPECT_THAT(host.TakeBoxes(), ElementsAre("Report aborted"));
    EXPECT_EQ(Report(), firstMember);
}

TEST_F(ReportsTest, KeyCountsFromTheNextMemberAndOtherWritersDoNotSpoilTheFile) {
    // Each of these would change the report file, the key column or the topics if it acted on the
    // running report. Key 2 is put back to 1 before the next member, so the result stays whole.
    for (const char* lines : {"Sort 0", "Key 2|Generate|Key 1", "Clear"}) {
        TypeAtPump(3, lines);
        Do("A1|Gen");
        EXPECT_EQ(Report(), whole) << lines;
    }
    TypeAtPump(3, "Key 2");
    // The last pass above cleared the topics, so they are loaded again first.
    Do("Load|A1|Gen");
    // b was matched on column 1. From a onwards column 2 counts, so a finds row 5 and c finds row
    // 9.
    EXPECT_EQ(Report(), Lines({"Id\tWho\tWhom", "9\tb\tc", "5\tb\ta", "5\tb\ta", "9\tb\tc", ""}));
}

TEST_F(ReportsTest, AFailedWriteIsMadeUpForUnlessItIsTheLast) {
    for (const int member : {3, 4}) {
        std::optional<FileFaults> full;
        host.AtPump(member, [&] { full.emplace(FileOperation::Write, "Report.txt"); });
        // The fault is lifted before c is saved, and that save also brings in the lines of a which
        // could not be written. When c itself fails no later save can make up for it.
        if (member == 3)
            host.AtPump(4, [&] { full.reset(); });
        const Texts told = Do("Gen");
        EXPECT_THAT(told, Contains(Concat("Unable to save the report on member ", member == 3 ? "a" : "c",
                                          " to file ", Path("A1/Report.txt"))));
        EXPECT_EQ(told.back() == Generated, member == 3);
        EXPECT_EQ(Report(), member == 3 ? whole : platform::ReplaceAll(whole, "2\tc\r\n", ""));
    }
}

// Only the first member's lines replace the file; the others are added to it, and are on the disk once the
// report ends, whether it ran to its end or Stop ended it.
TEST_F(ReportsTest, WhatAReportEndsWithIsOnTheDisk) {
    const Texts replaced = {"Sync Report.txt", "Rename Report.txt", "FlushFolder A1"};
    const Texts added = {"Sync Report.txt", "FlushFolder A1"};
    // 0 is never reached by the count, which starts at 1, so that pass runs to the end. 1 stops
    // after the only replacing save, and 3 stops once lines were added.
    for (const int stopAfter : {0, 1, 3}) {
        int saved = 0;
        platform::Subscriptions stopping;
        stopping.On(engine.TopicSelected, [&](const TopicRef&) {
            if (++saved == stopAfter)
                Do("Stop");
        });
        support::DiskLog log;
        Do("Gen");
        Texts expected = replaced;
        if (stopAfter != 1)
            expected.insert(expected.end(), added.begin(), added.end());
        EXPECT_EQ(log.Take(), expected) << stopAfter;
    }

    std::optional<FileFaults> unflushable;
    // The fault hits only the sync, which still counts as a failed save of the last member, so
    // success is not claimed.
    host.AtPump(4, [&] { unflushable.emplace(FileOperation::Sync, "Report.txt", EIO); });
    const Texts told = Do("Gen");
    EXPECT_EQ(told.back(), Concat("Unable to save the report on member c to file ", Path("A1/Report.txt")));
}

TEST_F(ReportsTest, AnUnreadableTableIsAMissingOne) {
    Write("A1/Report.txt", "old");
    const FileFaults unreadable(FileOperation::Read, "Datawh.txt");
    const std::string text = "Data warehouse not available: " + Path("Datawh.txt");
    EXPECT_EQ(Do("Gen").back(), text);
    EXPECT_THAT(host.TakeBoxes(), ElementsAre(text));
    EXPECT_EQ(Report(), "old");
}

TEST_F(ReportsTest, SortingIsStableAndByBytes) {
    Do("Sort 0");
    EXPECT_EQ(Report(), "<missing>");
    Do("Gen|Sort On 1");
    // Equal keys keep their order, so 9 stays before 5. The sorted file has no empty line at its
    // end.
    EXPECT_EQ(Report(), Lines({"Id\tWho\tWhom", "10\ta\tb", "9\tb\tc", "5\tb\ta", "2\tc"}));
    // Compared as bytes, "10" comes before "2". No row has a column 7, so the second sort finds
    // all keys equal and leaves the order alone.
    Do("Sort 0|Sort 7");
    EXPECT_EQ(Report(), Lines({"Id\tWho\tWhom", "10\ta\tb", "2\tc", "5\tb\ta", "9\tb\tc"}));

    {
        const FileFaults full(FileOperation::Write, "Report.txt");
        EXPECT_EQ(Do("Sort 1").front(), "Unable to save the sorted report to file " + Path("A1/Report.txt"));
        EXPECT_EQ(host.Boxes.at(0).Symbol, platform::Icon::Warning);
    }
    const FileFaults unreadable(FileOperation::Read, "Report.txt");
    EXPECT_EQ(Do("Sort 1").front(), "Unable to sort A1 on column 1 of columns 0-7");
}

TEST_F(ReportsTest, StopIsHeardWhileALongTableIsIndexed) {
    // More than two steps of 5000 lines, since indexing pumps the host after each 5000.
    Write("Datawh.txt", Lines(Texts(10'001, "1\tb")));
    Write("A1/Report.txt", "old");
    TypeAtPump(2, "Stop");
    EXPECT_EQ(Do("Gen").back(), "Iteration disabled");
    EXPECT_THAT(progress, ElementsAre("1:", "1:5000"));
    EXPECT_EQ(Report(), "old");
    EXPECT_THAT(host.TakeBoxes(), IsEmpty());

    progress.clear();
    TypeAtPump(3, "Key 0");
    TypeAtPump(5, "Stop");
    Do("Gen");
    EXPECT_THAT(progress, ElementsAre("1:", "1:5000", "1:10000", "2:10001", "2:5000"));
    // The first line serves as the header and the other 10,000 match b, so the report is the whole
    // table and an empty line.
    EXPECT_EQ(Report(), Lines(Texts(10'001, "1\tb")) + "\r\n");
}

TEST_F(ReportsTest, TheKeyColumnIsTheConjecturesFirstNumber) {
    EXPECT_EQ(Do("Read Key").back(), "Conjecture data not found -defaulting report key column to 4");
    Write("Conjecture.txt", "x\t2\r\n");
    EXPECT_EQ(Do("Read Key").back(),
              "Report Key Column not set. Error reading " + Path("Conjecture.txt") + "Type mismatch");
    EXPECT_EQ(engine.Data().ReportKeyColumn(), 4);
    // A negative number is accepted from the file, although the Key command ignores one.
    Write("Conjecture.txt", "-1\t2\r\n");
    EXPECT_EQ(Do("Read Key").back(), "Report key Column set to -1");
}

} // namespace
} // namespace topic::test
