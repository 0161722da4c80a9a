#pragma once
// The OpenGL renderer: draws what the scene holds, as the headless state
// describes it, into the current OpenGL 3.3 context. Each rendered frame:
// the cameras with a target texture first, then the cameras of the screen,
// each in depth order (its viewport, clear flags, background colour, culling
// mask and projection; a perspective camera clearing to the sky draws the
// scene's skybox material: its "_Tint" times its "_Exposure" is the sky's
// colour, lighter at the horizon and deeper overhead, with clouds and, on a
// dark sky, stars turned about the vertical by its "_Rotation" in degrees, and
// the first directional light's disc where it shines from); for each, the
// enabled mesh and sprite renderers of the layers it sees, lit by the first
// directional light, the ambient colour and up to eight point or spot lights,
// with the scene's fog, and the pools of the enabled projectors; opaque first,
// then the sun's shadows in perspective views (by its shadow type and strength: each lit opaque
// draw standing on the ground, at least half a unit tall with its foot below
// one unit, flattened along the sunlight onto the level plane just above its
// foot, hard darker than soft), then the sky where nothing was drawn, then
// transparent materials (alpha below 1, or a shader named "...Transparent...")
// back to front (small opaque meshes of alike materials draw as one batch).
// Then every screen-space canvas on top in draw order: images (simple, sliced,
// tiled and filled), raw images (render textures included) and texts, clipped
// by masks; what lies wholly off the screen or outside its clip is left out.
//
// Materials: "_Color" tints, "_MainTex" (with its offset and scale) textures,
// "_EmissionColor" adds light of its own, scaled by "_LightValue" where the
// material has one (0 dark ... 1 full: lit windows at night); a renderer without a material draws
// light grey. Textures are uploaded when first drawn and again when their
// pixels change.
//
// The renderer exists only when the game asks for pictures (the window, a
// screenshot, render tests): a headless run never makes one and makes no GL
// call. Without a context of its own (a window's), it makes an offscreen one.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneScaler.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Camera;
class GameObject;
class GlyphAtlas;
class Mesh;
class OffscreenContext;

class GlRenderer : public Service {
public:
    explicit GlRenderer(Engine& engine);
    ~GlRenderer() override;
    static GlRenderer& current();

    // Draws in the OpenGL context that is current now (the window's), from now on.
    void use_current_context();
    // Whether there is a context to draw in (making the offscreen one if needed).
    bool ready();

    // Renders a frame into the default framebuffer of the given size (the window).
    void render_to_screen(int width, int height);
    // Renders the current state into an offscreen picture of the screen's
    // size (false without a context); capture() also reads it back.
    bool render_offscreen();
    std::shared_ptr<Texture2D> capture();
    // Copies a render texture's picture into its pixels.
    bool read_back(RenderTexture& texture);

    struct FrameStats {
        int draw_calls = 0;
        int triangles = 0;
        int cameras = 0;
        // Fragments written (those that passed the depth test), when counted.
        long long pixels = 0;
    };
    const FrameStats& last_frame() const { return stats_; }
    // Counts the pixels of each frame (a query the frame then waits for: benchmarks only).
    void set_count_pixels(bool count) { count_pixels_ = count; }
    // The cameras' share of each side of the frame they draw on the screen (1:
    // full resolution): below 1 the 3D scene is drawn smaller and stretched to
    // the frame, and the canvases and the immediate-mode GUI are drawn on top
    // at the frame's own size. Render textures keep their sizes.
    float scene_scale() const { return scene_scale_; }
    void set_scene_scale(float scale) { scene_scale_ = scale > 0.0f && scale < 1.0f ? scale : 1.0f; }

    void shutdown() override;

private:
    friend class GuiPainter;  // draws the immediate-mode GUI pass with the canvases' batches
    struct GpuMesh;
    struct GpuTexture;
    struct MeshProgram;
    struct GpuTarget;
    struct UiVertex {
        float x, y, u, v, r, g, b, a;
    };
    struct UiBatch {
        unsigned texture;
        bool alpha_only;
        bool clipped;
        int clip[4];
        std::vector<UiVertex> vertices;
    };
    struct CanvasList;
    struct Draw;

