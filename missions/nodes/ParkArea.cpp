/*
 * Checks the bay each frame from the contact counts its ParkTriger volumes keep, and adds up hold
 * time while all conditions are met. The checks run in order, centre contact, then sides and
 * speed, then direction, and each failure returns early with its own effect on time and bar.
 * `succeed` ends the checks, and SendParkOK and the notification then pass the result on.
 */
#include "missions/nodes/ParkArea.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/TimeState.h"
#include "missions/nodes/ParkInfo.h"
#include "missions/nodes/ParkTriger.h"

ENGINE_CLASS(ParkArea, engine::Behaviour, "ParkArea") {
    c.field("completeTime", &ParkArea::completeTime);
    c.field("needDir", &ParkArea::needDir);
    c.field("succeed", &ParkArea::succeed);
    c.field("ParkCompleteSendMessge", &ParkArea::ParkCompleteSendMessge);
    c.method("SetDirectionTipState", &ParkArea::SetDirectionTipState);
    c.method("SendParkOK", &ParkArea::SendParkOK);
}

void ParkArea::start() { SetDirectionTipState(needDir); }

void ParkArea::SetDirectionTipState(bool flag) {
    if (directionTip) directionTip->set_active(flag);
}

void ParkArea::SendParkOK() {
    SetDirectionTipState(false);
    // The cube is null when the centre has no target; the message is sent all the same.
    engine::GameObject* cube = center && center->target ? center->target->game_object() : nullptr;
    game_object()->send_message("ParkOK", cube);
}

void ParkArea::DestroyBar() {
    // Destroys the root object to remove the whole instance, so the bar must not be placed under
    // another object.
    if (bar) engine::destroy(bar->transform()->root()->game_object());
    bar = nullptr;
}

void ParkArea::update() {
    if (succeed || !center) return;
    if (center->hitCount < 1 || !center->target) {
        // Out of the bay: the hold starts again from 0 on the way back in.
        DestroyBar();
        time = 0;
        progress = 0;
        return;
    }
    engine::Transform* box = center->target.get();
    engine::Vector3 velocity{0, 0, 0};
    // Speed comes from the Rigidbody on the box's direct parent; without one it counts as 0.
    if (engine::Transform* parent = box->parent())
        if (auto* body = parent->game_object()->get_component<engine::Rigidbody>()) velocity = body->velocity();
    velocity.y = 0;
    targetSpeed = engine::math::magnitude(velocity);

    bool sidesClear = true;
    // A missing side counts as clear.
    for (std::size_t i = 0; i < 4 && i < Sides.size(); ++i)
        if (Sides[i] && Sides[i]->hitCount != 0) sidesClear = false;
    // The bar stays up with its last fill and is set to 0 in the first frame that counts again.
    if (!sidesClear || targetSpeed >= 0.1f) {
        time = 0;
        progress = 0;
        return;
    }
    if (needDir) {
        angle = engine::math::angle(transform()->forward(), box->forward());
        if (angle > 45.0f) return;
    }
    if (!bar && parkinfo) {
        engine::GameObject* made = engine::instantiate(*parkinfo);
        bar = made->get_component_in_children<ParkInfo>(true);
    }
    time += engine::Time::delta_time();
    if (time >= completeTime) {
        time = completeTime;
        // Set before the messages go out, so a handler that looks at the bay already finds it
        // done.
        succeed = true;
        DestroyBar();
        SendParkOK();
        if (!ParkCompleteSendMessge.empty()) engine::notifications().post(ParkCompleteSendMessge, this);
    }
    if (bar) bar->SetBar(progress);
    // With completeTime 2 and time 0.5 this gives 0.25; a completeTime of 0 or less gives 1 and
    // avoids the division.
    progress = completeTime > 0 ? time / completeTime : 1.0f;
}
