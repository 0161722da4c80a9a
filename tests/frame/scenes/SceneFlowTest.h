#pragma once
// The game's content (the loading scene, the "changer" and "FadeCanvas"
// templates) plus test scenes: "SceneA" with a button "Canvas/Go" that goes
// to "SceneB" through the loading scene, "SceneB" and "SceneC" with a marker
// object each, and "TimedLoading", a loading scene in timed mode.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/scenes/EnterSceneScript.h"
#include "frame/scenes/Loading.h"
#include "support/EngineTest.h"

namespace scene_flow {

class SceneFlowTest : public testing_support::EngineTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    // How long the timed loading scene counts down.
    static inline float timed_keep_time = 0;

    SceneFlowTest() {
        content::register_content(engine());
        auto& scenes = engine().scenes();
        scenes.add_to_build_list("SceneA", [](engine::Scene&) {
            engine::GameObject* canvas = engine::GameObject::create("Canvas");
            canvas->add_component<engine::RectTransform>();
            canvas->add_component<engine::Canvas>();
            canvas->add_component<engine::GraphicRaycaster>();
            engine::GameObject* go = engine::GameObject::create("Go", canvas->transform());
            go->add_component<engine::RectTransform>()->set_size_delta({200, 80});
            go->add_component<engine::Image>();
            auto* enter = go->add_component<EnterSceneScript>();
            enter->sceneName = "SceneB";
            engine::Ref<EnterSceneScript> ref(enter);
            go->add_component<engine::Button>()->on_click.add_listener([ref] { ref->OnClick(); });
        });
        scenes.add_to_build_list("SceneB", [](engine::Scene&) { engine::GameObject::create("In B"); });
        scenes.add_to_build_list("SceneC", [](engine::Scene&) { engine::GameObject::create("In C"); });
        scenes.add_to_build_list("TimedLoading", [](engine::Scene&) {
            auto* loading = engine::GameObject::create("Loading")->add_component<Loading>();
            loading->isAsync = false;
            loading->keepTime = timed_keep_time;
        });
        // The build list of this branch may have gaps below the game's own scenes.
        engine().log().clear();
    }

    void open(const std::string& scene) {
        engine().scenes().load_scene(scene);
        step();
    }
    std::string active() {
        engine::Scene* s = engine().scenes().active_scene();
        return s ? s->name() : std::string();
    }
    double now() { return engine().time().realtime_since_startup(); }
    // Steps frames until the condition holds; the real time then (or -1 after `limit` seconds).
    double time_when(const std::function<bool()>& condition, double limit = 10) {
        double end = now() + limit;
        while (now() < end) {
            step(kFrame);
            if (condition()) return now();
        }
        return -1;
    }
};

} // namespace scene_flow
