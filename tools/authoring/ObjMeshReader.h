#pragma once
// Reads the meshes of a Wavefront OBJ text as the mesh export writes them:
// one mesh per "g" group (a file without groups is one mesh named after the
// file), a sub-mesh per "usemtl" section, faces of three or more corners (a
// polygon becomes a fan). The file's frame is right-handed: X is mirrored
// back and each face's corners are turned back, so a written mesh reads as it
// was. Corners sharing position, UV and normal share one vertex.
// Bad text is refused with its line number; nothing half-read is returned.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

class ObjMeshReader {
public:
    struct Group {
        std::string name;
        std::shared_ptr<engine::Mesh> mesh;
    };
    // Files larger than this are refused.
    static constexpr std::size_t kMaxBytes = 64u << 20;

    // False with the reason in `error` (the groups are left empty then).
    static bool Read(const std::string& text, const std::string& defaultName, std::vector<Group>& groups,
                     std::string* error = nullptr);
    static bool ReadFile(const std::string& path, std::vector<Group>& groups, std::string* error = nullptr);
};
