#pragma once
// A simple walking character: "Vertical" walks it forwards or backwards (its
// model turning to face the way it walks), "Horizontal" turns it (mirrored
// when walking backwards), gravity pulls it down, and the animator gets the
// trigger "Walk" or "Stand" when it starts or stops moving.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class CharacterController;
} // namespace engine

class Player : public engine::Behaviour {
    ENGINE_COMPONENT(Player)
public:
    enum class PlayerState : int { stand = 0, walk = 1 };

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::GameObject> body;
    float speed = 6.0f;
    float gravity = 20.0f;
    PlayerState state = PlayerState::stand;
    float forwardVelocity = 0.0f;
    engine::Vector3 moveDirection{0, 0, 0};

    void ChangeState(PlayerState next);

    void start() override;
    void update() override;
};
