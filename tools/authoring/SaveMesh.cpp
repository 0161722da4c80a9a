/*
 * Turns meshes into OBJ text and writes them to one file. InitMeshData or InitMeshDataList pairs
 * each mesh with its transform, MeshesToFile opens a temporary file, and MeshToString2 supplies
 * the text of one mesh at a time. The static counters carry the numbering from mesh to mesh, so
 * the meshes must be turned into text in the order they are written, and two exports must not run
 * at once.
 */
#include "tools/authoring/SaveMesh.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Material.h"

using engine::Vector3;

ENGINE_CLASS(SaveMesh, engine::Component, "SaveMesh") {}

// The three counters move in step; a face uses one number for position, UV and normal, so they
// must stay equal.
int SaveMesh::vertexOffset = 0;
int SaveMesh::normalOffset = 0;
int SaveMesh::uvOffset = 0;

namespace {

// Adding 0 turns -0 into 0, which mirroring makes out of every x that is 0.
std::string num(float v) { return engine::text::to_text(v + 0.0f); }

} // namespace

SaveMesh::MeshData SaveMesh::MeshData::InitMeshData(const engine::GameObject* object) {
    MeshData d;
    if (!object) return d;
    if (auto* filter = object->get_component<engine::MeshFilter>()) {
        d.targetTranform = filter->transform();
        d.targetMesh = filter->shared_mesh();
    }
    return d;
}

std::vector<SaveMesh::MeshData> SaveMesh::MeshData::InitMeshDataList(const engine::GameObject* object,
                                                                     bool includeInactive) {
    std::vector<MeshData> list;
    if (!object) return list;
    for (auto* filter : object->get_components_in_children<engine::MeshFilter>(includeInactive)) {
        MeshData d;
        d.targetTranform = filter->transform();
        // A filter without a mesh still gets an entry; MeshToString2 gives no text for it.
        d.targetMesh = filter->shared_mesh();
        list.push_back(std::move(d));
    }
    return list;
}

void SaveMesh::Clear() {
    vertexOffset = 0;
    normalOffset = 0;
    uvOffset = 0;
}

bool SaveMesh::MeshesToFile(const MeshData& data, const std::string& path, std::string* error) {
    return MeshesToFile(std::vector<MeshData>{data}, path, error);
}

bool SaveMesh::MeshesToFile(const std::vector<MeshData>& data, const std::string& path, std::string* error) {
    // Numbering starts again with every file, because OBJ indices count from the top of their own
    // file.
    Clear();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        engine::log_error("The mesh file \"" + path + "\" was not written: " + why);
        return false;
    };
    if (path.empty()) return fail("no file name was given");
    std::filesystem::path target(path);
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec)) return fail("it is a folder");
    std::filesystem::path temp = target;
    // The temporary file sits in the target's folder, so the rename stays on one file system.
    temp += ".part";
    {
        // The inner block closes the stream before the rename; Windows would refuse to move a file
        // that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("it cannot be created");
        out << "mtllib ./" << path << ".mtl\n";
        for (const auto& d : data) out << MeshToString2(d);
        out.flush();
        if (!out) {
            // Closed first, because an open file cannot be deleted on Windows.
            out.close();
            std::filesystem::remove(temp, ec);
            return fail("writing it failed");
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // A second error code keeps the reason of the failed rename in `ec` for the message.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return fail(ec.message());
    }
    return true;
}

std::string SaveMesh::MeshToString2(const MeshData& data) {
    // Returns before the counters move, so an empty entry leaves no gap in the numbering.
    if (!data.targetTranform || !data.targetMesh) return {};
    const engine::Transform* t = data.targetTranform.get();
    const engine::Mesh& m = *data.targetMesh;
    std::string s = "g " + t->game_object()->name() + "\n";
    for (const Vector3& v : m.vertices()) {
        Vector3 w = t->transform_point(v);
        s += "v " + num(-w.x) + " " + num(w.y) + " " + num(w.z) + "\n";
    }
    s += "\n";
    // Every corner names one number for its vertex, UV and normal: a mesh short
    // of normals or UVs is padded so that the numbers of later meshes line up.
    const int count = m.vertex_count();
    for (int i = 0; i < count; ++i) {
        Vector3 n = i < static_cast<int>(m.normals().size()) ? m.normals()[static_cast<std::size_t>(i)] : Vector3(0, 1, 0);
        Vector3 w = t->transform_direction(n);
        s += "vn " + num(-w.x) + " " + num(w.y) + " " + num(w.z) + "\n";
    }
    s += "\n";
    for (int i = 0; i < count; ++i) {
        engine::Vector2 uv = i < static_cast<int>(m.uv().size()) ? m.uv()[static_cast<std::size_t>(i)] : engine::Vector2(0);
        s += "vt " + num(uv.x) + " " + num(uv.y) + "\n";
    }
    const auto* renderer = t->game_object()->get_component<engine::Renderer>();
    for (int sub = 0; sub < m.submesh_count(); ++sub) {
        // Stays "default" when there is no renderer, or when it has no material for this sub-mesh.
        std::string name = "default";
        if (renderer && sub < static_cast<int>(renderer->shared_materials().size()) &&
            renderer->shared_materials()[static_cast<std::size_t>(sub)])
            name = renderer->shared_materials()[static_cast<std::size_t>(sub)]->name();
        s += "\nusemtl " + name + "\n";
        s += "usemap " + name + "\n";
        std::vector<int> tri = m.submesh_triangles(sub);
        // One or two indices left over at the end make no face.
        for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
            // The + 1 is there because OBJ counts from 1. With an offset of 4, the triangle 0,1,2
            // gives a = 5, b = 6, c = 7.
            std::string a = std::to_string(tri[i] + vertexOffset + 1);
            std::string b = std::to_string(tri[i + 1] + normalOffset + 1);
            std::string c = std::to_string(tri[i + 2] + uvOffset + 1);
            // b is written before a: swapping two corners reverses the winding, which makes up for
            // the mirrored x. The example above becomes "f 6/6/6 5/5/5 7/7/7".
            s += "f " + b + "/" + b + "/" + b + " " + a + "/" + a + "/" + a + " " + c + "/" + c + "/" + c + "\n";
        }
    }
    // Moved on only after the faces, which still need the number of vertices before this mesh.
    // Normals and UVs were padded to the same count.
    vertexOffset += count;
    normalOffset += count;
    uvOffset += count;
    return s;
}
