#pragma once
// An editor-only label of the demo scenes; it does nothing in the build.

#include "engine/core/Behaviour.h"

class GizmoNameLabel : public engine::Behaviour {
    ENGINE_COMPONENT(GizmoNameLabel)
public:
};
