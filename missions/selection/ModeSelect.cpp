/*
 * Manages a row of mode buttons, of which one is selected, and the panel that holds them.
 * InitSelect picks the opening button and passes it to OnModeSelect, which updates the buttons,
 * stores the choice's index and sets currentModeButton. OnPlayCurrentSeelctMode then starts
 * whatever that field holds.
 */
#include "missions/selection/ModeSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/Prefs.h"
#include "missions/selection/ModeSelectBaseButton.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(ModeSelect, engine::Behaviour, "ModeSelect") {
    c.field("autoHideInStart", &ModeSelect::autoHideInStart);
    c.field("initWithLockMode", &ModeSelect::initWithLockMode);
    c.field("initWithLastMode", &ModeSelect::initWithLastMode);
    c.method("OnPlayCurrentSeelctMode", &ModeSelect::OnPlayCurrentSeelctMode);
    c.method("InitSelect", &ModeSelect::InitSelect);
}

// Static, so it is shared by every ModeSelect: once one of them has run InitSelect, later ones no
// longer count as the first showing.
bool ModeSelect::isFirstShowUp = true;

namespace {
engine::StaticReset reset_first_show([] { ModeSelect::isFirstShowUp = true; });
constexpr const char* kPanelTween = "ModelPanel";
} // namespace

int ModeSelect::LastChooseModeIndex() { return engine::prefs().get_int(LastChooseModeIndexPrefKey, 0); }

void ModeSelect::set_LastChooseModeIndex(int value) { engine::prefs().set_int(LastChooseModeIndexPrefKey, value); }

void ModeSelect::start() {
    if (autoHideInStart) TogglePanel(false, true);
    InitSelect();
}

// With init the tween's state is set directly and nothing is logged; otherwise the change is
// logged and then played as a tween.
void ModeSelect::TogglePanel(bool show, bool init) {
    if (init) {
        if (show) UITween::SetTweenTarget(kPanelTween);
        else UITween::SetTweenHide(kPanelTween);
        return;
    }
    if (show) {
        AnalyticsEvent::LogItemShowEvent("Unlock Mode panel");
        UITween::ShowTween(kPanelTween);
    } else {
        AnalyticsEvent::LogEvent("Hide Unlock Mode panel");
        UITween::HideTween(kPanelTween);
    }
}

// The default is the current button, else the last in the list. The lock mode replaces it with the
// first locked button; if none is locked the default stands, and the last stored mode is not
// consulted.
void ModeSelect::InitSelect() {
    ModeSelectBaseButton* choice = currentModeButton.get();
    if (!choice && !modeList.empty()) choice = modeList.back().get();
    if (initWithLockMode && (isFirstShowUp || !onlyFirstShowInitWithLockMode)) {
        for (const auto& b : modeList)
            if (b && !b->isUnlock()) {
                choice = b.get();
                break;
            }
    } else if (initWithLastMode) {
        // A stored index outside the list keeps the default choice.
        const int i = LastChooseModeIndex();
        if (i >= 0 && i < static_cast<int>(modeList.size()) && modeList[static_cast<std::size_t>(i)])
            choice = modeList[static_cast<std::size_t>(i)].get();
    }
    isFirstShowUp = false;
    // Forced because choice may already be the current button, and the short path in OnModeSelect
    // would then leave the other buttons' select state unset.
    OnModeSelect(choice, true);
}

void ModeSelect::OnModeSelect(ModeSelectBaseButton* button, bool forceFresh) {
    if (!button) {
        engine::log_error("Null evt Error", this);
        return;
    }
    if (!forceFresh && currentModeButton.get() == button) {
        button->FreshModeInfo();
        return;
    }
    // The index is stored only when the button is found in modeList; a button outside the list is
    // still selected, but the stored index stays as it was.
    for (std::size_t i = 0; i < modeList.size(); ++i) {
        if (modeList[i].get() == button) set_LastChooseModeIndex(static_cast<int>(i));
        else if (modeList[i]) modeList[i]->FreshSelectState(false);
    }
    button->FreshSelectState(true);
    currentModeButton = button;
}

void ModeSelect::OnPlayCurrentSeelctMode() {
    if (currentModeButton) currentModeButton->PlayMode();
}
