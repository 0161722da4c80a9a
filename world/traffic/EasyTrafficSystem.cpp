/*
 * Links traffic waypoints into lanes and keeps a limited number of NPC cars on them. awake
 * publishes the instance, restricts the waypoint layer's collisions and schedules CreatPoints,
 * which joins out points to in points. CreatCar spawns at a given waypoint after PruneCars has
 * thinned the list. The population limit, the spawn clearance, AliveCars and ClearCars all work
 * from npcList, while NearestLanePose reads only the waypoint links.
 */
#include "world/traffic/EasyTrafficSystem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "world/traffic/NpcCar.h"
#include "world/traffic/TrafficInfoPoint.h"

ENGINE_CLASS(EasyTrafficSystem, engine::Behaviour, "EasyTrafficSystem") {
    c.field("maxNpc", &EasyTrafficSystem::maxNpc);
    c.field("canUse", &EasyTrafficSystem::canUse);
    c.field("connectPointDelay", &EasyTrafficSystem::connectPointDelay);
    c.method("SetCanUse", &EasyTrafficSystem::SetCanUse);
    c.method("CreatPoints", &EasyTrafficSystem::CreatPoints);
    c.method("ClearCars", &EasyTrafficSystem::ClearCars);
}

engine::Ref<EasyTrafficSystem> EasyTrafficSystem::single;

namespace {
engine::StaticReset reset_traffic([] { EasyTrafficSystem::single = nullptr; });
}

void EasyTrafficSystem::awake() {
    single = this;
    // Waypoints meet only waypoints, NPC cars, the player's vehicle and the
    // built-in or unnamed layers.
    const int own = engine::LayerMask::name_to_layer("CarCreatTrigger");
    // A negative index means the layer was not found, and the collision settings are then left
    // alone.
    if (own >= 0)
        for (int layer = 8; layer < 32; ++layer) {
            const std::string name = engine::LayerMask::layer_to_name(layer);
            if (name.empty() || name == "CarCreatTrigger" || name == "NpcCar" || name == "Vehicle") continue;
            engine::Physics::ignore_layer_collision(own, layer, true);
        }
    invoke("CreatPoints", connectPointDelay);
}

// The check keeps a system that is destroyed late from clearing the reference to a newer one.
void EasyTrafficSystem::on_destroy() {
    if (single.get() == this) single = nullptr;
}

void EasyTrafficSystem::CreatPoints() {
    std::vector<TrafficInfoPoint*> outs, ins;
    // Takes the waypoints that exist at this moment; one made later needs another call to be
    // linked.
    for (TrafficInfoPoint* p : engine::find_objects_of_type<TrafficInfoPoint>()) (p->isIn ? ins : outs).push_back(p);
    for (TrafficInfoPoint* o : outs)
        for (TrafficInfoPoint* i : ins) {
            // The search goes on after a match and measures from the moved position, so with
            // several in points in reach the last match decides both position and link.
            if (engine::math::distance(o->transform()->position(), i->transform()->position()) >= kLinkDistance) continue;
            o->transform()->set_position(i->transform()->position());
            o->nextTrafficPoint = i;
        }
}

void EasyTrafficSystem::PruneCars() {
    for (int i = 0; i < static_cast<int>(npcList.size()); ++i) {
        NpcCar* car = npcList[static_cast<std::size_t>(i)].get();
        if (car && car->CheckInRange()) continue;
        // Has to happen before the erase, which drops this list's reference to the car.
        if (car) car->DestroySelf();
        npcList.erase(npcList.begin() + i);
        if (i > 0 && npcList.size() > 1) --i;
    }
}

