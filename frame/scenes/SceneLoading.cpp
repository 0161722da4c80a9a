/*
 * Switches scenes on request from buttons and drop-down lists and shows how far a load has come.
 * LoadScene passes to ApplicationLoadLevel, which loads directly or starts an asynchronous load
 * held back by HoldThenAllow. loadingAsync links the two sides: the load methods set or clear it,
 * and update shows or hides the progress panel by it. The LoadLevel and LoadLevelAsync calls go
 * straight to the scene manager and leave that panel alone.
 */
#include "frame/scenes/SceneLoading.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/os/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneLoadingList.h"
#include "ui/controls/DropDownItem.h"

ENGINE_CLASS(SceneLoading, engine::Behaviour, "SceneLoading") {
    c.method("Reload", &SceneLoading::Reload);
    c.method("QuitGame", &SceneLoading::QuitGame);
    // LoadScene is overloaded, so the cast is needed to pick the version that takes a name.
    c.method("LoadScene", static_cast<void (SceneLoading::*)(const std::string&)>(&SceneLoading::LoadScene));
}

namespace {
engine::SceneManager& scenes() { return engine::Engine::current().scenes(); }

std::string real_time_text() {
    return engine::text::to_text(static_cast<float>(engine::Engine::current().time().realtime_since_startup()));
}
} // namespace

// Gives an empty string when no scene is active, which LoadScene turns into a load of index 0.
std::string SceneLoading::GetCurrentSceneName() {
    engine::Scene* s = scenes().active_scene();
    return s ? s->name() : std::string();
}

void SceneLoading::LoadLevel(int index) { scenes().load_scene(index); }
void SceneLoading::LoadLevel(const std::string& name) { scenes().load_scene(name); }
std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(int index) {
    return scenes().load_scene_async(index);
}
std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(const std::string& name) {
    return scenes().load_scene_async(name);
}

void SceneLoading::SetFillAmount(engine::Image* image, float value) {
    if (image) image->set_fill_amount(value);
}

void SceneLoading::FillInfo(engine::Text* text, const std::string& info) {
    if (text) text->set_text(info);
}

void SceneLoading::start() {
    if (sceneListPrefa) {
        std::string current = GetCurrentSceneName();
        // The listener is held by the drop-down item, which may outlive this component; the Ref
        // lets a late choice be ignored.
        engine::Ref<SceneLoading> self(this);
        for (auto& item : changeButton) {
            if (!item) continue;
            // The list is filled before the listener is added, so a change event raised during
            // Init would not start a load.
            item->Init(sceneListPrefa->sceneList, current);
            item->ValueChangeEvent.add_listener([self](DropDownItem* chosen) {
                if (self) self->LoadScene(chosen);
            });
        }
    }
    SetFillAmount(loadingSprite.get(), 0);
}

// Without the panel root nothing is refreshed, the bar and the percentage included.
void SceneLoading::update() {
    if (!loadingProcessInfoRoot) return;
    if (loadingAsync) {
        float progress = loadingAsync->progress();
        SetFillAmount(loadingSprite.get(), progress);
        // Progress is a fraction: 0.4567 is shown as 45.67%.
        FillInfo(loadingPercentText.get(), engine::text::fixed(progress * 100.0, 2) + "%");
        SetActive(loadingProcessInfoRoot->game_object(), true);
    } else {
        SetFillAmount(loadingSprite.get(), 0);
        FillInfo(loadingPercentText.get(), "");
        SetActive(loadingProcessInfoRoot->game_object(), false);
    }
}

void SceneLoading::LoadScene(DropDownItem* item) {
    if (item) LoadScene(item->Value());
}

void SceneLoading::LoadScene(const std::string& sceneName) {
    // An empty name means the first scene in the build, index 0.
    if (sceneName.empty()) ApplicationLoadLevel(0, asyncFlag());
    else ApplicationLoadLevel(sceneName, asyncFlag());
}

// Keeps the finished scene from opening for at least one second of real time, so a quick load does
// not flash past. A null operation is still stored, which makes update hide the panel.
void SceneLoading::HoldThenAllow(std::shared_ptr<engine::AsyncOperation> op) {
    loadingAsync = op;
    if (!op) return;
    op->set_allow_scene_activation(false);
    // The lambda holds its own shared pointer, so the load is released even if this component is
    // destroyed during the wait.
    engine::tween::delayed_call(1.0f, [op] { op->set_allow_scene_activation(true); }, true);
}

void SceneLoading::ApplicationLoadLevel(const std::string& name, bool isAsync) {
    engine::log_error("ApplicationLoadLevel -> name" + name + " -> isAsync" + engine::text::to_text(isAsync) +
                      " Time " + real_time_text());
    if (isAsync) {
        HoldThenAllow(scenes().load_scene_async(name));
    } else {
        // Drops an earlier operation, so the panel does not go on showing its progress.
        loadingAsync = nullptr;
        scenes().load_scene(name);
    }
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
    engine::log_error("ApplicationLoadLevel -> index" + std::to_string(index) + " -> isAsync" +
                      engine::text::to_text(isAsync) + " Time " + real_time_text());
    if (isAsync) {
        HoldThenAllow(scenes().load_scene_async(index));
    } else {
        loadingAsync = nullptr;
        scenes().load_scene(index);
    }
}

// Goes through LoadScene, so a reload follows the same asynchronous setting as any other change.
void SceneLoading::Reload() { LoadScene(GetCurrentSceneName()); }

void SceneLoading::QuitGame() { engine::Engine::current().application().quit(); }

void SceneLoading::SetActive(engine::GameObject* target, bool flag) {
    // update calls this every frame, so set_active is reached only when the state really changes.
    if (target && target->active_self() != flag) target->set_active(flag);
}

void SceneLoading::SetActive(engine::Component* target, bool flag) {
    // The null check has to come before game_object() is called on the component.
    if (target) SetActive(target->game_object(), flag);
}
