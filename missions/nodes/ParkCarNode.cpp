/*
 * Ties a parking bay to the chain of steps: MissionInit sets the bay up and switches it off,
 * MissionStart switches it on and lists this step as a target, and MissionComplete undoes both
 * before the chain moves on. The bay decides the result; update polls its `succeed` flag, so
 * completion does not depend on the bay's messages.
 */
#include "missions/nodes/ParkCarNode.h"

#include <algorithm>

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "missions/nodes/MissionTargetList.h"
#include "missions/nodes/ParkArea.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(ParkCarNode, MissionNode, "ParkCarNode") {
    c.field("parkInfoBar", &ParkCarNode::parkInfoBar);
    c.field("eat", &ParkCarNode::eat);
    c.field("package", &ParkCarNode::package);
    c.field("gas", &ParkCarNode::gas);
    c.field("rest", &ParkCarNode::rest);
    c.field("police", &ParkCarNode::police);
    c.field("hosiptal", &ParkCarNode::hosiptal);
    c.field("keepTime", &ParkCarNode::keepTime);
    c.field("isOther", &ParkCarNode::isOther);
}

namespace {
std::vector<engine::Ref<engine::GameObject>>* TargetList(bool other) {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    InGameMission* record = rule ? rule->ingameMission.get() : nullptr;
    if (!record) return nullptr;
    return other ? &record->othertarget : &record->mainTarget;
}
} // namespace

void ParkCarNode::awake() {
    if (isOther && parckAre) mission_targets::MarkOther(parckAre->game_object());
}

void ParkCarNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(parkInfoBar, "parkInfoBar");
    RegisterValue(eat, "eat");
    RegisterValue(package, "package");
    RegisterValue(gas, "gas");
    RegisterValue(rest, "rest");
    RegisterValue(police, "police");
    RegisterValue(hosiptal, "hosiptal");
    RegisterValue(keepTime, "keepTime");
}

void ParkCarNode::MissionInit() {
    MissionNode::MissionInit();
    if (!parckAre) {
        // A step without a bay can still be started, but update will not complete it; another call
        // has to.
        engine::log_error("Parking step " + nodeName + " has no bay", game_object());
        return;
    }
    parckAre->game_object()->set_active(false);
    const std::pair<bool, const char*> bars[] = {
        {eat, "LoadBar/EatInfo"},   {package, "LoadBar/PackageInfo"}, {gas, "LoadBar/GasInfo"},
        {rest, "LoadBar/RestInfo"}, {police, "LoadBar/PoliceInfo"},   {hosiptal, "LoadBar/HospitalInfo"},
    };
    engine::Resources& resources = engine::Engine::current().resources();
    // Table order decides between several flags: with eat and gas both set, "LoadBar/GasInfo"
    // replaces "LoadBar/EatInfo". A template that is not found leaves the earlier choice in place.
    for (const auto& [set, path] : bars) {
        if (!set) continue;
        if (engine::GameObject* bar = resources.load_template(path)) parckAre->parkinfo = bar;
        else engine::log_error(std::string("Parking step ") + nodeName + ": no progress bar " + path, game_object());
    }
    // Replaces the bay's own hold time: a bay set to 2 seconds needs 1 second under the default
    // keepTime.
    parckAre->completeTime = keepTime;
}

void ParkCarNode::MissionStart() {
    MissionNode::MissionStart();
    if (parckAre) parckAre->game_object()->set_active(true);
    // The entry is the step's own object, not the bay's, and MissionComplete searches for that
    // same object.
    if (auto* list = TargetList(isOther)) list->push_back(engine::Ref<engine::GameObject>(game_object()));
}

void ParkCarNode::update() {
    // MissionComplete clears isActive, so a bay that stays succeeded does not complete the step
    // again until its next start.
    if (isActive && parckAre && parckAre->succeed) MissionComplete();
}

void ParkCarNode::MissionComplete() {
    if (auto* list = TargetList(isOther)) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const engine::Ref<engine::GameObject>& t) { return t.get() == game_object(); });
        // Takes out one entry, the counterpart of the one that each start adds.
        if (it != list->end()) list->erase(it);
    }
    if (parckAre) parckAre->game_object()->set_active(false);
    // Comes last because the base call may start the next step at once; by then this target is
    // unlisted and the bay is off.
    MissionNode::MissionComplete();
}
