// Scenery that level files place beside the mission steps: the depot gate, a
// barrier arm across the road that lifts when the player's bus drives into
// its trigger (slowing the bus to walking pace) and drops behind it.

#include <memory>

#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "ui/tween/UITween.h"
#include "world/scenery/DoorTrigger.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kRoadWidth = 12.0f;
constexpr float kArmHeight = 1.1f;
constexpr float kArmLift = 80.0f;  // degrees the arm swings up when open

GameObject* Block(const char* name, engine::Transform* parent, const Vector3& at, const Vector3& size,
                  engine::Color color) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->set_local_position(at);
    go->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box(size, name));
    auto paint = std::make_shared<engine::Material>(name);
    paint->set_color(color);
    go->add_component<engine::MeshRenderer>()->set_shared_materials({paint});
    return go;
}

} // namespace

// The gate faces along its object's forward axis; the road runs through it.
CONTENT_TEMPLATE("Scenery/DepotGate") {
    auto* box = root.add_component<engine::BoxCollider>();
    box->set_is_trigger(true);
    box->set_size({kRoadWidth, 5, 8});
    box->set_center({0, 2.5f, 0});

    const float side = kRoadWidth * 0.5f + 0.5f;
    Block("Post", root.transform(), {-side, 0.75f, 0}, {0.6f, 1.5f, 0.6f}, {0.35f, 0.35f, 0.38f, 1});
    Block("Rest", root.transform(), {side, 0.5f, 0}, {0.4f, 1.0f, 0.4f}, {0.35f, 0.35f, 0.38f, 1});
    // The arm turns about its hinge on the post.
    GameObject* hinge = GameObject::create("Arm", root.transform());
    hinge->transform()->set_local_position({-side, kArmHeight, 0});
    Block("Bar", hinge->transform(), {side, 0, 0}, {2 * side, 0.2f, 0.2f}, {0.9f, 0.15f, 0.1f, 1});
    auto* swing = hinge->add_component<UITween>();
    swing->tweenType = UITween::UITweenType::uiRotate;
    swing->showStartAngle = {0, 0, 0};
    swing->showTargetAngle = {0, 0, kArmLift};
    swing->hideAngle = {0, 0, 0};
    swing->showTime = 0.8f;
    swing->hideTime = 1.2f;
    swing->ignoreTimeScale = false;

    auto* door = root.add_component<DoorTrigger>();
    door->targetLayerName = "Default";  // the player's bus; traffic drives on its own layer
    door->openDoorTweens.emplace_back(swing);
    door->closeDoorTweens.emplace_back(swing);
}

} // namespace content
