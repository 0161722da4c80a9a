#pragma once
// Authoring aid of a stop: the world positions of its marker children.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class StudentsStanPoint : public engine::Behaviour {
    ENGINE_COMPONENT(StudentsStanPoint)
public:
    StudentsStanPoint() = default;

    std::vector<engine::Vector3> StandPoints;

    // Appends the world position of every descendant (not the object itself).
    void GetPoints();
};
