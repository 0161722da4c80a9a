#pragma once
// A camera: the projection settings the game reads and writes, the point
// conversions between the world and the screen, and the recorded renders to
// cubemaps. The screen is the engine's Screen (width x height pixels, origin
// at the bottom left); the camera looks along its object's forward axis with
// its up axis up.
//
// Screen and viewport points carry as z the distance in front of the camera
// along its forward axis. A perspective camera's field of view is vertical,
// in degrees; an orthographic camera sees orthographic_size units above and
// below its centre.
//
// The main camera is the first enabled camera, on an active object, whose
// object is tagged "MainCamera".

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Cubemap.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// What a camera clears before it draws: the sky (its background colour where
// the scene has no sky), its background colour, only the depth, or nothing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;
    Camera(const Camera&) = default;

    float field_of_view = 60.0f;
    bool orthographic = false;
    float orthographic_size = 5.0f;
    float near_clip_plane = 0.3f;
    float far_clip_plane = 1000.0f;
    // Per layer: beyond this distance the layer is not drawn; 0 uses the far plane.
    std::array<float, 32> layer_cull_distances{};
    float depth = 0.0f;
    int culling_mask = -1;  // bit i: layer i is drawn
    Color background_color{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clear_flags = CameraClearFlags::Skybox;
    // The part of the screen (or target texture) drawn into, in fractions of it.
    struct ViewportRect {
        float x = 0, y = 0, width = 1, height = 1;
    };
    ViewportRect rect;
    // Where the camera draws: this texture, or the screen when none.
    std::shared_ptr<RenderTexture> target_texture;
    // A camera with a target texture draws into it every n-th rendered frame
    // (1: every frame; and always when the texture is new or resized); the
    // texture keeps its last picture in between.
    int render_interval = 1;

    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> all_cameras();

    // Width over height of the viewport (on the target texture, else the screen).
    float aspect() const;
    Vector3 world_to_viewport_point(const Vector3& world) const;
    Vector3 viewport_to_world_point(const Vector3& viewport) const;
    Vector3 world_to_screen_point(const Vector3& world) const;
    Vector3 screen_to_world_point(const Vector3& screen) const;
    // Whether a sphere around a world point lies (partly) in the view, for
    // objects of the layer: within the frustum, the culling mask and the
    // far plane or the layer's cull distance.
    bool can_see(const Vector3& world_center, float radius, int layer) const;

    // What the camera sees, worked out once for many tests (the render pass).
    struct ViewVolume {
        Vector3 position{0, 0, 0};
        Quaternion to_camera{1, 0, 0, 0};
        bool orthographic = false;
        float half_width = 0, half_height = 0;   // orthographic half sizes
        float tan_h = 0, tan_v = 0;              // perspective half-angle tangents
        float len_h = 1, len_v = 1;              // lengths of the side-plane normals
        float near = 0, far = 0;
        std::array<float, 32> layer_far{};
        unsigned culling_mask = ~0u;
        bool contains(const Vector3& world_center, float radius, int layer) const;
    };
    ViewVolume view_volume() const;

    // Headless, a render into a cubemap is recorded (and counted on the
    // cubemap). face_mask: bit i = face i, 63 = all six. False without a cubemap.
    // The latest kKeptCubemapRenders are kept, so a probe that renders every
    // few frames for hours holds the same memory; the count counts them all.
    bool render_to_cubemap(const std::shared_ptr<Cubemap>& cubemap, int face_mask = 63);
    struct CubemapRender {
        std::shared_ptr<Cubemap> cubemap;
        int face_mask;
    };
    // The renders asked and not yet drawn: the latest 64 (a probe that asks
    // every few frames in a run that draws nothing holds the same memory), and
    // a count of all asked.
    static constexpr std::size_t kKeptCubemapRenders = 64;
    const std::deque<CubemapRender>& cubemap_renders() const { return cubemap_renders_; }
    std::size_t cubemap_render_count() const { return cubemap_render_count_; }
    // The renderer draws the asked renders once and lets them go.
    void clear_cubemap_renders() { cubemap_renders_.clear(); }

private:
    // The point in the camera's frame (x right, y up, z forward).
    Vector3 to_camera_space(const Vector3& world) const;
    Vector3 from_camera_space(const Vector3& local) const;
    std::deque<CubemapRender> cubemap_renders_;
    std::size_t cubemap_render_count_ = 0;
};

} // namespace engine
