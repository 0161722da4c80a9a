// The developer scene TestAuthored: what the authoring tools wrote into the
// data folder's "authored/" folder, in the world. Every OBJ file becomes
// objects with its meshes (one per group, with a mesh collider), every
// terrain file a terrain with its collider and a mesh of its height grid,
// each where the tools put it (OBJ files are in world space, a terrain's grid
// starts at the origin); a camera looks down on them all. Each file says
// what it gave: `authored <file> mesh <name> <v> vertices <t> triangles` or
// `authored <file> terrain <n>x<n>`, a road-tile layout its tiles
// (`authored <file> road level <n> tiles`); a file that cannot be read is logged
// as an error and left out.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "content/Registry.h"
#include "content/scenes/TestSceneWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/os/Application.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainCollider.h"
#include "tools/authoring/AuthoringCommand.h"
#include "tools/authoring/ObjMeshReader.h"
#include "tools/authoring/RoadLevelFile.h"
#include "world/scenery/RoadMapCreator.h"
#include "tools/authoring/TerrainFile.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Builds the scene in one pass over the sorted folder. The file extension picks a reader, the
// resulting objects hang below one root, and the bounds of their meshes widen a box shared by the
// whole pass. The camera is placed last because its position and range come from that box. A file
// that fails to load moves the loop on before it can touch the box. OBJ files take their colours
// from this list in turn.
const engine::Color kPaints[] = {{0.25f, 0.25f, 0.28f, 1}, {0.85f, 0.55f, 0.2f, 1}, {0.35f, 0.6f, 0.85f, 1},
                                 {0.8f, 0.3f, 0.3f, 1}};

