/*
 * Derives the camera's pose and view size from the map's shift, scale and turn. It runs in
 * late_update, after MiniMap::update has moved the map in the same frame.
 */
#include "world/minimap/MiniMapCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "world/minimap/MiniMap.h"

ENGINE_CLASS(MiniMapCamera, engine::Behaviour, "MiniMapCamera") {
    c.field("height", &MiniMapCamera::height);
}

void MiniMapCamera::late_update() {
    MiniMap* m = minimap.get();
    auto* camera = game_object()->get_component<engine::Camera>();
    // The scale is divided by below, so zero and negative values are turned away here.
    if (!m || !camera || !m->map || m->scale <= 0) return;
    auto* window = m->game_object()->get_component<engine::RectTransform>();
    if (!window) return;
    const engine::Vector2 size = window->size_delta();
    const float side = std::max({size.x, size.y, 1.0f});
    const engine::Vector2 shift = m->map->anchored_position();
    // Inverts WorldToMapPosition for the window's middle: a shift of -60 at scale 0.5 without an
    // offset gives x = 120.
    const float x = -shift.x / m->scale - m->centeroffset.x;
    const float z = -shift.y / m->scale - m->centeroffset.y;
    const float turn = m->center ? m->center->local_euler_angles().z : 0.0f;
    transform()->set_position({x, height, z});
    transform()->set_euler_angles({90, turn, 0});
    camera->orthographic = true;
    // The orthographic size is half the visible height: a 160-unit window at scale 0.5 shows 320
    // world units, hence 160.
    camera->orthographic_size = side / (2 * m->scale);
    camera->far_clip_plane = height * 2;
    if (engine::RawImage* image = picture.get())
        image->set_uv_rect({0.5f - size.x / (2 * side), 0.5f - size.y / (2 * side), size.x / side, size.y / side});
}
