// The on-screen driving controls "MobileCarControl": a screen canvas with the
// three steering schemes (left and right buttons, a steering wheel, tilt) of
// which CarControlUI shows the stored one, the throttle and brake pedals on
// the axis "Vertical", the hand brake on "Jump", and the drive/reverse switch
// that flips the throttle pedal's sign.
//
//   MobileCarControl           Canvas, CarControlUI
//     Buttons                  MobileButtonDirHandle (scheme 0)
//       Left, Right            steering buttons
//     SteeringWheel            the wheel (scheme 1), a thumb control on "Horizontal"
//     Tilt                     AccelerometerAxis (scheme 2)
//     Throttle, Brake          pedals on "Vertical" (+1, -1)
//     HandBrake                pedal on "Jump"
//     Direction                DirCtrl
//       D, R                   drive is shown: tapping it engages reverse, and back
//     TruckUi                  the cab control panel (content/templates/TruckPanel.cpp)

#include <string>

#include "content/Registry.h"
#include "content/templates/TruckPanel.h"
#include "engine/core/GameObject.h"
#include "engine/input/DPadAxis.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/OilDPadAxis.h"
#include "ui/controls/TwoStateButton.h"
#include "vehicle/cockpit/AccelerometerAxis.h"
#include "vehicle/cockpit/CarControlUI.h"
#include "vehicle/cockpit/DirCtrl.h"
#include "vehicle/cockpit/MobileButtonDirHandle.h"

