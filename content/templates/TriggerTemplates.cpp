// The level volumes that level files name: the end zone that wins the level
// and the check point that pays its coins, each a trigger box on the road
// that fires once when the bus drives in.

#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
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

// What the player sees of a zone: a glowing patch on the road and a faint box of light above it.
static void ShowZone(engine::GameObject& root, engine::Color color) {
    engine::GameObject* patch = engine::GameObject::create("ZoneMark", root.transform());
    patch->transform()->set_local_position({0, 0.05f, 0});
    patch->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::plane(16, 16, "ZoneMark"));
    auto mark = std::make_shared<engine::Material>("ZoneMark");
    mark->set_color(color);
    mark->set_color("_EmissionColor", color * 0.5f);
    patch->add_component<engine::MeshRenderer>()->set_shared_materials({mark});
    engine::GameObject* glow = engine::GameObject::create("ZoneGlow", root.transform());
    glow->transform()->set_local_position({0, 3, 0});
    glow->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box({16, 6, 16}, "ZoneGlow"));
    auto light = std::make_shared<engine::Material>("ZoneGlow", "Transparent");
    light->set_color({color.r, color.g, color.b, 0.2f});
    light->set_color("_EmissionColor", color * 0.3f);
    glow->add_component<engine::MeshRenderer>()->set_shared_materials({light});
}

CONTENT_TEMPLATE("Node/EndZone") {
    MakeZone(root, "MissionComplete");
    ShowZone(root, {0.2f, 0.85f, 0.3f, 1});
}

CONTENT_TEMPLATE("Node/CheckPoint") { MakeZone(root, "TriggerCheckPoint"); }

} // namespace content
