/*
 * Keeps the play mode, the free ride unlock and the resume pose in the preferences, behind one
 * shared object. GetSington and awake can both fill sington, whichever comes first, and both mark
 * the object to survive scene loads. start then writes the first-run defaults. Getters go to the
 * store, so they see what an earlier setter wrote.
 */
#include "missions/selection/ModeInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "missions/selection/GameConfiguration.h"

ENGINE_CLASS(ModeInfo, engine::Behaviour, "ModeInfo") {
    // These strings are preference keys, not values: changing one makes its readers and writers
    // use another entry, and what was saved under the old key is no longer found.
    c.field("FreeModeIsUnLock", &ModeInfo::FreeModeIsUnLock);
    c.field("carPosition_X", &ModeInfo::carPosition_X);
    c.field("carPosition_Y", &ModeInfo::carPosition_Y);
    c.field("carPosition_Z", &ModeInfo::carPosition_Z);
    c.field("carAngle_X", &ModeInfo::carAngle_X);
    c.field("carAngle_Y", &ModeInfo::carAngle_Y);
    c.field("carAngle_Z", &ModeInfo::carAngle_Z);
    c.method("GameStartSet", &ModeInfo::GameStartSet);
    c.method("UnlockFreeMode", &ModeInfo::UnlockFreeMode);
}

engine::Ref<ModeInfo> ModeInfo::sington;

namespace {
engine::StaticReset reset_sington([] { ModeInfo::sington.reset(); });
constexpr const char* kFirstTimeSet = "FristTime_Set";
} // namespace

ModeInfo* ModeInfo::GetSington() {
    if (sington) return sington.get();
    engine::Engine& e = engine::Engine::current();
    if (ModeInfo* found = e.find_object_of_type<ModeInfo>()) {
        sington = found;
        engine::dont_destroy_on_load(found->game_object());
        return found;
    }
    if (engine::GameObject* original = e.resources().load_template("ModeInfo")) {
        engine::GameObject* copy = engine::instantiate(*original);
        // sington is tested again because awake sets it too: if awake has already run on the copy,
        // the reference is in place and the return below uses it.
        if (copy && !sington) {
            if (ModeInfo* mode = copy->get_component<ModeInfo>()) {
                sington = mode;
                engine::dont_destroy_on_load(copy);
            }
        }
        if (sington) return sington.get();
    }
    engine::GameObject* go = engine::GameObject::create("ModeInfoSington");
    ModeInfo* mode = go->add_component<ModeInfo>();
    if (!sington) sington = mode;
    return sington.get();
}

void ModeInfo::awake() {
    // Only a different live instance makes this one give way; the object that GetSington has
    // already registered passes the test and stays.
    if (sington && sington.get() != this) {
        engine::destroy(game_object());
        return;
    }
    sington = this;
    engine::dont_destroy_on_load(game_object());
}

void ModeInfo::start() { GameStartSet(); }

// The stored number is cast without a range check, so a value other than 0 or 1 matches neither
// mode and IsInFreeMode answers false.
ModeTypes ModeInfo::nowModeType() {
    _nowModeType = static_cast<ModeTypes>(engine::prefs().get_int(NowTypeKey, 0));
    return _nowModeType;
}

void ModeInfo::set_nowModeType(ModeTypes value) {
    _nowModeType = value;
    engine::prefs().set_int(NowTypeKey, static_cast<int>(value));
}

bool ModeInfo::FreeModeIsUnlock() const { return engine::prefs().get_int(FreeModeIsUnLock, 0) != 0; }

void ModeInfo::set_FreeModeIsUnlock(bool value) { engine::prefs().set_int(FreeModeIsUnLock, value ? 1 : 0); }

void ModeInfo::StoreCarPosition(float x, float y, float z, float angleX, float angleY, float angleZ) {
    engine::Prefs& p = engine::prefs();
    p.set_float(carPosition_X, x);
    p.set_float(carPosition_Y, y);
    p.set_float(carPosition_Z, z);
    p.set_float(carAngle_X, angleX);
    p.set_float(carAngle_Y, angleY);
    p.set_float(carAngle_Z, angleZ);
}

engine::Vector3 ModeInfo::oldCarPosition() const {
    const engine::Prefs& p = engine::prefs();
    return {p.get_float(carPosition_X), p.get_float(carPosition_Y), p.get_float(carPosition_Z)};
}

engine::Vector3 ModeInfo::oldCarAngle() const {
    const engine::Prefs& p = engine::prefs();
    return {p.get_float(carAngle_X), p.get_float(carAngle_Y), p.get_float(carAngle_Z)};
}

// The flag limits the reset to one run, so a later unlock survives restarts. Its key must keep its
// exact spelling: under another name the flag would read 0 and free ride would be locked again.
void ModeInfo::GameStartSet() {
    engine::Prefs& p = engine::prefs();
    if (p.get_int(kFirstTimeSet, 0) != 0) return;
    p.set_int(FreeModeIsUnLock, 0);
    p.set_int(kFirstTimeSet, 1);
}

// Reaching the threshold exactly is enough. The result is stored, so a later call answers true
// even if the star count is then lower.
bool ModeInfo::UnlockFreeMode() {
    if (GameConfiguration::GetNowUnLockStar() >= GameConfiguration::NeedUnlockStar) {
        set_FreeModeIsUnlock(true);
        return true;
    }
    return engine::prefs().get_int(FreeModeIsUnLock, 0) == 1;
}
