/*
 * Checks that the city scene is added on top of the open scene at most once in a run, whoever asks
 * for it. The fixture registers three small scenes and counts additive loads of "CityScene"
 * through a scene-loaded listener. Tests then ask directly through CityCheck or leave it to loader
 * components that wait out a real-time delay. A load takes effect in a later step, so each request
 * is followed by a step before its result is checked. The last test covers the buttons that lead
 * from one scene to another.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "frame/scenes/CityScene.h"
#include "frame/scenes/CitySceneAutoLoad.h"
#include "frame/scenes/EnterSceneScript.h"
#include "support/EngineTest.h"

namespace {

// "Depot" carries `autoloaders` city loaders with `delay`; "CityScene" keeps
// "Roads" (listed) and drops "Sky" (not listed); "Yard" is another scene.
class CitySceneTest : public testing_support::EngineTest {
protected:
    // Static so that the "Depot" builder, which captures nothing, can read them. It reads them
    // when the scene opens, so a test sets them before loading "Depot".
    static inline int autoloaders = 0;
    static inline float delay = 2;
    int city_loads = 0;

    CitySceneTest() {
        // Static values outlive a test, so each one starts again from the defaults.
        autoloaders = 0;
        delay = 2;
        auto& scenes = engine().scenes();
        scenes.add_to_build_list("Depot", [](engine::Scene&) {
            for (int i = 0; i < autoloaders; ++i)
                engine::GameObject::create("CityLoader")->add_component<CitySceneAutoLoad>()->delayTime = delay;
        });
        scenes.add_to_build_list("CityScene", [](engine::Scene&) {
            auto* city = engine::GameObject::create("City")->add_component<CityScene>();
            // The null entry stands for an empty slot in the list and must be skipped when the
            // listed objects are kept.
            city->citySceneObjectList = {engine::GameObject::create("Roads"), nullptr};
            engine::GameObject::create("Sky");
        });
        scenes.add_to_build_list("Yard", [](engine::Scene&) {
            auto* enter = engine::GameObject::create("ToYard")->add_component<EnterSceneScript>();
            enter->sceneName = "Yard";
            auto* other = engine::GameObject::create("ToDepot")->add_component<EnterSceneScript>();
            other->sceneName = "Depot";
        });
        scenes.scene_loaded.add_listener([this](engine::Scene* s, engine::LoadSceneMode mode) {
            // The mode is checked too, so only a city laid over another scene counts.
            if (s->name() == "CityScene" && mode == engine::LoadSceneMode::Additive) ++city_loads;
        });
    }
    void open(const char* name) {
        engine().scenes().load_scene(name);
        step();
    }
};

TEST_F(CitySceneTest, LoadedOnceHoweverOftenItIsAsked) {
    engine().scenes().load_scene("Depot");
    step(0.5);
    step(1.0);
    CityScene::CityCheck();
    CityScene::CityCheck();
    // The number in the line is the time run so far, 0.5 + 1.0 seconds. One line for two calls
    // shows that the second request is dropped while the first is still pending.
    EXPECT_EQ(log().lines(engine::LogLevel::Info), (std::vector<std::string>{"Load City Scene Addition1.5"}));
    step();
    EXPECT_EQ(city_loads, 1);
    EXPECT_EQ(engine().scenes().active_scene()->name(), "Depot");
    EXPECT_TRUE(engine::GameObject::find("Sky"));

    // The listed objects outlive a scene change; the city does not come back, even once they are gone.
    open("Yard");
    EXPECT_TRUE(engine::GameObject::find("Roads"));
    EXPECT_FALSE(engine::GameObject::find("Sky"));
    // Removes the last kept city object, so the check that follows cannot rely on finding one and
    // has to remember that the city was loaded.
    engine::destroy(engine::GameObject::find("Roads"));
    CityScene::CityCheck();
    step();
    EXPECT_EQ(city_loads, 1);
    EXPECT_FALSE(engine::GameObject::find("Roads"));
}

TEST_F(CitySceneTest, CityThatLoadedByItselfIsNotLoadedAgain) {
    open("Depot");
    engine().scenes().load_scene("CityScene", engine::LoadSceneMode::Additive);
    step();
    step();
    // Adds neither a log line nor a load, so a city that arrived without CityCheck has already
    // been noted as loaded.
    CityScene::CityCheck();
    step();
    EXPECT_EQ(city_loads, 1);
    EXPECT_FALSE(log().contains("Load City Scene Addition"));
}

struct AutoLoadCase {
    const char* name;
    int loaders;
    float delay;
    float time_scale;
    int frame_of_load;  // counting the loaders' first frame as 1
};

class CityAutoLoadTest : public CitySceneTest, public ::testing::WithParamInterface<AutoLoadCase> {};

TEST_P(CityAutoLoadTest, LoadsOnceAfterItsRealTimeDelay) {
    autoloaders = GetParam().loaders;
    delay = GetParam().delay;
    engine().time().set_time_scale(GetParam().time_scale);
    engine().scenes().load_scene("Depot");
    step();  // the scene opens
    int frames = 0;
    // The frame limit ends the loop if the city does not load; the comparison below then fails
    // instead of the test hanging.
    while (city_loads == 0 && frames < 300) {
        step();
        ++frames;
    }
    EXPECT_EQ(frames, GetParam().frame_of_load);
    // Leaves time for a second loader, or a repeated timer, to fire and be counted.
    engine().run_for(3);
    EXPECT_EQ(city_loads, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, CityAutoLoadTest,
                         ::testing::Values(AutoLoadCase{"AtOnce", 1, 0, 1, 1},
                                           AutoLoadCase{"TwoLoaders", 2, 2, 1, 120},
                                           AutoLoadCase{"WhilePaused", 1, 2, 0, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CitySceneTest, AutoLoadDroppedWithItsScene) {
    autoloaders = 1;
    open("Depot");
    engine().run_for(1);
    open("Yard");
    // 1 + 2 seconds exceed the 2-second delay, so a loader that outlived "Depot" would have fired
    // by now.
    engine().run_for(2);
    EXPECT_EQ(city_loads, 0);
    EXPECT_FALSE(CityScene::hasLoad);
}

TEST_F(CitySceneTest, EnterButtonHidesInTheSceneItLeadsTo) {
    open("Yard");
    step();
    auto* here = engine::GameObject::find("ToYard");
    auto* there = engine::GameObject::find("ToDepot");
    // The button is hidden by a zero scale, not by deactivation, so it can still be found and its
    // OnClick called.
    EXPECT_EQ(here->transform()->local_scale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(there->transform()->local_scale(), engine::Vector3(1, 1, 1));
    // Still works when pressed: a direct fade, with no "changer" template here, is logged.
    auto* enter = here->get_component<EnterSceneScript>();
    enter->isLoad = false;
    enter->OnClick();
    EXPECT_TRUE(log().contains("The object template \"changer\" is missing: no change to Yard"));
}

} // namespace
