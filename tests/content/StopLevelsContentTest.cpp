// Levels 6 to 15: each level template builds with its start node first, the
// stop levels hold stops of every kind with enough stand places for their
// passengers, the bay levels end in a parking step (and its task report)
// followed by the win, and
// the level rows give three star times in order.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/ParkCarNode.h"
#include "missions/nodes/SetCarPositionNode.h"
#include "missions/nodes/SuccessNode.h"
#include "missions/nodes/CompleteOneMission.h"
#include "missions/nodes/MissionNode.h"
#include "support/EngineTest.h"
#include "vehicle/passengers/GetOffBusNode.h"
#include "vehicle/passengers/GetOnAndOffBusNode.h"
#include "vehicle/passengers/GetOnBusNode.h"
#include "vehicle/passengers/PeoplePositions.h"

namespace {

class StopLevelsContentTest : public testing_support::EngineTest {
protected:
    StopLevelsContentTest() { content::register_content(engine()); }
};

TEST_F(StopLevelsContentTest, LevelsSixToFifteenHaveStopsBaysAndReachableStars) {
    int withStops = 0, endingInBay = 0;
    bool boarding = false, alighting = false, both = false;
    for (int n = 6; n <= 15; ++n) {
        SCOPED_TRACE(n);
        EasyTemplateNode* level = EasyTemplateNode::CreateFromData("Level/Level" + std::to_string(n));
        ASSERT_NE(level, nullptr);
        level->LoadAsset();
        engine::Transform* root = level->transform();
        ASSERT_GT(root->child_count(), 1);
        EXPECT_NE(root->get_child(0)->game_object()->get_component<SetCarPositionNode>(), nullptr);

        auto* g = level->game_object();
        auto ons = g->get_components_in_children<GetOnBusNode>(true);
        auto offs = g->get_components_in_children<GetOffBusNode>(true);
        if (!ons.empty() || !offs.empty()) ++withStops;
        for (GetOnBusNode* on : ons) {
            (dynamic_cast<GetOnAndOffBusNode*>(on) ? both : boarding) = true;
            ASSERT_TRUE(on->peoplePositions);
            EXPECT_GE(static_cast<int>(on->peoplePositions->emptyGetInPosition.size()), on->waitPeopleCount);
            EXPECT_GT(on->waitPeopleCount, 0);
        }
        for (GetOffBusNode* off : offs) {
            alighting = true;
            ASSERT_TRUE(off->peoplePositions);
            EXPECT_GE(static_cast<int>(off->peoplePositions->emptyGetOffPosition.size()), off->peopleNumber);
        }
        // The steps in order (detectors and zones are no steps); a bay level's last
        // steps are the bay, the bay's own task report, and the win.
        std::vector<engine::GameObject*> steps;
        for (int i = 0; i < root->child_count(); ++i)
            if (root->get_child(i)->game_object()->get_component<MissionNode>())
                steps.push_back(root->get_child(i)->game_object());
        std::size_t last = steps.size() - 1;
        if (steps[last]->get_component<SuccessNode>()) {
            while (last > 0 && steps[last - 1]->get_component<CompleteOneMission>()) --last;
            if (last > 0 && steps[last - 1]->get_component<ParkCarNode>()) ++endingInBay;
        }

        auto row = Main::Sington()->GetNowLevelData(n);
        ASSERT_NE(row, nullptr);
        EXPECT_LT(row->g3st(), row->g2st());
        EXPECT_LT(row->g2st(), row->g1st());
        EXPECT_GE(row->g3st(), 25.0f);  // three stars take a quick but possible run
        engine::destroy(g);
        step();
    }
    EXPECT_GE(withStops, 4);
    EXPECT_GE(endingInBay, 3);
    EXPECT_TRUE(boarding && alighting && both);
}

} // namespace
