/*
 * Feeds queued messages one by one to a sliding bar. ShowInfo appends and calls Show, which takes
 * the front message, clears isCanUse and schedules HideBar; HideBar slides the bar out and
 * HideOver sets isCanUse and calls Show again for the next message. That flag is the gate of the
 * cycle, so a shown message has to end in HideOver or the queue stops.
 */
#include "missions/tasks/MissionInfoUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

ENGINE_CLASS(MissionInfoUI, engine::Behaviour, "MissionInfoUI") {
    c.field("keepTime", &MissionInfoUI::keepTime);
    c.field("isCanUse", &MissionInfoUI::isCanUse);
    c.method("Show", &MissionInfoUI::Show);
    c.method("HideBar", &MissionInfoUI::HideBar);
    c.method("HideOver", &MissionInfoUI::HideOver);
    c.method("SetShowPosition", &MissionInfoUI::SetShowPosition);
    c.method("SetHidePosition", &MissionInfoUI::SetHidePosition);
}

namespace {
constexpr float kMoveTime = 0.5f;
constexpr float kWidthPerCharacter = 6.5f;
constexpr float kWidthMargin = 50.0f;
constexpr float kHeight = 32.5f;

void ShowIcon(engine::Image* icon, bool shown) {
    if (icon) icon->game_object()->set_active(shown);
}
} // namespace

engine::RectTransform* MissionInfoUI::Bar() {
    auto* bar = get_component<engine::RectTransform>();
    if (!bar) engine::log_error("MissionInfoUI: the bar has no rect transform", this);
    return bar;
}

void MissionInfoUI::awake() {
    if (auto* bar = Bar()) bar->set_anchored_position(hidePosition);
}

void MissionInfoUI::ShowInfo(const std::string& info, bool isSuccess) {
    infoList.push_back(MissionInfoData{isSuccess, info});
    Show();
}

void MissionInfoUI::Show() {
    if (!isCanUse || infoList.empty()) return;
    // Copied, because erasing the front element would leave a reference to it dangling.
    MissionInfoData data = infoList.front();
    infoList.erase(infoList.begin());
    // From here until HideOver, a new ShowInfo only adds to the queue.
    isCanUse = false;

    if (infoText) infoText->set_text(data.info);
    ShowIcon(SuccessImage.get(), data.isSuccess);
    ShowIcon(FailImage.get(), !data.isSuccess);
    if (engine::RectTransform* bar = Bar()) {
        // A text of 20 UTF-16 units gives 6.5 x 20 + 50 = 180.
        float width = kWidthPerCharacter * static_cast<float>(engine::text::utf16_length(data.info)) + kWidthMargin;
        bar->set_size_delta({width, kHeight});
        engine::tween::anchor_move(bar, showPosition, kMoveTime);
    }
    // The delay counts from the start of the slide, so with keepTime 2.0 the bar rests in place
    // for 1.5 s.
    invoke("HideBar", keepTime);
}

void MissionInfoUI::HideBar() {
    engine::RectTransform* bar = Bar();
    // Without a bar there is no slide whose completion could call HideOver, so it is called
    // directly to keep the queue moving.
    if (!bar) {
        HideOver();
        return;
    }
    // The component may be destroyed during the slide, so the callback tests a Ref instead of
    // using a raw pointer.
    engine::Ref<MissionInfoUI> self(this);
    engine::tween::anchor_move(bar, hidePosition, kMoveTime).on_complete([self] {
        if (self) self->HideOver();
    });
}

void MissionInfoUI::HideOver() {
    // Must come before Show, which returns at once while the flag is false.
    isCanUse = true;
    Show();
}

void MissionInfoUI::SetShowPosition() {
    if (auto* bar = Bar()) showPosition = bar->anchored_position();
}

void MissionInfoUI::SetHidePosition() {
    if (auto* bar = Bar()) hidePosition = bar->anchored_position();
}
