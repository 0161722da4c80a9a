// The garage's touch-drag orbit camera "Garage/OrbitCamera", for the garage
// scene to place over the shown vehicle:
//
//   Garage/OrbitCamera         the pivot: CameraTouchCtrl turned by "TX", "TY"
//     Camera                   the rendering camera, 16 m out, looking at the pivot
//     TouchPad                 a full-screen canvas under the garage's panels:
//       Pad                    a finger dragged over it writes "TX" and "TY"
//                              (its movement, in pixels a second)

#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualTouchPad.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Ref.h"
#include "vehicle/camera/CameraTouchCtrl.h"

namespace content {

CONTENT_TEMPLATE("Garage/OrbitCamera") {
    auto* orbit = root.add_component<CameraTouchCtrl>();
    // Half a degree for each pixel dragged on a screen 1280 pixels wide.
    orbit->speed = 0.5f;
    orbit->angle = {15, 215, 0};
    orbit->nowAngle = orbit->angle;
    root.transform()->set_position({0, 1.2f, 0});

    engine::GameObject* eye = engine::GameObject::create("Camera", root.transform());
    eye->transform()->set_local_position({0, 0, -16});
    eye->add_component<engine::Camera>();

    engine::GameObject* pad_canvas = engine::GameObject::create("TouchPad", root.transform());
    pad_canvas->add_component<engine::RectTransform>();
    pad_canvas->add_component<engine::Canvas>()->set_sorting_order(-1);
    pad_canvas->add_component<engine::CanvasScaler>();
    pad_canvas->add_component<engine::GraphicRaycaster>();
    engine::GameObject* pad = engine::GameObject::create("Pad", pad_canvas->transform());
    auto* rect = pad->add_component<engine::RectTransform>();
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_size_delta({0, 0});
    pad->add_component<engine::Image>()->set_color(engine::Color(1, 1, 1, 0));
    auto* touch = pad->add_component<engine::VirtualTouchPad>();
    touch->horizontal_axis_name = "TX";
    touch->vertical_axis_name = "TY";
    engine::Ref<engine::VirtualTouchPad> target(touch);
    auto finger = [](const engine::PointerEventData& d) { return d.pointer_id < 0 ? 0 : d.pointer_id; };
    auto* relay = pad->add_component<engine::EventTrigger>();
    relay->add_entry(engine::EventTriggerType::PointerDown).add_listener([target, finger](engine::PointerEventData& d) {
        if (target) target->on_pointer_down(finger(d), d.position);
    });
    relay->add_entry(engine::EventTriggerType::Drag).add_listener([target, finger](engine::PointerEventData& d) {
        if (target) target->on_drag(finger(d), d.position);
    });
    relay->add_entry(engine::EventTriggerType::PointerUp).add_listener([target, finger](engine::PointerEventData& d) {
        if (target) target->on_pointer_up(finger(d));
    });
}

} // namespace content
