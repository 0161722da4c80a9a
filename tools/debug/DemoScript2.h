#pragma once
// A placeholder component of the demo scenes; it does nothing in the build.

#include "engine/core/Behaviour.h"

class DemoScript2 : public engine::Behaviour {
    ENGINE_COMPONENT(DemoScript2)
public:
};
