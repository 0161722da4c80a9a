/*
 * Each call switches the previous prop off before drawing again, so at most one listed prop is on
 * afterwards.
 */
#include "world/pedestrians/RandomObjectInHand.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"

ENGINE_CLASS(RandomObjectInHand, engine::Behaviour, "RandomObjectInHand") {
    c.field("pesent", &RandomObjectInHand::pesent);
    c.method("ChangeObject", &RandomObjectInHand::ChangeObject);
}

void RandomObjectInHand::ChangeObject() {
    for (const auto& prop : inHandObjects)
        if (prop) prop->set_active(false);
    engine::Random& random = engine::Engine::current().random();
    // The draw runs from 0 to 99, so a pesent of 0 never passes and 100 always does.
    if (random.range(0, 100) >= pesent || inHandObjects.empty()) return;
    const auto& chosen = inHandObjects[static_cast<std::size_t>(random.range(0, static_cast<int>(inHandObjects.size())))];
    if (chosen) chosen->set_active(true);
}
