// The level-rule templates that level files name: the task detectors, the
// zones that end a level or change its rules (dead zone, no-hit zone, the
// secondary-target zone, the end trigger, the edge of the playing area), the
// cargo hold with its crates, the waypoint steps (plain, with a
// coin reward, secondary), the trailer pick-up and drop-off steps with their
// bays and trailer, the school cut-scene step and its director with one
// school point, and the free ride's check-point manager with its candidate
// points over the city's streets.

#include <memory>
#include <string>

#include "content/Registry.h"
#include "content/templates/CargoDock.h"
#include "content/templates/ParkingTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "missions/detectors/CarDistanceDetect.h"
#include "missions/detectors/CarHitDetect.h"
#include "missions/detectors/CarNeedDetect.h"
#include "missions/detectors/CtrlDetect.h"
#include "missions/detectors/DoubleFlashDetect.h"
#include "missions/detectors/FirstCameraDetect.h"
#include "missions/detectors/FlashLightDetect.h"
#include "missions/detectors/InGameTimeDetect.h"
#include "missions/detectors/KeepMaxSpeedDetect.h"
#include "missions/detectors/LowSpeedDetect.h"
#include "missions/detectors/ParkFaildetect.h"
#include "missions/detectors/swperDetect.h"
#include "missions/nodes/CanNotHitTrigger.h"
#include "missions/nodes/DeadZone.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/EndTriger.h"
#include "missions/nodes/GetBodyNode.h"
#include "missions/nodes/GoodTriger.h"
#include "missions/nodes/GuideNodeReward.h"
#include "missions/nodes/GuidePointNode.h"
#include "missions/nodes/InitLevelDataNode.h"
#include "missions/nodes/MessageTrigger.h"
#include "missions/nodes/OtherMissionTrigger.h"
#include "missions/nodes/OutSideTriger.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/UnlockBodyNode.h"
#include "missions/rule/FreeModeCheckPointManager.h"
#include "missions/school/FinishSchool.h"
#include "missions/school/FinishSchoolAnimationPoint.h"
#include "vehicle/camera/AnimationInfo.h"
#include "vehicle/camera/KeshCameraTween.h"
#include "vehicle/cockpit/ConnectBodyToTruck.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

template <class C>
C* Marked(GameObject& root) {
    root.add_component<EasyTemplateNode>()->assetName = root.name();
    return root.add_component<C>();
}

// A trigger box standing on the ground.
void TriggerBox(GameObject& root, const Vector3& size) {
    auto* box = root.add_component<engine::BoxCollider>();
    box->set_is_trigger(true);
    box->set_size(size);
    box->set_center({0, size.y * 0.5f, 0});
}

// A flat coloured patch on the road and a faint box of light over a zone.
void Patch(GameObject& root, const Vector3& size, Color color) {
    GameObject* patch = GameObject::create("ZoneMark", root.transform());
    patch->transform()->set_local_position({0, 0.05f, 0});
    patch->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::plane(size.x, size.z, "ZoneMark"));
    auto mark = std::make_shared<engine::Material>("ZoneMark");
    mark->set_color(color);
    mark->set_color("_EmissionColor", color * 0.5f);
    patch->add_component<engine::MeshRenderer>()->set_shared_materials({mark});
    GameObject* glow = GameObject::create("ZoneGlow", root.transform());
    glow->transform()->set_local_position({0, size.y * 0.5f, 0});
    glow->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box(size, "ZoneGlow"));
    auto light = std::make_shared<engine::Material>("ZoneGlow", "Transparent");
    light->set_color({color.r, color.g, color.b, 0.2f});
    glow->add_component<engine::MeshRenderer>()->set_shared_materials({light});
}

constexpr Vector3 kZone{16, 6, 16};

// A waypoint: its trigger across the road, a ring marker over it and its minimap marker.
GuidePointNode* Waypoint(GameObject& root, bool other) {
    auto* node = Marked<GuidePointNode>(root);
    node->isOther = other;
    TriggerBox(root, {12, 6, 12});
    GameObject* view = GameObject::create("View", root.transform());
    view->transform()->set_local_position({0, 3, 0});
    view->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box({10, 6, 0.6f}, "Waypoint"));
    auto paint = std::make_shared<engine::Material>("Waypoint", "Transparent");
    paint->set_color({0.2f, 0.6f, 1.0f, 0.5f});
    view->add_component<engine::MeshRenderer>()->set_shared_materials({paint});
    AddTargetMarker(*view);
    node->view = view;
    return node;
}

} // namespace

