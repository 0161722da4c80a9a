#pragma once
// Marks the camera that level-of-detail distances are measured from while it
// carries this component (a scripted camera flight adds it for its span).

#include "engine/core/Component.h"

namespace engine {

class LodSource : public Component {
    ENGINE_COMPONENT(LodSource)
public:
    LodSource() = default;
    LodSource(const LodSource&) = default;
};

} // namespace engine
