// The bus-stop step templates "Node/GetOnBusNode" (passengers wait and board),
// "Node/GetOffBusNode" (passengers alight) and "Node/GetOnAndOffBusNode"
// (some alight, then the others board). The node stands on the lane at the
// centre of its bay, facing the driving direction; on the pavement to its
// right stand the shelter, the stop sign, the waiting and the alighting
// places and, at boarding stops, the waving parents, with a volume before
// the stop where the waiting passengers wave at the arriving bus.

#include <memory>
#include <string>

#include "content/Registry.h"
#include "content/templates/FigureBuilder.h"
#include "content/templates/ParkingTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/ParkArea.h"
#include "vehicle/passengers/GetOffBusNode.h"
#include "vehicle/passengers/GetOnAndOffBusNode.h"
#include "vehicle/passengers/GetOnBusNode.h"
#include "vehicle/passengers/HandUP.h"
#include "vehicle/passengers/PeoplePositions.h"
#include "world/daytime/NoRainTrigger.h"
#include "world/pedestrians/NpcParent.h"

namespace content {

namespace {

using engine::Vector3;

constexpr float kBayWidth = 7.0f;
constexpr float kBayLength = 20.0f;
constexpr int kWaitingPlaces = 10;
constexpr int kAlightingPlaces = 10;

std::shared_ptr<engine::Mesh> Cube(const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->set_vertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f},
                        {-0.5f, 1, -0.5f}, {0.5f, 1, -0.5f}, {0.5f, 1, 0.5f}, {-0.5f, 1, 0.5f}});
    mesh->set_triangles({0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                         1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0});
    return mesh;
}

engine::GameObject* Piece(const char* name, engine::Transform* parent, const Vector3& at, const Vector3& size,
                          const engine::Color& colour) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->transform()->set_local_position(at);
    go->transform()->set_local_scale(size);
    go->add_component<engine::MeshFilter>()->set_shared_mesh(Cube(std::string("Stop") + name));
    auto paint = std::make_shared<engine::Material>(std::string("Stop") + name);
    paint->set_color(colour);
    go->add_component<engine::MeshRenderer>()->set_shared_materials({paint});
    return go;
}

// The shelter: a back wall, a roof and a bench, on the pavement.
engine::GameObject* Shelter(engine::Transform* stop) {
    engine::GameObject* shelter = engine::GameObject::create("Shelter", stop);
    shelter->transform()->set_local_position({7.5f, 0, 0});
    const engine::Color glass(0.7f, 0.85f, 0.95f, 0.6f), steel(0.4f, 0.42f, 0.45f, 1);
    Piece("Wall", shelter->transform(), {1.2f, 0, 0}, {0.1f, 2.4f, 5}, glass);
    Piece("Roof", shelter->transform(), {0.4f, 2.4f, 0}, {1.8f, 0.1f, 5.4f}, steel);
    Piece("Bench", shelter->transform(), {0.8f, 0.45f, 0}, {0.5f, 0.08f, 3.5f}, steel);
    return shelter;
}

// The canopy over the bay, high enough for a double-decker: no rain falls on
// a bus standing under it.
void Canopy(engine::Transform* stop) {
    // At 9 m the follow camera's views (the door view at about 4 m, the chase view at
    // 6.5 m to 8 m) all stay below it: no view passes through the roof.
    Piece("Canopy", stop, {1.5f, 9.0f, 0}, {kBayWidth + 3, 0.15f, kBayLength * 0.6f}, engine::Color(0.4f, 0.42f, 0.45f, 1));
    engine::GameObject* dry = engine::GameObject::create("NoRain", stop);
    dry->transform()->set_local_position({0, 4.5f, 0});
    auto* box = dry->add_component<engine::BoxCollider>();
    box->set_is_trigger(true);
    box->set_size({kBayWidth, 9, kBayLength * 0.6f});
    dry->add_component<NoRainTrigger>();
}

// The stop sign at the front end of the bay.
engine::GameObject* Sign(engine::Transform* stop) {
    engine::GameObject* sign = engine::GameObject::create("BusStopSign", stop);
    sign->transform()->set_local_position({4.6f, 0, kBayLength * 0.5f - 1});
    Piece("Pole", sign->transform(), {0, 0, 0}, {0.08f, 2.6f, 0.08f}, engine::Color(0.5f, 0.5f, 0.5f, 1));
    Piece("Plate", sign->transform(), {0, 2.6f, 0}, {0.05f, 0.5f, 0.5f}, engine::Color(0.95f, 0.8f, 0.1f, 1));
    return sign;
}

