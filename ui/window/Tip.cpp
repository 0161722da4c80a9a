#include "ui/window/Tip.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "frame/time/TimeManager.h"

ENGINE_CLASS(Tip, engine::Behaviour, "Tip") { c.field("readOver", &Tip::readOver); }

namespace {
// The primary pointer went down in this frame: the mouse button or the first touch.
bool PrimaryPointerDown() {
    engine::Input& in = engine::input();
    if (in.get_mouse_button_down(0)) return true;
    return in.touch_count() > 0 && in.touches()[0].phase == engine::TouchPhase::Began;
}
} // namespace

void Tip::start() {
    TimeManager::FreezeTime(game_object());
    engine::tween::delayed_call(1.0f, [this] { readOver = true; }, true).set_target(this);
}

void Tip::update() {
    if (!readOver || !PrimaryPointerDown()) return;
    readOver = false;
    TimeManager::UnFreezeTime(game_object());
    engine::destroy(game_object());
}

// A tip destroyed with its scene lets go of the game too.
void Tip::on_destroy() { TimeManager::UnFreezeTime(game_object()); }
