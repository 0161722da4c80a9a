/*
 * Owns the fuel clock of the game: one object that survives scene changes, drains the tank at
 * fixed checks and refills it from a stored time stamp. start derives the rates from the user
 * data, and update does nothing until that is done. Draining follows game time and the decreaseOil
 * flag; refilling follows RefillStamp and is held back in the "ingame" scene. When the tank is
 * found empty, DecreasePLayerLife disarms postOnBuyOil and DelayPost sends "OnBuyOil" and stops
 * the car.
 */
#include "garage/OilAdder.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/SceneLoading.h"
#include "garage/RefillStamp.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicle/controller/VantorCarControllerV2.h"

ENGINE_CLASS(OilAdder, SDKComponent, "OilAdder") {
    c.field("remainAddoilTime", &OilAdder::remainAddoilTime);
    c.field("postOnBuyOil", &OilAdder::postOnBuyOil);
    c.field("decreaseOil", &OilAdder::decreaseOil);
    c.field("waitTimeToCheckDecreaseOil", &OilAdder::waitTimeToCheckDecreaseOil);
    c.method("DelayPost", &OilAdder::DelayPost);
}

engine::Ref<OilAdder> OilAdder::sington;

namespace {
engine::StaticReset reset_oil([] { OilAdder::sington = nullptr; });
constexpr const char* kFirstStart = "fristStart_Oil";
constexpr float kControlLock = 20.0f;

std::shared_ptr<UserDataData> user() { return Main::Sington()->GetUserData(); }
} // namespace

OilAdder* OilAdder::GetSington() {
    if (sington) return sington.get();
    engine::GameObject* go = engine::GameObject::create("OilAdderSington");
    engine::dont_destroy_on_load(go);
    sington = go->add_component<OilAdder>();
    return sington.get();
}

void OilAdder::awake() {
    // A second copy removes itself, so the clock is never run twice.
    if (sington && sington.get() != this) {
        engine::destroy(game_object());
        return;
    }
    sington = this;
}

void OilAdder::start() {
    auto u = user();
    const float max = u ? u->MaxOil() : 0.0f;
    // Seconds per unit of fuel: a tank of 100 that fills in 3600 s gives 36 s.
    oneLifeWaitTime = max > 0 && u ? u->oilAddTime() / max : 0.0f;
    // Fuel used per check: a tank of 100 emptied in 200 s and checked once a second loses 0.5 each
    // time.
    decreaseTime = u && u->oilUseEmptyTime() > 0 ? max / u->oilUseEmptyTime() * waitTimeToCheckDecreaseOil : 0.0f;
    // On the first run there is no stamp yet, so one is written before Read asks for it.
    if (engine::prefs().get_int(kFirstStart, 0) == 0) {
        engine::prefs().set_int(kFirstStart, 1);
        RefillStamp::Reset(lastRemainTime_Oil, oneLifeWaitTime);
    }
    lastLifeTime = RefillStamp::Read(lastRemainTime_Oil, oneLifeWaitTime);
    started_ = true;
}

float OilAdder::OilPesent() const {
    auto u = user();
    if (!u) return 0;
    if (u->MaxOil() == 100.0f) return u->gameOil();
    return u->MaxOil() > 0 ? u->gameOil() / u->MaxOil() * 100.0f : 0.0f;
}

bool OilAdder::OilIsFull() const {
    auto u = user();
    return !u || u->gameOil() >= u->MaxOil();
}

// Adds tank units, not percent, and has no scene condition, so the refuel dialog can use it inside
// a level. AddPlayerLife is the same step for the timed refill, barred there.
void OilAdder::WatchADsdPlayerLife(float amount) {
    auto u = user();
    if (!u || u->gameOil() >= u->MaxOil()) return;
    const float more = u->gameOil() + amount;
    u->set_gameOil(more < u->MaxOil() ? more : u->MaxOil());
}

void OilAdder::AddPlayerLife(float amount) {
    if (CanAddOil()) WatchADsdPlayerLife(amount);
}

bool OilAdder::CanAddOil() { return SceneLoading::GetCurrentSceneName() != "ingame"; }

bool OilAdder::CanUpdateOil() const { return CanAddOil() && !OilIsFull(); }

