/*
 * Sets its camera up once, on start, and places its own transform so that the view begins at the
 * world origin. A camera that was not assigned is looked up on the same object; without one, only
 * screenSize and the position are set.
 */
#include "vehicle/camera/OrthoCameraSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

ENGINE_CLASS(OrthoCameraSetter, engine::Behaviour, "OrthoCameraSetter") {
    c.field("targetWidth", &OrthoCameraSetter::targetWidth);
    c.field("targetHeight", &OrthoCameraSetter::targetHeight);
}

engine::Vector2 OrthoCameraSetter::screenSize{0, 0};

namespace {
engine::StaticReset reset_screen_size([] { OrthoCameraSetter::screenSize = {0, 0}; });
}

void OrthoCameraSetter::start() {
    const float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
    screenSize = {w, h};
    if (!camera) camera = get_component<engine::Camera>();
    if (camera) {
        camera->orthographic = true;
        camera->far_clip_plane = 10000.0f;
        // The size is half the view's height: 768 gives 384, and the centre at y = 384 puts the
        // lower edge at 0.
        camera->orthographic_size = h * 0.5f;
    }
    transform()->set_position({w * 0.5f, h * 0.5f, -1500.0f});
}
