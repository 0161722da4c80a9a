// The steps' markers on the level HUD's minimap, in level 18 with its side
// gate: a running waypoint or bay shows its marker, yellow for a main target
// and red for a secondary one of its template, and only while it runs; the
// extra data a level bakes into a step decides the target list it joins but
// not the colour its template gave it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/nodes/GetBodyNode.h"
#include "missions/nodes/GuidePointNode.h"
#include "missions/nodes/MissionTargetList.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/ParkCarNode.h"
#include "missions/nodes/UnlockBodyNode.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "support/EngineTest.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "world/minimap/MiniMap.h"
#include "world/minimap/MiniMapPoint.h"

namespace {

using engine::Color;
using engine::GameObject;

const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 0.85f, 0.1f, 1};

class TargetMarkersTest : public testing_support::EngineTest {
protected:
    TargetMarkersTest() {
        content::register_content(engine());
        ModeInfo::GetSington();
        step();
        Main::Sington()->GetUserData()->set_nowlevel(18);
        TimeManager::set_scale(1.0f);
        engine().scenes().load_scene("ingame");
        step();
        step();
        rule = CarParkGameRule::single.get();
        EXPECT_TRUE(engine::UiTestDriver::click("Canvas/EnginButton"));
        run_for(2.5);
    }

    template <class N>
    static N* LevelNode(const std::string& name) {
        for (N* node : engine::Engine::current().find_objects_of_type<N>())
            if (node->nodeName == name) return node;
        return nullptr;
    }
    // The colours of the icons the map shows for the markers on and under an object.
    static std::vector<Color> Icons(GameObject* go) {
        std::vector<Color> colours;
        for (MiniMapPoint* p : go->get_components_in_children<MiniMapPoint>(true))
            if (engine::Image* icon = p->inMiniMapUI.get()) colours.push_back(icon->color());
        return colours;
    }
    static int IconsOnMap(const Color& colour) {
        int n = 0;
        for (const auto& p : MiniMap::single->points)
            if (p && p->inMiniMapUI && p->inMiniMapUI->color() == colour) ++n;
        return n;
    }

    CarParkGameRule* rule = nullptr;
};

TEST_F(TargetMarkersTest, TheSideGateShowsRedOnTheMinimapOnlyWhileItRuns) {
    ASSERT_TRUE(rule && rule->userCar && MiniMap::single);
    auto* first = LevelNode<GuidePointNode>("FirstGate");
    auto* side = LevelNode<GuidePointNode>("SideGate");
    ASSERT_TRUE(first && side);
    ASSERT_TRUE(first->isActive);
    EXPECT_EQ(Icons(first->game_object()), std::vector<Color>{kYellow});
    EXPECT_TRUE(Icons(side->game_object()).empty());
    EXPECT_EQ(IconsOnMap(kRed), 0);
    // The arrow's target has its own marker: the HUD's spare target marker stays off.
    GameObject* spare = engine::UiTestDriver::find("MissionTargetMarker");
    ASSERT_NE(spare, nullptr);
    EXPECT_FALSE(spare->get_component<MiniMapPoint>()->enabled());

    auto* cube = rule->userCar->transform()->find("ParkCube")->game_object()->get_component<engine::BoxCollider>();
    first->on_trigger_enter(cube);  // the bus drives through the first gate
    step();
    ASSERT_TRUE(side->isActive);
    EXPECT_TRUE(Icons(first->game_object()).empty());
    EXPECT_EQ(Icons(side->game_object()), std::vector<Color>{kRed});
    EXPECT_EQ(IconsOnMap(kRed), 1);
    EXPECT_EQ(IconsOnMap(kYellow), 0);
    EXPECT_TRUE(mission_targets::Has(side->game_object(), true));

    side->on_trigger_enter(cube);
    step();
    EXPECT_TRUE(Icons(side->game_object()).empty());
    EXPECT_EQ(IconsOnMap(kRed), 0);
}

// A step's isOther as its template sets it and as the level's extra data bakes it.
bool* OtherFlag(GameObject* go) {
    if (auto* n = go->get_component<GuidePointNode>()) return &n->isOther;
    if (auto* n = go->get_component<ParkCarNode>()) return &n->isOther;
    if (auto* n = go->get_component<GetBodyNode>()) return &n->isOther;
    if (auto* n = go->get_component<UnlockBodyNode>()) return &n->isOther;
    return nullptr;
}

TEST_F(TargetMarkersTest, TheTemplateGivesTheColourAndTheBakedDataTheList) {
    struct Case {
        const char* path;
        bool templateOther;  // set on the template before the step is made
        const char* baked;   // the level's baked isOther, or none
        bool listedOther;
        Color colour;
    };
    const Case cases[] = {
        {"Node/GuidePointNode", false, nullptr, false, kYellow},
        {"Node/GuidePointNodeOther", false, "True", true, kRed},
        {"Node/GuidePointNode", false, "True", true, kYellow},  // secondary by the level only
        {"Node/GuidePointNodeOther", false, "False", false, kRed},
        {"Node/ParkCarNode", false, nullptr, false, kYellow},
        {"Node/ParkCarNodeOther", false, nullptr, true, kRed},
        {"Node/GetBodyNode", true, nullptr, true, kRed},
        {"Node/GetBodyNode", false, "True", true, kYellow},
        {"Node/UnlockBodyNode", true, nullptr, true, kRed},
        {"Node/UnlockBodyNode", false, nullptr, false, kYellow},
    };
    ASSERT_TRUE(MiniMap::single);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.baked ? std::string(" baked ") + c.baked : std::string()));
        GameObject* original = engine().resources().load_template(c.path);
        ASSERT_NE(original, nullptr);
        bool* templateFlag = OtherFlag(original);
        ASSERT_NE(templateFlag, nullptr);
        const bool kept = *templateFlag;
        if (c.templateOther) *templateFlag = true;
        GameObject* go = engine::instantiate(*original, {0, 0, 40}, engine::math::kIdentity);
        *templateFlag = kept;
        auto* node = go->get_component<MissionNode>();
        if (c.baked) node->SetExData({{"isOther", "System.Boolean", c.baked}});
        step();  // its start hides the marker
        EXPECT_TRUE(Icons(go).empty());
        node->MissionStart();
        EXPECT_EQ(Icons(go), std::vector<Color>{c.colour});
        EXPECT_TRUE(mission_targets::Has(go, c.listedOther));
        EXPECT_FALSE(mission_targets::Has(go, !c.listedOther));
        mission_targets::Remove(go, c.listedOther);
        engine::destroy(go);
        step();
    }
}

} // namespace
