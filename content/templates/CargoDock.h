#pragma once
// A cargo dock beside a parking bay of a cargo level: when the bus completes
// the bay next to the dock ("ParkComplete" from a bay within reach), a
// loading dock puts its crates on the bus's roof rack, and an unloading dock
// takes off the crates still riding there and stacks them on its own
// pavement. The crates are free bodies: on the roof they ride by friction
// alone, so a hard turn, hard braking or a crash throws them off. The rack
// is a cargo hold (GoodTriger) made on the bus at the first loading; it and
// each dock's own hold count the crates inside them as they come and go.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
class Notification;
}
class GoodTriger;

namespace content {

class CargoDock : public engine::Behaviour {
    ENGINE_COMPONENT(CargoDock)
public:
    CargoDock() = default;

    // Loads its crates onto the bus, else unloads the bus's crates here.
    bool loads = true;
    // How far from the dock a completed bay counts as the dock's.
    float reach = 25.0f;
    // The crates standing at the dock.
    std::vector<engine::Ref<engine::Transform>> crates;

    void awake() override;
    void on_destroy() override;
    void ParkComplete(const engine::Notification& notification);

    // The roof rack's hold of the bus, made on first use; none without a contact box.
    static GoodTriger* BusHold(engine::GameObject& bus);
    // Whether the crate stands inside the bus's roof rack.
    static bool OnRack(engine::GameObject& bus, const engine::Transform& crate);
    void Load(engine::GameObject& bus);
    void Unload(engine::GameObject& bus);
};

} // namespace content
