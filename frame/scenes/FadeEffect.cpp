/*
 * Runs a timed black fade as a small state machine. The static entry points refuse to start while
 * `single` is set, let Begin create the canvas, and then fill in what should happen at black or at
 * the end. update works out the stage from the time since startTime, calling AtFullBlack once the
 * picture is opaque and AtEnd once it has cleared.
 */
#include "frame/scenes/FadeEffect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

ENGINE_CLASS(FadeEffect, engine::Behaviour, "FadeEffect") {
    c.field("mfun", &FadeEffect::mfun);
    c.field("ftime", &FadeEffect::ftime);
    c.field("keeptime", &FadeEffect::keeptime);
    c.field("SceneName", &FadeEffect::SceneName);
}

engine::Ref<FadeEffect> FadeEffect::single;
std::string FadeEffect::LastSceneName;

namespace {
constexpr const char* kTemplate = "FadeCanvas";
constexpr double kTimeEpsilon = 1e-5;

// Statics outlive the scene objects, so both are put back to their starting values here.
engine::StaticReset reset_fade_effect([] {
    FadeEffect::single = nullptr;
    FadeEffect::LastSceneName.clear();
});

double real_time() { return engine::Engine::current().time().realtime_since_startup(); }

std::string active_scene_name() {
    engine::Scene* s = engine::Engine::current().scenes().active_scene();
    return s ? s->name() : std::string();
}
} // namespace

FadeEffect* FadeEffect::Begin(float ftime, float keeptime) {
    engine::Engine& e = engine::Engine::current();
    engine::GameObject* original = e.resources().load_template(kTemplate);
    if (!original) {
        engine::log_error(std::string("The object template \"") + kTemplate + "\" is missing: no fade");
        return nullptr;
    }
    engine::GameObject* canvas = e.instantiate(*original);
    FadeEffect* fade = canvas->get_component<FadeEffect>();
    if (!fade) {
        engine::log_error(std::string("The object template \"") + kTemplate + "\" has no FadeEffect: no fade");
        // The copy already exists at this point and would otherwise stay in the scene with nothing
        // to remove it.
        engine::destroy(canvas);
        return nullptr;
    }
    single = fade;
    fade->ftime = ftime;
    fade->keeptime = keeptime;
    fade->startTime = real_time();
    fade->stage = Stage::FadingIn;
    // The template's image may be saved opaque; starting clear avoids a black flash before the
    // first update.
    if (fade->fader) fade->fader->set_color({0, 0, 0, 0});
    return fade;
}

void FadeEffect::DoFade(float ftime, engine::GameObject* messobj, const std::string& messfun, float keeptime) {
    if (single) return;
    FadeEffect* fade = Begin(ftime, keeptime);
    if (!fade) return;
    fade->mobj = messobj;
    // Remembers that a target was given, apart from mobj, so the canvas still clears if the target
    // is destroyed during the fade.
    fade->hasTarget = messobj != nullptr;
    fade->mfun = messfun;
}

void FadeEffect::DoChangeScene(const std::string& sceneName, float ftime, float keeptime) {
    if (single) return;
    // Read before the fade starts but stored in LastSceneName only after Begin succeeds, so a
    // failed start leaves the way back unchanged.
    std::string leaving = active_scene_name();
    FadeEffect* fade = Begin(ftime, keeptime);
    if (!fade) return;
    engine::dont_destroy_on_load(fade->game_object());
    fade->changesScene = true;
    fade->SceneName = sceneName;
    LastSceneName = leaving;
}

void FadeEffect::BackLastScene(float ftime, float keeptime) {
    if (single) return;
    // DoChangeScene takes its name by reference and overwrites LastSceneName, so the target is
    // copied first. After going from A to B, this call targets A and records B.
    std::string back = LastSceneName;
    DoChangeScene(back, ftime, keeptime);
}

float FadeEffect::alpha() const { return fader ? fader->color().a : 0.0f; }

void FadeEffect::SetAlpha(float a) {
    if (!fader) return;
    engine::Color c = fader->color();
    c.a = a;
    fader->set_color(c);
}

void FadeEffect::update() {
    // Stages are measured from one start time, so frame errors do not add up. With ftime 0.5 and
    // keeptime 0.2, black comes at 0.5 s, clearing starts at 0.7 s and the end is at 1.2 s.
    double elapsed = real_time() - startTime;
    // One frame may cross several stage ends: each is taken in turn.
    for (;;) {
        switch (stage) {
        case Stage::FadingIn:
            // With ftime 0 this test fails at once, so the division below is not reached.
            if (elapsed + kTimeEpsilon < ftime) {
                SetAlpha(static_cast<float>(elapsed / ftime));
                return;
            }
            SetAlpha(1.0f);
            AtFullBlack();
            continue;
        case Stage::Black:
            if (elapsed + kTimeEpsilon < static_cast<double>(ftime) + keeptime) return;
            stage = Stage::FadingOut;
            continue;
        case Stage::FadingOut: {
            double out = elapsed - ftime - keeptime;
            if (out + kTimeEpsilon < ftime) {
                // The tolerance can let this stage begin a hair early, making `out` slightly
                // negative; the clamp keeps the opacity from passing 1. With ftime 0.5, an `out`
                // of 0.25 gives 0.5.
                SetAlpha(1.0f - static_cast<float>(std::max(0.0, out) / ftime));
                return;
            }
            SetAlpha(0.0f);
            AtEnd();
            return;
        }
        case Stage::StayBlack:
        case Stage::Done:
            return;
        }
    }
}

// Must move the stage on in both branches, since update loops again right after this call.
void FadeEffect::AtFullBlack() {
    if (changesScene) {
        engine::Engine::current().scenes().load_scene(SceneName);
        stage = Stage::Black;
        return;
    }
    stage = hasTarget ? Stage::Black : Stage::StayBlack;
}

void FadeEffect::AtEnd() {
    // Any update that still reaches the canvas now returns without sending the message again.
    stage = Stage::Done;
    if (!changesScene)
        if (engine::GameObject* target = mobj.get())
            target->send_message(mfun, {}, engine::SendMessageOptions::RequireReceiver);
    engine::destroy(game_object());
}
