/*
 * Carries the player from one scene to another by way of a loading scene. LoadScene stores the
 * target in a static, because the component that reads it lives in the scene opened next. That
 * component then either follows an asynchronous load or counts down a fixed time, publishing its
 * progress in `value`.
 */
#include "frame/scenes/Loading.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "frame/scenes/ChangeScene.h"
#include "frame/scenes/FadeEffect.h"
#include "frame/time/TimeManager.h"

ENGINE_CLASS(Loading, engine::Behaviour, "Loading") {
    c.field("value", &Loading::value);
    c.field("keepTime", &Loading::keepTime);
    c.field("isAsync", &Loading::isAsync);
    c.field("totleTime", &Loading::totleTime);
    c.field("isStart", &Loading::isStart);
    c.method("StartLoadScene", &Loading::StartLoadScene);
}

std::string Loading::loadName;

namespace {
engine::StaticReset reset_loading([] { Loading::loadName.clear(); });

constexpr const char* kTitle = "Cover";

// The scene to open: the target, or the title when the game has no such scene
// (a dead loading screen would leave the player nowhere to go).
std::string TargetOrTitle() {
    const engine::SceneManager& scenes = engine::Engine::current().scenes();
    // The title is accepted even without a build index, as falling back from it to itself would
    // gain nothing.
    if (scenes.build_index_of(Loading::loadName) >= 0 || Loading::loadName == kTitle) return Loading::loadName;
    engine::log_error("The game has no scene \"" + Loading::loadName + "\"; back to the title");
    return kTitle;
}
} // namespace

void Loading::LoadScene(const std::string& sceneName, const std::string& loadingScene) {
    loadName = sceneName;
    ChangeScene::StartChange(loadingScene, 2);
}

void Loading::start() {
    // The delayed start and the countdown both use scaled time, so a time scale left at 0 would
    // stall them.
    TimeManager::set_scale(1.0f);
    // Keeps the full length as the divisor while keepTime shrinks.
    totleTime = keepTime;
    if (isAsync) invoke("StartLoadScene", 1.0f);
}

void Loading::StartLoadScene() {
    isStart = true;
    async = engine::Engine::current().scenes().load_scene_async(TargetOrTitle());
}

void Loading::update() {
    if (isAsync) {
        if (isStart && async) {
            value = async->progress();
            if (LoadingImage) LoadingImage->set_fill_amount(value);
        }
        return;
    }
    float dt = engine::Engine::current().time().delta_time();
    if (keepTime > 0) {
        // With keepTime 2 and frames of 0.5 s, value goes 0.25, 0.5, 0.75, 1. Division by zero
        // cannot occur when start saw the same positive keepTime.
        value = 1.0f - (keepTime - dt) / totleTime;
        keepTime -= dt;
    } else {
        // This branch runs each frame until the scene changes. Checking here, although
        // DoChangeScene checks too, keeps TargetOrTitle from logging a missing scene every frame.
        if (!FadeEffect::single) FadeEffect::DoChangeScene(TargetOrTitle(), 0.5f, 0.2f);
    }
}
