/*
 * Checks that a dependency check reports back in a later frame, once, and that logged events keep
 * their parameter and the collection switch as it stood at the time.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "support/EngineTest.h"

namespace {

class AnalyticsSdkTest : public testing_support::EngineTest {
protected:
    engine::AnalyticsSdk& sdk() { return engine().service<engine::AnalyticsSdk>(); }
};

TEST_F(AnalyticsSdkTest, DependencyCheckCompletesInALaterFrameWithTheSetStatus) {
    std::vector<int> statuses;
    sdk().dependency_result = 3;
    sdk().check_and_fix_dependencies([&](int s) { statuses.push_back(s); });
    EXPECT_TRUE(statuses.empty());
    step();
    EXPECT_EQ(statuses, std::vector<int>{3});
    step();
    EXPECT_EQ(statuses.size(), 1u);
}

TEST_F(AnalyticsSdkTest, RecordsEventsWithTheirParameterAndTheCollectionSwitch) {
    // Logged while collection is off, yet still recorded; the entry keeps the switch's state at
    // that moment, not the later one.
    sdk().log_event("early");
    sdk().set_analytics_collection_enabled(true);
    sdk().log_event("Change_Scene", "Count:", 7);
    ASSERT_EQ(sdk().events().size(), 2u);
    EXPECT_FALSE(sdk().events()[0].collection_enabled);
    EXPECT_FALSE(sdk().events()[0].has_parameter);
    EXPECT_TRUE(sdk().events()[1].has_parameter);
    EXPECT_EQ(sdk().events()[1].parameter, "Count:");
    EXPECT_EQ(sdk().events()[1].value, 7);
}

} // namespace
