/*
 * Calls engine members directly, without typing commands, and pins what they return, from loading
 * a warehouse file to making a topic's GUID. The checks run in one test and share its engine and
 * response list.
 */
#include "platform/base/Error.h"
#include "tests/topic/engine/Core.h"
#include "topic/engine/clsOrdinary.h"
#include "topic/engine/iFnDataConstants.h"
#include "topic/engine/iFnMath.h"
#include "topic/engine/iFnTransforms.h"

namespace topic::test {
namespace {

using DormantTest = CoreTest;

// No command reaches these, so nothing else would show that they still build and work.
TEST_F(DormantTest, MembersWithoutACallerKeepTheirContracts) {
    Write("Datawh.txt", "a\r\n");
    EXPECT_FALSE(engine.Data().LoadWarehouse(Path("Datawh.txt")));
    EXPECT_THAT(responses, ElementsAre("Loading warehouse data", "Warehouse data loaded"));
    EXPECT_THROW(engine.Data().LoadWarehouse(Path("gone.txt")), platform::Error);

    clsWarehouse warehouse;
    warehouse.SetWarehouseString("a;b\r\nc;d\r\n\r\n");
    EXPECT_EQ(warehouse.RecordCount(), 2U);
    // Records are now split at semicolons instead of line ends, so the text falls into a, then b
    // with c across the line break, then d: three records.
    warehouse.SetOuterDelimiter(";");
    warehouse.SetWarehouseString("a;b\r\nc;d\r\n");
    EXPECT_EQ(warehouse.RecordCount(), 3U);
    const clsCriterion& criterion = warehouse.AddMartCriteria(2, "x");
    EXPECT_EQ(warehouse.MartCriterion(1), &criterion);
    EXPECT_EQ(warehouse.MartCriterion(2), nullptr);

    clsOrdinary ordinary;
    Texts values{"b"};
    ordinary.AddValue(values, "a");
    ordinary.SortValues(values);
    EXPECT_THAT(values, ElementsAre("b", "a"));

    const std::string guid = root.Topic->GUID(host.Generator());
    EXPECT_THAT(guid, Not(IsEmpty()));
    // The first call settles the topic's GUID, and later calls must repeat it, not draw another.
    EXPECT_EQ(root.Topic->GUID(host.Generator()), guid);
    EXPECT_EQ(iFnMath().Arctan(45), 0);
}

} // namespace
} // namespace topic::test