// The height grid as a mesh facing up, in the terrain's own space.
std::shared_ptr<engine::Mesh> GridMesh(const engine::TerrainData& data, const std::string& name) {
    // n samples a side make n - 1 cells, so positions divide by n - 1 and the last sample lands on
    // the full size: with n = 3 and a width of 10, x is 0, 5 and 10. The grid needs at least two
    // samples a side.
    const int n = data.heightmap_resolution();
    const Vector3 size = data.size();
    std::vector<Vector3> vertices;
    vertices.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            vertices.emplace_back(size.x * static_cast<float>(x) / static_cast<float>(n - 1), data.get_height(x, z) * size.y,
                                  size.z * static_cast<float>(z) / static_cast<float>(n - 1));
    std::vector<int> triangles;
    for (int z = 0; z + 1 < n; ++z)
        for (int x = 0; x + 1 < n; ++x) {
            // Vertices were added row by row along x, so a sample's index is z * n + x. For n = 3,
            // x = 1, z = 0 the corners are a = 1, b = 2, c = 4, d = 5.
            const int a = z * n + x, b = a + 1, c = a + n, d = c + 1;
            // Both triangles share the diagonal a-d and are wound so that the cross product of
            // their edges points to +y. Swapping two corners would turn the recalculated normals
            // downwards.
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->set_vertices(std::move(vertices));
    mesh->set_triangles(std::move(triangles));
    // Normals need both the vertices and the triangles, so this follows the two setters. The
    // bounds are read again when the camera is placed.
    mesh->recalculate_normals();
    mesh->recalculate_bounds();
    return mesh;
}

void BuildTestAuthored(engine::Scene&) {
    engine::Engine& eng = engine::Engine::current();
    content::test_scene::make_panel("Authored files", false);
    GameObject* sun = GameObject::create("Sun");
    sun->transform()->set_rotation(engine::math::euler(50, 30, 0));
    auto* light = sun->add_component<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 0.9f;
    engine::RenderSettings::current().ambient_sky_color = engine::Color(0.5f, 0.53f, 0.58f, 1);

    const std::string folder = AuthoringCommand::AuthoredFolder(eng.application().data_dir());
    std::vector<std::filesystem::path> files;
    // With an error code a missing folder gives an empty listing instead of an exception, and the
    // scene still gets its camera.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the paints, the object order and the report
    // lines the same from run to run.
    std::sort(files.begin(), files.end());
    GameObject* root = GameObject::create("Authored");
    // Holds a meaningful box only once any is true. The first file's box is copied in whole, so
    // the default box never takes part in the union.
    engine::Bounds all;
    bool any = false;
    int paint = 0;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        std::string error;
        GameObject* holder = nullptr;
        if (file.extension() == ".obj") {
            std::vector<ObjMeshReader::Group> groups;
            if (!ObjMeshReader::ReadFile(file.string(), groups, &error)) {
                engine::log_error("authored file left out: " + error);
                continue;
            }
            // Created after the read succeeds, so a rejected file leaves no empty object behind.
            holder = GameObject::create(file.stem().string(), root->transform());
            auto material = std::make_shared<engine::Material>(file.stem().string());
            // One material serves all groups of a file. The counter moves only for OBJ files that
            // were read, and the fifth takes the first colour again (4 % 4 = 0).
            material->set_color(kPaints[paint++ % 4]);
            for (auto& g : groups) {
                GameObject* go = GameObject::create(g.name, holder->transform());
                go->add_component<engine::MeshFilter>()->set_shared_mesh(g.mesh);
                // One slot per submesh, all holding the same material, so that no submesh is left
                // without one.
                std::vector<std::shared_ptr<engine::Material>> slots(static_cast<std::size_t>(g.mesh->submesh_count()), material);
                go->add_component<engine::MeshRenderer>()->set_shared_materials(std::move(slots));
                go->add_component<engine::MeshCollider>()->set_triangles(g.mesh->vertices(), g.mesh->triangles());
                // The triangle list holds three indices per triangle, so 36 indices are reported
                // as 12 triangles.
                eng.report().line("authored " + name + " mesh " + g.name + " " + std::to_string(g.mesh->vertex_count()) +
                                  " vertices " + std::to_string(g.mesh->triangles().size() / 3) + " triangles");
            }
        } else if (file.extension() == ".terrain") {
            auto data = std::make_shared<engine::TerrainData>(file.stem().string());
            if (!TerrainFile::Read(file.string(), *data, &error)) {
                engine::log_error("authored file left out: " + error);
                continue;
            }
            holder = GameObject::create(file.stem().string(), root->transform());
            // The terrain and its collider share one data object, so the heights are not held
            // twice.
            holder->add_component<engine::Terrain>()->set_terrain_data(data);
            holder->add_component<engine::TerrainCollider>()->set_terrain_data(data);
            auto mesh = GridMesh(*data, file.stem().string());
            holder->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
            auto grass = std::make_shared<engine::Material>("Terrain");
            grass->set_color(engine::Color(0.3f, 0.55f, 0.25f, 1));
            holder->add_component<engine::MeshRenderer>()->set_shared_material(grass);
            eng.report().line("authored " + name + " terrain " + std::to_string(data->heightmap_resolution()) + "x" +
                              std::to_string(data->heightmap_resolution()));
        } else if (file.extension() == ".roadlevel") {
            RoadLevelFile::Layout layout;
            if (!RoadLevelFile::Read(file.string(), layout, &error)) {
                engine::log_error("authored file left out: " + error);
                continue;
            }
            // Checked before instantiating, so that a wrong name in the file is reported together
            // with the file.
            if (!eng.resources().has_template(layout.levelTemplate)) {
                engine::log_error("authored file left out: " + name + " names no level template \"" + layout.levelTemplate + "\"");
                continue;
            }
            holder = eng.resources().instantiate(layout.levelTemplate);
            auto* builder = holder ? holder->get_component<RoadMapCreator>() : nullptr;
            if (!builder) {
                engine::log_error("authored file left out: " + layout.levelTemplate + " is no road-tile level");
                // The instance already exists by now, so it is removed at once rather than left
                // standing in the scene.
                if (holder) engine::destroy_immediate(holder);
                continue;
            }
            holder->set_name(file.stem().string());
            holder->transform()->set_parent(root->transform(), true);
            // The flag is cleared and the layout put into the builder before the explicit
            // CreatLevel call; calling it earlier would build without the file's tiles.
            builder->autoCreat = false;
            RoadLevelFile::Into(layout, *builder);
            builder->CreatLevel();
            eng.report().line("authored " + name + " road level " + std::to_string(layout.names.size()) + " tiles");
        } else {
            // Other extensions are passed over without a message.
            continue;
        }
        engine::Bounds local;
        bool has = false;
        for (auto* f : holder->get_components_in_children<engine::MeshFilter>(true)) {
            const auto& b = f->shared_mesh()->bounds();
            if (!has) local = b;
            else {
                // Adding the two opposite corners is enough to join axis-aligned boxes: 0 to 10
                // joined with 5 to 20 gives 0 to 20.
                local.encapsulate(b.min());
                local.encapsulate(b.max());
            }
            has = true;
        }
        // Objects without a mesh filter stay in the scene but have no say in where the camera
        // goes.
        if (!has) continue;
        if (!any) all = local;
        else {
            all.encapsulate(local.min());
            all.encapsulate(local.max());
        }
        any = true;
    }
    if (!any) eng.report().line("authored nothing in " + folder);

    // A camera above the south edge, looking down at the middle of it all.
    const Vector3 centre = any ? all.center : Vector3(0);
    // The larger ground side, at least 20 so that a tiny mesh does not pull the camera right up to
    // it. A 100 by 60 area gives 100: the camera sits 70 above and 90 south of the centre and sees
    // 600 far. An empty scene uses 40.
    const float reach = any ? std::max({all.size.x, all.size.z, 20.0f}) : 40.0f;
    GameObject* eye = GameObject::create("MainCamera");
    eye->set_tag(engine::Camera::kMainCameraTag);
    auto* camera = eye->add_component<engine::Camera>();
    camera->far_clip_plane = reach * 6;
    camera->clear_flags = engine::CameraClearFlags::SolidColor;
    camera->background_color = engine::Color(0.62f, 0.75f, 0.88f, 1);
    eye->transform()->set_position(centre + Vector3(0, reach * 0.7f, -reach * 0.9f));
    // The direction is worked out from the camera's own position, so the position has to be set
    // first.
    eye->transform()->look_at(centre);
}

} // namespace

CONTENT_SETUP(authored_test_scene) { engine.scenes().add_to_build_list("TestAuthored", BuildTestAuthored); }
