#pragma once
// A demo-scene component that would show a level's mission text; it does nothing in the build.

#include "engine/core/Behaviour.h"

class LoadMissionToText : public engine::Behaviour {
    ENGINE_COMPONENT(LoadMissionToText)
public:
};
