/*
 * Keeps a promotion window's canvas, its portrait and landscape items and, if asked, the device's
 * rotation settings in step. Enabling checks the canvas at once, saves the screen's settings and
 * applies the target ones; disabling applies the saved ones. In between, update compares screen
 * and canvas, and a mismatch goes through SetCanvasToOrientation, which marks a change whose event
 * update sends in a later frame. Nearly all decisions use just two values, Portrait and
 * LandscapeLeft, with the opposite sides folded into them.
 */
#include "services/promotion/PromotCanvasOrientation.h"

#include "engine/core/Engine.h"
#include "engine/os/Application.h"
#include "engine/time/TimeState.h"
#include <algorithm>

#include "services/promotion/PromotDebug.h"
#include "services/promotion/PromotDetailFillItem.h"

namespace Quenvo {

ENGINE_CLASS(PromotCanvasOrientation, engine::Behaviour, "PromotCanvasOrientation") {
    c.field("detectCanvasOrientation", &PromotCanvasOrientation::detectCanvasOrientation);
    c.field("setDeviceOrientation", &PromotCanvasOrientation::setDeviceOrientation);
    c.method("ChangeDeviceToTargetScreenOrientation", &PromotCanvasOrientation::ChangeDeviceToTargetScreenOrientation);
    c.method("ChangeDeviceBackToScreenOrientation", &PromotCanvasOrientation::ChangeDeviceBackToScreenOrientation);
}

using engine::ScreenOrientation;

namespace {
const char* name_of(ScreenOrientation o) {
    switch (o) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case ScreenOrientation::Unknown: return "Unknown";
    default: return "AutoRotation";
    }
}
} // namespace

// The flags are printed as landscape left, landscape right, portrait, upside down, which isn't
// their order in the struct. With only the landscape sides allowed, the text ends in
// "AutoRotation:True,True,False,False".
std::string ScreenOrientationConfig::ToString() const {
    auto b = [](bool v) { return v ? std::string("True") : std::string("False"); };
    return tempName + " Config " + name_of(orientation) + ":" + b(autorotateToLandscapeLeft) + "," +
           b(autorotateToLandscapeRight) + "," + b(autorotateToPortrait) + "," + b(autorotateToPortraitUpsideDown);
}

// Folds each opposite side into its main one; AutoRotation and Unknown pass through unchanged.
ScreenOrientation ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation o) {
    if (o == ScreenOrientation::LandscapeRight) return ScreenOrientation::LandscapeLeft;
    if (o == ScreenOrientation::PortraitUpsideDown) return ScreenOrientation::Portrait;
    return o;
}

// One allowed side is enough for its pair: with AutoRotation and only landscape right permitted,
// LandscapeLeft is available and Portrait is not. The flags count for a fixed orientation too, so
// Portrait with both portrait flags off is never available.
bool ScreenOrientationConfig::IsAvailableOrientation(ScreenOrientation t) const {
    const ScreenOrientation c = ClampScreenOrientationType(t);
    if (c == ScreenOrientation::LandscapeLeft && !autorotateToLandscapeLeft && !autorotateToLandscapeRight) return false;
    if (c == ScreenOrientation::Portrait && !autorotateToPortrait && !autorotateToPortraitUpsideDown) return false;
    return orientation == ScreenOrientation::AutoRotation || c == ClampScreenOrientationType(orientation);
}

ScreenOrientation PromotCanvasOrientation::screenOrientation() {
    const engine::Screen& screen = engine::Engine::current().screen();
    switch (screen.orientation()) {
    case ScreenOrientation::LandscapeLeft:
    case ScreenOrientation::LandscapeRight: return ScreenOrientation::LandscapeLeft;
    case ScreenOrientation::AutoRotation:
        // Free rotation: the screen's shape tells.
        return screen.height() >= screen.width() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    default: return ScreenOrientation::Portrait;
    }
}

engine::CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
    // rootLooked_ is set even when nothing is found, so a window without a scaler doesn't search
    // its parents again every frame.
    if (!_rootCanvasScaler && !rootLooked_) {
        _rootCanvasScaler = game_object()->get_component_in_parent<engine::CanvasScaler>(true);
        rootLooked_ = true;
    }
    return _rootCanvasScaler.get();
}

