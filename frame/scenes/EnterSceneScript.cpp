/*
 * Opens the scene named in sceneName when clicked, through the loading scene or the plain fader,
 * and hides the button where it would lead to the scene just loaded.
 */
#include "frame/scenes/EnterSceneScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "frame/scenes/ChangeScene.h"
#include "frame/scenes/Loading.h"

ENGINE_CLASS(EnterSceneScript, engine::Behaviour, "EnterSceneScript") {
    c.field("sceneName", &EnterSceneScript::sceneName);
    c.field("isLoad", &EnterSceneScript::isLoad);
    c.method("OnClick", &EnterSceneScript::OnClick);
}

void EnterSceneScript::start() {
    // Checked once at start, so a later change of sceneName does not show or hide the button.
    if (engine::Engine::current().scenes().last_loaded_scene_name() == sceneName)
        transform()->set_local_scale({0, 0, 0});
}

void EnterSceneScript::OnClick() {
    if (isLoad) Loading::LoadScene(sceneName, "Loading");
    else ChangeScene::StartChange(sceneName, 2);
}