    bool init();
    void render_frame(unsigned framebuffer, int width, int height);
    // face_view: a cube face's view (90° square, no viewport rectangle), else the camera's own.
    void render_camera(Camera& camera, unsigned framebuffer, int width, int height,
                       const Matrix4x4* face_view = nullptr);
    // The cameras' renders into cubemaps asked for since the last frame, each face drawn
    // from the camera's position; a cubemap's GL texture, 0 before its first render.
    void render_cubemaps();
    unsigned cube_texture(const Cubemap* cubemap) const;
    std::vector<Draw> batch_small_meshes(std::vector<Draw> draws, bool shadows);
    void render_ui(int width, int height);
    void collect_ui(GameObject* object, CanvasList* list, std::vector<CanvasList>& lists, const int* clip,
                    int& sequence);
    void draw_ui_batches(const std::vector<UiBatch>& batches, int width, int height);
    static bool shows_on(const UiBatch& batch, int width, int height);
    // The mesh shader variant (see kMeshFragment), compiled when first asked for.
    MeshProgram* mesh_program(int variant);
    GpuMesh* mesh_for(const std::shared_ptr<Mesh>& mesh);
    unsigned texture_for(const std::shared_ptr<Texture2D>& texture);
    GpuTarget* target_for(const RenderTexture& texture);
    // The atlas of a style and size with the text's characters in it (uploaded again when they were new).
    const GlyphAtlas* atlas_for(bool bold, int pixel_size, unsigned& texture, std::string_view text);
    void purge();

    Engine& engine_;
    std::unique_ptr<OffscreenContext> offscreen_;
    bool external_context_ = false;
    bool initialised_ = false;
    bool failed_ = false;
    unsigned ui_program_ = 0, ui_plain_program_ = 0;
    unsigned sky_program_ = 0, sky_vao_ = 0;
    std::unordered_map<int, std::unique_ptr<MeshProgram>> mesh_programs_;
    std::uint64_t camera_pass_ = 0;
    std::uint64_t frame_index_ = 0;
    unsigned ui_vao_ = 0, ui_vbo_ = 0;
    unsigned white_texture_ = 0;
    // The offscreen picture's buffers, at the screen's own size (the same kind of target the scaled scene draws into).
    SceneScaler capture_target_;
    unsigned capture_fbo_ = 0;
    int capture_w_ = 0, capture_h_ = 0;
    std::shared_ptr<Mesh> quad_mesh_;
    std::shared_ptr<Texture2D> pool_texture_;
    Material pool_material_{"LightPool", "Transparent"};
    std::unordered_map<const void*, std::unique_ptr<GpuMesh>> meshes_;
    // The buffers of this frame's batches of small meshes, reused from frame to frame.
    std::vector<std::unique_ptr<GpuMesh>> batch_meshes_;
    std::size_t batch_meshes_used_ = 0;
    std::unordered_map<const void*, std::unique_ptr<GpuTexture>> textures_;
    std::unordered_map<const void*, std::unique_ptr<GpuTarget>> targets_;
    struct GpuCube {
        std::weak_ptr<Cubemap> source;
        int size = 0;
        int rendered = 0;  // the cubemap's render count last drawn
        unsigned texture = 0, fbo = 0, depth = 0;
    };
    std::unordered_map<const void*, GpuCube> cubes_;
    struct AtlasEntry {
        std::unique_ptr<GlyphAtlas> atlas;
        unsigned texture = 0;
    };
    std::unordered_map<int, AtlasEntry> atlases_;
    // Best-fit sizes of the texts drawn, kept while their text and box stay the same.
    struct FitKey {
        std::string text;
        float width = 0, height = 0;
        int size = 0;
        bool wrap = true;
        bool operator==(const FitKey&) const = default;
    };
    struct FitEntry {
        FitKey key;
        int size = 0;
    };
    std::unordered_map<const void*, FitEntry> fitted_;
    int ui_width_ = 0, ui_height_ = 0;  // the size of the screen the canvases are collected for
    // While a world-space canvas is collected: the camera that puts it on the screen.
    const Camera* world_eye_ = nullptr;
    // The objects on the way from a scene's root to an active canvas (the canvases' own
    // included), so that the UI walk passes by the 3D world's branches.
    std::unordered_set<const GameObject*> ui_paths_;
    FrameStats stats_;
    bool count_pixels_ = false;
    float scene_scale_ = 1.0f;
    SceneScaler scene_scaler_;
    unsigned pixel_query_ = 0;
};

} // namespace engine
