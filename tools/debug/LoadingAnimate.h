#pragma once
// A loading-scene animation of a car picture; it does nothing in the build.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "frame/scenes/Loading.h"

class LoadingAnimate : public engine::Behaviour {
    ENGINE_COMPONENT(LoadingAnimate)
public:
    engine::Ref<Loading> loading;
    engine::Ref<engine::RectTransform> car;
};
