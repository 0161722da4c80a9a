#pragma once
// Meshes made in code where the game has no art: boxes, cylinders, flat
// planes and strips extruded along a spline. Each comes with normals, texture
// coordinates and bounds; faces wind clockwise seen from outside (the engine's
// left-handed frame), centred on the origin unless said otherwise.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    // A box of the size, flat-shaded (four vertices a face).
    static std::shared_ptr<Mesh> box(const Vector3& size, std::string name = "Box");
    // A cylinder around the x axis (a wheel) or, with along_y, standing up;
    // capped at both ends.
    static std::shared_ptr<Mesh> cylinder(float radius, float length, int segments = 16, bool along_y = false,
                                          std::string name = "Cylinder");
    // A flat rectangle in the x-z plane facing up (+y).
    static std::shared_ptr<Mesh> plane(float width, float depth, std::string name = "Plane");
    // A flat strip of the width, facing up, along a Catmull-Rom spline through
    // the points (y kept from the points); `samples` steps per segment. Fewer
    // than two points give an empty mesh.
    static std::shared_ptr<Mesh> strip(const std::vector<Vector3>& points, float width, int samples = 8,
                                       std::string name = "Strip");
    // Adds a copy of `part`, moved by `offset` and coloured `color` (vertex
    // colours), to `into`: one mesh, one draw, for many small pieces such as
    // lane marks, lamp posts or a bus body with its windows.
    static void append(Mesh& into, const Mesh& part, const Vector3& offset, const Color& color = Color::white());
    // Points along the Catmull-Rom spline through the control points, from the first to the last.
    static std::vector<Vector3> spline(const std::vector<Vector3>& points, int samples);
};

} // namespace engine
