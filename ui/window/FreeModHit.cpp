/*
 * Carries hint texts from ShowHit to the component through two static vectors that share indexes,
 * so an entry must be added to and removed from both together. One showing is a chain of steps:
 * fixed_update calls StartShowHit, a delayed call runs HideHit, and a second one runs RecoverHit.
 * The entry stays at the front of the queue during the whole chain, and isShowing keeps a second
 * chain from starting.
 */
#include "ui/window/FreeModHit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(FreeModHit, engine::Behaviour, "FreeModHit") {
    c.field("nowtime", &FreeModHit::nowtime);
    c.field("info", &FreeModHit::info);
    c.field("isShowing", &FreeModHit::isShowing);
    c.method("StartShowHit", &FreeModHit::StartShowHit);
    c.method("HideHit", &FreeModHit::HideHit);
    c.method("RecoverHit", &FreeModHit::RecoverHit);
}

std::vector<std::string> FreeModHit::showinfos;
std::vector<float> FreeModHit::showtime;

static engine::StaticReset reset_free_mod_hit([] { FreeModHit::ClearHit(); });

void FreeModHit::ShowHit(const std::string& text, float duration) {
    // The text on screen is still in the queue until RecoverHit, so asking for it again while it
    // shows is also dropped, and the first duration stands.
    if (std::find(showinfos.begin(), showinfos.end(), text) != showinfos.end()) return;
    showinfos.push_back(text);
    showtime.push_back(duration);
}

void FreeModHit::ClearHit() {
    showinfos.clear();
    showtime.clear();
}

void FreeModHit::start() {
    ClearHit();
    showtext = get_component_in_children<engine::Text>(true);
    if (showtext) showanim = showtext->get_component<UITween>();
    if (UITween* anim = showanim.get()) anim->SetShow();
}

void FreeModHit::fixed_update() {
    // Several physics steps can fall in one frame; isShowing, set by the first start, stops the
    // others from starting again.
    if (engine::Time::frame_count() % 5 == 0 && !isShowing && !showinfos.empty()) StartShowHit();
}

void FreeModHit::StartShowHit() {
    if (showinfos.empty()) return;
    isShowing = true;
    info = showinfos.front();
    nowtime = showtime.empty() ? 2.0f : showtime.front();
    if (engine::Text* text = showtext.get()) text->set_text(info);
    if (UITween* anim = showanim.get()) anim->Show();
    engine::tween::delayed_call(nowtime, [this] { HideHit(); }, true).set_target(this);
}

void FreeModHit::HideHit() {
    if (UITween* anim = showanim.get()) anim->Hide();
    engine::tween::delayed_call(0.5f, [this] { RecoverHit(); }, true).set_target(this);
}

void FreeModHit::RecoverHit() {
    // ClearHit may have emptied the queue during the showing, hence the checks before each erase.
    if (!showinfos.empty()) showinfos.erase(showinfos.begin());
    if (!showtime.empty()) showtime.erase(showtime.begin());
    isShowing = false;
}
