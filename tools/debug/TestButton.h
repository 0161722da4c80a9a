#pragma once
// A demo-scene button component; it does nothing in the build.

#include "engine/core/Behaviour.h"

class TestButton : public engine::Behaviour {
    ENGINE_COMPONENT(TestButton)
public:
};
