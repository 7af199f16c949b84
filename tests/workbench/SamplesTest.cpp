/*
 * Runs the warehouse and topic engines inside the test, without windows, to check that the sample
 * files fit together. The first test derives the pair files from the sample table and compares
 * them with the stored ones; the second clusters those stored pairs and checks that each club
 * gathers at a direction of its own.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "tests/support/RecordingHost.h"
#include "topic/engine/clsFunctionality.h"
#include "warehouse/engine/clsFunctionality.h"

namespace {

using namespace platform;
using testing::IsEmpty;

std::string Sample(const std::string& name) {
    return ReadFile(SAMPLES_FOLDER "/" + name);
}

TEST(Samples, AreWhatTheWarehouseBrowserMakesOfTheTable) {
    support::RecordingHost host;
    host.Folder.Write("Data/Datawh.txt", Sample("Data/Datawh.txt"));
    warehouse::clsFunctionality engine(host, host);
    for (const char* line : {"Initialize", "A = 4", "B = 5", "Pull", "Export"})
        engine.Interpret(line);

    // Comparing inside EXPECT_TRUE makes a failure print the file's name instead of two whole
    // files.
    for (const char* name : {"Data/Conjecture.txt", "Data/Links.txt", "Data/Paired.txt"})
        EXPECT_TRUE(host.Folder.Read(name) == Sample(name)) << name;
}

TEST(Samples, ClusterIntoOneRayForEachClub) {
    support::RecordingHost host;
    for (const char* name : {"Data/Conjecture.txt", "Data/Paired.txt"})
        host.Folder.Write(name, Sample(name));
    topic::clsRoot root(host);
    // "Cluster 100" makes 100 times 1000 steps.
    for (const char* line : {"Initialize", "Extract", "A1", "Cluster 100"})
        root.Root().Functionality->Interpret(line);
    EXPECT_THAT(host.TakeBoxes(), IsEmpty());

    // A member's first link is a meeting of their club, such as "Choir-03".
    const std::string links = Sample("Data/Links.txt");
    std::map<std::string_view, std::string_view> clubOf;
    // "Choir-03" gives "Choir". The keys and values are views into links, which has to outlive the
    // map.
    for (const std::string_view line : Split(TrimEnding(links, CrLf), CrLf))
        clubOf[Split(line, Tab).at(0)] = Split(Split(line, Tab).at(1), "-").at(0);

    const std::string members = host.Folder.Read("Data/A1/Members.txt");
    std::map<std::string_view, std::vector<int>> degreesOf;
    for (const std::string_view line : Split(TrimEnding(members, CrLf), CrLf))
        degreesOf[clubOf.at(Split(line, Tab).at(0))].push_back(ToWhole<int>(Split(line, Tab).at(1)));
    ASSERT_EQ(degreesOf.size(), 5U);

    // The odd member who also met a stranger may stand off the club's ray.
    const auto apart = [](int a, int b) { return std::abs((a - b + 540) % 360 - 180); };
    std::vector<int> rays;
    for (auto& [club, degrees] : degreesOf) {
        std::ranges::sort(degrees);
        // The middle value is itself a member's degree and withstands a few strays. A club around
        // zero works too: 0, 1, 1, 359, 359 gives 1.
        const int ray = degrees[degrees.size() / 2];
        // Distance is taken around the circle: for 358 and 2, (356 + 540) % 360 - 180 is -4, so
        // they are 4 apart.
        EXPECT_GE(std::ranges::count_if(degrees, [&](int degree) { return apart(degree, ray) <= 3; }), 20)
            << club;
        // More than twice the 3 degrees allowed around a ray, so the bands of two clubs cannot
        // overlap.
        for (const int other : rays)
            EXPECT_GT(apart(ray, other), 6) << club;
        rays.push_back(ray);
    }
}

} // namespace