// --- task detectors
CONTENT_TEMPLATE("Node/CarDistanceDetect") { Marked<CarDistanceDetect>(root); }
CONTENT_TEMPLATE("Node/CarHitDetect") { Marked<CarHitDetect>(root); }
CONTENT_TEMPLATE("Node/CarNeedDetect") { Marked<CarNeedDetect>(root); }
CONTENT_TEMPLATE("Node/CtrlDetect") { Marked<CtrlDetect>(root); }
CONTENT_TEMPLATE("Node/DoubleFlashDetect") { Marked<DoubleFlashDetect>(root); }
CONTENT_TEMPLATE("Node/FirstCameraDetect") { Marked<FirstCameraDetect>(root); }
CONTENT_TEMPLATE("Node/FlashLightDetect") { Marked<FlashLightDetect>(root); }
CONTENT_TEMPLATE("Node/InGameTimeDetect") { Marked<InGameTimeDetect>(root); }
CONTENT_TEMPLATE("Node/KeepMaxSpeedDetect") { Marked<KeepMaxSpeedDetect>(root); }
CONTENT_TEMPLATE("Node/LowSpeedDetect") { Marked<LowSpeedDetect>(root); }
CONTENT_TEMPLATE("Node/ParkFaildetect") { Marked<ParkFaildetect>(root); }
CONTENT_TEMPLATE("Node/swperDetect") { Marked<swperDetect>(root); }

// --- zones
CONTENT_TEMPLATE("Node/DeadZone") {
    Marked<DeadZone>(root);
    TriggerBox(root, kZone);
    Patch(root, kZone, {0.9f, 0.15f, 0.1f, 1});
}

CONTENT_TEMPLATE("Node/NoHitZone") {
    Marked<CanNotHitTrigger>(root);
    TriggerBox(root, kZone);
    Patch(root, kZone, {1, 0.9f, 0.1f, 1});
}

CONTENT_TEMPLATE("Node/OtherMissionZone") {
    Marked<OtherMissionTrigger>(root);
    TriggerBox(root, kZone);
}

CONTENT_TEMPLATE("Node/EndTrigger") {
    Marked<EndTriger>(root);
    TriggerBox(root, kZone);
    Patch(root, kZone, {0.2f, 0.85f, 0.3f, 1});
}

// A band across the road at the edge of the playing area.
CONTENT_TEMPLATE("Node/OutSide") {
    Marked<OutSideTriger>(root);
    TriggerBox(root, {40, 6, 4});
}

// --- cargo: a dock on the pavement beside its bay, a hold counting the crates
// inside it. The loading dock's crates are free bodies stacked inside; they
// go onto the bus's roof when the bus completes the bay beside the dock.
namespace {
content::CargoDock* Dock(GameObject& root, bool loads) {
    auto* hold = Marked<GoodTriger>(root);
    TriggerBox(root, {8, 4, 8});
    Patch(root, {8, 0.2f, 8}, {0.75f, 0.55f, 0.3f, 1});
    auto* dock = root.add_component<content::CargoDock>();
    dock->loads = loads;
    if (!loads) return dock;
    auto wood = std::make_shared<engine::Material>("Crate");
    wood->set_color({0.6f, 0.42f, 0.22f, 1});
    for (int i = 0; i < 4; ++i) {
        GameObject* crate = GameObject::create("good", root.transform());
        crate->transform()->set_local_position({i % 2 ? 1.2f : -1.2f, 0.8f, i / 2 ? 1.2f : -1.2f});
        crate->add_component<engine::Rigidbody>()->set_mass(40);
        crate->add_component<engine::BoxCollider>()->set_size({1.0f, 1.0f, 1.0f});
        crate->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box({1.0f, 1.0f, 1.0f}, "Crate"));
        crate->add_component<engine::MeshRenderer>()->set_shared_materials({wood});
        hold->goods.emplace_back(crate->transform());
        dock->crates.emplace_back(crate->transform());
    }
    return dock;
}
} // namespace

CONTENT_TEMPLATE("Node/CargoHold") { Dock(root, true); }
// The dock where the crates still on the bus are unloaded.
CONTENT_TEMPLATE("Node/CargoDrop") { Dock(root, false); }

// --- waypoints
CONTENT_TEMPLATE("Node/GuidePointNode") { Waypoint(root, false); }
CONTENT_TEMPLATE("Node/GuidePointNodeOther") { Waypoint(root, true); }
CONTENT_TEMPLATE("Node/GuidePointReward") {
    Waypoint(root, false);
    auto* reward = root.add_component<GuideNodeReward>();
    reward->eatEffect = engine::Engine::current().resources().load_template("Effects/ContactSparkle");
}

