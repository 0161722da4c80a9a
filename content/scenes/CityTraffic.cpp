#include "content/scenes/CityTraffic.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "content/scenes/CityLayout.h"
#include "content/scenes/CityTrafficLanes.h"
#include "content/templates/FigureBuilder.h"
#include "content/templates/TrafficTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/spline/Spline.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "missions/selection/ModeInfo.h"
#include "world/pedestrians/AnimatorIKControl.h"
#include "world/pedestrians/EnvirenmentNpcItems.h"
#include "world/pedestrians/EnvirenmentNpcManager.h"
#include "world/pedestrians/NpcPerson.h"
#include "world/pedestrians/RandomObjectInHand.h"
#include "world/pedestrians/TrafficPointInfo.h"
#include "world/traffic/EasyTrafficSystem.h"
#include "world/traffic/RandomSkin.h"
#include "world/traffic/TrafficLaneBuilder.h"

namespace content {

namespace {
// The greatest gap between two waypoints of a lane (a street between two
// crossings is one stretch: waypoints cost a little every frame).
constexpr float kWaypointSpacing = 60.0f;
// Cars alive at once around the bus.
constexpr int kMaxCars = 6;
// The career levels played on a road with cars (their tasks keep clear of
// the traffic, their star times allow for it); the others keep their
// streets empty.
constexpr int kTrafficLevels[] = {20, 32, 36, 40};
// Pedestrians walk round each block this far from its centre, on the
// pavement between the buildings and the kerb.
constexpr float kPavementRing = 17.0f;
// Groups of pedestrians farther than this from the camera are hidden.
constexpr float kShowDistance = 80.0f;

using engine::Vector3;

std::shared_ptr<engine::Material> Cloth(const std::string& name, engine::Color c) {
    auto m = std::make_shared<engine::Material>(name);
    m->set_color(c);
    return m;
}

// A person: an articulated figure in one of the adult looks, its shirt
// chosen among the cloths when it starts (RandomSkin), a holder in the right
// hand with two props (one or none shown), and for a standing person the IK
// pin of the hand on its grip beside the hip (its phone and wave are done
// with the left hand).
NpcPerson* Person(engine::GameObject& parent, const std::string& name, const Vector3& at, bool standing, int look_index,
                  const std::vector<std::shared_ptr<engine::Material>>& cloths,
                  const std::shared_ptr<engine::Mesh>& prop, const std::shared_ptr<engine::Material>& propPaint) {
    engine::GameObject* go = engine::GameObject::create(name, parent.transform());
    go->transform()->set_position(at);
    const auto& looks = FigureBuilder::adult_looks();
    const FigureLook& look = looks[static_cast<std::size_t>(look_index) % looks.size()];
    FigureBuilder::build(*go, look);
    auto* animator = FigureBuilder::add_animator(
        *go, look,
        {{"Idle", "LookAround"}, {"Walk", "Walk"}, {"Phone", "Talk", {}, true}, {"Wave", "Wave", {}, true}},
        {{"", "Walk", "IsWalking", true, false, 0.2f},
         {"", "Idle", "Idle", true, false, 0.3f},
         {"", "Phone", "Phone", true, false, 0.3f},
         {"", "Wave", "Wave", true, false, 0.3f}},
        standing, kShowDistance * 0.75f);
    auto* skin = go->add_component<RandomSkin>();
    skin->sourceMaterial = FigureBuilder::paint(look.shirt);
    skin->targetMaterialList = cloths;
    for (const char* part : {FigureBuilder::kTorso, FigureBuilder::kUpperArmL, FigureBuilder::kUpperArmR})
        if (engine::Transform* t = go->transform()->find(part))
            skin->targetRendererList.emplace_back(t->get_component<engine::MeshRenderer>());
    engine::Transform* hand_bone = go->transform()->find(FigureBuilder::kHandR);
    engine::GameObject* hand = engine::GameObject::create("RightHand", standing ? go->transform() : hand_bone);
    hand->transform()->set_local_position(standing ? Vector3(0.3f, 0.85f, 0.12f) : Vector3(0, -0.1f, 0.02f));
    auto* props = go->add_component<RandomObjectInHand>();
    for (const char* kind : {"Bag", "Phone"}) {
        engine::GameObject* p = engine::GameObject::create(kind, hand->transform());
        p->transform()->set_local_position({0, -0.1f, 0});
        p->add_component<engine::MeshFilter>()->set_shared_mesh(prop);
        p->add_component<engine::MeshRenderer>()->set_shared_materials({propPaint});
        props->inHandObjects.emplace_back(p);
    }
    if (standing) {
        auto* ik = go->add_component<AnimatorIKControl>();
        ik->animator = animator;
        ik->iKConfigures.push_back({true, engine::AvatarIKGoal::RightHand, hand->transform(), 1.0f});
    }
    auto* person = go->add_component<NpcPerson>();
    person->isStatic = standing;
    person->normalStateKey = "Idle";
    person->keys = {"Phone", "Wave"};
    person->nowStateKey = "Phone";
    person->ground = 1;  // the city's ground (the pavements are drawn on it)
    return person;
}

// Pedestrians on the pavements of every other block: on half of them one
// walking round it, on the others one standing at a corner in its poses; each
// shown only near the camera.
int BuildCityPedestrians(engine::GameObject& root) {
    engine::GameObject* people = engine::GameObject::create("Pedestrians", root.transform());
    auto* manager = people->add_component<EnvirenmentNpcManager>();
    manager->maxShowDistance = kShowDistance;
    manager->isUseUpdate = false;
    manager->updateTime = 0.5f;
    const auto grid = CityGrid();
    const int rows = static_cast<int>(grid.size());
    const int cols = rows ? static_cast<int>(grid[0].size()) : 0;
    const float half_w = cols * kCityCell * 0.5f, half_h = rows * kCityCell * 0.5f;
    auto prop = engine::MeshBuilder::box({0.15f, 0.25f, 0.1f}, "Prop");
    auto propPaint = Cloth("Prop", {0.25f, 0.2f, 0.15f, 1});
    const std::vector<std::shared_ptr<engine::Material>> cloths = {Cloth("ClothRed", {0.7f, 0.2f, 0.2f, 1}),
                                                                   Cloth("ClothBlue", {0.2f, 0.3f, 0.6f, 1}),
                                                                   Cloth("ClothGreen", {0.25f, 0.5f, 0.3f, 1}),
                                                                   Cloth("ClothGrey", {0.4f, 0.4f, 0.42f, 1})};
    int count = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '.') continue;
            // Every other block in each direction: people cost a little every frame.
            if ((r / 2 + c / 2) % 2 != 0) continue;
            const Vector3 centre(-half_w + (c + 0.5f) * kCityCell, 0, -half_h + (r + 0.5f) * kCityCell);
            const std::string cell = std::to_string(r) + "_" + std::to_string(c);
            engine::GameObject* block = engine::GameObject::create("Block_" + cell, people->transform());
            block->transform()->set_position(centre);
            auto* group = block->add_component<EnvirenmentNpcItems>();
            const int pick = (r * 3 + c) % 4;
            const float k = kPavementRing;
            NpcPerson* person = nullptr;
            if (count % 2 == 0) {
                // The walk round the block, anticlockwise, linked at its end to its start.
                engine::GameObject* path_go = engine::GameObject::create("Path_" + cell, block->transform());
                auto* path = path_go->add_component<engine::Spline>();
                for (const Vector3& corner : {Vector3(-k, 0, -k), Vector3(k, 0, -k), Vector3(k, 0, k), Vector3(-k, 0, k)})
                    path->add_control_point(corner);
                path->last_control_point()->game_object()->add_component<TrafficPointInfo>()->nextSegments = {
                    engine::Ref<engine::SplineControlPoint>(path->first_control_point())};
                person = Person(*block, "Walker_" + cell, centre + Vector3(-k, 0, -k + 0.5f), false, count + pick, cloths,
                                prop, propPaint);
                person->targetSpline = path->control_point(1);
                person->personSpeed = 1.2f + 0.2f * static_cast<float>(pick);
                person->restChance = 0.3f;
            } else {
                person = Person(*block, "Standing_" + cell, centre + Vector3(k, 0, k), true, count + pick, cloths, prop,
                                propPaint);
                person->isUseRandom = true;
                person->isFaceToCamera = pick == 0;
            }
            group->items = {engine::Ref<engine::GameObject>(person->game_object())};
            ++count;
        }
    return count;
}

