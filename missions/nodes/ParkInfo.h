#pragma once
// The progress bar a parking bay shows while the bus holds still inside it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class ParkInfo : public engine::Behaviour {
    ENGINE_COMPONENT(ParkInfo)
public:
    ParkInfo() = default;

    // A filled image: its fill amount is the progress, 0 to 1.
    engine::Ref<engine::Image> bar;

    void SetBar(float t);
};
