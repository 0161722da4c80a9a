#pragma once
// Lists what a terrain is made of: its tree kinds, surface textures, detail
// objects and textures, and the tree kinds actually planted.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/terrain/Terrain.h"

class TerrainDataViewer : public engine::Behaviour {
    ENGINE_COMPONENT(TerrainDataViewer)
public:
    // One planted tree, in world units of the terrain.
    struct TerrainTree {
        std::string name;
        engine::Vector3 position{0, 0, 0};
        float rotation = 0;
        engine::Ref<engine::GameObject> treeTemplate;
        float widthScale = 1;
        float heightScale = 1;
        int index = 0;

        TerrainTree(const engine::TreeInstance& instance, const engine::Terrain& terrain);
    };

    TerrainDataViewer() = default;

    engine::Ref<engine::Terrain> targetTerrain;
    std::vector<engine::Ref<engine::GameObject>> treeTemplates;
    std::vector<std::shared_ptr<engine::Texture2D>> terrainTextures;
    int treeCount = 0;
    std::vector<int> treeId;
    std::vector<engine::Ref<engine::GameObject>> detailObject;
    std::vector<std::shared_ptr<engine::Texture2D>> detailTexture;
    engine::Ref<engine::Transform> treeInstanceRoot;
    std::vector<int> createTreeId;

    void Reset();
    void FreshData();
};
