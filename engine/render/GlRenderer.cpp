/*
 * Draws whole frames with OpenGL: cubemap faces, cameras with a target texture, the screen's
 * cameras, then the canvases and GuiPainter. Public calls pass through ready(), which makes a
 * context current and builds the shared objects, before they reach render_frame. render_camera
 * turns scene objects into Draw records, culls, sorts and batches them, then issues them with
 * shader variants; collect_ui turns canvases into batches that draw_ui_batches uploads together.
 * GPU copies of meshes and textures are cached by their source's address and version, and purge
 * drops those whose source has gone.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <limits>
#include <array>
#include <cmath>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/GuiPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCast.h"

namespace engine {

namespace {

// Attribute locations 0 to 3 must match the 12 floats a vertex has in mesh_for and
// batch_small_meshes: position 3, normal 3, texture coordinate 2, colour 4. The normal leaves here
// without being normalised; the fragment shader does that after interpolation, which would change
// its length anyway.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform mat3 u_normal_matrix;
uniform vec4 u_uv_transform;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_color = a_color;
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normal_matrix * a_normal;
    v_uv = a_uv * u_uv_transform.xy + u_uv_transform.zw;
    gl_Position = u_view_projection * world;
}
)";

// The mesh shader's variants: TEXTURED (a texture to sample; else white), LIT
// (the sun, the ambient light and, with POINTS, up to eight point or spot
// lights) and FOG_MODE (0 none, 1 linear, 2 exponential, 3 squared), so that
// a fragment pays only for what its draw uses.
const char* kMeshFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform vec3 u_emission;
uniform vec3 u_eye;
uniform vec3 u_light_direction;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform int u_point_count;
uniform vec4 u_point_position[8];
uniform vec3 u_point_color[8];
uniform vec4 u_point_spot[8];
uniform vec3 u_fog_color;
uniform vec3 u_fog;
#if REFLECT
uniform samplerCube u_cube;
#endif
out vec4 frag;
void main() {
#if TEXTURED
    vec4 base = texture(u_texture, v_uv) * u_color * v_color;
#else
    vec4 base = u_color * v_color;
#endif
    vec3 c = base.rgb;
    vec3 to_eye = u_eye - v_world;
#if LIT
    vec3 n = v_normal;
    float len = length(n);
    n = len > 1e-6 ? n / len : normalize(to_eye);
    if (dot(n, to_eye) < 0.0) n = -n;
    vec3 light = u_ambient + u_light_color * max(dot(n, -u_light_direction), 0.0);
#if POINTS
    for (int i = 0; i < u_point_count; ++i) {
        vec3 l = u_point_position[i].xyz - v_world;
        float d = length(l);
        float fall = clamp(1.0 - d / u_point_position[i].w, 0.0, 1.0);
        float cone = 1.0;
        if (u_point_spot[i].w > 0.0)
            cone = smoothstep(u_point_spot[i].w, u_point_spot[i].w + 0.05, dot(-l / max(d, 1e-4), u_point_spot[i].xyz));
        light += u_point_color[i] * max(dot(n, l / max(d, 1e-4)), 0.0) * fall * fall * cone;
    }
#endif
    c *= light;
#endif
#if REFLECT
    // The surroundings mirrored, more at grazing angles (Schlick's fresnel).
    vec3 rn = length(v_normal) > 1e-6 ? normalize(v_normal) : normalize(to_eye);
    vec3 view_dir = normalize(to_eye);
    if (dot(rn, view_dir) < 0.0) rn = -rn;
    float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(rn, view_dir), 0.0), 5.0);
    c = mix(c, texture(u_cube, reflect(-view_dir, rn)).rgb, clamp(0.3 + 0.7 * fresnel, 0.0, 1.0));
#endif
    c += u_emission;
#if FOG_MODE > 0
    float z = length(to_eye);
#if FOG_MODE == 1
    float f = clamp((u_fog.z - z) / max(u_fog.z - u_fog.y, 1e-4), 0.0, 1.0);
#elif FOG_MODE == 2
    float f = exp(-u_fog.x * z);
#else
    float f = exp(-(u_fog.x * z) * (u_fog.x * z));
#endif
    c = mix(u_fog_color, c, f);
#endif
    frag = vec4(c, base.a);
}
)";

// The sky: a gradient from the horizon to the zenith, clouds and (on a dark
// sky) stars turned about the vertical by the sky's rotation, and the sun's disc.
const char* kSkyVertex = R"(#version 330 core
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The matrix it inverts holds the camera's turn but no position, so a point on the far plane is
// itself a direction from the eye. The clouds are sines of whole multiples of the azimuth, so the
// pattern meets itself where atan jumps from pi to -pi. Stars need a horizon luminance below 0.2,
// and the sun's disc is left out once the sun is clearly under the horizon.
const char* kSkyFragment = R"(#version 330 core
in vec2 v_ndc;
uniform mat4 u_inverse_view_projection;
uniform vec3 u_horizon;
uniform vec3 u_zenith;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
uniform float u_rotation;
out vec4 frag;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
void main() {
    vec4 far = u_inverse_view_projection * vec4(v_ndc, 1.0, 1.0);
    vec3 d = normalize(far.xyz / far.w);
    float h = d.y;
    vec3 sky = mix(u_horizon, u_zenith, smoothstep(0.0, 0.7, h));
    if (h < 0.0) sky = u_horizon * mix(1.0, 0.6, smoothstep(0.0, 0.3, -h));
    float lum = dot(u_horizon, vec3(0.3333));
    float az = atan(d.z, d.x) + u_rotation;
    float e = max(h, 0.0);
    float band = smoothstep(0.03, 0.14, h) * (1.0 - smoothstep(0.4, 0.75, h));
    float n = (sin(az * 5.0 + sin(az * 3.0 + e * 9.0) * 1.7) * 0.5 + 0.5) *
              (sin(az * 11.0 - e * 14.0 + sin(az * 2.0) * 2.0) * 0.5 + 0.5);
    float cloud = smoothstep(0.3, 0.7, n) * band;
    vec3 cloud_color = sky + (vec3(1.0) - sky) * 0.5 * clamp(lum * 2.0, 0.12, 1.0);
    sky = mix(sky, cloud_color, cloud * 0.85);
    if (lum < 0.2 && h > 0.05) {
        vec2 at = vec2(az * 60.0, asin(clamp(h, -1.0, 1.0)) * 60.0);
        vec2 cell = floor(at);
        vec2 spot = vec2(hash(cell + 7.0), hash(cell + 13.0)) * 0.6 + 0.2;
        float point = 1.0 - smoothstep(0.04, 0.1, length(fract(at) - spot));
        float star = step(0.97, hash(cell)) * point * (1.0 - lum / 0.2) * (1.0 - cloud);
        sky += vec3(star * 0.8);
    }
    vec3 to_sun = -u_sun_direction;
    if (to_sun.y > -0.05) {
        float s = max(dot(d, to_sun), 0.0);
        sky += u_sun_color * (pow(s, 900.0) * 2.0 + pow(s, 16.0) * 0.2) * (1.0 - cloud * 0.7);
    }
    frag = vec4(min(sky, vec3(1.0)), 1.0);
}
)";

// Positions are pixels from the bottom left: on a screen 800 wide, x 0 becomes -1, 400 becomes 0
// and 800 becomes 1. The attributes follow the layout that init sets up for UiVertex.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// PLAIN: the vertex colour alone (untextured images and panels, most of the UI's pixels).
const char* kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_alpha_only;
out vec4 frag;
void main() {
#if PLAIN
    frag = v_color;
#else
    vec4 t = texture(u_texture, v_uv);
    if (u_alpha_only == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    frag = t * v_color;
#endif
}
)";

// Returns 0 on failure, which is no valid shader name, so callers can test the result directly.
// The driver's message is logged, cut to what fits the 1024-byte buffer, and the failed shader is
// deleted.
unsigned compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        log_error(std::string("A shader does not compile: ") + text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Both stages are compiled before either is checked, so one run logs the errors of both. After
// linking, deleting the shaders only marks them: they stay attached and go when the program is
// deleted. The result is 0 on failure, and callers treat that as no program.
unsigned link(const char* vertex, const char* fragment) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        log_error(std::string("A shader program does not link: ") + text);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Gives -1 for a name the linked program does not use, for example fog values in a variant without
// fog. OpenGL ignores a write to location -1, which is why the callers can set one list of
// uniforms in every variant without asking which ones exist.
int uniform(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

// Decides by alpha or by a word in the shader's name. A transparent material is drawn after the
// opaque ones, blended and without writing depth, so a wrong answer here changes the draw order as
// well as the look.
bool transparent(const Material& m) {
    return m.color().a < 0.999f || m.shader().find("Transparent") != std::string::npos ||
           m.shader().find("Fade") != std::string::npos;
}

// The pixel rectangle (x, y, w, h) of corners on the screen.
std::array<int, 4> pixel_box(const std::array<Vector3, 4>& corners) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // The edges are rounded, not the width, so rectangles that share an edge share it in pixels
    // too. Corners from x 10.4 to 20.6 give x 10 and width 21 - 10 = 11.
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    return {ix0, iy0, std::max(0, static_cast<int>(std::lround(x1)) - ix0),
            std::max(0, static_cast<int>(std::lround(y1)) - iy0)};
}

} // namespace

// A mesh's buffers on the GPU. The weak pointer does not keep the mesh alive: it tells purge when
// to free the buffers, and mesh_for whether the address still belongs to the same mesh. Batch
// meshes use the same struct but leave source and hash unset.
struct GlRenderer::GpuMesh {
    std::weak_ptr<Mesh> source;
    std::uint64_t hash = 0;  // the mesh's version uploaded
    GLuint vao = 0, vbo = 0, ibo = 0;
    int index_count = 0;
};

// The uploaded copy of a texture's pixels, with the size it was uploaded at, so that a change of
// version or of size leads to a new upload.
struct GlRenderer::GpuTexture {
    std::weak_ptr<Texture2D> source;
    std::uint64_t hash = 0;  // the texture's version uploaded
    int width = 0, height = 0;
    GLuint id = 0;
};

// One compiled variant of the mesh shader. Uniform values stay in a program between draws, so pass
// and points record what was last written, and render_camera writes camera and light values again
// only when they differ. The locations kept here are those written for each draw.
struct GlRenderer::MeshProgram {
    GLuint id = 0;
    int u_model = -1, u_normal = -1, u_color = -1, u_emission = -1, u_uv = -1;
    std::uint64_t pass = 0;  // the camera pass whose uniforms it holds
    unsigned points = 0;     // which of the pass's point and spot lights it holds
};

namespace {
// A variant number packs its switches into bits, with the fog mode 0 to 3 in bits 3 and 4.
// Textured, lit and exponential fog is 1 + 2 + (2 << 3) = 19, and reflection adds 32. A new switch
// needs a bit of its own, or two variants would share a cache entry.
constexpr int kTextured = 1, kLit = 2, kPoints = 4, kFogShift = 3, kReflect = 32;
} // namespace

// The framebuffer behind a RenderTexture: a colour texture that other draws can sample, and a
// depth and stencil buffer that only serves while drawing.
struct GlRenderer::GpuTarget {
    int width = 0, height = 0;
    bool drawn = false;  // holds a picture of its size
    GLuint fbo = 0, color = 0, depth = 0;
};

// One object to draw in one camera pass. The mesh, source and material pointers are borrowed and
// must stay valid until the pass ends; only the texture is held. The distance runs from the eye to
// the object's centre and is the sort key.
struct GlRenderer::Draw {
    const GpuMesh* mesh;
    const Mesh* source;  // none for a batch of several
    Matrix4x4 model;
    const Material* material;
    std::shared_ptr<Texture2D> texture;
    Color tint;
    float distance;
    bool blend;
    bool lit;
    float bottom = 0, height = 0;  // its world box's lowest point and height
    Vector3 centre{0};             // the sphere round it in the world, which lights reach
    float radius = 0;
};

// The batches of one canvas in painting order. Lists are sorted by order before drawing, so a
// nested canvas that overrides its sorting gets a list of its own.
struct GlRenderer::CanvasList {
    int order = 0;
    int sequence = 0;
    std::vector<UiBatch> batches;
};

GlRenderer::GlRenderer(Engine& engine) : engine_(engine) {}

GlRenderer::~GlRenderer() { shutdown(); }

GlRenderer& GlRenderer::current() { return Engine::current().service<GlRenderer>(); }

// Draws into the context the host has made current. Called before the first ready(), it keeps an
// offscreen context from being created at all.
void GlRenderer::use_current_context() {
    external_context_ = true;
    offscreen_.reset();
}

bool GlRenderer::ready() {
    // A failure is remembered: once the context or the shaders could not be made, later calls
    // return false at once instead of trying and logging again each frame.
    if (failed_) return false;
    if (!external_context_ && !offscreen_) {
        offscreen_ = std::make_unique<OffscreenContext>();
        if (!offscreen_->create()) {
            failed_ = true;
            return false;
        }
    }
    // Done on each call and not just at creation, since other code may have made another context
    // current in the meantime.
    if (offscreen_) offscreen_->make_current();
    if (!initialised_ && !init()) {
        failed_ = true;
        return false;
    }
    return true;
}

namespace {

// The software rasteriser takes and frees blocks of a few hundred kilobytes in
// every draw call (the transformed vertices). With the C library's default
// limits each free hands the top of the heap back to the system and the next
// draw faults the same pages in again, dozens of times a frame; keeping freed
// memory for reuse (up to 32 MB at the top of the heap) makes the frame cheaper.
void keep_freed_memory() {
#if defined(__GLIBC__)
    // The static's initialiser runs once per process however many renderers are made. These limits
    // belong to the whole process, not to this renderer.
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
        return true;
    }();
    (void)done;
#endif
}

} // namespace

bool GlRenderer::init() {
    keep_freed_memory();
    // The version directive has to come first in a shader, ahead of the defines, so it is put in
    // front here and the shared fragment text does not carry one.
    ui_program_ = link(kUiVertex, (std::string("#version 330 core\n#define PLAIN 0\n") + kUiFragment).c_str());
    ui_plain_program_ = link(kUiVertex, (std::string("#version 330 core\n#define PLAIN 1\n") + kUiFragment).c_str());
    // The textured and lit variant is built now as a test that mesh shaders compile; the other
    // variants are made at the first draw that needs them.
    if (!ui_program_ || !ui_plain_program_ || !mesh_program(kTextured | kLit)->id) return false;
    // This program is not part of the test above. If it does not link, its name is 0 and
    // render_camera leaves the sky out, so the background stays at the clear colour.
    sky_program_ = link(kSkyVertex, kSkyFragment);
    // It has no attributes, because the sky's vertex shader makes its triangle from gl_VertexID,
    // but a core profile context still refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &sky_vao_);
    glGenVertexArrays(1, &ui_vao_);
    glGenBuffers(1, &ui_vbo_);
    glBindVertexArray(ui_vao_);
    // Each attribute pointer remembers the buffer bound at the time of the call. Binding ui_vbo_
    // first ties the layout to it, and draw_ui_batches then only has to refill that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, ui_vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // A single white texel stands in where there is no texture. Its name also serves as the sign
    // for "untextured" when render_camera and draw_ui_batches choose a program.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_texture_);
    glBindTexture(GL_TEXTURE_2D, white_texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and with just one level the texture would
    // count as incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A round pool, full at the centre and fading to nothing at its rim.
    pool_texture_ = std::make_shared<Texture2D>("LightPool", 64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Measured at pixel centres, so column 0 lies at -0.984 and column 63 at 0.984. The
            // distance is capped at 1, which leaves the corners fully clear; halfway out, at 0.5,
            // the alpha is 0.25.
            const float dx = (x + 0.5f) / 32.0f - 1.0f, dy = (y + 0.5f) / 32.0f - 1.0f;
            const float r = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
            pool_texture_->set_pixel(x, y, Color(1, 1, 1, (1 - r) * (1 - r)));
        }
    // A unit square about the origin that sprites and light pools share. Each draw's matrix scales
    // it to size, so one upload serves them all.
    quad_mesh_ = std::make_shared<Mesh>("SpriteQuad");
    quad_mesh_->set_vertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    quad_mesh_->set_normals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    quad_mesh_->set_uv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad_mesh_->set_triangles({0, 1, 2, 0, 2, 3});
    initialised_ = true;
    return true;
}

void GlRenderer::shutdown() {
    // Nothing on the GPU exists before init has succeeded, so the destructor may come here at any
    // time, also after an earlier shutdown.
    if (!initialised_) return;
    // The deletes below act on the current context, so the one that owns these objects has to be
    // current first.
    if (offscreen_) offscreen_->make_current();
    scene_scaler_.release();
    for (auto& [key, m] : meshes_) {
        glDeleteBuffers(1, &m->vbo);
        glDeleteBuffers(1, &m->ibo);
        glDeleteVertexArrays(1, &m->vao);
    }
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t->id);
    for (auto& [key, t] : targets_) {
        glDeleteFramebuffers(1, &t->fbo);
        glDeleteTextures(1, &t->color);
        glDeleteRenderbuffers(1, &t->depth);
    }
    for (auto& [key, a] : atlases_) glDeleteTextures(1, &a.texture);
    for (auto& m : batch_meshes_) {
        glDeleteBuffers(1, &m->vbo);
        glDeleteBuffers(1, &m->ibo);
        glDeleteVertexArrays(1, &m->vao);
    }
    batch_meshes_.clear();
    meshes_.clear();
    textures_.clear();
    targets_.clear();
    atlases_.clear();
    capture_target_.release();
    capture_fbo_ = 0;
    glDeleteTextures(1, &white_texture_);
    glDeleteBuffers(1, &ui_vbo_);
    glDeleteVertexArrays(1, &ui_vao_);
    for (auto& [variant, program] : mesh_programs_) glDeleteProgram(program->id);
    mesh_programs_.clear();
    // This name may be 0 when the sky did not link, and OpenGL ignores a delete of program 0.
    glDeleteProgram(sky_program_);
    glDeleteVertexArrays(1, &sky_vao_);
    sky_program_ = sky_vao_ = 0;
    glDeleteProgram(ui_program_);
    glDeleteProgram(ui_plain_program_);
    if (pixel_query_) glDeleteQueries(1, &pixel_query_);
    pixel_query_ = 0;
    initialised_ = false;
    // The context goes last, since every delete above needs it.
    offscreen_.reset();
}

// --- resources -------------------------------------------------------------

GlRenderer::MeshProgram* GlRenderer::mesh_program(int variant) {
    auto& slot = mesh_programs_[variant];
    // A variant that failed to link keeps its entry with id 0, so it is neither compiled nor
    // logged again, and the draw loop skips draws that need it.
    if (slot) return slot.get();
    slot = std::make_unique<MeshProgram>();
    const std::string defines = "#version 330 core\n#define TEXTURED " + std::to_string(variant & kTextured ? 1 : 0) +
                                "\n#define LIT " + std::to_string(variant & kLit ? 1 : 0) + "\n#define POINTS " +
                                std::to_string(variant & kPoints ? 1 : 0) + "\n#define FOG_MODE " +
                                std::to_string((variant >> kFogShift) & 3) + "\n#define REFLECT " +
                                std::to_string(variant & kReflect ? 1 : 0) + "\n";
    slot->id = link(kMeshVertex, (defines + kMeshFragment).c_str());
    if (slot->id) {
        slot->u_model = uniform(slot->id, "u_model");
        slot->u_normal = uniform(slot->id, "u_normal_matrix");
        slot->u_color = uniform(slot->id, "u_color");
        slot->u_emission = uniform(slot->id, "u_emission");
        slot->u_uv = uniform(slot->id, "u_uv_transform");
        if (variant & kReflect) {
            // A sampler starts out on unit 0, where the flat texture is, and two samplers of
            // different kinds may not share a unit in a draw. The cube therefore goes to unit 1.
            // This leaves no program in use, which the draw loop copes with: a variant just built
            // cannot be the one it has bound.
            glUseProgram(slot->id);
            glUniform1i(uniform(slot->id, "u_cube"), 1);
            glUseProgram(0);
        }
    }
    return slot.get();
}

GlRenderer::GpuMesh* GlRenderer::mesh_for(const std::shared_ptr<Mesh>& mesh) {
    // No triangles means nothing to draw; the callers take the null as a reason to skip the
    // object.
    if (!mesh || mesh->triangles().empty()) return nullptr;
    const auto& v = mesh->vertices();
    const std::uint64_t h = mesh->version();
    auto& slot = meshes_[mesh.get()];
    // The version alone is not enough: a new mesh may be allocated where a freed one stood, and
    // could have the same version. The weak pointer tells the two apart.
    if (slot && slot->hash == h && slot->source.lock() == mesh) return slot.get();
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ibo);
    }
    slot->source = mesh;
    slot->hash = h;
    std::vector<Vector3> normals = mesh->normals();
    if (normals.size() != v.size()) {
        // Missing normals are worked out on a copy, so the caller's mesh keeps the normals and
        // version it had. The loop below reads one normal for each vertex.
        Mesh copy(*mesh);
        copy.recalculate_normals();
        normals = copy.normals();
    }
    const auto& uv = mesh->uv();
    const auto& colors = mesh->colors();
    std::vector<float> data;
    data.reserve(v.size() * 12);
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Texture coordinates and colours may be missing or too short; the vertices without them
        // get (0, 0) and white, which leaves the material's colour unchanged.
        Vector2 t = i < uv.size() ? uv[i] : Vector2(0, 0);
        Color c = i < colors.size() ? colors[i] : Color::white();
        data.insert(data.end(), {v[i].x, v[i].y, v[i].z, normals[i].x, normals[i].y, normals[i].z, t.x, t.y, c.r, c.g,
                                 c.b, c.a});
    }
    glBindVertexArray(slot->vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it has to be made while that is
    // bound, and drawing later needs the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles().size() * sizeof(int)),
                 mesh->triangles().data(), GL_STATIC_DRAW);
    for (int a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    // 12 floats make 48 bytes a vertex; the offsets below count floats from the vertex's start:
    // position 0, normal 3, texture coordinate 6, colour 8.
    const GLsizei stride = 12 * sizeof(float);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    glBindVertexArray(0);
    slot->index_count = static_cast<int>(mesh->triangles().size());
    return slot.get();
}

unsigned GlRenderer::texture_for(const std::shared_ptr<Texture2D>& texture) {
    // A missing or empty texture gives the white texel, so callers always get a name they can
    // bind.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_texture_;
    // A render texture's picture exists on the GPU already, so its colour attachment is used
    // directly and no pixels are uploaded.
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture.get())) return target_for(*rt)->color;
    const Texture2D& source = *texture;
    const std::uint64_t h = source.version();
    auto& slot = textures_[texture.get()];
    // As with meshes, the weak pointer guards against a new texture at an old address.
    if (slot && slot->hash == h && slot->source.lock() == texture && slot->width == source.width() &&
        slot->height == source.height())
        return slot->id;
    if (!slot) {
        slot = std::make_unique<GpuTexture>();
        glGenTextures(1, &slot->id);
    }
    slot->source = texture;
    slot->hash = h;
    slot->width = texture->width();
    slot->height = texture->height();
    glBindTexture(GL_TEXTURE_2D, slot->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, slot->width, slot->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating lets coordinates run past 1, which tiled images and scaled materials rely on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return slot->id;
}

GlRenderer::GpuTarget* GlRenderer::target_for(const RenderTexture& texture) {
    auto& slot = targets_[&texture];
    // The target is kept while the size matches. Otherwise the same GL names get new storage, so
    // texture names handed out earlier stay valid.
    if (slot && slot->width == texture.width() && slot->height == texture.height()) return slot.get();
    if (!slot) {
        slot = std::make_unique<GpuTarget>();
        glGenFramebuffers(1, &slot->fbo);
        glGenTextures(1, &slot->color);
        glGenRenderbuffers(1, &slot->depth);
    }
    slot->width = std::max(1, texture.width());
    slot->height = std::max(1, texture.height());
    // New storage holds no picture yet. Clearing the flag makes render_frame draw it this frame,
    // whatever the camera's render interval says.
    slot->drawn = false;
    glBindTexture(GL_TEXTURE_2D, slot->color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, slot->width, slot->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, slot->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, slot->width, slot->height);
    glBindFramebuffer(GL_FRAMEBUFFER, slot->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot->color, 0);
    // Depth and stencil share one buffer; the stencil part is needed by the shadow pass of
    // render_camera.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, slot->depth);
    return slot.get();
}

const GlyphAtlas* GlRenderer::atlas_for(bool bold, int pixel_size, unsigned& texture, std::string_view text) {
    // The size is limited before it becomes part of the key, so that 300 and 256 pixels share one
    // atlas instead of filling two.
    pixel_size = std::clamp(pixel_size, 1, 256);
    // Size and weight share one integer: 14 pixels regular is 28 and bold is 29, so no two pairs
    // collide.
    AtlasEntry& entry = atlases_[pixel_size * 2 + (bold ? 1 : 0)];
    auto upload = [&entry] {
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        // Rows of one byte per pixel are packed tightly. With the default alignment of 4, an atlas
        // whose width is not a multiple of 4 would come out skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (entry.atlas->valid())
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, entry.atlas->width(), entry.atlas->height(), 0, GL_RED,
                         GL_UNSIGNED_BYTE, entry.atlas->bitmap().data());
    };
    if (!entry.atlas) {
        entry.atlas = std::make_unique<GlyphAtlas>(bold, pixel_size);
        glGenTextures(1, &entry.texture);
        entry.atlas->add_glyphs(text);
        upload();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else if (entry.atlas->add_glyphs(text)) {
        // The whole bitmap is sent again, but only when the text brought in glyphs the atlas did
        // not have yet.
        upload();
    }
    texture = entry.texture;
    return entry.atlas.get();
}

void GlRenderer::purge() {
    if (fitted_.size() > 4096) fitted_.clear();  // texts come and go: keep the sizes of the recent ones
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // Only the weak pointer is looked at. The key is the address of an object that may be
        // gone, so it must not be followed.
        if (it->second->source.expired()) {
            glDeleteBuffers(1, &it->second->vbo);
            glDeleteBuffers(1, &it->second->ibo);
            glDeleteVertexArrays(1, &it->second->vao);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->source.expired()) {
            glDeleteTextures(1, &it->second->id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // Render targets of textures no camera or image names any more.
    if (targets_.empty()) return;
    // Targets hold no weak pointer to their texture, so their users are collected instead and the
    // addresses compared. A texture that is only sampled by a material is not in this list.
    std::vector<const void*> alive;
    for (Camera* c : engine_.find_objects_of_type<Camera>(true))
        if (c->target_texture) alive.push_back(c->target_texture.get());
    for (RawImage* r : engine_.find_objects_of_type<RawImage>(true))
        if (r->texture()) alive.push_back(r->texture().get());
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (std::find(alive.begin(), alive.end(), it->first) == alive.end()) {
            glDeleteFramebuffers(1, &it->second->fbo);
            glDeleteTextures(1, &it->second->color);
            glDeleteRenderbuffers(1, &it->second->depth);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

// --- frames ------------------------------------------------------------------

void GlRenderer::render_to_screen(int width, int height) {
    // Without a usable context the call does nothing.
    if (!ready()) return;
    render_frame(0, width, height);
}

bool GlRenderer::render_offscreen() {
    if (!ready()) return false;
    // A framebuffer needs at least one pixel each way, even when the screen reports 0.
    const int w = std::max(1, engine_.screen().width()), h = std::max(1, engine_.screen().height());
    capture_fbo_ = capture_target_.prepare(w, h);
    capture_w_ = w;
    capture_h_ = h;
    render_frame(capture_fbo_, w, h);
    return true;
}

std::shared_ptr<Texture2D> GlRenderer::capture() {
    if (!render_offscreen()) return nullptr;
    const int w = capture_w_, h = capture_h_;
    // The picture is labelled RGB24 but is read and stored as four bytes a pixel, which its pixel
    // buffer has to hold.
    auto picture = std::make_shared<Texture2D>("Screenshot", w, h, TextureFormat::RGB24);
    // render_frame ends with framebuffer 0 bound, so the capture target has to be bound again
    // before reading.
    glBindFramebuffer(GL_FRAMEBUFFER, capture_fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL delivers the rows from the bottom up, the same direction in which texture_for uploads
    // them.
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels().data());
    // A screenshot is opaque.
    for (std::size_t i = 3; i < picture->pixels().size(); i += 4) picture->pixels()[i] = 255;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

bool GlRenderer::read_back(RenderTexture& texture) {
    // Copies the picture the GPU holds into the texture's own pixels. It draws nothing, so the
    // result is as fresh as the last render into that texture.
    if (!ready() || texture.width() <= 0 || texture.height() <= 0) return false;
    GpuTarget* target = target_for(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

unsigned GlRenderer::cube_texture(const Cubemap* cubemap) const {
    auto it = cubes_.find(cubemap);
    // Returns 0 for an unknown cubemap, one whose object is gone and one not drawn yet; the draw
    // loop then picks a variant without reflection. A null pointer is simply not found.
    return it != cubes_.end() && !it->second.source.expired() && it->second.rendered > 0 ? it->second.texture : 0;
}

void GlRenderer::render_cubemaps() {
    // Cubemaps nothing holds any more.
    for (auto it = cubes_.begin(); it != cubes_.end();) {
        // This runs before new requests are looked at, so their entries are not mixed up with
        // those of cubemaps already gone.
        if (it->second.source.expired()) {
            glDeleteFramebuffers(1, &it->second.fbo);
            glDeleteTextures(1, &it->second.texture);
            glDeleteRenderbuffers(1, &it->second.depth);
            it = cubes_.erase(it);
        } else {
            ++it;
        }
    }
    // The faces in OpenGL's order (+x, -x, +y, -y, +z, -z), each looked at with the cube's own "up".
    static const Vector3 kAxes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    static const Vector3 kUps[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
    for (Camera* camera : engine_.find_objects_of_type<Camera>()) {
        // The object must be active; the component's own enabled flag is not asked about here.
        if (!camera->game_object()->active_in_hierarchy()) continue;
        for (const Camera::CubemapRender& request : camera->cubemap_renders()) {
            const std::shared_ptr<Cubemap>& cubemap = request.cubemap;
            if (!cubemap || cubemap->size() <= 0) continue;
            GpuCube& gpu = cubes_[cubemap.get()];
            if (gpu.source.lock() != cubemap) gpu = GpuCube{};  // a new cubemap where a freed one stood
            if (gpu.rendered == cubemap->render_count()) continue;  // drawn already this frame
            if (!gpu.texture || gpu.size != cubemap->size()) {
                if (!gpu.texture) {
                    glGenTextures(1, &gpu.texture);
                    glGenFramebuffers(1, &gpu.fbo);
                    glGenRenderbuffers(1, &gpu.depth);
                }
                gpu.source = cubemap;
                gpu.size = std::min(cubemap->size(), 1024);
                glBindTexture(GL_TEXTURE_CUBE_MAP, gpu.texture);
                // Each of the six faces needs storage of the same size and format, even those the
                // request leaves out, or the cube cannot be sampled.
                for (int f = 0; f < 6; ++f)
                    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_RGBA8, gpu.size, gpu.size, 0, GL_RGBA,
                                 GL_UNSIGNED_BYTE, nullptr);
                glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
                glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
                glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, gpu.size, gpu.size);
            }
            glBindFramebuffer(GL_FRAMEBUFFER, gpu.fbo);
            // One depth buffer serves all six faces in turn; the colour attachment is what changes
            // from face to face.
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
            const Vector3 eye = camera->transform()->position();
            for (int f = 0; f < 6; ++f) {
                // Faces outside the mask keep what was drawn into them before. A mask of 5, for
                // instance, renders only faces 0 and 2.
                if (!(request.face_mask & (1 << f))) continue;
                glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + f,
                                       gpu.texture, 0);
                // This view replaces the camera's own, so the camera gives its position and
                // settings while its direction does not steer the face.
                const Matrix4x4 view = glm::lookAt(eye, eye + kAxes[f], kUps[f]);
                render_camera(*camera, gpu.fbo, gpu.size, gpu.size, &view);
            }
            glFlush();
            // Keeping the cubemap's own count is what marks it as drawn: a later request raises
            // that count and makes the two differ.
            gpu.rendered = cubemap->render_count();
        }
        // Cleared only after the loop, which reads this same list by reference.
        camera->clear_cubemap_renders();
    }
}

void GlRenderer::render_frame(unsigned framebuffer, int width, int height) {
    stats_ = {};
    // Batch buffers are handed out afresh each frame. The cameras of one frame take successive
    // ones, so a later camera does not overwrite an earlier camera's batch.
    batch_meshes_used_ = 0;
    ++frame_index_;
    // Done before anything is gathered, while no Draw or batch points at a cached object.
    purge();
    // The query spans everything up to the end of the canvases, so its count includes render
    // textures and cubemaps as well as the screen.
    if (count_pixels_) {
        if (!pixel_query_) glGenQueries(1, &pixel_query_);
        glBeginQuery(GL_SAMPLES_PASSED, pixel_query_);
    }
    std::vector<Camera*> cameras = Camera::all_cameras();
    // Cameras with a lower depth are drawn first and later ones paint over them; equal depths keep
    // the order all_cameras gave.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    render_cubemaps();
    // Render textures first, so that the screen's cameras and images show this frame's picture.
    for (Camera* c : cameras)
        if (c->target_texture && c->target_texture->width() > 0 && c->target_texture->height() > 0) {
            // The target is fetched before the interval is looked at, because a resize is noticed
            // there and resets the drawn flag.
            GpuTarget* t = target_for(*c->target_texture);
            // With an interval of 3 the picture is redrawn on frames 3, 6, 9 and so on, and other
            // frames show the last one. The first picture does not wait for its turn.
            if (t->drawn && c->render_interval > 1 && frame_index_ % static_cast<unsigned>(c->render_interval) != 0)
                continue;
            render_camera(*c, t->fbo, t->width, t->height);
            glFlush();
            t->drawn = true;
            // Counted only for a real redraw, not for the frames the interval skips.
            c->target_texture->note_render();
        }
    // The scene at its own resolution (see set_scene_scale), stretched to the frame before the canvases.
    const bool scaled = scene_scale_ < 1.0f;
    const int scene_w = scaled ? SceneScaler::scaled(width, scene_scale_) : width;
    const int scene_h = scaled ? SceneScaler::scaled(height, scene_scale_) : height;
    const unsigned scene_fbo = scaled ? scene_scaler_.prepare(scene_w, scene_h) : framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, scene_fbo);
    glViewport(0, 0, scene_w, scene_h);
    // A scissor limits glClear too, so one left on would leave part of the frame uncleared. The
    // clear itself gives black where no camera draws.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (Camera* c : cameras)
        if (!c->target_texture) render_camera(*c, scene_fbo, scene_w, scene_h);
    if (scaled) {
        scene_scaler_.present(framebuffer, width, height);
        // The canvases are laid out in the frame's pixels, not in those of the smaller scene, so
        // the viewport goes back to full size.
        glViewport(0, 0, width, height);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // The rasteriser finishes the scene while the canvases are collected.
    glFlush();
    render_ui(width, height);
    // Painted after the canvases and therefore on top of them.
    GuiPainter::paint(*this, width, height);
    if (count_pixels_) {
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint64 passed = 0;
        // Asking for the result waits until the GPU has finished, so counting pixels slows a frame
        // down; that is why it is optional.
        glGetQueryObjectui64v(pixel_query_, GL_QUERY_RESULT, &passed);
        stats_.pixels = static_cast<long long>(passed);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Small meshes (props along the streets: bins, signs, litter) that share a
// material, a texture and a tint draw as one: their vertices are put into
// world space here each frame, as the software rasteriser pays for every draw
// call far more than for a few dozen vertices. An opaque batch takes the place
// of its nearest member, so opaque drawing stays near to far; transparent ones
// join only while they follow each other far to near (the draws come sorted),
// so that nothing drawn between them changes its place in the blending.
std::vector<GlRenderer::Draw> GlRenderer::batch_small_meshes(std::vector<Draw> draws, bool shadows) {
    constexpr std::size_t kMaxVertices = 64;
    // Props standing on the ground cast the sun's shadow (see render_camera): with
    // shadows on, a batch holds casters or others only and spans its members' boxes.
    auto casts_shadow = [shadows](const Draw& d) { return shadows && d.height >= 0.5f && d.bottom <= 1.0f; };
    // The merge below reads one normal for every vertex, so a mesh with a different number of
    // normals is drawn alone through mesh_for, which can work them out.
    auto batchable = [](const Draw& d) {
        return d.source && d.source->vertices().size() <= kMaxVertices &&
               d.source->normals().size() == d.source->vertices().size();
    };
    // Members point into the draws parameter, which this function owns and leaves unchanged until
    // it returns.
    struct Group {
        std::size_t slot;  // its place in the result
        std::vector<const Draw*> members;
    };
    std::vector<Group> groups;
    std::vector<Draw> out;
    out.reserve(draws.size());
    for (const Draw& d : draws) {
        if (!batchable(d)) {
            out.push_back(d);
            continue;
        }
        // Alike when every uniform of the draw is (materials are often copies per object).
        auto same = [&d, &casts_shadow](const Group& g) {
            // Comparing with the first member is enough, since every other member was compared
            // with it when it joined.
            const Draw& o = *g.members.front();
            if (o.texture != d.texture || o.tint != d.tint || o.lit != d.lit || o.blend != d.blend) return false;
            if (casts_shadow(o) != casts_shadow(d)) return false;
            // The same material object needs no look at its values; the comparisons after this
            // serve separate copies.
            if (o.material == d.material) return true;
            const Material& a = *o.material;
            const Material& b = *d.material;
            const bool ea = a.has_color("_EmissionColor"), eb = b.has_color("_EmissionColor");
            // Emission is compared only when both materials have it; one with and one without do
            // not match.
            return a.color() == b.color() && ea == eb && (!ea || a.get_color("_EmissionColor") == b.get_color("_EmissionColor")) &&
                   a.main_texture_scale() == b.main_texture_scale() && a.main_texture_offset() == b.main_texture_offset();
        };
        // An opaque draw may join any earlier group. A transparent one may only join the last
        // group, and only if that group's draw is still the last in the result, because anything
        // placed after it would otherwise be blended in a different order.
        auto it = groups.end();
        if (!d.blend) it = std::find_if(groups.begin(), groups.end(), same);
        else if (!groups.empty() && groups.back().slot + 1 == out.size() && out.back().blend && same(groups.back()))
            it = groups.end() - 1;
        if (it == groups.end()) {
            groups.push_back({out.size(), {}});
            it = groups.end() - 1;
            // The first member is stored as an ordinary draw. If nobody joins, it stays as it is;
            // otherwise its place is turned into the batch further down.
            out.push_back(d);
        }
        it->members.push_back(&d);
    }
    for (const Group& g : groups) {
        // A group of one gains nothing from being copied, so its draw keeps using the cached mesh.
        if (g.members.size() < 2) continue;
        std::vector<float> data;
        std::vector<unsigned> indices;
        // Starting from the extremes the wrong way round makes the first vertex set both corners
        // of the box.
        Vector3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
        for (const Draw* d : g.members) {
            const Mesh& m = *d->source;
            // The batch is drawn with an identity matrix, so each member's normals have to be
            // turned here. The inverse transpose keeps them upright to the surface under uneven
            // scale.
            const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(d->model)));
            // Indices count from each mesh's own first vertex. After a member with 24 vertices,
            // the next member's index 0 has to become 24.
            const auto base = static_cast<unsigned>(data.size() / 12);
            const auto& v = m.vertices();
            const auto& n = m.normals();
            const auto& uv = m.uv();
            const auto& colors = m.colors();
            for (std::size_t i = 0; i < v.size(); ++i) {
                const Vector3 p = Vector3(d->model * Vector4(v[i], 1));
                low = glm::min(low, p);
                high = glm::max(high, p);
                const Vector3 q = normal_matrix * n[i];
                const Vector2 t = i < uv.size() ? uv[i] : Vector2(0, 0);
                const Color c = i < colors.size() ? colors[i] : Color::white();
                data.insert(data.end(), {p.x, p.y, p.z, q.x, q.y, q.z, t.x, t.y, c.r, c.g, c.b, c.a});
            }
            for (int index : m.triangles()) indices.push_back(base + static_cast<unsigned>(index));
        }
        // Buffers are made only when a frame needs more batches than any before it, and are kept
        // for later frames.
        if (batch_meshes_used_ == batch_meshes_.size()) {
            auto gpu = std::make_unique<GpuMesh>();
            glGenVertexArrays(1, &gpu->vao);
            glGenBuffers(1, &gpu->vbo);
            glGenBuffers(1, &gpu->ibo);
            glBindVertexArray(gpu->vao);
            glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
            // Bound while the vertex array is, so the array remembers it. Binding the array again
            // below then brings the index buffer back for its refill.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ibo);
            const GLsizei stride = 12 * sizeof(float);
            for (int a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
            glBindVertexArray(0);
            batch_meshes_.push_back(std::move(gpu));
        }
        GpuMesh& gpu = *batch_meshes_[batch_meshes_used_++];
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        // The contents change every frame, hence the streaming hint.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
                     GL_STREAM_DRAW);
        glBindVertexArray(0);
        gpu.index_count = static_cast<int>(indices.size());
        Draw& batch = out[g.slot];
        batch.mesh = &gpu;
        // Asked before bottom and height are overwritten, since the answer is worked out from
        // those two.
        const bool caster = casts_shadow(batch);
        // The vertices now come from several meshes and are already in the world, so there is no
        // single source and the model matrix is the identity.
        batch.source = nullptr;
        batch.model = Matrix4x4(1.0f);
        float bottom = g.members.front()->bottom, top = bottom + g.members.front()->height;
        for (const Draw* d : g.members) {
            bottom = std::min(bottom, d->bottom);
            top = std::max(top, d->bottom + d->height);
        }
        batch.bottom = bottom;
        // The sphere encloses the box of all members: half its diagonal reaches every corner.
        // lights_reaching needs it to find the lamps that touch any part of the batch.
        batch.centre = (low + high) * 0.5f;
        batch.radius = glm::length(high - low) * 0.5f;
        // A batch of things that cast no shadow gets height 0. Otherwise a 0.3 tall prop on the
        // ground and another 5 units up would together look like a tall object standing there and
        // pass the test in draw_shadows.
        batch.height = caster ? std::max(top - bottom, 0.5f) : 0.0f;
    }
    return out;
}

void GlRenderer::render_camera(Camera& camera, unsigned framebuffer, int width, int height,
                               const Matrix4x4* face_view) {
    ++stats_.cameras;
    // A cube face fills its whole target, whatever part of the screen the camera uses.
    const Camera::ViewportRect r = face_view ? Camera::ViewportRect{0, 0, 1, 1} : camera.rect;
    // The edges are rounded and the size is taken from them, so split views meet without a gap. On
    // 801 pixels, a left half covers 0 to 401 and the right half starts at 401 with a width of
    // 400.
    int vx = static_cast<int>(std::lround(std::clamp(r.x, 0.0f, 1.0f) * width));
    int vy = static_cast<int>(std::lround(std::clamp(r.y, 0.0f, 1.0f) * height));
    int vw = static_cast<int>(std::lround(std::clamp(r.x + r.width, 0.0f, 1.0f) * width)) - vx;
    int vh = static_cast<int>(std::lround(std::clamp(r.y + r.height, 0.0f, 1.0f) * height)) - vy;
    // A viewport wholly outside the target or without size draws nothing, and returning here also
    // keeps the aspect below from dividing by zero.
    if (vw <= 0 || vh <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport, so the scissor is what keeps this camera from wiping the
    // pictures of cameras beside it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    GLbitfield clear = 0;
    bool draw_sky = false;
    Color sky_color;
    float sky_rotation = 0;
    if (camera.clear_flags == CameraClearFlags::Skybox || camera.clear_flags == CameraClearFlags::SolidColor) {
        Color bg = camera.background_color;
        // The sky: the skybox material's tint ("_Tint", else its main colour) times its exposure.
        const RenderSettings& sky = engine_.service<RenderSettings>();
        if (camera.clear_flags == CameraClearFlags::Skybox && sky.skybox) {
            const Material& m = *sky.skybox;
            const Color tint = m.has_color("_Tint") ? m.get_color("_Tint") : m.color();
            // A negative exposure counts as 0 and the products below are capped at 1, so the
            // background stays a displayable colour.
            const float exposure = m.has_float("_Exposure") ? std::max(m.get_float("_Exposure"), 0.0f) : 1.0f;
            bg = Color(std::min(tint.r * exposure, 1.0f), std::min(tint.g * exposure, 1.0f),
                       std::min(tint.b * exposure, 1.0f), 1.0f);
            sky_color = bg;
            sky_rotation = m.has_float("_Rotation") ? m.get_float("_Rotation") : 0.0f;
            // An orthographic camera keeps the plain sky colour it was cleared with; the gradient
            // is drawn only when rays spread from the eye.
            draw_sky = !camera.orthographic;
        }
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (camera.clear_flags == CameraClearFlags::Depth) {
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    // Clearing depth works only while depth writes are on, which is why the end of this function
    // switches them back on.
    if (clear) glClear(clear);

    // Camera space: x right, y up, z forward (left-handed); OpenGL looks along -z.
    Transform* ct = camera.transform();
    // Built from position and rotation alone, so a scaled camera object does not stretch the
    // picture.
    Matrix4x4 camera_pose = glm::translate(Matrix4x4(1.0f), ct->position()) * glm::mat4_cast(ct->rotation());
    // Negating z turns the camera's forward axis into OpenGL's -z. A face view from glm::lookAt
    // looks along -z already and skips this step.
    Matrix4x4 flip = glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1));
    Matrix4x4 view = face_view ? *face_view : flip * glm::inverse(camera_pose);
    // Taken from the viewport in whole pixels, so the picture has no distortion from the rounding
    // above.
    const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
    // The projection divides by the distance between the planes and, in perspective, needs a near
    // plane above 0. A near and far plane both at 0 become 0.0001 and 0.0011.
    const float near = std::max(camera.near_clip_plane, 1e-4f), far = std::max(camera.far_clip_plane, near + 1e-3f);
    Matrix4x4 projection =
        face_view ? glm::perspective(math::kPi / 2, 1.0f, near, far)
        : camera.orthographic
            ? glm::ortho(-camera.orthographic_size * aspect, camera.orthographic_size * aspect,
                         -camera.orthographic_size, camera.orthographic_size, near, far)
            : glm::perspective(camera.field_of_view * math::kDeg2Rad, aspect, near, far);
    Matrix4x4 view_projection = projection * view;
    Camera::ViewVolume volume = camera.view_volume();
    if (face_view) {
        // A cube face: 90° each way along the face's own axis.
        const Vector3 axis = -Vector3(glm::transpose(Matrix4x4(*face_view))[2]);
        // The third row of a look-at matrix is the viewing direction negated, so the negation
        // above yields the face's axis. The rotation below takes that axis onto +z, the direction
        // in which contains() measures depth.
        volume.orthographic = false;
        volume.to_camera = glm::conjugate(glm::rotation(Vector3(0, 0, 1), glm::normalize(axis)));
        // Half of 90 degrees is 45, whose tangent is 1, and the side plane's normal then has
        // length sqrt(1 + 1).
        volume.tan_v = 1.0f;
        volume.len_v = std::sqrt(2.0f);
    }
    // The volume follows the screen's aspect; widen it to this viewport's.
    if (!volume.orthographic) volume.tan_h = volume.tan_v * aspect;
    else volume.half_width = volume.half_height * aspect;
    volume.len_h = std::sqrt(1 + volume.tan_h * volume.tan_h);

    std::vector<Draw> draws;
    // Used for renderers without a material. It is static, so the pointers to it that go into the
    // draws stay valid.
    static const Material kDefault = [] {
        Material m("Default");
        m.set_color(Color(0.8f, 0.8f, 0.8f, 1));
        return m;
    }();
    const Vector3 eye = ct->position();
    auto consider = [&](Renderer* renderer, const std::shared_ptr<Mesh>& mesh, const Matrix4x4& model,
                        const std::shared_ptr<Texture2D>& texture, Color tint, bool lit) {
        GameObject* go = renderer->game_object();
        Bounds b = mesh->bounds();
        Vector3 centre = Vector3(model * Vector4(b.center, 1));
        Vector3 scale = go->transform()->lossy_scale();
        // The half diagonal of the scaled box, which encloses it however it is turned. Extents of
        // (1, 2, 2) at scale 1 give a radius of 3.
        float radius = glm::length(b.extents() * glm::abs(scale));
        if (!volume.contains(centre, radius, go->layer())) return;
        // Only after the visibility test, so a mesh that no camera has seen yet is not uploaded.
        GpuMesh* gpu = mesh_for(mesh);
        if (!gpu) return;
        const auto& mats = renderer->shared_materials();
        const Material* m = !mats.empty() && mats.front() ? mats.front().get() : &kDefault;
        bool blend = transparent(*m) || tint.a < 0.999f;
        // What is fully clear is skipped, unless its material names an emission colour, which the
        // shader adds apart from the base colour.
        if (m->color().a * tint.a <= 0.001f && !m->has_color("_EmissionColor")) return;
        // The box's own height times the scale. A turn of the object is not counted, so for a
        // tilted one the lowest point used by the shadow pass is an estimate.
        const float half_height = std::abs(b.extents().y * scale.y);
        draws.push_back({gpu, mesh.get(), model, m, texture ? texture : m->main_texture(), tint, glm::length(centre - eye),
                         blend, lit, centre.y - half_height, half_height * 2, centre, radius});
    };
    for (MeshRenderer* mr : engine_.find_objects_of_type<MeshRenderer>()) {
        if (!mr->enabled()) continue;
        // A renderer without a mesh filter, or with an empty one, has nothing to show and is
        // passed over.
        auto* filter = mr->game_object()->get_component<MeshFilter>();
        if (!filter || !filter->shared_mesh()) continue;
        consider(mr, filter->shared_mesh(), mr->transform()->local_to_world_matrix(), nullptr, Color::white(), true);
    }
    for (SpriteRenderer* sr : engine_.find_objects_of_type<SpriteRenderer>()) {
        if (!sr->enabled() || !sr->sprite) continue;
        Vector2 size = sr->sprite->native_size() / SpriteRenderer::kPixelsPerUnit;
        // The size is applied first, in the sprite's own frame, so the object's scale and rotation
        // act on the sized quad.
        Matrix4x4 model = sr->transform()->local_to_world_matrix() * glm::scale(Matrix4x4(1.0f), Vector3(size, 1));
        // Sprites are unlit: they show their texture and colour as they are, and they do not cast
        // ground shadows either.
        consider(sr, quad_mesh_, model, sr->sprite->texture(), sr->color, false);
    }
    // The projectors' pools: flat, soft-edged, where each one's forward axis reaches.
    for (Projector* p : engine_.find_objects_of_type<Projector>()) {
        if (!p->enabled() || p->color.a <= 0.001f || p->orthographic_size <= 0) continue;
        Transform* t = p->transform();
        // The pool lies at the far clip distance along the forward axis; no surface is searched
        // for.
        const Vector3 centre = t->position() + glm::normalize(t->forward()) * std::max(p->far_clip_plane, 0.0f);
        // The corners of the square are 1.414 half sizes from its centre, so a radius of 1.5
        // covers them.
        if (!volume.contains(centre, p->orthographic_size * 1.5f, p->game_object()->layer())) continue;
        GpuMesh* gpu = mesh_for(quad_mesh_);
        if (!gpu) continue;
        const float across = p->orthographic_size * 2;
        // Read from right to left: the quad is sized, laid flat by a quarter turn about x, then
        // moved into place. The 0.02 lifts it off a floor at that height, where the two would
        // otherwise flicker through each other.
        const Matrix4x4 model = glm::translate(Matrix4x4(1.0f), centre + Vector3(0, 0.02f, 0)) *
                                glm::rotate(Matrix4x4(1.0f), math::kPi * 0.5f, Vector3(1, 0, 0)) *
                                glm::scale(Matrix4x4(1.0f), Vector3(across, across, 1));
        // Blended and unlit. Bottom, height and radius keep their zeros, since a pool neither
        // casts a shadow nor takes light from lamps.
        draws.push_back({gpu, quad_mesh_.get(), model, &pool_material_, pool_texture_, p->color,
                         glm::length(centre - eye), true, false});
    }
    // Opaque draws near to far (the depth test then spares the rasteriser what is hidden), then
    // transparent ones far to near.
    std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
        // batch_small_meshes depends on this order: its first opaque member is the nearest, and
        // transparent neighbours follow one another.
        if (a.blend != b.blend) return !a.blend;
        return a.blend ? a.distance > b.distance : a.distance < b.distance;
    });

    // Lights.
    Vector3 light_dir(0, -1, 0);
    Color light_color = Color::black();
    LightShadows sun_shadows = LightShadows::None;
    float sun_shadow_strength = 0;
    std::vector<Light*> points;
    for (Light* l : engine_.find_objects_of_type<Light>()) {
        if (!l->enabled()) continue;
        // The colour doubles as the sign that no sun has been found yet: once it is no longer
        // black, further directional lights are ignored.
        if (l->type == LightType::Directional && light_color == Color::black()) {
            light_dir = glm::normalize(l->transform()->forward());
            light_color = l->color * l->intensity;
            sun_shadows = l->shadows;
            sun_shadow_strength = std::clamp(l->shadow_strength, 0.0f, 1.0f);
        } else if ((l->type == LightType::Point || l->type == LightType::Spot) && l->intensity > 0) {
            points.push_back(l);
        }
    }
    // The shader takes eight point and spot lights: those nearest the camera.
    auto nearer = [&eye](Light* a, Light* b) {
        return glm::length(a->transform()->position() - eye) < glm::length(b->transform()->position() - eye);
    };
    // Only the first eight need to be in order, so a partial sort will do. Eight is the size of
    // the arrays in the mesh shader, and both numbers have to change together.
    if (points.size() > 8) {
        std::partial_sort(points.begin(), points.begin() + 8, points.end(), nearer);
        points.resize(8);
    }
    const RenderSettings& settings = engine_.service<RenderSettings>();
    // These numbers are the FOG_MODE values the shader tests for, and they have to fit the two
    // bits a variant gives them.
    const int fog_mode = !settings.fog ? 0 : settings.fog_mode == FogMode::Linear ? 1
                                          : settings.fog_mode == FogMode::Exponential ? 2 : 3;
    const Color ambient = settings.ambient_sky_color * settings.ambient_intensity;
    // A new number makes every program's stored pass out of date, so each one gets this camera's
    // values the first time it is used.
    ++camera_pass_;
    // The camera's own uniforms, set in each variant once a pass.
    auto set_camera_uniforms = [&](unsigned program) {
        // Not every variant has all of these; a name it lacks yields location -1 and the write is
        // ignored.
        glUniformMatrix4fv(uniform(program, "u_view_projection"), 1, GL_FALSE, glm::value_ptr(view_projection));
        glUniform3f(uniform(program, "u_eye"), eye.x, eye.y, eye.z);
        glUniform3f(uniform(program, "u_light_direction"), light_dir.x, light_dir.y, light_dir.z);
        glUniform3f(uniform(program, "u_light_color"), light_color.r, light_color.g, light_color.b);
        glUniform3f(uniform(program, "u_ambient"), ambient.r, ambient.g, ambient.b);
        glUniform3f(uniform(program, "u_fog_color"), settings.fog_color.r, settings.fog_color.g, settings.fog_color.b);
        glUniform3f(uniform(program, "u_fog"), settings.fog_density, settings.fog_start_distance, settings.fog_end_distance);
        glUniform1i(uniform(program, "u_texture"), 0);
    };

    // The point and spot lights a draw is within reach of (a bit each): a
    // fragment pays for those only, and a draw no lamp reaches for none.
    std::vector<Vector3> point_at(points.size());
    // Positions are read once here, since every lit draw is tested against each of them.
    for (std::size_t i = 0; i < points.size(); ++i) point_at[i] = points[i]->transform()->position();
    auto lights_reaching = [&](const Draw& d) {
        // Bit i stands for points[i]. A lamp with range 10 reaches a draw of radius 2 from up to
        // 12 away, because the two spheres then touch.
        unsigned mask = 0;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (glm::length(point_at[i] - d.centre) < std::max(points[i]->range, 1e-3f) + d.radius) mask |= 1u << i;
        return mask;
    };
    auto set_point_uniforms = [&](unsigned program, unsigned mask) {
        // The chosen lamps are packed together: with mask 5, lamps 0 and 2 go into slots 0 and 1,
        // and the shader loops over just two.
        int count = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!(mask & (1u << i))) continue;
            Light* l = points[i];
            Vector3 p = point_at[i], f = glm::normalize(l->transform()->forward());
            Color c = l->color * l->intensity;
            std::string idx = "[" + std::to_string(count++) + "]";
            // The shader divides by the range, so it is kept above 0.
            glUniform4f(uniform(program, ("u_point_position" + idx).c_str()), p.x, p.y, p.z, std::max(l->range, 1e-3f));
            glUniform3f(uniform(program, ("u_point_color" + idx).c_str()), c.r, c.g, c.b);
            // The cosine of half the cone angle, so a 60 degree spot sends 0.866. A point light
            // sends 0, which the shader takes to mean no cone.
            float cos_half = l->type == LightType::Spot ? std::cos(l->spot_angle * 0.5f * math::kDeg2Rad) : 0.0f;
            glUniform4f(uniform(program, ("u_point_spot" + idx).c_str()), f.x, f.y, f.z, cos_half);
        }
        glUniform1i(uniform(program, "u_point_count"), count);
    };

    glEnable(GL_DEPTH_TEST);
    // The sky is drawn at depth 1, the same value the buffer was cleared to. Less-or-equal lets it
    // through there; a plain less would hide it.
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle are drawn, and the fragment shader turns the normal towards the eye
    // so that back sides are lit too.
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    // These two remember the program and blend state last set, to spare repeated calls. Code that
    // changes either behind the loop's back has to reset them.
    MeshProgram* bound = nullptr;
    int blending = -1;
    // The sky after the opaque draws, on the far plane: only the pixels nothing covers are shaded.
    bool sky_done = !(draw_sky && sky_program_);
    auto draw_sky_pass = [&] {
        sky_done = true;
        // Lighter at the horizon, deeper at the zenith.
        const Vector3 c(sky_color.r, sky_color.g, sky_color.b);
        // A sky colour of 0.4 gives 0.54 at the horizon, capped at 1, and 0.28 at the zenith.
        const Vector3 horizon = glm::min(c * 1.25f + Vector3(0.04f), Vector3(1.0f)), zenith = c * 0.7f;
        // The camera's position is left out, so the sky stays equally far away wherever the camera
        // moves.
        const Matrix4x4 turn_only = flip * glm::inverse(glm::mat4_cast(ct->rotation()));
        const Matrix4x4 inverse = glm::inverse(projection * turn_only);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glUseProgram(sky_program_);
        // The sky has put its own program and blend state in place, so the loop must not assume
        // its own are still set.
        bound = nullptr;
        blending = -1;
        glUniformMatrix4fv(uniform(sky_program_, "u_inverse_view_projection"), 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform3f(uniform(sky_program_, "u_horizon"), horizon.x, horizon.y, horizon.z);
        glUniform3f(uniform(sky_program_, "u_zenith"), zenith.x, zenith.y, zenith.z);
        glUniform3f(uniform(sky_program_, "u_sun_direction"), light_dir.x, light_dir.y, light_dir.z);
        glUniform3f(uniform(sky_program_, "u_sun_color"), light_color.r, light_color.g, light_color.b);
        glUniform1f(uniform(sky_program_, "u_rotation"), sky_rotation * math::kDeg2Rad);
        glBindVertexArray(sky_vao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        ++stats_.draw_calls;
    };
    // The sun's shadows, once the opaque draws are down: each lit opaque draw
    // standing on the ground is flattened along the sunlight onto the level
    // plane just above its foot and darkens what lies there, once per pixel
    // (the stencil), hard shadows darker than soft ones.
    // A map's orthographic view shows none.
    bool shadows_done = camera.orthographic || sun_shadows == LightShadows::None || sun_shadow_strength <= 0 ||
                        light_dir.y > -0.15f;
    // Needs to know whether shadows will be drawn, because it then keeps casters and others in
    // separate batches. After this call the draws may refer to batch buffers.
    draws = batch_small_meshes(std::move(draws), !shadows_done);
    auto draw_shadows = [&] {
        shadows_done = true;
        // Variant 0 has no texture, light, fog or reflection, which leaves the flat colour set
        // below.
        MeshProgram* flat = mesh_program(0);
        if (!flat->id) return;
        glUseProgram(flat->id);
        bound = flat;
        // The loop below may use the same program for plain objects, so its camera values are
        // tracked in the same way.
        if (flat->pass != camera_pass_) {
            set_camera_uniforms(flat->id);
            flat->pass = camera_pass_;
        }
        const float alpha = sun_shadow_strength * (sun_shadows == LightShadows::Hard ? 0.6f : 0.42f);
        glUniform4f(flat->u_color, 0, 0, 0, alpha);
        glUniform3f(flat->u_emission, 0, 0, 0);
        glUniform4f(flat->u_uv, 1, 1, 0, 0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Shadows test against the depth buffer but do not write it, so they hide nothing that is
        // drawn later.
        glDepthMask(GL_FALSE);
        // The scissor is still on, so only this camera's part is cleared.
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
        // A pixel is darkened only while its stencil is 0, and being drawn raises it to 1.
        // Overlapping shadows, or two sides of one object, thus do not darken it twice.
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        // How far a point slides sideways per unit of height. For sunlight along (0.6, -0.8, 0) kx
        // is 0.75, so a point 2 above the plane lands 1.5 along x. The limit on light_dir.y above
        // keeps this division away from 0 and the shadows from growing endlessly long.
        const float kx = -light_dir.x / light_dir.y, kz = -light_dir.z / light_dir.y;
        for (const Draw& d : draws) {
            // Standing on the ground: at least half a unit tall, its foot within a unit of the ground's height.
            if (d.blend || !d.lit || d.height < 0.5f || d.bottom > 1.0f) continue;
            const float plane = d.bottom + 0.17f;
            // The first index is the column. The result is x + kx * (y - plane), plane, z + kz *
            // (y - plane): points on the plane stay put and all heights become the plane's.
            Matrix4x4 flatten(1.0f);
            flatten[1][0] = kx;
            flatten[1][1] = 0;
            flatten[1][2] = kz;
            flatten[3][0] = -kx * plane;
            flatten[3][1] = plane;
            flatten[3][2] = -kz * plane;
            const Matrix4x4 model = flatten * d.model;
            glUniformMatrix4fv(flat->u_model, 1, GL_FALSE, glm::value_ptr(model));
            glBindVertexArray(d.mesh->vao);
            glDrawElements(GL_TRIANGLES, d.mesh->index_count, GL_UNSIGNED_INT, nullptr);
            ++stats_.draw_calls;
        }
        glDisable(GL_STENCIL_TEST);
        // Blending is on and depth writes are off at this point, so the next draw has to set both
        // again.
        blending = -1;
    };
    // The software rasteriser only starts on what it was handed at a flush, and
    // the vertices and bins of the next draws are made on this thread: flushing
    // every few draws lets its workers shade the pixels of the first while the
    // rest are still handed over.
    constexpr int kDrawsAFlush = 12;
    int since_flush = 0;
    for (const Draw& d : draws) {
        if (++since_flush == kDrawsAFlush) {
            glFlush();
            since_flush = 0;
        }
        // Both passes belong between the opaque and the transparent draws. Transparent objects
        // write no depth, so a sky drawn after them would paint over them.
        if (d.blend && !shadows_done) draw_shadows();
        if (d.blend && !sky_done) draw_sky_pass();
        if (static_cast<int>(d.blend) != blending) {
            blending = d.blend ? 1 : 0;
            if (d.blend) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                // A transparent surface must not hide what lies behind it from later draws, so it
                // leaves the depth buffer alone.
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
        }
        const unsigned texture = texture_for(d.texture);
        const unsigned reaching = d.lit ? lights_reaching(d) : 0;
        const unsigned cube = cube_texture(d.material->get_cubemap("_Cube").get());
        // Each part follows from what this draw uses, so an object out of reach of all lamps pays
        // for no lamp loop.
        const int variant = (texture != white_texture_ ? kTextured : 0) | (d.lit ? kLit : 0) |
                            (reaching ? kPoints : 0) | (fog_mode << kFogShift) | (cube ? kReflect : 0);
        MeshProgram* program = mesh_program(variant);
        if (!program->id) continue;
        if (program != bound) {
            glUseProgram(program->id);
            bound = program;
        }
        if (program->pass != camera_pass_) {
            set_camera_uniforms(program->id);
            program->pass = camera_pass_;
            // Marks the lamps as unknown. A real mask uses the lowest eight bits at most, so it
            // cannot equal this value and the lamps are written again.
            program->points = ~0u;
        }
        // Lamp values are costly to set, so neighbours in the order that share the same lamps
        // reuse them.
        if (reaching && program->points != reaching) {
            set_point_uniforms(program->id, reaching);
            program->points = reaching;
        }
        // The inverse transpose keeps normals at right angles to the surface when an object is
        // scaled unevenly.
        glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
        glUniformMatrix4fv(program->u_model, 1, GL_FALSE, glm::value_ptr(d.model));
        glUniformMatrix3fv(program->u_normal, 1, GL_FALSE, glm::value_ptr(normal_matrix));
        Color c = d.material->color();
        // The tint multiplies the material's colour channel by channel; for meshes it is white and
        // changes nothing.
        c = {c.r * d.tint.r, c.g * d.tint.g, c.b * d.tint.b, c.a * d.tint.a};
        glUniform4f(program->u_color, c.r, c.g, c.b, c.a);
        Color e = d.material->has_color("_EmissionColor") ? d.material->get_color("_EmissionColor") : Color(0, 0, 0, 0);
        // A light value (the buildings' windows between day and night) scales the material's own light.
        if (d.material->has_float("_LightValue")) {
            // A value of 0 puts the glow out, 1 leaves it as it is, and anything over 4 counts as
            // 4.
            const float k = std::clamp(d.material->get_float("_LightValue"), 0.0f, 4.0f);
            e = Color(e.r * k, e.g * k, e.b * k, e.a);
        }
        glUniform3f(program->u_emission, e.r, e.g, e.b);
        Vector2 scale = d.material->main_texture_scale(), offset = d.material->main_texture_offset();
        glUniform4f(program->u_uv, scale.x, scale.y, offset.x, offset.y);
        if (cube) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_CUBE_MAP, cube);
            // Back to unit 0, since the flat texture bound next has to land where u_texture looks.
            glActiveTexture(GL_TEXTURE0);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(d.mesh->vao);
        glDrawElements(GL_TRIANGLES, d.mesh->index_count, GL_UNSIGNED_INT, nullptr);
        ++stats_.draw_calls;
        stats_.triangles += d.mesh->index_count / 3;
    }
    // With no transparent draw in view the loop did not trigger these passes, so they run now, in
    // the same order.
    if (!shadows_done) draw_shadows();
    if (!sky_done) draw_sky_pass();
    glBindVertexArray(0);
    // Restored for the next camera: with depth writes still off, its depth clear would have no
    // effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

// --- UI ------------------------------------------------------------------------

// Whether any of a batch's triangles can reach a pixel of the screen (and of
// its clip): panels slid out of view and scrolled-away items are left out of
// the frame rather than clipped one triangle at a time by the rasteriser.
bool GlRenderer::shows_on(const UiBatch& batch, int width, int height) {
    // Starts with the whole screen and narrows it to the clip, so one comparison at the end serves
    // both cases.
    float x0 = 0, y0 = 0, x1 = static_cast<float>(width), y1 = static_cast<float>(height);
    if (batch.clipped) {
        x0 = std::max(x0, static_cast<float>(batch.clip[0]));
        y0 = std::max(y0, static_cast<float>(batch.clip[1]));
        x1 = std::min(x1, static_cast<float>(batch.clip[0] + batch.clip[2]));
        y1 = std::min(y1, static_cast<float>(batch.clip[1] + batch.clip[3]));
    }
    // Needs at least one vertex, which the caller checks first.
    float bx0 = batch.vertices.front().x, bx1 = bx0, by0 = batch.vertices.front().y, by1 = by0;
    for (const UiVertex& v : batch.vertices) {
        bx0 = std::min(bx0, v.x);
        bx1 = std::max(bx1, v.x);
        by0 = std::min(by0, v.y);
        by1 = std::max(by1, v.y);
    }
    // The comparison is between bounding boxes, so a slanted batch may pass without touching a
    // pixel, but none that shows is dropped. Merely touching counts as outside: on a screen 800
    // wide, a panel from 800 to 1000 is left out.
    return bx1 > x0 && bx0 < x1 && by1 > y0 && by0 < y1;
}

void GlRenderer::collect_ui(GameObject* object, CanvasList* list, std::vector<CanvasList>& lists, const int* clip,
                            int& sequence) {
    // An object switched off takes its whole branch with it, as the children are reached only from
    // here.
    if (!object->active_self()) return;
    // Outside a canvas only the branches that lead to one are of interest.
    if (!list && !ui_paths_.contains(object)) return;
    // The world-space canvas this object roots, if any, is left when its branch is done.
    struct WorldEyeScope {
        // Refers to the member world_eye_ itself. The destructor puts the old value back on every
        // way out, including the early returns below.
        const Camera*& eye;
        const Camera* before;
        ~WorldEyeScope() { eye = before; }
    } world_scope{world_eye_, world_eye_};
    // Canvas points onto the screen: as they are, or through the camera for a world-space canvas.
    auto place = [this](const Vector3& p) -> Vector3 {
        // A screen-space canvas already has its points in pixels, so they pass through unchanged.
        if (!world_eye_) return p;
        const Vector3 v = world_eye_->world_to_viewport_point(p);
        return {v.x * static_cast<float>(ui_width_), v.y * static_cast<float>(ui_height_), 0};
    };
    auto placed = [&](std::array<Vector3, 4> c) {
        for (Vector3& p : c) p = place(p);
        return c;
    };
    if (auto* canvas = first_component<Canvas>(*object); canvas && canvas->enabled()) {
        // A root canvas starts afresh with neither list nor clip from above. A nested one changes
        // list only when it overrides its sorting, and otherwise paints into its parent's.
        if (canvas->is_root_canvas()) {
            if (!canvas->is_screen_space()) {
                // A world-space canvas is drawn where it stands, as the main camera sees it, under
                // the screen's canvases.
                if (world_eye_) return;
                Camera* eye = Camera::main();
                // Nothing is drawn when the main camera renders to a texture or does not show the
                // object's layer. Masking with 31 keeps the shift within the width of the integer.
                if (!eye || eye->target_texture || !(static_cast<unsigned>(eye->culling_mask) & (1u << (object->layer() & 31))))
                    return;
                const Vector3 at = eye->world_to_viewport_point(object->transform()->position());
                // One test of the canvas's own position decides for the whole branch. Writing it
                // as "not greater" also turns away a depth that is not a number.
                if (!(at.z > eye->near_clip_plane) || at.z > eye->far_clip_plane) return;
                world_eye_ = eye;
                // The lowest possible order sorts these lists ahead of the others, so the screen's
                // canvases paint over them.
                lists.push_back({std::numeric_limits<int>::min(), sequence++, {}});
            } else {
                lists.push_back({canvas->effective_sorting_order(), sequence++, {}});
            }
            list = nullptr;
            clip = nullptr;
        } else if (canvas->override_sorting()) {
            lists.push_back({canvas->effective_sorting_order(), sequence++, {}});
            // The clip is kept here: a nested canvas with its own sorting is still cut by the
            // masks around it.
            list = nullptr;
        }
        if (!list) list = &lists.back();
    }
    // `lists` may grow below: keep the index, not the pointer.
    std::ptrdiff_t list_index = list ? list - lists.data() : -1;
    // Lives on this call's stack. The children borrow it while they are being visited, and batches
    // copy the four numbers.
    int child_clip[4];
    const int* next_clip = clip;
    bool draw_own = true;
    auto* rt = first_component<RectTransform>(*object);
    auto clip_to = [&](const std::array<int, 4>& box) {
        // A clip can only shrink on the way down. An outer clip of 0, 0, 100, 100 and a box of 50,
        // 50, 100, 100 leave 50, 50, 50, 50. Boxes that do not meet get a width or height of 0,
        // and draw_ui_batches skips such batches.
        if (clip) {
            int x0 = std::max(box[0], clip[0]), y0 = std::max(box[1], clip[1]);
            int x1 = std::min(box[0] + box[2], clip[0] + clip[2]), y1 = std::min(box[1] + box[3], clip[1] + clip[3]);
            child_clip[0] = x0;
            child_clip[1] = y0;
            child_clip[2] = std::max(0, x1 - x0);
            child_clip[3] = std::max(0, y1 - y0);
        } else {
            std::copy(box.begin(), box.end(), child_clip);
        }
        next_clip = child_clip;
    };
    if (list && rt) {
        if (auto* mask = first_component<Mask>(*object); mask && mask->mask_enabled()) {
            // The mask works as an upright rectangle around the corners, whatever the shape of its
            // graphic or the turn of its rectangle.
            clip_to(pixel_box(placed(rt->world_corners())));
            draw_own = mask->show_mask_graphic();
        }
        if (auto* mask2d = first_component<RectMask2D>(*object); mask2d && mask2d->enabled())
            clip_to(pixel_box(placed(rt->world_corners())));
        auto* graphic = first_component<Graphic>(*object);
        // A graphic of no alpha shows nothing (it may still catch the pointer or clip as a mask).
        if (graphic && graphic->enabled() && draw_own && graphic->drawn_color().a > 0.001f) {
            // The object's own graphic uses the clip it was given, not the one it makes: a mask
            // cuts its children and not itself.
            UiBatch batch{white_texture_, false, clip != nullptr, {0, 0, 0, 0}, {}};
            if (clip) std::copy(clip, clip + 4, batch.clip);
            Color col = graphic->drawn_color();
            // Corners run bottom left, top left, top right, bottom right, the order quad()
            // expects.
            auto corner_map = [&](Rect local) {
                std::array<Vector3, 4> c = {Vector3(local.x, local.y, 0), Vector3(local.x, local.y_max(), 0),
                                            Vector3(local.x_max(), local.y_max(), 0), Vector3(local.x_max(), local.y, 0)};
                for (auto& p : c) p = rt->transform_point(p);
                return c;
            };
            // The colour is read from col at the time of the call, so changing col changes the
            // quads that follow; the text shadow makes use of this.
            auto quad = [&](const std::array<Vector3, 4>& world, float u0, float v0, float u1, float v1) {
                const std::array<Vector3, 4> c = placed(world);
                UiVertex a{c[0].x, c[0].y, u0, v0, col.r, col.g, col.b, col.a};
                UiVertex b{c[1].x, c[1].y, u0, v1, col.r, col.g, col.b, col.a};
                UiVertex cc{c[2].x, c[2].y, u1, v1, col.r, col.g, col.b, col.a};
                UiVertex d{c[3].x, c[3].y, u1, v0, col.r, col.g, col.b, col.a};
                // Two triangles that share the diagonal from the first corner to the third.
                batch.vertices.insert(batch.vertices.end(), {a, b, cc, a, cc, d});
            };
            if (auto* image = ui_cast<Image>(graphic)) {
                const auto& sprite = image->active_sprite();
                batch.texture = sprite ? texture_for(sprite->texture()) : white_texture_;
                Rect r = image->drawing_rect();
                if (image->type() == Image::Type::Sliced && sprite && sprite->has_border() &&
                    sprite->native_size().x > 0 && sprite->native_size().y > 0) {
                    // Nine slices: the corners keep their size (shrunk together when the
                    // rectangle is smaller than the two borders), the edges and middle stretch.
                    const Vector2 n = sprite->native_size();
                    const Vector4 b = sprite->border;
                    // With borders of 10 on both sides and a rectangle 12 wide, the factor is 12 /
                    // 20 = 0.6, so each corner becomes 6 wide and the middle vanishes.
                    const float kx = std::min(1.0f, r.width / std::max(1e-3f, b.x + b.z));
                    const float ky = std::min(1.0f, r.height / std::max(1e-3f, b.y + b.w));
                    const float xs[4] = {r.x, r.x + b.x * kx, r.x_max() - b.z * kx, r.x_max()};
                    const float ys[4] = {r.y, r.y + b.y * ky, r.y_max() - b.w * ky, r.y_max()};
                    // Texture positions use the borders at full size even when the corners are
                    // shrunk. A sprite 40 wide with borders of 10 is split at 0, 0.25, 0.75 and 1.
                    const float us[4] = {0, b.x / n.x, 1 - b.z / n.x, 1};
                    const float vs[4] = {0, b.y / n.y, 1 - b.w / n.y, 1};
                    for (int j = 0; j < 3; ++j)
                        for (int i = 0; i < 3; ++i) {
                            if (i == 1 && j == 1 && !image->fill_center()) continue;
                            // Slices without area are left out, for example the edges of a sprite
                            // with a border on one side only.
                            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
                            quad(corner_map(Rect(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j])), us[i], vs[j],
                                 us[i + 1], vs[j + 1]);
                        }
                } else if (image->type() == Image::Type::Tiled && sprite && sprite->native_size().x > 0 &&
                    sprite->native_size().y > 0) {
                    // The texture repeats through coordinates past 1: a rectangle 100 wide with a
                    // sprite 32 wide runs to 3.125.
                    quad(corner_map(r), 0, 0, r.width / sprite->native_size().x, r.height / sprite->native_size().y);
                } else if (image->type() == Image::Type::Filled && image->fill_amount() < 1.0f) {
                    const float amount = image->fill_amount();
                    const int origin = image->fill_origin();
                    switch (image->fill_method()) {
                    case Image::FillMethod::Horizontal: {
                        Rect part = r;
                        part.width = r.width * amount;
                        if (origin == 1) part.x = r.x_max() - part.width;
                        // The texture is uncovered, not squeezed: a bar 200 wide, filled to 0.25
                        // from the right, covers its last 50 units and shows the texture from 0.75
                        // to 1.
                        float u0 = (part.x - r.x) / r.width, u1 = u0 + amount;
                        if (amount > 0) quad(corner_map(part), u0, 0, u1, 1);
                        break;
                    }
                    case Image::FillMethod::Vertical: {
                        Rect part = r;
                        part.height = r.height * amount;
                        if (origin == 1) part.y = r.y_max() - part.height;
                        // The same as for the horizontal fill, with the texture cut along its
                        // height.
                        float v0 = (part.y - r.y) / r.height, v1 = v0 + amount;
                        if (amount > 0) quad(corner_map(part), 0, v0, 1, v1);
                        break;
                    }
                    default: {
                        // Radial: a fan around the centre (360), an edge's middle (180) or a corner (90).
                        float range, start;
                        Vector2 centre;
                        if (image->fill_method() == Image::FillMethod::Radial360) {
                            range = 2 * math::kPi;
                            centre = {0.5f, 0.5f};
                            // Angles are counted counter-clockwise from the right. A clockwise
                            // fill of 0.25 from the bottom runs from -90 to -180 degrees and so
                            // covers the lower left quarter.
                            const float starts[4] = {-math::kPi / 2, 0, math::kPi / 2, math::kPi};  // bottom right top left
                            start = starts[origin & 3];
                        } else if (image->fill_method() == Image::FillMethod::Radial180) {
                            range = math::kPi;
                            const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
                            const float starts[4] = {0, math::kPi / 2, math::kPi, -math::kPi / 2};
                            centre = centres[origin & 3];
                            start = starts[origin & 3];
                        } else {
                            range = math::kPi / 2;
                            const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                            const float starts[4] = {0, -math::kPi / 2, math::kPi, math::kPi / 2};
                            centre = centres[origin & 3];
                            start = starts[origin & 3];
                        }
                        // Clockwise from the origin sweeps with falling angles in a y-up frame.
                        float sweep = range * amount * (image->fill_clockwise() ? -1.0f : 1.0f);
                        if (image->fill_method() != Image::FillMethod::Radial360 && image->fill_clockwise())
                            start += range;  // the sweep then runs from the far edge back
                        auto edge_point = [&](float angle) {
                            // Finds where a ray from the centre leaves the unit square; the
                            // nearest of the sides it heads for wins. The small thresholds matter
                            // at right angles: the cosine of pi / 2 comes out near -4e-8, and from
                            // a centre at x 0 that would give a distance of 0 and collapse the
                            // first triangle.
                            Vector2 d(std::cos(angle), std::sin(angle));
                            float t = 1e9f;
                            if (d.x > 1e-6f) t = std::min(t, (1 - centre.x) / d.x);
                            if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
                            if (d.y > 1e-6f) t = std::min(t, (1 - centre.y) / d.y);
                            if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
                            return centre + d * t;
                        };
                        // One triangle for every 5 degrees begun, so a full turn takes about 72.
                        // An amount of 0 still makes one step, whose triangle has no area.
                        int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (math::kPi / 36))));
                        auto to_world = [&](Vector2 f) {
                            // The fan is worked out in fractions of the rectangle and stretched to
                            // its size only here, so in a wide rectangle the angles on screen
                            // differ from those used above.
                            return rt->transform_point(Vector3(r.x + f.x * r.width, r.y + f.y * r.height, 0));
                        };
                        Vector3 c0 = place(to_world(centre));
                        for (int s = 0; s < steps; ++s) {
                            Vector2 p0 = edge_point(start + sweep * s / steps), p1 = edge_point(start + sweep * (s + 1) / steps);
                            Vector3 w0 = place(to_world(p0)), w1 = place(to_world(p1));
                            // The fraction within the rectangle is the texture coordinate as well,
                            // so the picture stays still while the fan opens.
                            batch.vertices.push_back({c0.x, c0.y, centre.x, centre.y, col.r, col.g, col.b, col.a});
                            batch.vertices.push_back({w0.x, w0.y, p0.x, p0.y, col.r, col.g, col.b, col.a});
                            batch.vertices.push_back({w1.x, w1.y, p1.x, p1.y, col.r, col.g, col.b, col.a});
                        }
                    }
                    }
                } else {
                    quad(corner_map(r), 0, 0, 1, 1);
                }
            } else if (auto* raw = ui_cast<RawImage>(graphic)) {
                batch.texture = texture_for(raw->texture());
                Rect uv = raw->uv_rect();
                quad(rt->world_corners(), uv.x, uv.y, uv.x_max(), uv.y_max());
            } else if (auto* text = ui_cast<Text>(graphic)) {
                // Pixels per canvas unit along the rectangle's x axis.
                Vector3 o = place(rt->transform_point({0, 0, 0})), x = place(rt->transform_point({1, 0, 0}));
                float scale = glm::length(x - o);
                // Glyphs are made at the size they have on the screen, so they are not blurred by
                // scaling: font size 14 at a scale of 1.5 uses 21 pixels. A size that rounds to 0
                // draws nothing.
                int px = static_cast<int>(std::lround(text->font_size() * scale));
                std::string shown = text->displayed_text();
                if (px > 0 && !shown.empty()) {
                    bool bold = text->font_style() == Text::FontStyle::Bold ||
                                text->font_style() == Text::FontStyle::BoldAndItalic;
                    unsigned atlas_texture = 0;
                    // The atlas must hold these glyphs before the text is measured or laid out,
                    // hence the text is handed over here.
                    const GlyphAtlas* atlas = atlas_for(bold, px, atlas_texture, shown);
                    GlyphAtlas::LayoutOptions options;
                    options.line_spacing = text->line_spacing();
                    options.alignment = text->alignment();
                    options.wrap = text->horizontal_overflow() == Text::HorizontalWrapMode::Wrap;
                    options.truncate = text->vertical_overflow() == Text::VerticalWrapMode::Truncate;
                    if (text->resize_text_for_best_fit() && atlas->valid()) {
                        // Too long for its box: the largest size that fits, measured with the real glyphs.
                        const Rect local = rt->rect();
                        const float y_scale = glm::length(place(rt->transform_point({0, 1, 0})) - o);
                        const int min_px = std::max(1, static_cast<int>(std::lround(text->best_fit_min_size() * scale)));
                        // Measuring at several sizes is slow, so the result is kept for each text
                        // component and reused while this key stays the same.
                        FitKey key{shown, local.width * scale, local.height * y_scale, px, options.wrap};
                        auto cached = fitted_.find(text);
                        int fitted = px;
                        if (cached != fitted_.end() && cached->second.key == key) {
                            fitted = cached->second.size;
                        } else {
                            fitted = atlas->best_fit_size(shown, key.width, key.height, options, min_px);
                            fitted_[text] = {key, fitted};
                        }
                        // The size found may belong to another atlas, which has to be filled with
                        // the same glyphs; its texture replaces the first one for this batch.
                        if (fitted != px) atlas = atlas_for(bold, fitted, atlas_texture, shown);
                    }
                    batch.texture = atlas_texture;
                    batch.alpha_only = true;
                    const Vector3 x_axis = x - o;
                    // The rectangle's x axis still runs level, within a small tolerance that grows
                    // with the scale. Text on a world-space canvas takes the other way even when
                    // level, as it goes through the camera.
                    if (!world_eye_ && std::fabs(x_axis.y) <= 1e-4f * scale) {
                        // Upright: laid out on whole screen pixels.
                        auto box = pixel_box(rt->world_corners());
                        // The glyph positions are already screen pixels; quad() passes them on
                        // unchanged because no world-space camera is set here.
                        const auto glyphs = atlas->layout(
                            shown, Rect(static_cast<float>(box[0]), static_cast<float>(box[1]),
                                        static_cast<float>(box[2]), static_cast<float>(box[3])), options);
                        // A light text gets a soft dark shadow below and to the right, so that it
                        // reads over the 3D scene as well as over its panel.
                        const float luminance = 0.299f * col.r + 0.587f * col.g + 0.114f * col.b;
                        if (luminance > 0.6f && col.a > 0.3f) {
                            const Color own = col;
                            // The offset grows with the size of the letters: 1 pixel at 14, 2 at
                            // 32, and never less than 1.
                            const float d = std::max(1.0f, std::round(static_cast<float>(px) / 16.0f));
                            col = Color(0, 0, 0, own.a * 0.6f);
                            for (const GlyphAtlas::Quad& q : glyphs)
                                quad({Vector3(q.x0 + d, q.y0 - d, 0), Vector3(q.x0 + d, q.y1 - d, 0),
                                      Vector3(q.x1 + d, q.y1 - d, 0), Vector3(q.x1 + d, q.y0 - d, 0)},
                                     q.s0, q.t1, q.s1, q.t0);
                            // Put back before the text itself, which goes into the same batch
                            // after its shadow and so covers it.
                            col = own;
                        }
                        for (const GlyphAtlas::Quad& q : glyphs) {
                            // The lower edge takes t1 and the upper edge t0, because t grows
                            // downwards in the atlas while y grows upwards on the screen.
                            quad({Vector3(q.x0, q.y0, 0), Vector3(q.x0, q.y1, 0), Vector3(q.x1, q.y1, 0),
                                  Vector3(q.x1, q.y0, 0)},
                                 q.s0, q.t1, q.s1, q.t0);
                        }
                    } else {
                        // Turned: laid out in the rectangle's own frame at screen size, then turned with it.
                        const Rect local = rt->rect();
                        const float y_scale = glm::length(place(rt->transform_point({0, 1, 0})) - o);
                        // A rectangle seen edge-on or scaled to nothing would make the divisions
                        // below fail.
                        if (scale > 0 && y_scale > 0) {
                            auto to_world = [&](float px, float py) {
                                // Takes a glyph position in screen-sized units back to canvas
                                // units and through the rectangle's transform; quad() then
                                // projects it for a world-space canvas.
                                return rt->transform_point(Vector3(local.x + px / scale, local.y + py / y_scale, 0));
                            };
                            for (const GlyphAtlas::Quad& q :
                                 atlas->layout(shown, Rect(0, 0, local.width * scale, local.height * y_scale), options)) {
                                quad({to_world(q.x0, q.y0), to_world(q.x0, q.y1), to_world(q.x1, q.y1), to_world(q.x1, q.y0)},
                                     q.s0, q.t1, q.s1, q.t0);
                            }
                        }
                    }
                }
            }
            if (!batch.vertices.empty() && !shows_on(batch, ui_width_, ui_height_)) batch.vertices.clear();
            if (!batch.vertices.empty()) {
                std::vector<UiBatch>& batches = lists[static_cast<std::size_t>(list_index)].batches;
                if (!batches.empty()) {
                    UiBatch& last = batches.back();
                    // Only the last batch is a candidate for merging. Reaching further back would
                    // put this graphic under others painted in between.
                    bool same = last.texture == batch.texture && last.alpha_only == batch.alpha_only &&
                                last.clipped == batch.clipped &&
                                (!batch.clipped || std::equal(batch.clip, batch.clip + 4, last.clip));
                    if (same) {
                        last.vertices.insert(last.vertices.end(), batch.vertices.begin(), batch.vertices.end());
                        // Emptying the batch marks it as merged, so it is not added a second time
                        // below.
                        batch.vertices.clear();
                    }
                }
                if (!batch.vertices.empty()) batches.push_back(std::move(batch));
            }
        }
    }
    for (Transform* child : object->transform()->children()) {
        // Looked up again for each child, since visiting the one before may have added lists and
        // moved them all. Children come after their parent's graphic and so appear on top of it.
        CanvasList* current = list_index >= 0 ? &lists[static_cast<std::size_t>(list_index)] : nullptr;
        collect_ui(child->game_object(), current, lists, next_clip, sequence);
    }
}

void GlRenderer::render_ui(int width, int height) {
    ui_width_ = width;
    ui_height_ = height;
    std::vector<CanvasList> lists;
    lists.reserve(16);
    int sequence = 0;
    // Holds the canvases' objects and all their ancestors, so that collect_ui can pass over the
    // rest of the scene. The climb stops at an object already present, because its ancestors were
    // added along with it.
    ui_paths_.clear();
    for (Canvas* canvas : engine_.find_objects_of_type<Canvas>())
        for (Transform* t = canvas->transform(); t; t = t->parent())
            if (!ui_paths_.insert(t->game_object()).second) break;
    for (Scene* scene : engine_.scenes().loaded_scenes_and_kept())
        for (GameObject* root : scene->root_objects()) collect_ui(root, nullptr, lists, nullptr, sequence);
    // A stable sort, so canvases with the same order keep the order in which the scenes were
    // walked.
    std::stable_sort(lists.begin(), lists.end(), [](const CanvasList& a, const CanvasList& b) { return a.order < b.order; });
    std::vector<UiBatch> all;
    for (CanvasList& l : lists)
        for (UiBatch& b : l.batches) all.push_back(std::move(b));
    draw_ui_batches(all, width, height);
}

void GlRenderer::draw_ui_batches(const std::vector<UiBatch>& batches, int width, int height) {
    if (batches.empty()) return;
    // One upload of every batch's vertices; each batch draws its range.
    std::vector<UiVertex> vertices;
    // The total is counted first so that the vertices are copied into one allocation.
    std::size_t total = 0;
    for (const UiBatch& b : batches) total += b.vertices.size();
    vertices.reserve(total);
    for (const UiBatch& b : batches) vertices.insert(vertices.end(), b.vertices.begin(), b.vertices.end());
    glViewport(0, 0, width, height);
    // Uniforms belong to a program, so both need their own copy. The program with textures comes
    // second and is therefore the one in use when the loop below begins.
    for (unsigned program : {ui_plain_program_, ui_program_}) {
        glUseProgram(program);
        glUniform2f(uniform(program, "u_screen"), static_cast<float>(width), static_cast<float>(height));
        glUniform1i(uniform(program, "u_texture"), 0);
    }
    const int u_alpha = uniform(ui_program_, "u_alpha_only");
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha is added at full weight so that an opaque frame stays opaque: alpha 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(ui_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, ui_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    unsigned bound = ui_program_;
    // Matches neither 0 nor 1, so the first textured batch sets the uniform whatever value an
    // earlier frame left in it.
    int alpha_only = -1;
    GLint first = 0;
    for (const UiBatch& b : batches) {
        const GLint start = first;
        // Moved on before any skip, because the vertices of a skipped batch are in the buffer too
        // and the next batch starts after them.
        first += static_cast<GLint>(b.vertices.size());
        if (b.clipped) {
            // An empty clip hides everything, so neither a draw nor a state change is worthwhile.
            if (b.clip[2] <= 0 || b.clip[3] <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.clip[0], b.clip[1], b.clip[2], b.clip[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // A glyph batch needs the texture program whatever texture it has, since its letters come
        // from the sampled value.
        const unsigned program = b.texture == white_texture_ && !b.alpha_only ? ui_plain_program_ : ui_program_;
        if (program != bound) {
            glUseProgram(program);
            bound = program;
        }
        if (program == ui_program_) {
            // The uniform can only be written to the program in use, which is why this comes after
            // the switch above.
            if (alpha_only != (b.alpha_only ? 1 : 0)) {
                alpha_only = b.alpha_only ? 1 : 0;
                glUniform1i(u_alpha, alpha_only);
            }
            glBindTexture(GL_TEXTURE_2D, b.texture);
        }
        glDrawArrays(GL_TRIANGLES, start, static_cast<GLsizei>(b.vertices.size()));
        ++stats_.draw_calls;
        stats_.triangles += static_cast<int>(b.vertices.size() / 3);
    }
    glBindVertexArray(0);
    // A scissor left on by the last batch would cut whatever is drawn or cleared next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

} // namespace engine
