#pragma once
// Holds one reference to a global UITween for the scene; no behaviour of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/tween/UITween.h"

class TweenSaver : public engine::Behaviour {
    ENGINE_COMPONENT(TweenSaver)
public:
    engine::Ref<UITween> tween;
};
