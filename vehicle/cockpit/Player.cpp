/*
 * Moves a character from two input axes and keeps its animation in step. Each frame it builds the
 * horizontal movement afresh from the facing direction, adds gravity to the vertical part kept
 * from the frame before, turns the object and hands the movement to the character controller. The
 * animator and controller are looked up at the start, and a missing one is skipped.
 */
#include "vehicle/cockpit/Player.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Animator.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(Player, engine::Behaviour, "Player") {}

void Player::start() {
    if (!animator) animator = get_component<engine::Animator>();
    controller = get_component<engine::CharacterController>();
}

void Player::ChangeState(PlayerState next) {
    // Without this return the trigger would be set again in every frame of walking or standing.
    if (next == state) return;
    state = next;
    if (animator) animator->set_trigger(next == PlayerState::walk ? "Walk" : "Stand");
}

void Player::update() {
    const float dt = engine::Time::delta_time();
    const engine::Input& input = engine::Engine::current().input();
    const float v = input.get_axis("Vertical");
    const float h = input.get_axis("Horizontal");

    moveDirection = engine::Vector3(0, moveDirection.y, 0) + transform()->forward() * v * speed;
    moveDirection.y -= gravity * dt;
    const float d = v < 0 ? -h : h;
    if (body) {
        engine::Transform* model = body->transform();
        if (v > 0)
            model->set_local_rotation(engine::math::lerp(model->local_rotation(), engine::math::kIdentity, 5.0f * dt));
        else if (v < 0)
            model->set_local_rotation(engine::math::lerp(model->local_rotation(), engine::math::euler(0, 180, 0), 5.0f * dt));
    }
    transform()->rotate({0, d * 100.0f * dt, 0});
    ChangeState(v != 0 || d != 0 ? PlayerState::walk : PlayerState::stand);
    if (controller) controller->move(moveDirection * dt);
}