void OilAdder::DecreasePLayerLife(float amount) {
    auto u = user();
    if (!u) return;
    // The check that uses up the last fuel only subtracts. The next one finds nothing left, stores
    // 0 and starts the empty sequence.
    if (u->gameOil() > 0) {
        u->set_gameOil(u->gameOil() - amount);
        return;
    }
    u->set_gameOil(0);
    if (!postOnBuyOil) return;
    // Disarmed before the delay, so later checks with an empty tank do not send the notice again.
    postOnBuyOil = false;
    engine::Ref<OilAdder> self(this);
    engine::tween::delayed_call(0.1f, [self] {
        if (self) self->DelayPost();
    });
}

void OilAdder::DelayPost() {
    engine::notifications().post("OnBuyOil", this);
    // Draining stops even when there is no car to halt.
    decreaseOil = false;
    CarParkGameRule* rule = CarParkGameRule::single.get();
    VantorCarControllerV2* car = rule ? rule->userCar.get() : nullptr;
    if (!car) return;
    car->canControl = false;
    engine::Ref<VantorCarControllerV2> held(car);
    // Gives control back after 20 s if nothing else has done so; the Ref covers a car destroyed in
    // the meantime.
    engine::tween::delayed_call(kControlLock, [held] {
        if (held) held->canControl = true;
    }, true);
    car->speed = 0;
    // The body is stopped as well as the controller, otherwise the car would coast on.
    if (engine::Rigidbody* body = car->VehicleRigidbody()) {
        body->set_velocity({0, 0, 0});
        body->set_angular_velocity({0, 0, 0});
    }
}

void OilAdder::SetTime(engine::Text* text, float seconds) {
    if (text) text->set_text(RefillStamp::CountDown(seconds));
}

void OilAdder::ResetStamp() { lastLifeTime = RefillStamp::Reset(lastRemainTime_Oil, oneLifeWaitTime); }

void OilAdder::update() {
    if (!started_) return;
    // A new scene re-arms the empty sequence: a dialog that never opened
    // (the level was left first) must not keep it off for the rest of the run.
    engine::Scene* scene = engine::Engine::current().scenes().active_scene();
    if (scene != scene_) {
        scene_ = scene;
        postOnBuyOil = true;
    }
    // A paused game uses no fuel, while Refill below still runs.
    if (engine::Time::time_scale() > 0 && waitTimeToCheckDecreaseOil > 0) {
        drainClock_ += engine::Time::delta_time();
        if (drainClock_ >= waitTimeToCheckDecreaseOil) {
            // Subtracting keeps the remainder: with a check each second, a clock at 1.02 goes on
            // from 0.02 and the rate does not drift.
            drainClock_ -= waitTimeToCheckDecreaseOil;
            if (decreaseOil) DecreasePLayerLife(decreaseTime);
        }
    }
    Refill();
}

void OilAdder::Refill() {
    auto u = user();
    // The period stays 0 when start found no user data, and then nothing is refilled.
    if (!u || oneLifeWaitTime <= 0) return;
    // Seconds until the next unit is due; negative means overdue.
    float c = static_cast<float>(lastLifeTime - RefillStamp::Now());
    // A stamp far ahead: the clock went back. The refill restarts from a
    // fresh period rather than wait for the day to come round.
    if (c > oneLifeWaitTime + 1.0f) {
        ResetStamp();
        c = static_cast<float>(lastLifeTime - RefillStamp::Now());
    }
    if (CanUpdateOil()) {
        // More than one whole period overdue, for example after the game was closed, is paid out
        // in one go. At 36 s a unit, c = -100 comes here, while c = -10 earns the single unit
        // below.
        if (c < -oneLifeWaitTime) {
            AddPlayerLife(static_cast<float>(
                RefillStamp::UnitsEarned(-static_cast<double>(c), oneLifeWaitTime, static_cast<int>(std::ceil(u->MaxOil())))));
            ResetStamp();
            return;
        }
        if (c <= 0) {
            AddPlayerLife(1);
            ResetStamp();
        }
        remainAddoilTime = (u->MaxOil() - u->gameOil()) * oneLifeWaitTime + c;
        return;
    }
    remainAddoilTime = (u->MaxOil() - u->gameOil()) * oneLifeWaitTime;
    // Renewing a spent stamp keeps time passed in a level or with a full tank from being paid out
    // later as earned fuel.
    if (c <= 0) ResetStamp();
}
