/*
 * Hands out stand positions at random by moving each one from an empty list to the matching used
 * list. Both public pickers go through TakeRandom and differ only in the pair of lists they pass.
 */
#include "vehicle/passengers/PeoplePositions.h"

#include <algorithm>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "vehicle/passengers/PathInfo.h"

ENGINE_CLASS(PeoplePositions, engine::Behaviour, "PeoplePositions") {}

void PeoplePositions::start() {
    for (const Points* list : {&emptyGetInPosition, &emptyGetOffPosition})
        for (const auto& p : *list)
            if (p) p->game_object()->set_active(false);
}

int PeoplePositions::RandomEmptyIndex(const Points& list) { return passengers::UniformPick(static_cast<int>(list.size())); }

engine::Transform* PeoplePositions::UsePosiiton(engine::Transform* point, Points& empty, Points& used) {
    auto it = std::find_if(empty.begin(), empty.end(), [&](const auto& p) { return p.refers_to(point); });
    if (it != empty.end()) empty.erase(it);
    // Keeps a point from being listed as used twice, and adds it even if it was not in the empty
    // list.
    if (std::none_of(used.begin(), used.end(), [&](const auto& p) { return p.refers_to(point); }))
        used.emplace_back(point);
    return point;
}

namespace {
engine::Transform* TakeRandom(PeoplePositions::Points& empty, PeoplePositions::Points& used) {
    // Destroyed points are dropped before the draw, so the index lands on a live one; if none
    // remain, the index is -1 and the result null.
    std::erase_if(empty, [](const auto& p) { return !p; });
    const int i = PeoplePositions::RandomEmptyIndex(empty);
    if (i < 0) return nullptr;
    // The pointer is read out first because UsePosiiton erases that entry from the list.
    return PeoplePositions::UsePosiiton(empty[static_cast<std::size_t>(i)].get(), empty, used);
}
} // namespace

engine::Transform* PeoplePositions::RandomGetInPosition() { return TakeRandom(emptyGetInPosition, usedGetInPositionList); }

engine::Transform* PeoplePositions::RandomGetOffPosition() {
    return TakeRandom(emptyGetOffPosition, usedGetOffPositionList);
}