ScreenOrientation PromotCanvasOrientation::canvasOrientation() {
    engine::CanvasScaler* scaler = rootCanvasScaler();
    if (!scaler) return ScreenOrientation::LandscapeLeft;
    const auto r = scaler->reference_resolution();
    return r.x < r.y ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void PromotCanvasOrientation::SetScreenStateItems() {
    // With a scaler the items follow the canvas, so they match its layout even while the screen
    // has turned and the canvas hasn't yet.
    SetScreenStateItems(rootCanvasScaler() ? canvasOrientation() : screenOrientation());
}

void PromotCanvasOrientation::SetScreenStateItems(ScreenOrientation o) {
    const bool landscape = ScreenOrientationConfig::ClampScreenOrientationType(o) == ScreenOrientation::LandscapeLeft;
    PromotDetailFillItem::SetActive(portraitStateItems, !landscape);
    PromotDetailFillItem::SetActive(landscapeStateItems, landscape);
}

// Turns the canvas: the reference resolution's sides follow the orientation,
// the items follow, and listeners hear of it after the frame has ended.
void PromotCanvasOrientation::SetCanvasToOrientation(ScreenOrientation o) {
    o = ScreenOrientationConfig::ClampScreenOrientationType(o);
    // After the folding, AutoRotation and Unknown remain here; they name no side, so nothing
    // changes.
    if (o != ScreenOrientation::Portrait && o != ScreenOrientation::LandscapeLeft) return;
    inChangeCanvasOrientation = true;
    if (engine::CanvasScaler* scaler = rootCanvasScaler()) {
        const auto r = scaler->reference_resolution();
        // Sorting the sides first makes the result independent of the current layout: 1920 by 1080
        // becomes 1080 by 1920 for Portrait, and a second call leaves it so.
        const float m = std::min(r.x, r.y), big = std::max(r.x, r.y);
        scaler->set_reference_resolution(o == ScreenOrientation::Portrait ? engine::Vector2(m, big)
                                                                          : engine::Vector2(big, m));
    }
    SetScreenStateItems(o);
    // update waits for a frame number above this one before it invokes the event.
    pendingEventFrame_ = engine::Time::frame_count();
}

void PromotCanvasOrientation::CheckCanvasOrientation() {
    const ScreenOrientation screen = screenOrientation();
    if (canvasOrientation() != screen) SetCanvasToOrientation(screen);
}

ScreenOrientation PromotCanvasOrientation::deviceOrientation() {
    const engine::Screen& screen = engine::Engine::current().screen();
    if (engine::Engine::current().application().is_editor)
        return screen.width() > screen.height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    const ScreenOrientation held = screen.device_orientation();
    // Only these two held sides are passed on; for the others the screen's own setting decides.
    if (held == ScreenOrientation::LandscapeRight || held == ScreenOrientation::PortraitUpsideDown) return held;
    return screen.orientation();
}

void PromotCanvasOrientation::SetDeviceToScreenOrientation(const ScreenOrientationConfig& config) {
    // Both the saved and the target settings pass through here, so with the switch off or no
    // scaler the device is left alone on enabling and disabling alike.
    if (!setDeviceOrientation || !rootCanvasScaler()) return;
    if (config.orientation == ScreenOrientation::Unknown) return;
    engine::Screen& screen = engine::Engine::current().screen();
    // A fixed orientation is set only when the screen is on the other pair of sides: a screen at
    // PortraitUpsideDown isn't turned for a Portrait config.
    if (config.orientation == ScreenOrientation::AutoRotation ||
        ScreenOrientationConfig::ClampScreenOrientationType(config.orientation) != screenOrientation())
        screen.set_orientation(config.orientation);
    engine::Screen::AutoRotation permissions;
    permissions.portrait = config.autorotateToPortrait;
    permissions.portrait_upside_down = config.autorotateToPortraitUpsideDown;
    permissions.landscape_left = config.autorotateToLandscapeLeft;
    permissions.landscape_right = config.autorotateToLandscapeRight;
    screen.set_autorotate(permissions);
    if (config.orientation != ScreenOrientation::AutoRotation) return;
    const ScreenOrientation t = screenOrientation();
    if (config.IsAvailableOrientation(t)) return;
    // Turn to an allowed side, then let the screen rotate freely again.
    ScreenOrientation turn;
    // The screen is on a side that isn't allowed, so it goes to the other pair. The opposite side
    // of that pair is taken only if it is permitted and the device is held that way.
    if (t == ScreenOrientation::LandscapeLeft)
        turn = config.autorotateToPortraitUpsideDown && deviceOrientation() == ScreenOrientation::PortraitUpsideDown
                   ? ScreenOrientation::PortraitUpsideDown
                   : ScreenOrientation::Portrait;
    else
        turn = config.autorotateToLandscapeRight && deviceOrientation() == ScreenOrientation::LandscapeRight
                   ? ScreenOrientation::LandscapeRight
                   : ScreenOrientation::LandscapeLeft;
    screen.set_orientation(turn);
    // Must come last: in the reverse order the screen would stay fixed on turn.
    screen.set_orientation(ScreenOrientation::AutoRotation);
}

void PromotCanvasOrientation::on_enable() {
    CheckCanvasOrientation();
    // The check above runs without delay; this only holds back the repeated ones in update.
    detectCanvasOrientationLeft = detectCanvasOrientationDelay;
    PromotDebug::Log(std::string(" detect : ") + (detectCanvasOrientation ? "True" : "False") +
                     ", delay : " + std::to_string(detectCanvasOrientationLeft));
    // Must be read before the target settings are applied below, or disabling would bring back the
    // target instead of the earlier state.
    if (setDeviceOrientation) {
        const engine::Screen& screen = engine::Engine::current().screen();
        oldScreenOrientation.orientation = screen.orientation();
        oldScreenOrientation.autorotateToPortrait = screen.autorotate().portrait;
        oldScreenOrientation.autorotateToPortraitUpsideDown = screen.autorotate().portrait_upside_down;
        oldScreenOrientation.autorotateToLandscapeLeft = screen.autorotate().landscape_left;
        oldScreenOrientation.autorotateToLandscapeRight = screen.autorotate().landscape_right;
    }
    SetDeviceToScreenOrientation(targetScreenOrientation);
}

void PromotCanvasOrientation::on_disable() { SetDeviceToScreenOrientation(oldScreenOrientation); }

void PromotCanvasOrientation::update() {
    if (inChangeCanvasOrientation && engine::Time::frame_count() > pendingEventFrame_) {
        // Listeners run while inChangeCanvasOrientation is still true; it is cleared after them.
        TriggerOrientationChangeEvent();
        inChangeCanvasOrientation = false;
    }
    if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0)
        CheckCanvasOrientation();
    // A single delay, not an interval: once it has run out, the check above is made each frame,
    // except while a change is pending. From 1 with steps of 0.5 it goes 0.5, 0, -0.5 and stays
    // there. Unscaled time keeps it running when game time is slowed or stopped.
    if (detectCanvasOrientationLeft >= 0) detectCanvasOrientationLeft -= engine::Time::unscaled_delta_time();
    if (!inChangeCanvasOrientation && (!portraitStateItems.empty() || !landscapeStateItems.empty()))
        SetScreenStateItems();
}

} // namespace Quenvo
