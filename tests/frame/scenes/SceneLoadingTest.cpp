/*
 * Drives a drop-down scene loader through a small set of registered scenes and checks its two ways
 * of loading: a delayed one that shows its progress, and an immediate one when there is no
 * progress root. The fixture's constructor only registers scene builders; the Menu builder reads
 * the static switch when the scene loads, so a test chooses its way by setting the switch before
 * open(). The tests then act by UI clicks, direct calls or a hand-made load operation, and read
 * the outcome from the widgets, the log and the active scene.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/os/Application.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/scenes/SceneLoading.h"
#include "frame/scenes/SceneLoadingList.h"
#include "support/EngineTest.h"
#include "tests/ui/controls/DropDownBuilder.h"

namespace {

using drop_down_test::rect;

// "Menu" (index 0) holds the development scene loader: a drop-down "Canvas/Scenes"
// of the scene list and, when `with_progress`, the progress root "Canvas/Progress"
// with its bar and percentage text. "Depot" and "Yard" are plain scenes.
class SceneLoadingTest : public testing_support::EngineTest {
protected:
    // Static so that the scene builder, a lambda that captures nothing, can read it at load time.
    static inline bool with_progress = true;

    SceneLoadingTest() {
        // A static outlives the fixture, so the false left by one test has to be undone before the
        // next.
        with_progress = true;
        auto& scenes = engine().scenes();
        // Has to be registered first: LoadScene("") opens build index 0, and the last test expects
        // that to be Menu.
        scenes.add_to_build_list("Menu", [](engine::Scene&) {
            engine::GameObject* canvas = engine::GameObject::create("Canvas");
            canvas->add_component<engine::RectTransform>();
            canvas->add_component<engine::Canvas>();
            canvas->add_component<engine::GraphicRaycaster>();
            auto* loader = engine::GameObject::create("SceneLoader")->add_component<SceneLoading>();
            auto* list = loader->game_object()->add_component<SceneLoadingList>();
            list->sceneList = {"Menu", "Depot", "Yard"};
            loader->sceneListPrefa = list;
            loader->changeButton = {drop_down_test::build(canvas, "Scenes", {0, -60}), nullptr};
            // Leaving here keeps the root, bar and text links unset, and this is what makes
            // asyncFlag() false.
            if (!with_progress) return;
            engine::GameObject* root = rect("Progress", canvas, {0, 0}, {400, 30})->game_object();
            loader->loadingProcessInfoRoot = root->transform();
            loader->loadingSprite = rect("Bar", root, {0, 0}, {400, 30})->game_object()->add_component<engine::Image>();
            loader->loadingPercentText =
                rect("Percent", root, {0, 0}, {400, 30})->game_object()->add_component<engine::Text>();
        });
        scenes.add_to_build_list("Depot", nullptr);
        scenes.add_to_build_list("Yard", nullptr);
    }
    void open(const char* name) {
        engine().scenes().load_scene(name);
        // The first step carries out the load; the second gives the new components one more frame
        // before a test reads what they filled in.
        step();
        step();
    }
    std::string active() { return SceneLoading::GetCurrentSceneName(); }
    SceneLoading* loader() { return engine::find_object_of_type<SceneLoading>(); }
};

TEST_F(SceneLoadingTest, ChoosingASceneLoadsItAfterASecondOfRealTime) {
    open("Menu");
    SceneLoading* l = loader();
    DropDownItem* dd = l->changeButton[0].get();
    EXPECT_EQ(dd->itemList, (std::vector<std::string>{"Menu", "Depot", "Yard"}));
    EXPECT_EQ(dd->Value(), "Menu");
    EXPECT_FALSE(log().contains("ApplicationLoadLevel"));
    EXPECT_FALSE(l->loadingProcessInfoRoot->game_object()->active_self());
    EXPECT_EQ(l->loadingPercentText->text(), "");

    // With the game clock stopped, a wait on game time would never end, so the load can only come
    // from a real-time wait.
    engine().time().set_time_scale(0);
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Scenes/Header"));
    engine().run_for(0.5);
    const double chosen = engine().time().realtime_since_startup();
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/List/Yard"));
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "ApplicationLoadLevel -> nameYard -> isAsyncTrue Time 0.6"));
    engine().run_for(0.5);
    // Halfway through the wait the load stands at 0.9 while Menu is still active, hence 90.00% and
    // a fill of 0.9.
    EXPECT_EQ(active(), "Menu");
    EXPECT_TRUE(l->loadingProcessInfoRoot->game_object()->active_self());
    EXPECT_EQ(l->loadingPercentText->text(), "90.00%");
    EXPECT_FLOAT_EQ(l->loadingSprite->fill_amount(), 0.9f);
    double opened = -1;
    // Gives up after 60 frames; opened then stays -1 and the check below fails instead of the loop
    // running on.
    for (int i = 0; i < 60 && opened < 0; ++i) {
        step();
        if (active() == "Yard") opened = engine().time().realtime_since_startup();
    }
    EXPECT_NEAR(opened - chosen, 1.0, 1.5 / 60);
}

TEST_F(SceneLoadingTest, ProgressShowsAsAPercentageWithTwoDecimals) {
    open("Menu");
    SceneLoading* l = loader();
    engine::GameObject* root = l->loadingProcessInfoRoot->game_object();
    // The calls are counted because a repeated set_active(false) would not show in active_self().
    int switches = root->set_active_calls();
    step();
    EXPECT_EQ(root->set_active_calls(), switches);  // hidden already: left alone
    auto op = std::make_shared<engine::AsyncOperation>();
    // A hand-made operation allows a progress that needs padding: 0.456 becomes "45.60%", while
    // the bar takes the plain fraction.
    op->set_progress(0.456f);
    l->loadingAsync = op;
    step();
    EXPECT_EQ(l->loadingPercentText->text(), "45.60%");
    EXPECT_FLOAT_EQ(l->loadingSprite->fill_amount(), 0.456f);
    EXPECT_TRUE(root->active_self());
    step();
    // Two frames with an operation add one call, so the root is switched only when its state
    // changes.
    EXPECT_EQ(root->set_active_calls(), switches + 1);
}

TEST_F(SceneLoadingTest, WithoutAProgressRootLoadsAtOnce) {
    with_progress = false;
    open("Menu");
    SceneLoading* l = loader();
    EXPECT_FALSE(l->asyncFlag());
    l->LoadScene("Depot");
    EXPECT_TRUE(log().contains("ApplicationLoadLevel -> nameDepot -> isAsyncFalse Time "));
    step();
    EXPECT_EQ(active(), "Depot");

    // An empty name is build index 0; Reload opens the active scene again.
    engine().scenes().load_scene("Menu");
    step();
    loader()->LoadScene("");
    EXPECT_TRUE(log().contains("ApplicationLoadLevel -> index0 -> isAsyncFalse Time "));
    // The listener is added before the step that carries out LoadScene(""), so that load counts as
    // the first and Reload as the second.
    int menu_loads = 0;
    engine().scenes().scene_loaded.add_listener([&](engine::Scene* s, engine::LoadSceneMode) {
        if (s->name() == "Menu") ++menu_loads;
    });
    step();
    loader()->Reload();
    step();
    EXPECT_EQ(menu_loads, 2);
    EXPECT_EQ(active(), "Menu");
    loader()->QuitGame();
    EXPECT_TRUE(engine().application().quit_requested());
}

} // namespace
