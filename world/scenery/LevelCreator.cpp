/*
 * Chooses by elimination: CreartLevel takes random entries out of missionlist and finallist, and
 * the objects still listed at the end are destroyed. The erased entries are therefore the
 * survivors.
 */
#include "world/scenery/LevelCreator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(LevelCreator, engine::Behaviour, "LevelCreator") {
    c.field("number", &LevelCreator::number);
    c.method("CreartLevel", &LevelCreator::CreartLevel);
}

namespace {
// Needs n above 0 for the remainder. With n = 3, a draw of 200 gives 200 % 3 = 2.
int Draw(std::size_t n) {
    return engine::Engine::current().random().range(0, static_cast<int>(100 * n)) % static_cast<int>(n);
}
} // namespace

void LevelCreator::CreartLevel() {
    if (number < 0 || missionlist.size() <= static_cast<std::size_t>(number) || finallist.empty() || !startpoint) {
        engine::log_error("LevelCreator: needs more than " + std::to_string(number) +
                          " mission spots, a final spot and a start point");
        return;
    }
    // The check above leaves at least one spot for the start: 6 spots with number 4 leave 2.
    for (int i = 0; i < number; ++i) missionlist.erase(missionlist.begin() + Draw(missionlist.size()));
    engine::GameObject* start = missionlist[static_cast<std::size_t>(Draw(missionlist.size()))].get();
    if (start) startpoint->set_position_and_rotation(start->transform()->position(), start->transform()->rotation());
    finallist.erase(finallist.begin() + Draw(finallist.size()));
    // The lift follows the start point's own up axis, so it comes after the rotation is taken
    // over.
    startpoint->set_position(startpoint->position() + startpoint->up() * 2.5f);
    for (auto& spot : missionlist)
        if (spot) engine::destroy_immediate(spot.get());
    for (auto& spot : finallist)
        if (spot) engine::destroy_immediate(spot.get());
}
