#pragma once
// A placeholder swapped for an object template when the level loads: a copy
// of replaceObj takes its pose under its parent and the placeholder goes.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Replace : public engine::Behaviour {
    ENGINE_COMPONENT(Replace)
public:
    Replace() = default;

    engine::Ref<engine::GameObject> replaceObj;

    void awake() override;
};
