#pragma once
// The task message bar: shows the task reports one at a time, in the order
// they arrive. A message slides the bar from hidePosition to showPosition in
// 0.5 s, with the text and the success or failure icon; keepTime seconds after
// it started moving in, the bar slides back out in 0.5 s, and the next queued
// message starts at once. Everything runs on scaled time, so the bar stands
// still while the game is paused.
//
// The bar is its own object's rect transform: it is put at hidePosition when
// it wakes, and sized to 6.5 x (UTF-16 length of the text) + 50 by 32.5 for
// each message.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

// One queued message.
class MissionInfoData {
public:
    bool isSuccess = false;
    std::string info;
};

class MissionInfoUI : public engine::Behaviour {
    ENGINE_COMPONENT(MissionInfoUI)
public:
    MissionInfoUI() = default;

    float keepTime = 2.0f;
    std::vector<MissionInfoData> infoList;
    bool isCanUse = true;
    engine::Vector2 showPosition{0, 0};
    engine::Vector2 hidePosition{0, 0};
    engine::Ref<engine::Image> SuccessImage;
    engine::Ref<engine::Image> FailImage;
    engine::Ref<engine::Text> infoText;

    // Queues a message and shows it when the bar is idle.
    void ShowInfo(const std::string& info, bool isSuccess);
    // Shows the first queued message when the bar is idle.
    void Show();
    // Slides the bar out; the next message follows when it is out.
    void HideBar();
    void HideOver();
    // Authoring actions: the bar's current anchored position becomes the shown or hidden one.
    void SetShowPosition();
    void SetHidePosition();

    void awake() override;

private:
    engine::RectTransform* Bar();
};
