/*
 * Walks the object's hierarchy and collects positions into StandPoints.
 */
#include "vehicle/passengers/StudentsStanPoint.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(StudentsStanPoint, engine::Behaviour, "StudentsStanPoint") {
    c.method("GetPoints", &StudentsStanPoint::GetPoints);
}

void StudentsStanPoint::GetPoints() {
    game_object()->visit_hierarchy(true, [&](const engine::GameObject& go) {
        // Positions are stored by value, so markers moved later do not change them; another call
        // adds new entries behind the old.
        if (&go != game_object()) StandPoints.push_back(go.transform()->position());
        return true;
    });
}
