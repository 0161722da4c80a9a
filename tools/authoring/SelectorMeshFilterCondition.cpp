/*
 * Narrows the selector's mesh filters in successive passes over one list: sub-mesh count, mesh
 * identity, then words in the mesh name. An entry must survive every pass to stay.
 */
#include "tools/authoring/SelectorMeshFilterCondition.h"

#include "engine/render/MeshFilter.h"

ENGINE_CLASS(SelectorMeshFilterCondition, SelectorCondition, "SelectorMeshFilterCondition") {}

void SelectorMeshFilterCondition::Reset() { SetTypeName("MeshFilter"); }

void SelectorMeshFilterCondition::CullResult() {
    if (!Prepare()) return;
    // None without a mesh.
    auto subMeshes = [](engine::MeshFilter* f) { return f->shared_mesh() ? f->shared_mesh()->submesh_count() : 0; };
    // Equal flags, both off or both on, skip the count test. With single required, a filter
    // without a mesh counts 0 and stays.
    if (requireSingleSubMesh != requireMultiSubMesh) {
        if (requireSingleSubMesh) Remove<engine::MeshFilter>([&](engine::MeshFilter* f) { return subMeshes(f) > 1; });
        else Remove<engine::MeshFilter>([&](engine::MeshFilter* f) { return subMeshes(f) <= 1; });
    }
    auto same = [](engine::MeshFilter* f, const std::shared_ptr<engine::Mesh>& m) { return f->shared_mesh() == m; };
    ExceptPass<engine::MeshFilter>(exceptMeshs, same);
    ExpectPass<engine::MeshFilter>(expectMeshs, same);
    auto named = [](engine::MeshFilter* f, const std::string& word) {
        return f->shared_mesh() && f->shared_mesh()->name().find(word) != std::string::npos;
    };
    // An empty word is found in any name, so without the check below it would remove every filter
    // that has a mesh.
    for (const std::string& word : selfExceptWords)
        if (!word.empty()) Remove<engine::MeshFilter>([&](engine::MeshFilter* f) { return named(f, word); });
    ExpectPass<engine::MeshFilter>(selfExpectWords, named);
}
