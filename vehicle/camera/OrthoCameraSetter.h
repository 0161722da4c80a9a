#pragma once
// Makes its camera orthographic over a targetWidth x targetHeight area: the
// view is targetHeight units high, its lower edge at y = 0 and its centre at
// x = targetWidth / 2. screenSize is the size set by the last one that started.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

class OrthoCameraSetter : public engine::Behaviour {
    ENGINE_COMPONENT(OrthoCameraSetter)
public:
    engine::Ref<engine::Camera> camera;
    static engine::Vector2 screenSize;
    int targetWidth = 1024;
    int targetHeight = 768;

    void start() override;
};
