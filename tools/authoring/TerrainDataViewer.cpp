/*
 * Copies a terrain's make-up into plain lists for viewing. Reset takes the terrain from the same
 * object, and FreshData then rebuilds the lists from its data; they are snapshots, so FreshData
 * has to run again after the terrain changes. TerrainTree does the same for a single planted tree.
 */
#include "tools/authoring/TerrainDataViewer.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"

ENGINE_CLASS(TerrainDataViewer, engine::Behaviour, "TerrainDataViewer") {}

TerrainDataViewer::TerrainTree::TerrainTree(const engine::TreeInstance& instance, const engine::Terrain& terrain) {
    const auto& data = terrain.terrain_data();
    // Stored positions are scaled by the terrain's size: x = 0.5 on a terrain 1000 wide gives 500.
    position = data ? instance.position * data->size() : instance.position;
    rotation = instance.rotation;
    widthScale = instance.widthScale;
    heightScale = instance.heightScale;
    index = instance.prototypeIndex;
    // An index outside the prototype list leaves treeTemplate empty, and the name then starts with
    // the arrow.
    if (data && index >= 0 && index < static_cast<int>(data->treePrototypes.size()))
        treeTemplate = data->treePrototypes[static_cast<std::size_t>(index)].prefab;
    name = (treeTemplate ? treeTemplate->name() : std::string()) + " --> " + std::to_string(index);
}

void TerrainDataViewer::Reset() { targetTerrain = game_object()->get_component<engine::Terrain>(); }

void TerrainDataViewer::FreshData() {
    if (!targetTerrain || !targetTerrain->terrain_data()) return;
    const auto& data = *targetTerrain->terrain_data();
    treeTemplates.clear();
    // Keeps one entry for each prototype, repeats included, so a tree's prototypeIndex also
    // indexes this list; the detail lists below drop repeats and empty entries.
    for (const auto& p : data.treePrototypes) treeTemplates.push_back(p.prefab);
    treeCount = static_cast<int>(data.treeInstances.size());
    terrainTextures.clear();
    for (const auto& l : data.terrainLayers) terrainTextures.push_back(l.diffuseTexture);
    detailObject.clear();
    detailTexture.clear();
    for (const auto& d : data.detailPrototypes) {
        if (d.prototype && std::find(detailObject.begin(), detailObject.end(), d.prototype) == detailObject.end())
            detailObject.push_back(d.prototype);
        if (d.prototypeTexture &&
            std::find(detailTexture.begin(), detailTexture.end(), d.prototypeTexture) == detailTexture.end())
            detailTexture.push_back(d.prototypeTexture);
    }
    // The set removes repeats and sorts: instances of kinds 3, 0, 3 give treeId 0, 3.
    std::set<int> kinds;
    for (const auto& t : data.treeInstances) kinds.insert(t.prototypeIndex);
    treeId.assign(kinds.begin(), kinds.end());
}
