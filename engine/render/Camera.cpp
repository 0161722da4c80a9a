/*
 * Converts points between the world, a camera's own frame, the viewport and the screen, tests
 * spheres against what a camera sees, and queues cubemap renders. World points pass through
 * to_camera_space, then the field of view or orthographic size scales x and y while z stays the
 * distance in front; the way back runs the same steps in reverse. Both ways read aspect(), so they
 * undo each other only while the viewport and its target keep their size.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"

namespace engine {

ENGINE_CLASS(Camera, Component, "Camera") {
    c.field("field_of_view", &Camera::field_of_view);
    c.field("orthographic", &Camera::orthographic);
    c.field("orthographic_size", &Camera::orthographic_size);
    c.field("near_clip_plane", &Camera::near_clip_plane);
    c.field("far_clip_plane", &Camera::far_clip_plane);
    c.field("depth", &Camera::depth);
    c.field("culling_mask", &Camera::culling_mask);
}

Camera* Camera::main() {
    for (Camera* c : all_cameras())
        if (c->compare_tag(kMainCameraTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::all_cameras() {
    std::vector<Camera*> out;
    for (Camera* c : Engine::current().find_objects_of_type<Camera>())
        if (c->is_active_and_enabled()) out.push_back(c);
    return out;
}

float Camera::aspect() const {
    float w, h;
    if (target_texture) {
        w = static_cast<float>(target_texture->width());
        h = static_cast<float>(target_texture->height());
    } else {
        const Screen& s = Engine::current().screen();
        w = static_cast<float>(s.width());
        h = static_cast<float>(s.height());
    }
    w *= rect.width;
    h *= rect.height;
    // A viewport without area, such as a screen 0 pixels high, counts as square, so the
    // conversions neither divide by a zero height nor get a zero width from here.
    return h > 0 && w > 0 ? w / h : 1.0f;
}

Vector3 Camera::to_camera_space(const Vector3& world) const {
    return math::inverse(transform()->rotation()) * (world - transform()->position());
}

Vector3 Camera::from_camera_space(const Vector3& local) const {
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::world_to_viewport_point(const Vector3& world) const {
    Vector3 p = to_camera_space(world);
    float half_h, half_w;
    if (orthographic) {
        half_h = orthographic_size;
        half_w = orthographic_size * aspect();
        return {0.5f + 0.5f * p.x / half_w, 0.5f + 0.5f * p.y / half_h, p.z};
    }
    float t = std::tan(field_of_view * 0.5f * math::kDeg2Rad);
    half_h = t;
    half_w = t * aspect();
    // A point level with the camera would divide by zero, so its depth counts as 1e-12 and x and y
    // grow huge. A point behind keeps its negative depth and lands mirrored, so callers have to
    // look at the returned z.
    float z = std::fabs(p.z) > 1e-12f ? p.z : 1e-12f;
    return {0.5f + 0.5f * (p.x / z) / half_w, 0.5f + 0.5f * (p.y / z) / half_h, p.z};
}

Vector3 Camera::viewport_to_world_point(const Vector3& v) const {
    // With a 90 degree field of view, aspect 1 and depth 10, viewport x 0.75 gives nx 0.5 and a
    // local x of 5.
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographic_size * aspect(), ny * orthographic_size, v.z};
    } else {
        float t = std::tan(field_of_view * 0.5f * math::kDeg2Rad);
        local = {nx * t * aspect() * v.z, ny * t * v.z, v.z};
    }
    return from_camera_space(local);
}

Vector3 Camera::world_to_screen_point(const Vector3& world) const {
    const Screen& s = Engine::current().screen();
    Vector3 v = world_to_viewport_point(world);
    return {v.x * static_cast<float>(s.width()), v.y * static_cast<float>(s.height()), v.z};
}

Vector3 Camera::screen_to_world_point(const Vector3& screen) const {
    const Screen& s = Engine::current().screen();
    float w = s.width() > 0 ? static_cast<float>(s.width()) : 1.0f;
    float h = s.height() > 0 ? static_cast<float>(s.height()) : 1.0f;
    return viewport_to_world_point({screen.x / w, screen.y / h, screen.z});
}

bool Camera::can_see(const Vector3& world_center, float radius, int layer) const {
    return view_volume().contains(world_center, radius, layer);
}

Camera::ViewVolume Camera::view_volume() const {
    ViewVolume v;
    v.position = transform()->position();
    v.to_camera = math::inverse(transform()->rotation());
    v.orthographic = orthographic;
    float a = aspect();
    v.half_height = orthographic_size;
    v.half_width = orthographic_size * a;
    v.tan_v = std::tan(field_of_view * 0.5f * math::kDeg2Rad);
    v.tan_h = v.tan_v * a;
    v.len_v = std::sqrt(1.0f + v.tan_v * v.tan_v);
    v.len_h = std::sqrt(1.0f + v.tan_h * v.tan_h);
    v.near = near_clip_plane;
    v.far = far_clip_plane;
    // With a far plane at 1000, a layer distance of 50 gives 50, 2000 gives 1000 and 0 gives 1000.
    for (std::size_t i = 0; i < 32; ++i)
        v.layer_far[i] = layer_cull_distances[i] > 0 ? std::min(far_clip_plane, layer_cull_distances[i]) : far_clip_plane;
    v.culling_mask = static_cast<unsigned>(culling_mask);
    return v;
}

bool Camera::ViewVolume::contains(const Vector3& world_center, float radius, int layer) const {
    // The range is tested before the shift, because shifting by a negative count or by 32 and more
    // is undefined.
    if (layer < 0 || layer > 31 || !(culling_mask & (1u << layer))) return false;
    Vector3 p = to_camera * (world_center - position);
    if (p.z + radius < near || p.z - radius > layer_far[static_cast<std::size_t>(layer)]) return false;
    if (orthographic) return std::fabs(p.x) <= half_width + radius && std::fabs(p.y) <= half_height + radius;
    // Distance to each side plane through the eye (inward normals).
    auto inside = [&](float across, float t, float len) {
        // With t 1 and len 1.414, a centre at x 12 and depth 10 is 1.41 outside the right plane: a
        // radius of 2 still shows, a radius of 1 does not.
        return (t * p.z - across) / len >= -radius && (t * p.z + across) / len >= -radius;
    };
    return inside(p.x, tan_h, len_h) && inside(p.y, tan_v, len_v);
}

bool Camera::render_to_cubemap(const std::shared_ptr<Cubemap>& cubemap, int face_mask) {
    if (!cubemap) {
        log_error("render_to_cubemap needs a cubemap", this);
        return false;
    }
    cubemap->note_render(face_mask & 63);
    cubemap_renders_.push_back({cubemap, face_mask & 63});
    // The oldest request goes once there are more than the limit, while the count below keeps
    // growing.
    if (cubemap_renders_.size() > kKeptCubemapRenders) cubemap_renders_.pop_front();
    ++cubemap_render_count_;
    return true;
}

} // namespace engine
