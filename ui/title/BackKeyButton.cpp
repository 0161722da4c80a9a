/*
 * On an Escape press, update offers the key to the takers and then to OnBackKey, which tries its
 * ways back in a fixed order and stops at the first that answers. The frame number of a taken key
 * is shared by all instances, so another BackKeyButton updated later in the same frame leaves it
 * alone, and CheckExitGame reads it before it opens its dialog.
 */
#include "ui/title/BackKeyButton.h"

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPressCheck.h"
#include "frame/scenes/SceneLoading.h"
#include "ui/dialogs/DialogReport.h"
#include "ui/title/MainBackButton.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

ENGINE_CLASS(BackKeyButton, engine::Behaviour, "BackKeyButton") { c.method("OnBackKey", &BackKeyButton::OnBackKey); }

namespace {
// A frame number needs no clearing, unlike a flag: a mark made in frame 120 no longer matches in
// frame 121.
std::int64_t handled_frame = -1;
} // namespace

bool BackKeyButton::HandledThisFrame() {
    engine::Engine* e = engine::Engine::current_or_null();
    return e && handled_frame == e->time().frame_count();
}

void BackKeyButton::MarkHandled() {
    if (engine::Engine* e = engine::Engine::current_or_null()) handled_frame = e->time().frame_count();
}

bool BackKeyButton::OnBackKey() {
    if (DialogReport* top = DialogReport::TopDialog(); top && !top->backButtons.empty()) {
        top->OnBack();
        return true;
    }
    Orvane::Widget::WidgetManager* widgets = Orvane::Widget::WidgetManager::Instance();
    if (widgets) widgets->ClearNullItems();
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false) || (widgets && widgets->nowStackSize() > 0))
        return MainBackButton::OnBackAction(this, "");
    // A dialog that gets this far has no back buttons. Answering true uses up the key, so the
    // steps and buttons beneath the dialog stay untouched.
    if (DialogReport::TopDialog()) return true;
    for (const auto& step : steps)
        if (step && step()) return true;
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
    if (HandledThisFrame()) return;
    for (const auto& taker : takers)
        if (taker && taker()) {
            MarkHandled();
            return;
        }
    if (OnBackKey()) MarkHandled();
}
