/*
 * Connects the title menu to the stored settings, the level data and the scene changes. awake
 * prepares the mode state, and start brings the toggles, lock images and star texts into line with
 * what is stored; after that the handlers act when called through their bindings. Whether free
 * ride is unlocked is asked of ModeInfo at each use and not kept here, so the lock images change
 * only when CheckFreeModeIsUnlock runs again.
 */
#include "ui/title/Cover.h"

#include "engine/audio/PersistentAudioSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/ChangeScene.h"
#include "frame/scenes/Loading.h"
#include "missions/selection/GameConfiguration.h"
#include "missions/selection/ModeInfo.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(Cover, SDKComponent, "Cover") {
    c.field("isSettingOpen", &Cover::isSettingOpen);
    c.method("OnSound", &Cover::OnSound);
    c.method("OnMusic", &Cover::OnMusic);
    c.method("OnSetting", &Cover::OnSetting);
    c.method("OnCloseSetting", &Cover::OnCloseSetting);
    c.method("OnHelp", &Cover::OnHelp);
    c.method("OnProMode", &Cover::OnProMode);
    c.method("OnFreeMode", &Cover::OnFreeMode);
    c.method("HideFreePanel", &Cover::HideFreePanel);
    c.method("CheckFreeModeIsUnlock", &Cover::CheckFreeModeIsUnlock);
    c.method("FreshStarNumber", &Cover::FreshStarNumber);
}

namespace {
// Stored in the preferences under exactly this spelling. With another spelling the lookup would
// give the default 0 and returning players would lose their mark.
constexpr const char* kFirstTime = "FristTime";

// A volume that was never stored counts as on: no value gives false, 0 gives true, 0.3 gives
// false.
bool stored_off(const std::optional<float>& volume) { return volume.has_value() && *volume == 0.0f; }
} // namespace

void Cover::awake() { ModeInfo::GetSington()->GameStartSet(); }

void Cover::start() {
    UITween::ShowTween("Cover");
    CheckFreeModeIsUnlock();
    // The toggles are only ever switched off here; with a volume above 0, or none stored, they
    // keep the state set in the scene.
    if (sound && stored_off(engine::PersistentAudioSettings::sfx_volume())) sound->set_is_on(false);
    if (music && stored_off(engine::PersistentAudioSettings::music_volume())) music->set_is_on(false);
    Main::Sington();
    FreshStarNumber();
}

void Cover::OnSound(bool ison) { engine::PersistentAudioSettings::set_sfx_volume(ison ? 1.0f : 0.0f); }

void Cover::OnMusic(bool ison) { engine::PersistentAudioSettings::set_music_volume(ison ? 1.0f : 0.0f); }

void Cover::OnSetting() {
    if (isSettingOpen) {
        isSettingOpen = false;
        UITween::HideTween("Setting");
    } else {
        isSettingOpen = true;
        UITween::ShowTween("Setting");
    }
}

// Clears the flag along with hiding the panel; otherwise the next OnSetting would take the panel
// for open and hide it again.
void Cover::OnCloseSetting() {
    isSettingOpen = false;
    UITween::HideTween("Setting");
}

void Cover::OnHelp() { ChangeScene::StartChange("Help", 2); }

// The first start goes straight into level 1, later ones to the garage. With the flag at 0 and
// nothing played, the flag becomes 1 and "ingame" loads; the next call finds 1 and loads "Garage".
// With the flag at 0 but level 1 completed, the flag is set first and the garage loads at once.
void Cover::OnProMode() {
    engine::Prefs& prefs = engine::prefs();
    // A player who has already played (a level won from the level list, free ride
    // unlocked by coins or an advert) is past the first start, whichever way they came.
    Main* main = Main::Sington();
    auto first = main->GetNowLevelData(1);
    const bool played = (first && first->isLevelCompleted()) || ModeInfo::GetSington()->UnlockFreeMode();
    if (prefs.get_int(kFirstTime, 0) == 0 && played) prefs.set_int(kFirstTime, 1);
    if (prefs.get_int(kFirstTime, 0) == 0) {
        // Written before the level loads, so a first level left unfinished still counts as the
        // first start.
        prefs.set_int(kFirstTime, 1);
        if (auto user = Main::Sington()->GetUserData()) user->set_nowlevel(1);
        Loading::LoadScene("ingame", "Loading");
    } else {
        Loading::LoadScene("Garage", "Loading");
    }
}

void Cover::OnFreeMode() {
    if (ModeInfo::GetSington()->UnlockFreeMode()) {
        Loading::LoadScene("Garage", "Loading");
    } else {
        UITween::ShowTween("FreeModePanel");
    }
}

void Cover::HideFreePanel() { UITween::HideTween("FreeModePanel"); }

void Cover::CheckFreeModeIsUnlock() {
    bool unlocked = ModeInfo::GetSington()->UnlockFreeMode();
    if (LockFreemodeImage) LockFreemodeImage->set_active(!unlocked);
    if (nomalFreemodeImage) nomalFreemodeImage->set_active(unlocked);
}

void Cover::FreshStarNumber() {
    std::string need = engine::text::to_text(GameConfiguration::NeedUnlockStar);
    if (destStar) destStar->set_text("/" + need);
    if (destStar2) destStar2->set_text("/" + need);
    if (nowStar) nowStar->set_text(engine::text::to_text(GameConfiguration::GetNowUnLockStar()));
    // Copied from the first text, so without nowStar the second one is left as it is.
    if (nowStar2 && nowStar) nowStar2->set_text(nowStar->text());
    if (destStar3) destStar3->set_text(need);
}
