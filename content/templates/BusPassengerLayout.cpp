/*
 * Lays out everything a bus needs to carry passengers, as empty marker objects joined into named
 * walking paths. Door positions come first, worked out from the body length, and the outside
 * paths, aisle runs and seat gaps all follow from them. The outside paths go to the road component
 * on the contact box, the inside ones to the seat manager, and the two hold pointers to each
 * other. The seat manager's own calculations run last, once paths and seats exist.
 */
#include "content/templates/BusPassengerLayout.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "vehicle/passengers/BusRoadInfo.h"
#include "vehicle/passengers/BusSeatManager.h"
#include "vehicle/passengers/BusSeatPosition.h"
#include "vehicle/passengers/PathInfo.h"

namespace content {

namespace {

using engine::Vector3;
using Ref = engine::Ref<engine::Transform>;

engine::Transform* Point(const std::string& name, engine::Transform* parent, const Vector3& at) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->transform()->set_local_position(at);
    return go->transform();
}

// The points are kept in the order given, which is the walking order, so callers list them from
// start to end.
PathInfo Path(std::string name, std::vector<engine::Transform*> points) {
    PathInfo path{std::move(name), {}};
    for (engine::Transform* p : points) path.pathPoints.emplace_back(p);
    return path;
}

} // namespace

// Each call adds new children to root and a new component to park_cube, so it is meant to run once
// per bus.
void build_bus_passengers(engine::GameObject& root, engine::GameObject& park_cube, float length, float width,
                          float floor) {
    engine::Transform* paths = engine::GameObject::create("PassengerPaths", root.transform())->transform();
    const float half_w = width * 0.5f;
    const float half_l = length * 0.5f;

    // The floor: a trigger volume named for the ground under the bus's inside and its door steps.
    engine::GameObject* ground = engine::GameObject::create("BusFloorGround", root.transform());
    // The box is 0.1 m thick and centred half of that below floor, so its top face lies at floor
    // height.
    ground->transform()->set_local_position({0, floor - 0.05f, 0});
    auto* floor_box = ground->add_component<engine::BoxCollider>();
    floor_box->set_is_trigger(true);
    floor_box->set_size({width - 0.1f, 0.1f, length - 0.2f});

    // Door z values, front first. A 12 m bus gets doors at 4.7 and -1.44; a 7.5 m bus gets just
    // the one at 2.45.
    std::vector<float> doors = {half_l - 1.3f};
    if (length >= 9.0f) doors.push_back(-length * 0.12f);

    auto* info = park_cube.add_component<BusRoadInfo>();
    engine::GameObject* seats_object = engine::GameObject::create("Seats", root.transform());
    auto* seats = seats_object->add_component<BusSeatManager>();
    seats->roadInfo = info;
    info->seatManager = seats;
    info->vehiclePeopleParent = seats_object->transform();
    info->maxAnimationLength = 10.0f;

    // Both corners stand 1.5 m clear of the body, so the detour between them passes in front of
    // the bus.
    engine::Transform* front_right = Point("FrontRight", paths, {half_w + 1.5f, 0, half_l + 1.5f});
    engine::Transform* front_left = Point("FrontLeft", paths, {-half_w - 1.5f, 0, half_l + 1.5f});
    std::vector<engine::Transform*> entries;
    for (std::size_t d = 0; d < doors.size(); ++d) {
        const float z = doors[d];
        const std::string n = std::to_string(d);
        engine::Transform* out = Point("DoorOut" + n, paths, {half_w + 1.2f, 0, z});
        engine::Transform* in = Point("DoorIn" + n, paths, {half_w - 0.4f, floor, z});
        engine::Transform* entry = Point("Aisle" + n, paths, {0, floor, z});
        entries.push_back(entry);
        // All the door lists grow together, so index d means the same door in each. The detours
        // are the same for each door but are still added once per door to keep the indices in
        // step.
        info->getInPathList.push_back(Path("GetIn" + n, {out, in}));
        info->getInInverseInitPathList.push_back(Path("GetInAround" + n, {front_left, front_right}));
        info->inDoorPositionList.emplace_back(in);
        info->getOffPathList.push_back(Path("GetOff" + n, {out}));
        info->getOffInverseInitPathList.push_back(Path("GetOffAround" + n, {front_right, front_left}));
        info->outDoorPositionList.emplace_back(out);
        seats->getOnDoorPath.push_back(Path("DoorInside" + n, {in}));
        seats->getOffDoorPath.push_back(Path("DoorInside" + n, {in}));
    }

    // Rows along the aisle, front to back, each served by the nearest door's aisle run.
    const float first = half_l - 2.2f, last = -half_l + 0.9f, pitch = 0.9f;
    std::vector<std::vector<engine::Transform*>> runs;  // walk-on aisle runs, each from its door outwards
    // Halfway between the doors, 1.63 on a 12 m bus. With one door the huge negative value puts
    // every row in the first run.
    const float split = doors.size() > 1 ? (doors[0] + doors[1]) * 0.5f : -1e9f;
    runs.push_back({entries[0]});
    if (doors.size() > 1) {
        runs.push_back({entries[1]});  // forward from the middle door
        runs.push_back({entries[1]});  // back from the middle door
    }
    std::vector<engine::Transform*> rows;
    // A 12 m bus gets ten rows, from 3.8 down to -4.3; the next, at -5.2, would pass the limit of
    // -5.1.
    for (float z = first; z >= last; z -= pitch)
        rows.push_back(Point("Row" + std::to_string(rows.size()), seats_object->transform(), {0, floor, z}));
    for (engine::Transform* row : rows) {
        // Seats is given no offset from the root, so a row's local z can be compared directly with
        // the door positions.
        const float z = row->local_position().z;
        if (z >= split) runs[0].push_back(row);
    }
    if (doors.size() > 1) {
        // Rows are stored front to back, so this run takes them in reverse to lead forward from
        // the middle door: -0.7, 0.2, 1.1 on a 12 m bus.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if ((*it)->local_position().z < split && (*it)->local_position().z >= doors[1]) runs[1].push_back(*it);
        for (engine::Transform* row : rows)
            if (row->local_position().z < doors[1]) runs[2].push_back(row);
    }
    // The index here is a run, not a door: with two doors there are three runs, and runs 1 and 2
    // both start at the middle door.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        seats->walkOnPath.push_back(Path("AisleIn" + std::to_string(r), runs[r]));
        std::vector<engine::Transform*> back(runs[r].rbegin(), runs[r].rend());
        seats->walkOffPath.push_back(Path("AisleOut" + std::to_string(r), back));
    }

    // Seats hang under their row's aisle point; none on the door side next to a door.
    for (engine::Transform* row : rows) {
        const float z = row->local_position().z;
        bool by_door = false;
        // On a 12 m bus this catches the rows at 3.8, -0.7 and -1.6, which lose both right-hand
        // seats.
        for (float d : doors) by_door = by_door || std::fabs(z - d) < 1.0f;
        for (float x : {-half_w + 0.45f, -0.6f, 0.6f, half_w - 0.45f}) {
            if (x > 0 && by_door) continue;
            engine::GameObject* seat = engine::GameObject::create("Seat", row);
            seat->transform()->set_local_position({x, 0, 0});
            seat->add_component<BusSeatPosition>();
            engine::GameObject* pose = engine::GameObject::create("Seated", seat->transform());
            pose->transform()->set_local_position({0, 0.05f, 0.1f});
        }
    }
    seats->GetSeatPositionArray();
    seats->CaculateSeatInfo();
}

} // namespace content
