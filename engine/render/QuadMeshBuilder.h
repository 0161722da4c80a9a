// Quads gathered into one mesh: each quad four corners clockwise as seen from
// the side its normal points to, its texture coordinates running from `from`
// (at a) to `to` (at c), 0..1 across it unless told.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class QuadMeshBuilder {
public:
    void quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Vector2 from = {0, 0},
              Vector2 to = {1, 1});
    // The mesh of every quad added so far (the builder is left empty).
    std::shared_ptr<Mesh> finish(std::string name);

private:
    std::vector<Vector3> v_, n_;
    std::vector<Vector2> uv_;
    std::vector<int> t_;
};

} // namespace engine