namespace content {

namespace {

using engine::Vector2;

engine::GameObject* rect(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size) {
    engine::GameObject* go = engine::GameObject::create(name, parent.transform());
    auto* rt = go->add_component<engine::RectTransform>();
    rt->set_anchors(anchor, anchor);
    rt->set_pivot({0.5f, 0.5f});
    rt->set_size_delta(size);
    rt->set_anchored_position(at);
    return go;
}

engine::GameObject* image(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size,
                          engine::Color color) {
    engine::GameObject* go = rect(parent, name, anchor, at, size);
    go->add_component<engine::Image>()->set_color(color);
    return go;
}

// A dark caption over a control; it never takes a press.
void caption(engine::GameObject& control, const std::string& text, int size = 24) {
    const Vector2 extent = control.get_component<engine::RectTransform>()->size_delta();
    engine::GameObject* go = rect(control, "Label", {0.5f, 0.5f}, {0, 0}, extent);
    auto* t = go->add_component<engine::Text>();
    t->set_text(text);
    t->set_font_size(size);
    t->set_alignment(engine::TextAnchor::MiddleCenter);
    t->set_color({0.1f, 0.1f, 0.12f, 1});
    t->set_raycast_target(false);
}

// The mouse counts as the first finger.
int finger(const engine::PointerEventData& data) { return data.pointer_id < 0 ? 0 : data.pointer_id; }

// A pedal: held while pressed, writing its multiplier to the axis.
engine::DPadAxis* pedal(engine::GameObject& parent, const std::string& name, Vector2 at, Vector2 size,
                        const std::string& axis, float multiplier, const std::string& text) {
    engine::GameObject* go = image(parent, name, {1, 0}, at, size, engine::Color(1, 1, 1, 0.6f));
    caption(*go, text, 22);
    // The pedals burn fuel in free ride; the brake and the hand brake never do.
    auto* pad = go->add_component<OilDPadAxis>();
    pad->isBreak = multiplier < 0 || axis != "Vertical";
    pad->axis_name = axis;
    pad->set_axis_multiplier(multiplier);
    auto* relay = go->add_component<engine::EventTrigger>();
    engine::Ref<engine::DPadAxis> target(pad);
    relay->add_entry(engine::EventTriggerType::PointerDown).add_listener([target](engine::PointerEventData& data) {
        if (target) target->on_pointer_down(finger(data));
    });
    relay->add_entry(engine::EventTriggerType::PointerUp).add_listener([target](engine::PointerEventData& data) {
        if (target) target->on_pointer_up(finger(data));
    });
    return pad;
}

} // namespace

CONTENT_TEMPLATE("MobileCarControl") {
    root.add_component<engine::RectTransform>();
    root.add_component<engine::Canvas>()->set_sorting_order(10);
    // Laid out for 1280x720 like the level's HUD; other shapes see all of it.
    auto* scaler = root.add_component<engine::CanvasScaler>();
    scaler->set_ui_scale_mode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({1280, 720});
    scaler->set_screen_match_mode(engine::CanvasScaler::ScreenMatchMode::Expand);
    root.add_component<engine::GraphicRaycaster>();
    auto* switcher = root.add_component<CarControlUI>();

    // Scheme 0: left and right buttons.
    engine::GameObject* buttons = rect(root, "Buttons", {0, 0}, {240, 130}, {400, 200});
    auto* handle = buttons->add_component<MobileButtonDirHandle>();
    engine::GameObject* left = image(*buttons, "Left", {0.5f, 0.5f}, {-100, 0}, {160, 160}, engine::Color(1, 1, 1, 0.6f));
    engine::GameObject* right = image(*buttons, "Right", {0.5f, 0.5f}, {100, 0}, {160, 160}, engine::Color(1, 1, 1, 0.6f));
    caption(*left, "<", 48);
    caption(*right, ">", 48);
    handle->subButton = left->add_component<engine::Button>();
    handle->addButton = right->add_component<engine::Button>();

    // Scheme 1: the steering wheel, turned by dragging it sideways.
    engine::GameObject* wheel = image(root, "SteeringWheel", {0, 0}, {230, 170}, {260, 260}, engine::Color(1, 1, 1, 0.8f));
    caption(*wheel, "Steer", 28);
    auto* stick = wheel->add_component<engine::VirtualJoystick>();
    stick->horizontal_axis_name = "Horizontal";
    stick->use_vertical = false;
    stick->movement_range = 120.0f;
    auto* wheel_relay = wheel->add_component<engine::EventTrigger>();
    engine::Ref<engine::VirtualJoystick> wheel_target(stick);
    wheel_relay->add_entry(engine::EventTriggerType::PointerDown).add_listener([wheel_target](engine::PointerEventData& d) {
        if (wheel_target) wheel_target->on_pointer_down(finger(d), d.position);
    });
    wheel_relay->add_entry(engine::EventTriggerType::Drag).add_listener([wheel_target](engine::PointerEventData& d) {
        if (wheel_target) wheel_target->on_drag(finger(d), d.position);
    });
    wheel_relay->add_entry(engine::EventTriggerType::PointerUp).add_listener([wheel_target](engine::PointerEventData& d) {
        if (wheel_target) wheel_target->on_pointer_up(finger(d));
    });
    wheel->set_active(false);

    // Scheme 2: tilt.
    engine::GameObject* tilt = rect(root, "Tilt", {0, 0}, {230, 170}, {10, 10});
    tilt->add_component<AccelerometerAxis>();
    tilt->set_active(false);

    switcher->contrls = {buttons, wheel, tilt};

    // Pedals and the drive/reverse switch, lower right.
    engine::DPadAxis* throttle = pedal(root, "Throttle", {-155, 150}, {130, 240}, "Vertical", 1.0f, "Gas");
    pedal(root, "Brake", {-300, 120}, {150, 170}, "Vertical", -1.0f, "Brake");
    pedal(root, "HandBrake", {-470, 110}, {120, 120}, "Jump", 1.0f, "Handbrake");

    engine::GameObject* direction = rect(root, "Direction", {1, 0}, {-270, 300}, {100, 80});
    auto* dir = direction->add_component<DirCtrl>();
    dir->button = throttle;
    engine::GameObject* d = image(*direction, "D", {0.5f, 0.5f}, {0, 0}, {90, 70}, engine::Color::green());
    engine::GameObject* r = image(*direction, "R", {0.5f, 0.5f}, {0, 0}, {90, 70}, engine::Color::red());
    caption(*d, "D", 32);
    caption(*r, "R", 32);
    dir->dButton = d->add_component<TwoStateButton>();
    dir->rButton = r->add_component<TwoStateButton>();
    engine::Ref<DirCtrl> dir_target(dir);
    d->add_component<engine::Button>()->on_click.add_listener([dir_target] {
        if (dir_target) dir_target->OnDown();
    });
    r->add_component<engine::Button>()->on_click.add_listener([dir_target] {
        if (dir_target) dir_target->OnUp();
    });
    r->set_active(false);

    // The cab control panel.
    build_truck_panel(root, throttle);
}

} // namespace content
