#pragma once
// The pop of a locked item that is touched: shake() pops the second element
// at once and the first 0.1 s later (delayed calls on the game clock); each
// jumps to half its resting scale and springs back to it in 0.5 s (OutElastic,
// game clock). The resting scales are taken when the component starts. An
// element that is missing is skipped.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class UnlockAnimate : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockAnimate)
public:
    std::vector<engine::Ref<engine::Transform>> list;
    engine::Vector3 s1{1, 1, 1};
    engine::Vector3 s2{1, 1, 1};

    void shake();
    void Play1();
    void Play2();

    void start() override;

private:
    void pop(std::size_t index, engine::Vector3 rest);
};
