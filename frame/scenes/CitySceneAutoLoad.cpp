/*
 * Triggers the city load from a scene, either by itself on start or through the methods registered
 * by name. Both routes end in CityScene::CityCheck, so repeated triggers do no harm.
 */
#include "frame/scenes/CitySceneAutoLoad.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/scenes/CityScene.h"

ENGINE_CLASS(CitySceneAutoLoad, engine::Behaviour, "CitySceneAutoLoad") {
    c.field("autoLoadCity", &CitySceneAutoLoad::autoLoadCity);
    c.field("delayTime", &CitySceneAutoLoad::delayTime);
    c.method("LoadCityScene", &CitySceneAutoLoad::LoadCityScene);
    c.method("LoadCitySceneWithoutDelay", &CitySceneAutoLoad::LoadCitySceneWithoutDelay);
}

void CitySceneAutoLoad::start() {
    if (autoLoadCity) LoadCityScene();
}

void CitySceneAutoLoad::LoadCityScene() {
    if (delayTime <= 0) {
        LoadCitySceneWithoutDelay();
        return;
    }
    // The delayed call may come due after this component is gone; the Ref then tests false and the
    // call does nothing.
    engine::Ref<CitySceneAutoLoad> self(this);
    engine::tween::delayed_call(delayTime, [self] {
        if (self) self->LoadCitySceneWithoutDelay();
    }, true).set_target(this);
}

void CitySceneAutoLoad::LoadCitySceneWithoutDelay() { CityScene::CityCheck(); }
