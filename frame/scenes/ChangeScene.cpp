/*
 * Covers a scene switch with a picture whose opacity climbs to 1 and falls back to 0. StartChange
 * builds the fader from its template and hands it the speed and the target; update then moves
 * nowalpha, with isOut telling the direction, and on_gui paints the value update left behind. The
 * load is asked for at the turning point, where the picture hides the swap.
 */
#include "frame/scenes/ChangeScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "engine/os/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

ENGINE_CLASS(ChangeScene, engine::Behaviour, "ChangeScene") {
    c.field("nowalpha", &ChangeScene::nowalpha);
    c.field("addtime", &ChangeScene::addtime);
    c.field("isOut", &ChangeScene::isOut);
    c.field("loadName", &ChangeScene::loadName);
    c.field("hasPlayBalckTriggerEvent", &ChangeScene::hasPlayBalckTriggerEvent);
}

namespace {
constexpr const char* kTemplate = "changer";
// Opacity this close to an end counts as there (frame deltas add up short).
constexpr float kAlphaEpsilon = 1e-5f;

double real_time() { return engine::Engine::current().time().realtime_since_startup(); }
} // namespace

void ChangeScene::StartChange(const std::string& scenename, float caddtime) {
    // The object's name serves as the lock, which is why the new copy is given the template's name
    // below.
    if (engine::GameObject::find(kTemplate)) return;
    engine::Engine& e = engine::Engine::current();
    engine::GameObject* original = e.resources().load_template(kTemplate);
    if (!original) {
        engine::log_error(std::string("The object template \"") + kTemplate + "\" is missing: no change to " +
                          scenename);
        return;
    }
    engine::GameObject* changer = e.instantiate(*original);
    // The load comes halfway through the fade; an object that went with the old scene could not
    // clear the screen again.
    e.dont_destroy_on_load(changer);
    if (auto* fader = changer->get_component<ChangeScene>()) {
        fader->addtime = caddtime;
        fader->loadName = scenename;
    }
    changer->set_name(kTemplate);
}

// Without this stamp the first step would span the whole time since startup and jump straight to
// black.
void ChangeScene::awake() { lastTime = real_time(); }

void ChangeScene::update() {
    double now = real_time();
    // At addtime 2 a frame of 0.016 s moves the opacity by 0.032. The speed must be positive for
    // the fade to reach either end.
    float dt = static_cast<float>((now - lastTime) * addtime);
    if (isOut) {
        nowalpha += dt;
        if (nowalpha >= 1.0f - kAlphaEpsilon) {
            nowalpha = 1.0f;
            isOut = false;
            // Tweens are stopped before the load, so that none goes on driving objects of the
            // scene being left.
            engine::tween::kill_all();
            engine::Engine::current().scenes().load_scene(loadName);
            if (!hasPlayBalckTriggerEvent) {
                hasPlayBalckTriggerEvent = true;
                blackTriggerEvent.invoke();
            }
        }
    } else {
        nowalpha -= dt;
        if (nowalpha <= kAlphaEpsilon) {
            nowalpha = 0.0f;
            blackFinishEvent.invoke();
            engine::destroy(game_object());
        }
    }
    lastTime = now;
}

void ChangeScene::on_gui() {
    engine::Gui& gui = engine::gui();
    engine::Screen& screen = engine::screen();
    gui.set_depth(0);
    // The colour is shared GUI state: it is put back after drawing so that later drawing is not
    // tinted or faded.
    engine::Color saved = gui.color();
    gui.set_color({1, 1, 1, nowalpha});
    gui.draw_texture({0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())}, image);
    gui.set_color(saved);
}
