#pragma once
// A demo-scene holder of several object templates; it does nothing in the build.

#include "engine/core/Behaviour.h"

class MultipleTemplatesManager : public engine::Behaviour {
    ENGINE_COMPONENT(MultipleTemplatesManager)
public:
};
