/*
 * Collects the mesh filters afresh on each count, adds up a third of each mesh's index count and
 * hands the total to the renaming step.
 */
#include "tools/authoring/TriangleCounter.h"

#include "engine/core/GameObject.h"

ENGINE_CLASS(TriangleCounter, engine::Behaviour, "TriangleCounter") {}

int TriangleCounter::CountTriangle() {
    filterList.clear();
    if (includeChildrend) {
        for (auto* f : game_object()->get_components_in_children<engine::MeshFilter>(includeInactive)) filterList.push_back(f);
    } else if (auto* f = game_object()->get_component<engine::MeshFilter>()) {
        filterList.push_back(f);
    }
    int total = 0;
    // A mesh shared by two filters counts twice.
    for (const auto& f : filterList)
        if (f && f->shared_mesh()) total += static_cast<int>(f->shared_mesh()->triangles().size() / 3);
    RenameWithCountNumber(total);
    return total;
}

void TriangleCounter::RenameWithCountNumber(int num) {
    std::string name = game_object()->name();
    auto colon = name.find(':');
    // Cuts at the first colon, so "Rock:12" recounted as 30 becomes "Rock:30", not "Rock:12:30".
    if (colon != std::string::npos) name.resize(colon);
    game_object()->set_name(name + ":" + std::to_string(num));
}
