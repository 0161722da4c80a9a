#pragma once
// A projector (the lamps' light pools on the road). Headless only its enabled
// flag matters: the lamps switch it on while they are seen.

#include "engine/core/Component.h"

namespace engine {

class Projector : public Component {
    ENGINE_COMPONENT(Projector)
public:
    Projector() = default;
    Projector(const Projector&) = default;
};

} // namespace engine
