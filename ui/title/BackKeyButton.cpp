#include "ui/title/BackKeyButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPressCheck.h"
#include "frame/scenes/SceneLoading.h"

ENGINE_CLASS(BackKeyButton, engine::Behaviour, "BackKeyButton") { c.method("OnBackKey", &BackKeyButton::OnBackKey); }

bool BackKeyButton::OnBackKey() {
    for (const auto& button : buttons) {
        if (!button || !engine::UiPressCheck::check(*button->game_object()).ok()) continue;
        button->press();
        return true;
    }
    return false;
}

void BackKeyButton::update() {
    if (!engine::input().get_key_down(engine::KeyCode::Escape)) return;
    if (SceneLoading::GetCurrentSceneName().find("Loading") != std::string::npos) return;
    OnBackKey();
}
