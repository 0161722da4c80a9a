/*
 * Keeps the count of lives in the user row and regenerates it against a stored due time. start
 * loads the period and the stamp, then update compares the stamp with the device clock, adds what
 * is due and moves the stamp one period ahead. Changes to the count go through Mirror, which
 * copies gamePP into the prefs and playerLife.
 */
#include "garage/PPAdder.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/Prefs.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "garage/RefillStamp.h"

ENGINE_CLASS(PPAdder, SDKComponent, "PPAdder") {
    c.field("playerLife", &PPAdder::playerLife);
    c.field("nowLifeWaitTime", &PPAdder::nowLifeWaitTime);
    c.field("waitToAddOne", &PPAdder::waitToAddOne);
    c.method("DecreasePLayerLife", &PPAdder::DecreasePLayerLife);
}

engine::Ref<PPAdder> PPAdder::sington;

namespace {
engine::StaticReset reset_lives([] { PPAdder::sington = nullptr; });
constexpr const char* kFirstStart = "fristStart_Life";
constexpr const char* kMirror = "playerLife";
constexpr const char* kStamp = "lastRemainTime";
} // namespace

PPAdder* PPAdder::GetSington() {
    if (sington) return sington.get();
    engine::GameObject* go = engine::GameObject::create("PPAdderSington");
    engine::dont_destroy_on_load(go);
    sington = go->add_component<PPAdder>();
    return sington.get();
}

// The first instance to awake becomes the singleton, and a later one destroys its whole game
// object, not just the component.
void PPAdder::awake() {
    if (sington && sington.get() != this) {
        engine::destroy(game_object());
        return;
    }
    sington = this;
}

void PPAdder::start() {
    auto user = Main::Sington()->GetUserData();
    // Without a user row the period is 0, which makes update return at once.
    oneLifeWaitTime = user ? user->ppAddTime() : 0.0f;
    // The first run writes the mirror and a stamp one period ahead, because both are read just
    // below.
    if (engine::prefs().get_int(kFirstStart, 0) == 0) {
        engine::prefs().set_int(kFirstStart, 1);
        if (user) engine::prefs().set_int(kMirror, user->gamePP());
        RefillStamp::Reset(kStamp, oneLifeWaitTime);
    }
    lastLifeTime = RefillStamp::Read(kStamp, oneLifeWaitTime);
    playerLife = engine::prefs().get_int(kMirror, 0);
    started_ = true;
}

void PPAdder::Mirror() {
    auto user = Main::Sington()->GetUserData();
    if (!user) return;
    engine::prefs().set_int(kMirror, user->gamePP());
    playerLife = engine::prefs().get_int(kMirror, 0);
}

void PPAdder::AddPlayerLife(int count) {
    auto user = Main::Sington()->GetUserData();
    if (!user || user->gamePP() >= user->maxPP()) return;
    if (count <= 0) return;
    // The sum is taken in 64 bits so a large count cannot overflow before the cap: 3 lives plus 10
    // with a maximum of 5 gives 5.
    const long long more = static_cast<long long>(user->gamePP()) + count;
    user->set_gamePP(more < user->maxPP() ? static_cast<int>(more) : user->maxPP());
    Mirror();
}

void PPAdder::DecreasePLayerLife() {
    auto user = Main::Sington()->GetUserData();
    if (!user) return;
    user->set_gamePP(user->gamePP() > 0 ? user->gamePP() - 1 : 0);
    Mirror();
}

void PPAdder::ResetStamp() { lastLifeTime = RefillStamp::Reset(kStamp, oneLifeWaitTime); }

void PPAdder::update() {
    if (!started_ || !waitToAddOne || oneLifeWaitTime <= 0) return;
    // b is the number of seconds until the next life, negative once it is overdue. The subtraction
    // is done in double because a float cannot hold present-day epoch seconds to the second.
    float b = static_cast<float>(lastLifeTime - RefillStamp::Now());
    // A stamp far ahead (clock set back): restart from a fresh period.
    if (b > oneLifeWaitTime + 1.0f) {
        ResetStamp();
        b = static_cast<float>(lastLifeTime - RefillStamp::Now());
    }
    // More than one period overdue, as after a long absence: 650 s behind with a period of 300 s
    // adds floor(650 / 300) = 2 lives, and the next period counts from now.
    if (b < -oneLifeWaitTime) {
        auto user = Main::Sington()->GetUserData();
        AddPlayerLife(RefillStamp::UnitsEarned(-static_cast<double>(b), oneLifeWaitTime, user ? user->maxPP() : 0));
        ResetStamp();
        return;
    }
    if (b <= 0) {
        AddPlayerLife(1);
        // The stamp restarts even when the maximum blocked the life, so the period keeps cycling
        // at a full count.
        ResetStamp();
    }
    nowLifeWaitTime = b;
}
