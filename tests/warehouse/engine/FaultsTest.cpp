/*
 * Puts the engine under typed interruptions, damaged input and failing file operations, and checks
 * that its files remain whole and sorted. The two tables carry different marks in every field, so
 * text from both in one output file betrays a mixture. Each test prepares a rig, runs a pull, an
 * export or a column command on it, and then has ExpectSoundFiles look at whatever files exist.
 */
#include <algorithm>

#include "tests/support/FileFaults.h"
#include "tests/support/Mischief.h"
#include "tests/warehouse/engine/Rig.h"

namespace warehouse {
namespace {

using namespace platform;
using namespace support;
using namespace testing;

constexpr std::string_view Commands =
    "Init|Clear|A|B|A =|B=|Read|Load|Load Whse|Pull|Pull|Export|Export|Extract|Set|Set A|Sh|Stop|Help|7|";
constexpr std::string_view Arguments = "0|1|2|Other|Datawh.txt|Whse|Pull|Export|=";

// Every field ends in the table's mark.
std::string Table(std::string_view mark) {
    std::string text;
    // The remainders repeat at different rates, so the 25 rows share keys and values in many
    // combinations.
    for (int row = 0; row < 25; ++row)
        Append(text, row % 4, mark, Tab, row % 7, mark, Tab, row % 5, mark, CrLf);
    return text;
}

struct FaultsRig : Rig {
    FaultsRig() {
        Write("Datawh.txt", Table("@@"));
        Write("Other", Table("##"));
        Write("Conjecture.txt", "1\t0\r\n");
    }

    void ExpectSoundFiles() const {
        for (const auto& [name, firstSorted] :
             {std::pair("Mart.txt", 1), {"Links.txt", 0}, {"Paired.txt", 0}}) {
            if (!host.Folder.Has(Concat("Data/", name)))
                continue;
            const std::string text = Read(name);
            ASSERT_THAT(text, EndsWith("\r\n")) << name;
            EXPECT_THAT(text, Not(AllOf(HasSubstr("@@"), HasSubstr("##")))) << name;
            // The text ends in a line end, so the split yields an empty last piece, which is left
            // out.
            const std::vector<std::string_view> lines = Split(text, CrLf);
            EXPECT_TRUE(std::is_sorted(lines.begin() + firstSorted, lines.end() - 1)) << name;
        }
        EXPECT_THAT(host.Folder.Files(), Each(Not(EndsWith(".tmp"))));
    }
};

TEST(FaultsTest, AnyLineMayBeTypedWhenIdleOrInsideAPullOrAnExport) {
    ForEachSeed(60, [](Mischief& mischief) {
        FaultsRig rig;
        const auto typeSome = [&] {
            for (size_t count = 1 + mischief.Below(4); count > 0; --count)
                rig.engine.Interpret(mischief.Line(Commands, Arguments));
        };
        for (const char* operation : {"Pull", "Export", "Pull|Export"}) {
            // Earlier lines may have changed the table or its columns, so each round begins from a
            // known pull.
            rig.Enter("Load|A 1|B 0|Pull");
            // The first interruption falls on pumps 1 to 15, early enough to strike short
            // operations; the others range up to 90.
            for (int interruption = 0; interruption < 4; ++interruption)
                rig.host.AtPump(1 + static_cast<long>(mischief.Below(interruption == 0 ? 15 : 90)), typeSome);
            rig.Enter(operation);
            rig.ExpectSoundFiles();
            typeSome();
            rig.ExpectSoundFiles();
        }
    });
}

TEST(FaultsTest, MangledFilesGiveSoundFilesOrAFailureBox) {
    ForEachSeed(150, [](Mischief& mischief) {
        FaultsRig rig;
        const std::string name = mischief.OneOf("Datawh.txt|Datawh.txt|Conjecture.txt");
        rig.Write(name, mischief.Mangle(rig.Read(name)));
        rig.Enter("Init|Pull|Export");
        rig.ExpectSoundFiles();
        // The rig writes no Paired.txt itself, so the file exists exactly if the export succeeded.
        EXPECT_EQ(rig.whse.Pairs().Exported(), rig.host.Folder.Has("Data/Paired.txt"));
        EXPECT_TRUE(rig.whse.Pairs().Exported() || !rig.host.Boxes.empty());
    });
}

TEST(FaultsTest, AFailingFileOperationIsReportedAndLeavesEachFileOldOrNew) {
    const std::pair<const char*, Texts> cases[] = {
        {"A 2", {"Conjecture.txt"}}, {"Pull", {"Mart.txt"}}, {"Export", {"Links.txt", "Paired.txt"}}};
    for (const auto& each : cases) {
        const auto prepared = [&] {
            auto rig = std::make_unique<FaultsRig>();
            rig->Enter("Init|Pull");
            // Old texts replace what preparing has written, so the command's own writing can be
            // recognised.
            for (const std::string& name : each.second)
                rig->Write(name, "old\r\n");
            return rig;
        };
        // An undisturbed run supplies the new texts for comparison.
        const std::unique_ptr<FaultsRig> unharmed = prepared();
        unharmed->Enter(each.first);

        std::unique_ptr<FaultsRig> rig;
        // A fresh rig is prepared for each failing operation, so no damage carries over to the
        // next.
        FailEachFileOperation([&] { rig = prepared(); }, [&] { rig->Enter(each.first); },
                              [&](bool struck) {
                                  EXPECT_EQ(rig->said.back().starts_with("Unable to "), struck) << each.first;
                                  // The command's last file stays old exactly when a failure
                                  // struck. An earlier one, such as Links.txt, may already be new
                                  // by then.
                                  EXPECT_EQ(rig->Read(each.second.back()) == "old\r\n", struck) << each.first;
                                  for (const std::string& name : each.second)
                                      EXPECT_THAT(rig->Read(name), AnyOf("old\r\n", unharmed->Read(name)));
                                  rig->ExpectSoundFiles();
                              });
    }
}

} // namespace
} // namespace warehouse
