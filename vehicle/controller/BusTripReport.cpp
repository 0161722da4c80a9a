/*
 * Follows one vehicle and writes a report line when its gear or visible engine state changes. Each
 * frame it adds the horizontal step to the distance first, so a line written in the same frame
 * already includes it, and then compares engine and gear with the values last reported. The engine
 * check also runs straight from the button press.
 */
#include "vehicle/controller/BusTripReport.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/controller/VantorCarControllerV2.h"

ENGINE_CLASS(BusTripReport, engine::Behaviour, "BusTripReport") { c.field("distance", &BusTripReport::distance); }

namespace {
// A move longer than this in one frame is a placement (a spawn, a reset to the road), not driving.
constexpr float kPlacement = 20.0f;
} // namespace

void BusTripReport::start() {
    controller_ = get_component<VantorCarControllerV2>();
    last_position_ = transform()->position();
}

void BusTripReport::update() {
    engine::Vector3 now = transform()->position();
    engine::Vector3 moved = now - last_position_;
    // Height is dropped, so climbing or bouncing on the springs adds no distance.
    moved.y = 0;
    float step = engine::math::magnitude(moved);
    if (step < kPlacement) distance += step;
    // Stored after a jump too, so the next step is measured from the new place.
    last_position_ = now;

    VantorCarControllerV2* car = controller_.get();
    if (!car) return;
    sync_engine();
    if (car->currentGear != gear_ || car->reverseGear != reverse_) {
        gear_ = car->currentGear;
        reverse_ = car->reverseGear;
        // Gears count from 0 inside the controller, so index 1 is reported as "gear 2".
        report(reverse_ ? std::string("gear R") : "gear " + std::to_string(gear_ + 1));
    }
}

void BusTripReport::PlayerStartedEngine() {
    player_started_ = true;
    sync_engine();
}

void BusTripReport::sync_engine() {
    VantorCarControllerV2* car = controller_.get();
    if (!car) return;
    const bool running = car->engineRunning;
    // The vehicle's own first start (runEngineAtAwake) shows only once the
    // player has asked for the engine; any start after a stop is the player's.
    if (!running && ran_) own_start_ = false;
    ran_ = running;
    // While the vehicle's own start is hidden, shown repeats running_, so nothing is reported.
    // After the player's press or a first stop, the real state goes through.
    const bool shown = running && own_start_ && car->runEngineAtAwake && !player_started_ ? running_ : running;
    if (shown == running_) return;
    running_ = shown;
    report(running_ ? "engine on" : "engine off");
}

float BusTripReport::ground_speed() const {
    VantorCarControllerV2* car = controller_.get();
    // The body is looked up on this object only when there is no controller.
    engine::Rigidbody* body = car ? car->rigid.get() : get_component<engine::Rigidbody>();
    if (!body) return 0.0f;
    engine::Vector3 v = body->velocity();
    v.y = 0;
    return engine::math::magnitude(v) * 3.6f;
}

std::string BusTripReport::figures() const {
    return "speed " + engine::text::fixed(ground_speed(), 1) + " km/h distance " + engine::text::fixed(distance, 1) + " m";
}

std::string BusTripReport::state() const { return "bus " + name() + " " + figures(); }

void BusTripReport::report(const std::string& what) { engine::report_event("bus " + name() + " " + what + " " + figures()); }
