/*
 * Fills two labels, waits, moves two transforms to their targets and closes the panel. Control
 * passes from SetInfo to Fly to Arrived, and the caller's callback is handed along until Arrived
 * runs it. Only the move of missionTimeRoot signals completion, so that one decides when the panel
 * closes.
 */
#include "missions/tasks/MissionW.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/tween/UITween.h"
#include "ui/widget/WidgetManager.h"

ENGINE_CLASS(MissionW, Orvane::Widget::Widget, "MissionW") {
    c.field("animationTime", &MissionW::animationTime);
    c.field("uiTweenName", &MissionW::uiTweenName);
}

namespace {
// The general form of a float: up to 7 significant digits, no trailing zeros.
std::string GeneralForm(float value) {
    char buffer[32];
    // 90 prints as "90" and 12.5 as "12.5"; the longest result of this format fits the buffer
    // easily.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}
} // namespace

void MissionW::SetInfo(int missionReward, float missionTime, float delayPlayTime,
                       [[maybe_unused]] float disaaperTime, std::function<void()> backAction) {
    // The parameters hide the members of the same names, so this-> is needed to reach the labels.
    if (this->missionReward) this->missionReward->set_text(engine::text::to_text(missionReward));
    if (this->missionTime) this->missionTime->set_text(GeneralForm(missionTime));
    // The widget may be gone before the delay ends; the Ref lets the delayed call find that out
    // and do nothing.
    engine::Ref<MissionW> self(this);
    engine::tween::delayed_call(
        delayPlayTime,
        [self, backAction = std::move(backAction)] {
            if (self) self->Fly(backAction);
        },
        true)
        .set_target(this);
}

void MissionW::Fly(const std::function<void()>& backAction) {
    UITween::ShowTween("MissionBg");
    // When either end is missing the reward stays where it is and the sequence goes on, as nothing
    // waits for this move.
    if (missionRoot && targetReward)
        engine::tween::move(missionRoot.get(), targetReward->position(), animationTime);
    // With no move there is no completion callback, so Arrived is called directly; otherwise the
    // panel would stay open and the callback would not run.
    if (!missionTimeRoot || !targetTime) {
        engine::log_error("MissionW: the time label has no place to fly to", this);
        Arrived(backAction);
        return;
    }
    engine::Ref<MissionW> self(this);
    engine::tween::move(missionTimeRoot.get(), targetTime->position(), animationTime)
        .on_complete([self, backAction] {
            if (self) self->Arrived(backAction);
        });
}

void MissionW::Arrived(const std::function<void()>& backAction) {
    // Runs before the pop and the hide, so the callback finds the panel not yet closed by this
    // method.
    if (backAction) backAction();
    if (auto* manager = Orvane::Widget::WidgetManager::Instance())
        manager->Pop(Orvane::Widget::WidgetName::MissionPanel);
    if (!uiTweenName.empty()) UITween::HideTween(uiTweenName);
}
