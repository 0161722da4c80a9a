#pragma once
// The data of a height-map terrain: a square grid of heights (fractions 0..1
// of the terrain's height) over a world size, with the kinds of trees and
// where they are planted, the surface texture layers and the detail kinds.
// Grid point (x, z) covers local position (x, z) * size / (resolution - 1).
// The layer map (alphamap) is a separate square grid of texels, each holding
// one weight per texture layer; texel (x, z) covers local X, Z from
// (x, z) * size / resolution to (x + 1, z + 1) * size / resolution.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/resources/Asset.h"

namespace engine {

class GameObject;
class Texture2D;

struct TreePrototype {
    Ref<GameObject> prefab;
};

struct TreeInstance {
    Vector3 position{0, 0, 0};  // fractions of the terrain size
    float rotation = 0;         // radians about Y
    float widthScale = 1;
    float heightScale = 1;
    int prototypeIndex = 0;
};

struct TerrainLayer {
    std::shared_ptr<Texture2D> diffuseTexture;
};

struct DetailPrototype {
    Ref<GameObject> prototype;
    std::shared_ptr<Texture2D> prototypeTexture;
};

class TerrainData : public Asset {
public:
    explicit TerrainData(std::string name = "TerrainData") : Asset(std::move(name)) {}

    // Grid points per side (at least 2); resizing clears the heights to 0.
    int heightmap_resolution() const { return resolution_; }
    void set_heightmap_resolution(int resolution);
    // World size: X and Z the extent, Y the height of a stored 1.
    const Vector3& size() const { return size_; }
    void set_size(const Vector3& size) { size_ = size; }

    // Height (0..1) of grid point (x, z); 0 outside the grid.
    float get_height(int x, int z) const;
    // Stores a height (clamped to 0..1); false outside the grid.
    bool set_height(int x, int z, float height);
    const std::vector<float>& heights() const { return heights_; }
    // The height in local units at a local X, Z, bilinear between grid points.
    float interpolated_height(float local_x, float local_z) const;

    std::vector<TreePrototype> treePrototypes;
    std::vector<TreeInstance> treeInstances;
    std::vector<TerrainLayer> terrainLayers;
    std::vector<DetailPrototype> detailPrototypes;

    // Layer map texels per side and layers per texel (both 0 until set).
    int alphamap_resolution() const { return alphamap_resolution_; }
    int alphamap_layers() const { return alphamap_layers_; }
    // Resizes the layer map to resolution texels a side with one weight per
    // entry of terrainLayers (at least one layer); every texel becomes all
    // layer 0. A resolution below 1 is refused with an error.
    void set_alphamap_resolution(int resolution);
    // The weights of texel (x, z), one per layer; empty outside the map.
    std::vector<float> get_alphamap(int x, int z) const;
    // Stores the weights of texel (x, z); false (nothing stored) outside the
    // map or when the count differs from alphamap_layers().
    bool set_alphamap(int x, int z, const std::vector<float>& weights);

    // Bumped whenever a height changes (colliders rebuild from it).
    int revision() const { return revision_; }

private:
    int resolution_ = 33;
    Vector3 size_{100, 30, 100};
    std::vector<float> heights_ = std::vector<float>(33 * 33, 0.0f);
    int revision_ = 0;
    int alphamap_resolution_ = 0;
    int alphamap_layers_ = 0;
    std::vector<float> alphamap_;
};

} // namespace engine
