/*
 * Keeps a mode button's texts, lock looks and unlock offer in step with its mode. Choosing a
 * button runs FreshModeInfo, which asks the virtual isUnlock and sets up the unlock panel while
 * the answer is no. The panel's success callback leads to UnlockSuccess, which stores the new
 * state and draws the button again. Derived modes override the state and play methods and call the
 * versions here for the shared log event and notification.
 */
#include "missions/selection/ModeSelectBaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "frame/scenes/Loading.h"
#include "garage/UnlockTypePanel.h"
#include "services/analytics/AnalyticsEvent.h"

ENGINE_CLASS(ModeSelectBaseButton, engine::Behaviour, "ModeSelectBaseButton") {
    c.field("modeName", &ModeSelectBaseButton::modeName);
    c.field("autoEnterModeAfterUnlock", &ModeSelectBaseButton::autoEnterModeAfterUnlock);
    c.method("PlayMode", &ModeSelectBaseButton::PlayMode);
    c.method("UnlockSuccess", &ModeSelectBaseButton::UnlockSuccess);
    c.method("FreshModeInfo", &ModeSelectBaseButton::FreshModeInfo);
}

namespace {
// Replaces just the first marker: "Unlock {0} Now?" with the name "Free" gives "Unlock Free Now?".
// A format without the marker comes back unchanged.
std::string with_name(std::string format, const std::string& name) {
    const auto at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, name);
    return format;
}
} // namespace

void ModeSelectBaseButton::PlayMode() { AnalyticsEvent::LogItemClickEvent(modeName + " Enter"); }

// A derived mode must store itself as current before calling this, because the listeners answer by
// asking each button IsCurrentMode.
void ModeSelectBaseButton::SaveChangeMode() { engine::notifications().post("SetModeUI", this); }

void ModeSelectBaseButton::FreshModeNameText() {
    // An empty mode name leaves the object's own name alone, though the texts are still set to
    // empty.
    if (!modeName.empty()) game_object()->set_name(modeName);
    for (const auto& t : modeNameTexts)
        if (t) t->set_text(modeName);
}

void ModeSelectBaseButton::FreshModeInfo() {
    FreshModeNameText();
    AnalyticsEvent::LogItemClickEvent(modeName + " Click");
    const bool unlocked = isUnlock();
    UnlockTypePanel::ToggleOjectActive(lockStateItems, !unlocked);
    UnlockTypePanel::ToggleOjectActive(hasUnLockStateItems, unlocked);
    if (!unlocked && unLockType) {
        // The callbacks can run long after this call, so they hold a Ref and test it before
        // touching the button.
        engine::Ref<ModeSelectBaseButton> self(this);
        std::function<void()> play;
        if (autoEnterModeAfterUnlock) play = [self] {
            if (self) self->PlayMode();
        };
        unLockType->SetUnlockType(unLockItemPrice, [self] {
            if (self) self->UnlockSuccess();
        }, true, play);
        unLockType->SetUnlockAnalyticsAction(modeName);
    }
    if (unlockStateDescribleText)
        unlockStateDescribleText->set_text(with_name(unlocked ? hasUnLockDescribleFormat : lockDescribleFormat, modeName));
}

// Only the chosen button refreshes its lock looks and offer; the others just swap their selection
// flags.
void ModeSelectBaseButton::FreshSelectState(bool chosen) {
    if (chosen) FreshModeInfo();
    UnlockTypePanel::ToggleOjectActive(selectFlags, chosen);
    UnlockTypePanel::ToggleOjectActive(unSelectFlags, !chosen);
}

void ModeSelectBaseButton::UnlockSuccess() {
    // The state must be stored first, since FreshModeInfo reads it back through isUnlock. The base
    // setter stores nothing, so a mode without its own override is drawn locked again.
    set_isUnlock(true);
    FreshModeInfo();
}

void ModeSelectBaseButton::LoadGameScene(const std::string& sceneName) { Loading::LoadScene(sceneName, "Loading"); }
