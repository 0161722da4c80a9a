/*
 * Steers the driver's animation: the sign of the horizontal axis picks a state, and a short fade
 * leads there unless the animator is already in it or on its way.
 */
#include "vehicle/cockpit/DriverMan.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"

ENGINE_CLASS(DriverMan, engine::Behaviour, "DriverMan") {}

void DriverMan::start() { animator = get_component<engine::Animator>(); }

void DriverMan::update() {
    const float h = engine::Engine::current().input().get_axis("Horizontal");
    if (animator) {
        // Only exactly 0 is idle; 0.05 already turns right.
        const char* state = h > 0 ? "DriveTurnRight" : h < 0 ? "DriveTurnLeft" : "IdleDrive";
        // A fade already on its way to the state is left to finish.
        if (!animator->current_state_info(0).is_name(state) && !animator->next_state_info(0).is_name(state))
            animator->cross_fade(state, 0.1f, 0);
    }
    oldAxis = h;
}
