/*
 * Keeps the count of unseen shots in three places in step: the static elementCount, the
 * preferences and the badge of the live button. Changes enter through the static
 * FreshElementCount, which stores the number and then asks the registered instance to redraw. The
 * instance registers itself in start and loads the stored count there.
 */
#include "tools/screenshots/MobileScreenshotBrowerButton.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/screenshots/MobileScreenshotManager.h"

namespace MobileScreenshot {

ENGINE_CLASS(MobileScreenshotBrowerButton, engine::Behaviour, "MobileScreenshot.MobileScreenshotBrowerButton") {
    c.method("ShowScreenshotBrowser", &MobileScreenshotBrowerButton::ShowScreenshotBrowser);
    c.method("ShowScreenshotBrowserWithIndex", &MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex);
}

engine::Ref<MobileScreenshotBrowerButton> MobileScreenshotBrowerButton::_instance;
int MobileScreenshotBrowerButton::elementCount = 0;

namespace {
// Only the statics are reset. The stored preference stays, and start reads the count back from it.
engine::StaticReset reset_badge([] {
    MobileScreenshotBrowerButton::_instance = nullptr;
    MobileScreenshotBrowerButton::elementCount = 0;
});
} // namespace

int MobileScreenshotBrowerButton::GetElementCount() { return engine::prefs().get_int(kPrefsKey, 0); }

void MobileScreenshotBrowerButton::SetElementCount(int count) { engine::prefs().set_int(kPrefsKey, count); }

// Negative counts become 0. The number is stored even when no button is alive to show it.
void MobileScreenshotBrowerButton::FreshElementCount(int count) {
    elementCount = std::max(0, count);
    SetElementCount(elementCount);
    if (_instance) _instance->FreshElementCount(false);
}

void MobileScreenshotBrowerButton::start() {
    _instance = this;
    if (!rootTransform) rootTransform = get_component<engine::RectTransform>();
    if (auto* button = get_component<engine::Button>()) {
        engine::Ref<MobileScreenshotBrowerButton> self(this);
        button->on_click.add_listener([self] {
            if (self) self->ShowScreenshotBrowser();
        });
    }
    elementCount = GetElementCount();
    // The stored count appears without a tween, so the badge does not animate merely because the
    // button has started.
    FreshElementCount(true);
}

void MobileScreenshotBrowerButton::on_destroy() {
    // Another button may have registered since, and its registration must survive this one's
    // removal.
    if (_instance.get() == this) _instance = nullptr;
}

void MobileScreenshotBrowerButton::FreshElementCount(bool withoutTween) {
    if (targetElementCountText) targetElementCountText->set_text(std::to_string(elementCount));
    if (!dotFlag) return;
    engine::Transform* dot = dotFlag.get();
    // Stops the previous badge tween so that two do not fight over the scale. The set_target calls
    // below are what let this kill find them.
    engine::tween::kill(dot);
    if (elementCount <= 0) {
        if (withoutTween) dot->set_local_scale({0, 0, 0});
        else engine::tween::scale(dot, {0, 0, 0}, 0.2f).set_update(true).set_target(dot);
    } else if (withoutTween) {
        dot->set_local_scale({1, 1, 1});
    } else if (dot->local_scale() != engine::Vector3(1, 1, 1)) {
        engine::tween::scale(dot, {1, 1, 1}, 0.5f).set_ease(engine::tween::Ease::OutBack).set_update(true).set_target(dot);
    } else {
        // The dot is already at full size, so it pulses: two yoyo loops of 0.2 s take it to 1.2
        // and back to 1.
        engine::tween::scale(dot, {1.2f, 1.2f, 1.2f}, 0.2f)
            .set_loops(2, engine::tween::LoopType::Yoyo)
            .set_update(true)
            .set_target(dot);
    }
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowser() { MobileScreenshotManager::Instance()->Show(0); }

void MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex() {
    // Passes the badge count as the index, so a badge of 3 asks for Show(3).
    MobileScreenshotManager::Instance()->Show(elementCount);
}

} // namespace MobileScreenshot
