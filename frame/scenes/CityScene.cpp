/*
 * Adds the city scene once and keeps its listed objects alive. CityCheck and the component's start
 * share the static hasLoad.
 */
#include "frame/scenes/CityScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneManager.h"

ENGINE_CLASS(CityScene, engine::Behaviour, "CityScene") {}

bool CityScene::hasLoad = false;

namespace {
engine::StaticReset reset_city_scene([] { CityScene::hasLoad = false; });
}

void CityScene::CityCheck() {
    if (hasLoad) return;
    // Set before the load is requested, so a second call made before the city opens does not
    // request it again.
    hasLoad = true;
    engine::Engine& e = engine::Engine::current();
    engine::log_info("Load City Scene Addition" + engine::text::to_text(static_cast<float>(e.time().time())));
    e.scenes().load_scene("CityScene", engine::LoadSceneMode::Additive);
}

void CityScene::start() {
    // Covers a city opened without CityCheck: a later check then adds no second one.
    hasLoad = true;
    for (auto& object : citySceneObjectList)
        if (engine::GameObject* go = object.get()) engine::dont_destroy_on_load(go);
}
