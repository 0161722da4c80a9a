#include "tools/authoring/AuthoringCommand.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tools/authoring/SaveMesh.h"

const char* AuthoringCommand::Usage() {
    return "Authoring tools:\n"
           "  busgame --tool export-mesh --scene NAME --out FILE.obj\n"
           "      writes the meshes of the scene's objects (world space) as a Wavefront OBJ file\n";
}

int AuthoringCommand::Run(const std::vector<std::string>& args,
                          const std::function<void(engine::Engine&)>& register_content) {
    auto bad = [](const std::string& why) {
        std::fprintf(stderr, "busgame: %s\n%s", why.c_str(), Usage());
        return 2;
    };
    if (args.empty()) return bad("--tool needs a tool name");
    if (args[0] != "export-mesh") return bad("unknown tool \"" + args[0] + "\"");
    std::string scene_name, out;
    bool include_inactive = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--scene" || a == "--out") && i + 1 < args.size()) {
            (a == "--scene" ? scene_name : out) = args[++i];
        } else if (a == "--include-inactive") {
            include_inactive = true;
        } else {
            return bad("export-mesh does not take \"" + a + "\"");
        }
    }
    if (scene_name.empty()) return bad("export-mesh needs --scene NAME");
    if (out.empty()) return bad("export-mesh needs --out FILE");

    engine::EngineOptions options;
    engine::Engine eng(std::move(options));
    eng.log().set_echo_level(engine::LogLevel::Error);
    register_content(eng);
    if (!eng.scenes().load_scene(scene_name)) {
        std::fprintf(stderr, "busgame: there is no scene \"%s\" in the build list\n", scene_name.c_str());
        return 1;
    }
    // One frame: the scene's objects start and build what they build at start.
    eng.step(1.0 / 60.0);
    engine::Scene* scene = eng.scenes().get_scene_by_name(scene_name);
    if (!scene) {
        std::fprintf(stderr, "busgame: the scene \"%s\" did not load\n", scene_name.c_str());
        return 1;
    }
    std::vector<SaveMesh::MeshData> list;
    for (engine::GameObject* root : scene->root_objects())
        for (auto& d : SaveMesh::MeshData::InitMeshDataList(root, include_inactive))
            if (d.targetMesh) list.push_back(std::move(d));
    std::error_code ec;
    bool existed = std::filesystem::exists(out, ec);
    std::string error;
    if (!SaveMesh::MeshesToFile(list, out, &error)) {
        std::fprintf(stderr, "busgame: %s was not written: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    std::printf("export-mesh: %zu meshes, %d vertices written to %s%s\n", list.size(), SaveMesh::vertexOffset,
                out.c_str(), existed ? " (the old file was replaced)" : "");
    return 0;
}
