// The level scene's time of day, weather and minimap as the game builds them:
// the free ride's clock runs from noon and carries on in the next free ride,
// career levels stand at noon in their row's weather, the city's lamps light
// at night, the bus is on the minimap, and the recorded road level replays
// and batches its tiles.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiPressCheck.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "support/EngineTest.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "world/daytime/LampCull.h"
#include "world/daytime/TavoDayTimeSystem.h"
#include "world/minimap/MiniMap.h"
#include "world/minimap/MiniMapPoint.h"
#include "world/scenery/Map.h"
#include "world/scenery/RoadMapCreator.h"

namespace {

using engine::GameObject;

class DayTimeContentTest : public testing_support::EngineTest {
protected:
    DayTimeContentTest() {
        content::register_content(engine());
        ModeInfo::GetSington();
        step();
    }

    TavoDayTimeSystem* Open(ModeTypes mode) {
        ModeInfo::GetSington()->set_nowModeType(mode);
        TimeManager::set_scale(1.0f);
        engine().scenes().load_scene("ingame");
        run_for(1);
        return TavoDayTimeSystem::GetSington();
    }
    static GameObject* Find(const char* name) {
        for (engine::Transform* t : engine::Engine::current().find_objects_of_type<engine::Transform>(true))
            if (t->game_object()->name() == name) return t->game_object();
        return nullptr;
    }
};

TEST_F(DayTimeContentTest, FreeRideClockRunsFromNoonAndCarriesOnPastACareerLevelWithLampsLitAtNight) {
    TavoDayTimeSystem* s = Open(ModeTypes::Free);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->datas.size(), 5u);
    ASSERT_TRUE(s->sun);  // the city's sun
    EXPECT_EQ(s->sun->game_object()->name(), "Sun");
    const float start = s->nowTime;
    EXPECT_NEAR(start, 12, 0.1);
    run_for(30);
    EXPECT_NEAR(s->nowTime - start, 0.5f, 0.15f);  // about an hour a minute
    GameObject* lit = Find("LampHeadsLit");
    ASSERT_NE(lit, nullptr);
    EXPECT_FALSE(lit->active_self());
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(engine::UiTestDriver::click("Canvas/FreeMode/AddTime"));
    step();
    EXPECT_GT(s->nowTime, 21);
    EXPECT_TRUE(lit->active_self());
    EXPECT_LT(s->sun->intensity, 0.2f);
    const float left_at = s->nowTime;
    // A career level in between stands at noon and leaves the ride's hour alone.
    Main::Sington()->GetUserData()->set_nowlevel(1);
    TavoDayTimeSystem* level = Open(ModeTypes::Mission);
    ASSERT_NE(level, nullptr);
    EXPECT_FLOAT_EQ(level->nowTime, 12);
    // The next free ride continues at the hour where the last one stopped.
    TavoDayTimeSystem* next = Open(ModeTypes::Free);
    EXPECT_NEAR(next->nowTime, left_at, 0.1f);
    // Leaving the level gives the kept city its daylight back.
    engine::Light* sun = next->sun.get();
    ASSERT_NE(sun, nullptr);
    EXPECT_LT(sun->intensity, 0.2f);
    engine().scenes().load_scene("Cover");
    run_for(0.5);
    EXPECT_GT(sun->intensity, 0.5f);
    EXPECT_GT(engine::RenderSettings::current().ambient_sky_color.b, 0.3f);
}