void EasyTrafficSystem::CreatCar(TrafficInfoPoint* creatPoint, engine::SphereCollider* carMainTrigger) {
    if (!canUse || !creatPoint) return;
    engine::Random& random = engine::Engine::current().random();
    // The upper bound is exclusive, as the template index below also requires, so 0 to 10 are 11
    // of 100 values and about one request in nine is dropped.
    if (random.range(0, 100) <= 10) return;
    // Comes before the count so that lost and distant cars do not use up places under maxNpc.
    PruneCars();
    if (static_cast<int>(npcList.size()) >= maxNpc) return;
    // Empty entries are left out first, so the random index below cannot land on one.
    std::vector<engine::GameObject*> templates;
    for (const auto& t : cars)
        if (t) templates.push_back(t.get());
    if (templates.empty()) {
        // The flag limits the message to one per system, however often a spawn is requested.
        if (!erroredNoTemplates_) engine::log_error("The traffic system has no car templates; no car is spawned", this);
        erroredNoTemplates_ = true;
        return;
    }
    const engine::Vector3 at = creatPoint->transform()->position();
    // Checks the listed cars wherever they belong, not just those counted on this waypoint.
    for (const auto& listed : npcList)
        if (listed && engine::math::distance(listed->transform()->position(), at) < kSpawnClearance) return;
    engine::GameObject* chosen = templates[static_cast<std::size_t>(random.range(0, static_cast<int>(templates.size())))];
    engine::GameObject* copy = engine::instantiate(
        *chosen, at, engine::math::look_rotation(creatPoint->transform()->forward(), engine::math::kUp));
    NpcCar* car = copy->get_component<NpcCar>();
    if (!car) {
        engine::log_error("Car template " + chosen->name() + " has no NpcCar", this);
        // The copy is already in the scene by now, and without an NpcCar it could not be entered
        // in npcList for later removal.
        engine::destroy(copy);
        return;
    }
    car->target = creatPoint;
    car->SetCreateInfo(creatPoint, carMainTrigger);
    // Counted on the waypoint at once: the physics step reports it only later.
    creatPoint->occupyCars.emplace_back(copy);
    npcList.emplace_back(car);
}

void EasyTrafficSystem::FreashPoint(const engine::Vector3& targetPosition, const engine::Vector3& targetAngle) {
    oldCarPosition = targetPosition;
    oldCarAngle = targetAngle;
}

void EasyTrafficSystem::ClearCars() {
    for (const auto& car : npcList)
        if (car) car->DestroySelf();
    npcList = {};
}

// A car marked for destruction can still have a valid reference, so the engine is asked as well.
int EasyTrafficSystem::AliveCars() const {
    return static_cast<int>(std::count_if(npcList.begin(), npcList.end(), [](const engine::Ref<NpcCar>& c) {
        return c && !engine::Engine::current().is_pending_destroy(c->game_object());
    }));
}

bool EasyTrafficSystem::NearestLanePose(const engine::Vector3& position, const engine::Vector3& angles,
                                        engine::Vector3& lanePosition, engine::Vector3& laneAngles) const {
    float best = std::numeric_limits<float>::max();
    TrafficInfoPoint* nearest = nullptr;
    for (TrafficInfoPoint* p : engine::find_objects_of_type<TrafficInfoPoint>()) {
        // A waypoint without a successor gives no lane direction and is passed over, even if it is
        // the closest.
        if (!p->nextTrafficPoint) continue;
        // Squared distances order the same way as distances and need no square root.
        const float d = engine::math::sqr_magnitude(p->transform()->position() - position);
        if (d < best) best = d, nearest = p;
    }
    // On failure lanePosition and laneAngles keep the caller's values.
    if (!nearest) return false;
    engine::Vector3 along = nearest->nextTrafficPoint->transform()->position() - nearest->transform()->position();
    along.y = 0;
    // Linked points can coincide, since CreatPoints moves an out point onto its in point. The
    // difference then has no direction, and the waypoint's own forward axis is used.
    if (engine::math::sqr_magnitude(along) < 1e-6f) along = nearest->transform()->forward();
    const engine::Vector3 heading = engine::math::euler(angles) * engine::math::kForward;
    // A negative dot product on the ground plane means the lane runs more than 90 degrees off the
    // given heading, so it is reversed: lane (0, 0, 1) with heading (0, 0, -1) gives -1 and
    // becomes (0, 0, -1).
    if (along.x * heading.x + along.z * heading.z < 0) along = -along;
    lanePosition = nearest->transform()->position();
    laneAngles = engine::math::euler_angles(engine::math::look_rotation(along, engine::math::kUp));
    return true;
}