// --- trailer steps: the pick-up bay holds the trailer, hitched when the bus parks in it
CONTENT_TEMPLATE("Node/GetBodyNode") {
    auto* node = Marked<GetBodyNode>(root);
    GameObject* bay = MakeParkArea(root.transform(), 7.0f, 20.0f);
    node->parkAre = bay->get_component<ParkArea>();
    GameObject* trailer = GameObject::create("Trailer", root.transform());
    trailer->transform()->set_local_position({0, 1.5f, -16});
    auto* rigid = trailer->add_component<engine::Rigidbody>();
    rigid->set_mass(2000);
    rigid->set_is_kinematic(true);
    trailer->add_component<engine::BoxCollider>()->set_size({2.4f, 2.6f, 8});
    auto* joint = trailer->add_component<engine::CharacterJoint>();
    joint->set_anchor({0, 0, 4.2f});
    trailer->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box({2.4f, 2.6f, 8}, "Trailer"));
    auto paint = std::make_shared<engine::Material>("Trailer");
    paint->set_color({0.55f, 0.55f, 0.6f, 1});
    trailer->add_component<engine::MeshRenderer>()->set_shared_materials({paint});
    bay->add_component<ConnectBodyToTruck>()->body = trailer;
}

CONTENT_TEMPLATE("Node/UnlockBodyNode") {
    auto* node = Marked<UnlockBodyNode>(root);
    node->parckAre = MakeParkArea(root.transform(), 7.0f, 30.0f)->get_component<ParkArea>();
}

// --- the school cut-scene
CONTENT_TEMPLATE("Node/InitLevelDataNode") { Marked<InitLevelDataNode>(root); }

// The director with one school point: fifteen student places in three rows
// on the pavement before the school door (they walk off along it), and a
// camera flight of two segments over them.
CONTENT_TEMPLATE("Node/SchoolCutScene") {
    auto* school = Marked<FinishSchool>(root);
    GameObject* pointObject = GameObject::create("SchoolPoint", root.transform());
    auto* point = pointObject->add_component<FinishSchoolAnimationPoint>();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            GameObject* place = GameObject::create("Student" + std::to_string(row * 5 + col), pointObject->transform());
            place->transform()->set_local_position({-4.0f + 2.0f * col, 0, 2.0f * row});
            place->transform()->set_local_euler_angles({0, 270, 0});
            point->studentPosition.emplace_back(place->transform());
        }
    GameObject* cameraObject = GameObject::create("SchoolCamera", pointObject->transform());
    auto* camera = cameraObject->add_component<engine::Camera>();
    camera->set_enabled(false);
    point->targetCamera = camera;
    auto* tween = cameraObject->add_component<KeshCameraTween>();
    tween->AnimationName = "SchoolIntro";
    AnimationInfo& high = tween->AddAnimation();
    high.durationTime = 3.0f;
    // From high above the rooftops, looking down on the school door, so the first
    // frame already shows the students and no wall stands in front of the camera.
    high._StartPosition = {0, 40, -24};
    high._EndPosition = {0, 10, -18};
    high._StartRotation = {55, 0, 0};
    high._EndRotation = {25, 0, 0};
    AnimationInfo& low = tween->AddAnimation();
    low.durationTime = 3.0f;
    low._StartPosition = {0, 10, -18};
    low._EndPosition = {12, 4, -10};
    low._StartRotation = {25, 0, 0};
    low._EndRotation = {10, -40, 0};
    point->cameraTween = tween;
    cameraObject->set_active(false);
    school->schoolPoints.emplace_back(point);
}

// --- the free ride's check points
// Candidate points on the streets of the city (x and z of -40 and 40 run
// right across it); the marker is a glowing gate that fires once.
CONTENT_TEMPLATE("Level/FreeModeCheckPointManager") {
    auto* manager = root.add_component<FreeModeCheckPointManager>();
    GameObject* marker = GameObject::create("FreeModeCheckPoint", root.transform());
    TriggerBox(*marker, {12, 6, 12});
    marker->add_component<MessageTrigger>()->message = "TriggerCheckPoint";
    marker->get_component<MessageTrigger>()->eatSound = "Checkpoint";
    Patch(*marker, {12, 6, 12}, {1, 0.8f, 0.2f, 1});
    marker->set_active(false);
    manager->freeModeCheckPointTemplate = marker;

    GameObject* points = GameObject::create("Points", root.transform());
    const Vector3 places[] = {
        {-40, 0, -10}, {-40, 0, 30}, {-40, 0, 75}, {0, 0, -40}, {40, 0, -40}, {40, 0, 0},
        {40, 0, 40},   {0, 0, 40},   {-80, 0, 40}, {-80, 0, -40}, {80, 0, 40}, {40, 0, -80},
    };
    int i = 0;
    for (const Vector3& p : places) {
        GameObject* point = GameObject::create("Point" + std::to_string(i++), points->transform());
        point->transform()->set_local_position(p);
    }
    manager->pointPositionParent = points;
    manager->GetAllPointPosition();
}

} // namespace content
