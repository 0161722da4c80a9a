#pragma once
// The mission panel widget (MissionPanel): shows a reward and a time, then
// flies both to their places and closes itself. SetInfo fills the labels; after
// delayPlayTime seconds of real time the tween id "MissionBg" shows and
// missionRoot and missionTimeRoot move to the world positions of targetReward
// and targetTime in animationTime seconds. When missionTimeRoot arrives the
// callback runs, the widget stack pops MissionPanel and the tween id
// uiTweenName hides (none when it is empty: an empty id would reach every
// tween without a name).

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/widget/Widget.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

class MissionW : public Orvane::Widget::Widget {
    ENGINE_COMPONENT(MissionW)
public:
    MissionW() = default;
    MissionW(const MissionW&) = default;

    engine::Ref<engine::Text> missionReward;
    engine::Ref<engine::Text> missionTime;
    engine::Ref<engine::Transform> missionRoot;
    engine::Ref<engine::Transform> missionTimeRoot;
    engine::Ref<engine::Transform> targetReward;
    engine::Ref<engine::Transform> targetTime;
    float animationTime = 0.0f;
    std::string uiTweenName;

    // disaaperTime is not used.
    void SetInfo(int missionReward, float missionTime, float delayPlayTime, float disaaperTime,
                 std::function<void()> backAction);

private:
    void Fly(const std::function<void()>& backAction);
    void Arrived(const std::function<void()>& backAction);
};
