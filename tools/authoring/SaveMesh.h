#pragma once
// Writes the meshes of scene objects into a Wavefront OBJ text file in world
// space. X is mirrored (the file's frame is right-handed) and the corners of
// each face are turned to match. The counters number the "v", "vn" and "vt"
// lines written so far, so that several meshes share one file.
//
// A file is written next to its final place and renamed into it once whole,
// so a failed export never leaves half a file behind nor spoils an old one.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

class SaveMesh : public engine::Component {
    ENGINE_COMPONENT(SaveMesh)
public:
    // One mesh and the transform that places it in the world.
    struct MeshData {
        engine::Ref<engine::Transform> targetTranform;
        std::shared_ptr<engine::Mesh> targetMesh;

        // From the object's mesh filter; empty (no transform, no mesh) without one.
        static MeshData InitMeshData(const engine::GameObject* object);
        // One entry for every mesh filter in the object's hierarchy, the object included.
        static std::vector<MeshData> InitMeshDataList(const engine::GameObject* object, bool includeInactive);
    };

    SaveMesh() = default;

    bool includeChild = false;
    bool includeInactive = false;

    static int vertexOffset;
    static int normalOffset;
    static int uvOffset;

    static void Clear();
    // Writes the file; false with the reason in `error` when it cannot be written.
    static bool MeshesToFile(const MeshData& data, const std::string& path, std::string* error = nullptr);
    static bool MeshesToFile(const std::vector<MeshData>& data, const std::string& path, std::string* error = nullptr);
    // The OBJ text of one mesh; advances the counters.
    static std::string MeshToString2(const MeshData& data);
};
