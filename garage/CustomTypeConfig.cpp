/*
 * Switches the garage's tabs from a list of records. ChangeToState sorts the records into a
 * matching and a non-matching side in one pass, then sets the buttons, then the tweens. If no
 * record has the target state, every button is deselected, every panel is hidden and both flags
 * stay false.
 */
#include "garage/CustomTypeConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/widget/UITween.h"

const char* to_text(GarageState state) {
    switch (state) {
    case GarageState::Overview: return "Overview";
    case GarageState::WheelCustom: return "WheelCustom";
    case GarageState::PaintCustom: return "PaintCustom";
    case GarageState::UpgradeCustom: return "UpgradeCustom";
    case GarageState::CustomMenu: return "CustomMenu";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Overview";
}

namespace {
std::string since_start() { return engine::text::to_text(static_cast<float>(engine::Engine::current().time().realtime_since_startup())); }
const char* flag(bool b) { return b ? "True" : "False"; }
} // namespace

std::string CustomTypeConfig::GetString(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& t : texts) out += t + ",";
    return out;
}

const CustomTypeConfig* CustomTypeConfig::GetCustomConfig(const std::vector<CustomTypeConfig>& configs,
                                                          GarageState state) {
    // The result points into `configs`, so it is valid only while that vector lives and is not
    // resized.
    for (const auto& c : configs)
        if (c.customType == state) return &c;
    return nullptr;
}

void CustomTypeConfig::ChangeToState(const std::vector<CustomTypeConfig>& configs, GarageState state) {
    engine::log_info(std::string(" ChangeToState ") + to_text(state) + " --> Time " + since_start());
    std::vector<engine::Ref<ThreeStateButton>> select, deselect;
    std::vector<std::string> show, hide;
    bool withoutTween = false, ignorePreState = false;
    for (const auto& c : configs) {
        const bool match = c.customType == state;
        if (match) {
            // The target tab's flags govern the whole switch, including how the other tabs' panels
            // are hidden.
            withoutTween = c.withoutTween;
            ignorePreState = c.ignorePreState;
        }
        if (c.customButton) (match ? select : deselect).push_back(c.customButton);
        if (!c.customPanelTweenId.empty()) (match ? show : hide).push_back(c.customPanelTweenId);
        // A tab's button tween is shown while the tab is not the target, and it never enters the
        // hide list. With a wheel and a paint tab and PaintCustom as target, show gets the paint
        // panel and the wheel button, and hide gets the wheel panel.
        if (!match && !c.customButtonTweenId.empty()) show.push_back(c.customButtonTweenId);
    }
    ThreeStateButton::SetChoosed(select, true);
    ThreeStateButton::SetChoosed(deselect, false);
    engine::log_info(std::string("ShowTween ,ignorePreState :") + flag(ignorePreState) + " withoutTween " +
                     flag(withoutTween) + " --> " + GetString(show) + " -->TIme " + since_start());
    engine::log_info(std::string("HideTween ,ignorePreState :") + flag(ignorePreState) + " withoutTween " +
                     flag(withoutTween) + " --> " + GetString(hide) + " -->TIme " + since_start());
    using Orvane::Widget::UITween;
    // ignorePreState has no part in this branch; it is passed on only when the tweens are played.
    if (withoutTween) {
        UITween::SetTweenTarget(show);
        UITween::SetTweenHide(hide);
    } else {
        UITween::ShowTween(show, ignorePreState);
        UITween::HideTween(hide, ignorePreState);
    }
}
