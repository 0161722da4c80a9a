/*
 * Sorts the objects of all mode entries into a show list and a hide list, then applies both. The
 * first pass runs in awake or in start, as setInAwake chooses, and later passes follow the
 * "SetModeUI" notification until the object is destroyed.
 */
#include "missions/selection/ModeSelectUISetter.h"

#include "engine/notify/NotificationCenter.h"
#include "garage/UnlockTypePanel.h"
#include "missions/selection/ModeSelectBaseButton.h"
#include "ui/widget/UITween.h"

ENGINE_CLASS(ModeSelectUISetter, engine::Behaviour, "ModeSelectUISetter") {
    c.field("setInAwake", &ModeSelectUISetter::setInAwake);
    // The cast picks the overload without parameters; the bare name would be ambiguous.
    c.method("SetModeUI", static_cast<void (ModeSelectUISetter::*)()>(&ModeSelectUISetter::SetModeUI));
}

// An entry without a button never counts as current.
bool ModeSelectUISetter::ModeItems::IsCurrentMode() const { return modeType && modeType->IsCurrentMode(); }

void ModeSelectUISetter::ModeItems::InvokeInit() const {
    for (const auto& action : initAction)
        if (action) action();
}

void ModeSelectUISetter::awake() {
    if (setInAwake) SetModeUI();
}

void ModeSelectUISetter::start() {
    engine::notifications().add_observer(this, "SetModeUI");
    if (!setInAwake) SetModeUI();
}

void ModeSelectUISetter::on_destroy() { engine::notifications().remove_observer(this); }

void ModeSelectUISetter::SetModeUI() {
    flags.clear();
    for (const auto& entry : modeItems) flags.push_back(entry.IsCurrentMode());
    SetModeUI(flags, false);
}

// With all set, every entry is shown but no set-up action runs. Otherwise an entry beyond the end
// of entryFlags counts as off.
void ModeSelectUISetter::SetModeUI(const std::vector<bool>& entryFlags, bool all) {
    std::vector<engine::Ref<engine::GameObject>> show, hide;
    std::size_t remembered = 0;
    for (std::size_t i = 0; i < modeItems.size(); ++i) {
        const bool on = all || (i < entryFlags.size() && entryFlags[i]);
        auto& into = on ? show : hide;
        into.insert(into.end(), modeItems[i].items.begin(), modeItems[i].items.end());
        if (!all && on) {
            modeItems[i].InvokeInit();
            remembered = i;
        }
    }
    // Hiding comes first so that an object shared by a current and another entry ends up shown.
    UnlockTypePanel::ToggleOjectActive(hide, false);
    UnlockTypePanel::ToggleOjectActive(show, true);
    if (remembered < modeItems.size()) Orvane::Widget::UITween::SetTweenTarget(modeItems[remembered].showTweenName);
}
