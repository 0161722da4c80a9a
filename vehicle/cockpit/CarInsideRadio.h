#pragma once
// The cab radio's equaliser: while a track plays each bar bounces between a
// random low and a random high height (15 wide), every bar at its own pace;
// when the radio goes off the bars sink to nothing.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class CarInsideRadio : public engine::Behaviour {
    ENGINE_COMPONENT(CarInsideRadio)
public:
    std::vector<engine::Ref<engine::RectTransform>> bars;

    // Restarts every bar: from a height in 0..29 up to one in 50..112 and
    // back, over 0.3 to 0.5 s, for ever. One tween per bar.
    void StartPlay();
    // Every bar sinks to height 0 over 0.5 s.
    void StopPlay();
};