int PedestriansShown() {
    int shown = 0;
    for (NpcPerson* p : engine::find_objects_of_type<NpcPerson>()) shown += p->is_active_and_enabled();
    return shown;
}
} // namespace

void BuildCityTraffic(engine::GameObject& root) {
    engine::GameObject* traffic = engine::GameObject::create("TrafficWaypoints", root.transform());
    TrafficLaneBuilder::Build(*traffic, CityTrafficLanes(root), kWaypointSpacing);
    BuildCityPedestrians(root);
}

bool CareerLevelHasTraffic() {
    Main* data = Main::Sington();
    auto user = data ? data->GetUserData() : nullptr;
    if (!user || user->nowScene() != "scene1") return false;
    return std::ranges::find(kTrafficLevels, user->nowlevel()) != std::end(kTrafficLevels);
}

void BuildLevelTraffic() {
    engine::GameObject* go = engine::GameObject::create("EasyTrafficSystem");
    auto* system = go->add_component<EasyTrafficSystem>();
    // Cars drive in free rides and in the career levels with traffic; the
    // reset pose works everywhere.
    system->maxNpc = ModeInfo::GetSington()->IsInFreeMode() || CareerLevelHasTraffic() ? kMaxCars : 0;
    for (const std::string& path : NpcCarTemplatePaths())
        if (engine::GameObject* t = engine::Engine::current().resources().load_template(path)) system->cars.emplace_back(t);
}

std::string TrafficSummary() {
    EasyTrafficSystem* system = EasyTrafficSystem::single.get();
    if (!system) return {};
    return " cars " + std::to_string(system->AliveCars()) + " pedestrians " + std::to_string(PedestriansShown());
}

} // namespace content
