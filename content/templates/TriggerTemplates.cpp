// The level volumes that level files name: the end zone that wins the level
// and the check point that pays its coins, each a trigger box on the road
// that fires once when the bus drives in.

#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/MessageTrigger.h"

namespace content {

namespace {
// A box across the road, 16 units square and 6 high, standing on the ground.
MessageTrigger* MakeZone(engine::GameObject& root, const char* message) {
    root.add_component<EasyTemplateNode>()->assetName = root.name();
    auto* box = root.add_component<engine::BoxCollider>();
    box->set_is_trigger(true);
    box->set_size({16, 6, 16});
    box->set_center({0, 3, 0});
    auto* trigger = root.add_component<MessageTrigger>();
    trigger->message = message;
    return trigger;
}
} // namespace

CONTENT_TEMPLATE("Node/EndZone") { MakeZone(root, "MissionComplete"); }

CONTENT_TEMPLATE("Node/CheckPoint") { MakeZone(root, "TriggerCheckPoint"); }

} // namespace content