// What the renderer is handed through a free ride's day: the windows' light
// value, the park lamps' pools, the turning sky, the flashing beacons and a
// night still light enough to see the bus and the traffic by.
TEST_F(DayTimeContentTest, TheNightLightsTheWindowsAndTheParkLampsAndTheSkyTurns) {
    TavoDayTimeSystem* s = Open(ModeTypes::Free);
    ASSERT_NE(s, nullptr);
    GameObject* windows = Find("WindowsLit");
    ASSERT_NE(windows, nullptr);
    auto glass = windows->get_component<engine::MeshRenderer>()->shared_material();
    EXPECT_FLOAT_EQ(glass->get_float("_LightValue"), 0);
    auto sky = engine::RenderSettings::current().skybox;
    ASSERT_TRUE(sky);
    const float turned_at_noon = sky->get_float("_Rotation");
    // A camera of our own looks down on the first park lamp.
    std::vector<LampCull*> lamps = engine().find_objects_of_type<LampCull>(true);
    ASSERT_FALSE(lamps.empty());
    GameObject* eye = GameObject::create("LampWatcher");
    eye->transform()->set_position(lamps.front()->transform()->position() + engine::Vector3(0, 12, 0));
    eye->transform()->set_rotation(engine::math::euler(90, 0, 0));
    eye->add_component<engine::Camera>()->depth = -5;
    // Flashing: the beacon's light is on and off within a second and a half.
    GameObject* flash = Find("Flash");
    ASSERT_NE(flash, nullptr);
    bool seen_on = false, seen_off = false;
    for (int i = 0; i < 90; ++i) {
        step();
        (flash->active_self() ? seen_on : seen_off) = true;
    }
    EXPECT_TRUE(seen_on && seen_off);
    auto pool_of = [](LampCull* lamp) { return lamp->light.get(); };
    for (LampCull* lamp : lamps) EXPECT_FALSE(pool_of(lamp)->enabled()) << "no lamp pool by day";
    EXPECT_FLOAT_EQ(glass->get_float("_LightValue"), 0);

    for (int i = 0; i < 9; ++i) ASSERT_TRUE(engine::UiTestDriver::click("Canvas/FreeMode/AddTime"));
    run_for(1);
    ASSERT_GT(s->nowTime, 21);
    EXPECT_FLOAT_EQ(glass->get_float("_LightValue"), 1) << "the windows light at night";
    EXPECT_TRUE(pool_of(lamps.front())->enabled()) << "the watched lamp casts its pool";
    for (LampCull* lamp : lamps) {
        auto* head = lamp->game_object()->get_component<engine::MeshRenderer>();
        EXPECT_EQ(pool_of(lamp)->enabled(), head->is_visible()) << lamp->game_object()->name();
    }
    // Looked away from, the lamp's pool goes out.
    eye->set_active(false);
    GameObject* lamp = lamps.front()->game_object();
    lamp->transform()->set_position(lamp->transform()->position() + engine::Vector3(0, -500, 0));
    step();
    step();
    EXPECT_FALSE(pool_of(lamps.front())->enabled());
    // The night keeps enough light to see by.
    const engine::Color ambient = engine::RenderSettings::current().ambient_sky_color;
    EXPECT_GT(ambient.r + ambient.g + ambient.b, 0.6f);
    EXPECT_GT(s->sun->intensity, 0.1f);
    // The sky has turned a degree a second.
    EXPECT_GT(sky->get_float("_Rotation"), turned_at_noon + 1.5f);
    // Back at the title the kept city is dark again and its sky as it was.
    engine().scenes().load_scene("Cover");
    run_for(0.5);
    EXPECT_FLOAT_EQ(glass->get_float("_LightValue"), 0);
}

TEST_F(DayTimeContentTest, CareerLevelsStandAtNoonInTheirRowsWeather) {
    Main::Sington()->GetUserData()->set_nowlevel(1);
    TavoDayTimeSystem* s = Open(ModeTypes::Mission);
    ASSERT_NE(s, nullptr);
    run_for(5);
    EXPECT_FLOAT_EQ(s->nowTime, 12);
    EXPECT_GT(s->sun->intensity, 0.5f);
    EXPECT_TRUE(engine().report().contains("weather "));
}