// Waiting places in two rows by the shelter, alighting places further back on the pavement.
PeoplePositions* Places(engine::Transform* stop) {
    engine::GameObject* go = engine::GameObject::create("PeoplePositions", stop);
    auto* places = go->add_component<PeoplePositions>();
    for (int i = 0; i < kWaitingPlaces; ++i) {
        engine::GameObject* p = engine::GameObject::create("GetIn" + std::to_string(i), go->transform());
        p->transform()->set_local_position({5.0f + 0.9f * static_cast<float>(i % 2), 0, -6.0f + 2.4f * static_cast<float>(i / 2)});
        p->transform()->set_local_euler_angles({0, 270, 0});  // facing the road
        places->emptyGetInPosition.emplace_back(p->transform());
    }
    for (int i = 0; i < kAlightingPlaces; ++i) {
        engine::GameObject* p = engine::GameObject::create("GetOff" + std::to_string(i), go->transform());
        p->transform()->set_local_position({9.5f + 0.8f * static_cast<float>(i % 2), 0, -9.0f + 4.0f * static_cast<float>(i / 2)});
        p->transform()->set_local_euler_angles({0, 90, 0});  // walking away from the road
        places->emptyGetOffPosition.emplace_back(p->transform());
    }
    return places;
}

template <class Node>
Node* MakeStop(engine::GameObject& root) {
    root.add_component<EasyTemplateNode>()->assetName = root.name();
    auto* node = root.add_component<Node>();
    node->parkAre = MakeParkArea(root.transform(), kBayWidth, kBayLength)->template get_component<ParkArea>();
    node->peoplePositions = Places(root.transform());
    node->busStation = Shelter(root.transform());
    Canopy(root.transform());
    node->busStationPost = Sign(root.transform());
    return node;
}

void AddBoardingParts(engine::GameObject& root, GetOnBusNode& node) {
    engine::GameObject* parents = engine::GameObject::create("Parents", root.transform());
    parents->transform()->set_local_position({3.6f, 0, 0.6f});  // before the waiting places, in sight of the door view
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* parent = engine::GameObject::create(i == 0 ? "Mother" : "Father", parents->transform());
        parent->transform()->set_local_position({0, 0, 1.2f * static_cast<float>(i)});
        parent->transform()->set_local_euler_angles({0, 270, 0});  // facing the road
        const FigureLook& look = FigureBuilder::adult_looks()[static_cast<std::size_t>(1 + i)];
        FigureBuilder::build(*parent, look);
        // The wave goes on while its bool is set.
        auto* animator = FigureBuilder::add_animator(*parent, look, {{"Idle", "LookAround"}, {"Wave", "Wave"}},
                                                     {{"", "Wave", "Wave", true, false, 0.25f},
                                                      {"Wave", "Idle", "Wave", false, false, 0.4f}});
        // Waving for three seconds when the doors open.
        auto* gesture = parent->add_component<NpcParent>();
        gesture->parentAnimator = animator;
        gesture->animatorKey = "Wave";
        gesture->playTime = 3.0f;
        node.parentsAnimator.emplace_back(parent);
    }
    node.parents = parents;

    engine::GameObject* wave = engine::GameObject::create("HandUpZone", root.transform());
    wave->transform()->set_local_position({0, 0, -kBayLength * 0.5f - 12});
    auto* box = wave->add_component<engine::BoxCollider>();
    box->set_is_trigger(true);
    box->set_size({12, 6, 20});
    box->set_center({0, 3, 0});
    wave->add_component<HandUP>()->getOnBusNode = &node;
}

} // namespace

CONTENT_TEMPLATE("Node/GetOnBusNode") { AddBoardingParts(root, *MakeStop<GetOnBusNode>(root)); }
CONTENT_TEMPLATE("Node/GetOnAndOffBusNode") { AddBoardingParts(root, *MakeStop<GetOnAndOffBusNode>(root)); }
CONTENT_TEMPLATE("Node/GetOffBusNode") { MakeStop<GetOffBusNode>(root); }

} // namespace content
