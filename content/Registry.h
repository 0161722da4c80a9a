#pragma once
// Content registers itself: each scene builder and template builder file
// declares what it adds with the macros below, and register_content puts them
// all into the engine (scenes into the build list by their build index).
//
//   CONTENT_SCENE(1, "Cover") { ...build the scene's objects... }
//   CONTENT_TEMPLATE("SDKManager") { root.add_component<SDKManager>(); }
//   CONTENT_SETUP(register_sprites) { engine.resources().register_asset(...); }

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace content {

using SceneBuilder = std::function<void(engine::Scene&)>;
using Setup = std::function<void(engine::Engine&)>;

struct SceneRegistrar {
    SceneRegistrar(int build_index, const char* name, SceneBuilder builder);
};
struct TemplateRegistrar {
    TemplateRegistrar(const char* path, engine::Resources::TemplateBuilder builder);
};
struct SetupRegistrar {
    explicit SetupRegistrar(Setup setup);
};

} // namespace content

#define CONTENT_CAT2(a, b) a##b
#define CONTENT_CAT(a, b) CONTENT_CAT2(a, b)

// A scene of the build list at that index, built by the body (`scene` is the new scene).
#define CONTENT_SCENE(index, name)                                                                 \
    static void CONTENT_CAT(content_scene_, __LINE__)(engine::Scene & scene);                      \
    static const ::content::SceneRegistrar CONTENT_CAT(content_scene_reg_, __LINE__)(               \
        index, name, &CONTENT_CAT(content_scene_, __LINE__));                                      \
    static void CONTENT_CAT(content_scene_, __LINE__)([[maybe_unused]] engine::Scene & scene)

// An object template at a resource path, filled by the body (`root` is its root object).
#define CONTENT_TEMPLATE(path)                                                                     \
    static void CONTENT_CAT(content_template_, __LINE__)(engine::GameObject & root);               \
    static const ::content::TemplateRegistrar CONTENT_CAT(content_template_reg_, __LINE__)(         \
        path, &CONTENT_CAT(content_template_, __LINE__));                                          \
    static void CONTENT_CAT(content_template_, __LINE__)([[maybe_unused]] engine::GameObject & root)

// Anything else the content registers with a new engine (assets, layers, sound groups).
#define CONTENT_SETUP(name)                                                                        \
    static void CONTENT_CAT(content_setup_, name)(engine::Engine & engine);                        \
    static const ::content::SetupRegistrar CONTENT_CAT(content_setup_reg_, name)(                  \
        &CONTENT_CAT(content_setup_, name));                                                       \
    static void CONTENT_CAT(content_setup_, name)([[maybe_unused]] engine::Engine & engine)