// A career level's shadow button steps the sun through none, hard and soft,
// showing the choice it stands at; the noon clock leaves the choice alone.
TEST_F(DayTimeContentTest, TheCareerShadowButtonStepsTheSunsShadows) {
    Main::Sington()->GetUserData()->set_nowlevel(1);
    TavoDayTimeSystem* s = Open(ModeTypes::Mission);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->sun);
    EXPECT_EQ(s->sun->shadows, engine::LightShadows::Soft);
    GameObject* off = Find("ShadowsOff");
    GameObject* hard = Find("ShadowsHard");
    GameObject* soft = Find("ShadowsSoft");
    ASSERT_TRUE(off && hard && soft);
    EXPECT_TRUE(soft->active_self());
    EXPECT_FALSE(off->active_self() || hard->active_self());
    const struct {
        const char* press;
        engine::LightShadows then;
        GameObject* shown;
    } steps[] = {{"Canvas/ProMode/Shadows/ShadowsSoft", engine::LightShadows::None, off},
                 {"Canvas/ProMode/Shadows/ShadowsOff", engine::LightShadows::Hard, hard},
                 {"Canvas/ProMode/Shadows/ShadowsHard", engine::LightShadows::Soft, soft}};
    run_for(2);
    // The level's first tip is closed as a player would.
    if (GameObject* tip = engine::UiTestDriver::find("Tip/Panel"); tip && tip->active_in_hierarchy())
        ASSERT_TRUE(engine::UiTestDriver::click("Tip/Panel"));
    for (const auto& st : steps) {
        ASSERT_TRUE(engine::UiTestDriver::click(st.press)) << engine::UiPressCheck::check(st.press).describe(st.press);
        run_for(2);
        EXPECT_EQ(s->sun->shadows, st.then) << st.press;
        EXPECT_TRUE(st.shown->active_self()) << st.press;
    }
}

TEST_F(DayTimeContentTest, TheBusIsOnTheMinimapAndTheBigMapPausesTheLevel) {
    Open(ModeTypes::Mission);
    CarParkGameRule* rule = CarParkGameRule::single.get();
    ASSERT_TRUE(rule && rule->userCar);
    MiniMap* minimap = MiniMap::single.get();
    ASSERT_NE(minimap, nullptr);
    auto* marker = rule->userCar->game_object()->get_component<MiniMapPoint>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->type, MiniPointType::Player);
    EXPECT_TRUE(marker->inMiniMapUI);
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/HUD/MiniMap"));
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
    run_for(1);
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/HUD/MiniMap/Close"));
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
}

TEST_F(DayTimeContentTest, TheRecordedRoadLevelReplaysItsTiles) {
    GameObject* level = engine().resources().instantiate("RoadLevel/Recorded");
    ASSERT_NE(level, nullptr);
    step();
    int tiles = 0;
    for (engine::Transform* t : level->transform()->children()) tiles += t->game_object()->get_component<Map>() ? 1 : 0;
    EXPECT_EQ(tiles, 6);
    EXPECT_FALSE(log().contains("no tile named"));
}

// A tenth of a second after they are made, the road tiles merge the parts of
// each paint (the road's painted lines above all) into one mesh: the country
// road draws with a few renderers a tile, and each tile can still hide them all.
TEST_F(DayTimeContentTest, TheRoadTilesMergeTheirPaintsATenthOfASecondAfterTheyAreMade) {
    GameObject* level = engine().resources().instantiate("RoadLevel/Outskirts");
    ASSERT_NE(level, nullptr);
    auto drawing = [](GameObject* root) {
        int n = 0;
        for (auto* r : root->get_components_in_children<engine::MeshRenderer>()) n += r->enabled() ? 1 : 0;
        return n;
    };
    step();
    std::vector<Map*> tiles;
    for (engine::Transform* t : level->transform()->children())
        if (auto* m = t->game_object()->get_component<Map>()) tiles.push_back(m);
    ASSERT_EQ(tiles.size(), 7u);
    const int before = drawing(level);
    run_for(0.05);
    EXPECT_EQ(drawing(level), before);
    run_for(0.07);
    const int after = drawing(level);
    EXPECT_GE(before, 7 * 17);
    EXPECT_LE(after, 7 * 4);
    for (Map* tile : tiles) {
        EXPECT_EQ(static_cast<int>(tile->list.size()), drawing(tile->game_object())) << tile->name();
        EXPECT_NE(tile->transform()->find("Combined Mesh (Marking)"), nullptr) << tile->name();
    }
    Map* corner = level->transform()->find("Corner(Clone)")->game_object()->get_component<Map>();
    EXPECT_NE(corner->transform()->find("Combined Mesh (Asphalt)"), nullptr);  // the road in and the road out
    corner->SetDisVisibal();
    EXPECT_EQ(drawing(corner->game_object()), 0);
    corner->SetVisibal();
    EXPECT_EQ(static_cast<int>(corner->list.size()), drawing(corner->game_object()));
}

} // namespace
