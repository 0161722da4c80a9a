/*
 * Prepares a boarding stop and then drives it from update. MissionStart fills getInList with
 * passenger copies, which the HandUP trigger also reads to choose who waves. After that, update
 * waits for contact with the bay's centre, starts the glide, and passes the stop to the bus once
 * it is parked. isStoping and DoOnce let each of these two steps run once, and the component
 * disables itself after the handover.
 */
#include "vehicle/passengers/GetOnBusNode.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/ParkTriger.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "vehicle/passengers/BusContainer.h"
#include "vehicle/passengers/BusRoadInfo.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/PeoplePositions.h"
#include "vehicle/passengers/PeopleTemplateLoader.h"
#include "vehicle/passengers/StopGlide.h"

ENGINE_CLASS(GetOnBusNode, MissionNode, "GetOnBusNode") {
    c.field("waitPeopleCount", &GetOnBusNode::waitPeopleCount);
    c.field("haveParents", &GetOnBusNode::haveParents);
    c.field("haveTeacher", &GetOnBusNode::haveTeacher);
    c.field("haveBusStation", &GetOnBusNode::haveBusStation);
    c.field("DoOnce", &GetOnBusNode::DoOnce);
    c.field("isStoping", &GetOnBusNode::isStoping);
    c.method("ParkOK", &GetOnBusNode::ParkOK);
    c.method("ParentAction", &GetOnBusNode::ParentAction);
}

void GetOnBusNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(waitPeopleCount, "waitPeopleCount");
    RegisterValue(haveParents, "haveParents");
    RegisterValue(haveBusStation, "haveBusStation");
    RegisterValue(haveTeacher, "haveTeacher");
}

void GetOnBusNode::MissionInit() {
    MissionNode::MissionInit();
    if (parkAre) parkAre->game_object()->set_active(false);
    for (auto& teacher : teachers)
        if (teacher) teacher->game_object()->set_active(false);
    if (busStation) busStation->set_active(haveBusStation);
}

void GetOnBusNode::MissionStart() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (rule && rule->ingameMission) rule->ingameMission->mainTarget.emplace_back(game_object());
    // The bus container's loader is preferred, with the PeopleTemplateLoader singleton as the
    // fallback. This has to come before CreatePeople, which makes nobody without a loader.
    peopleTemplateLoader = BusContainer::GetSington()->peopleTemplateLoader;
    if (!peopleTemplateLoader) peopleTemplateLoader = PeopleTemplateLoader::GetSington();
    MissionNode::MissionStart();
    CreatePeople();
    if (parkAre) parkAre->game_object()->set_active(true);
    if (parents) parents->set_active(haveParents);
}

void GetOnBusNode::MissionComplete() {
    if (busStationPost) busStationPost->set_active(true);
    MissionNode::MissionComplete();
}

void GetOnBusNode::ParkOK(engine::GameObject* target) {
    if (busStationPost) busStationPost->set_active(false);
    info = passengers::BusOf(target, *this);
    if (info) info->StartWalk(this);
}

// Each passenger needs a template and a free stand position; running out of either ends the loop
// and keeps those already made. With waitPeopleCount 5, three free positions and usable templates,
// three passengers are created and the error names passenger 4.
void GetOnBusNode::CreatePeople() {
    getInList.clear();
    if (!peopleTemplateLoader) {
        if (waitPeopleCount > 0) engine::log_error("Stop " + nodeName + " has no passenger templates", this);
        return;
    }
    for (int i = 0; i < waitPeopleCount; ++i) {
        engine::GameObject* templ = peopleTemplateLoader->RandomDancePeopleTemplate();
        if (!templ) return;
        engine::Transform* stand = peoplePositions ? peoplePositions->RandomGetInPosition() : nullptr;
        if (!stand) {
            engine::log_error("Stop " + nodeName + " has no free stand position for passenger " + std::to_string(i + 1),
                              this);
            return;
        }
        engine::GameObject* copy = engine::instantiate(*templ);
        auto* p = copy->get_component<DancePeople>();
        if (!p) {
            engine::log_error("Passenger template " + templ->name() + " has no DancePeople", this);
            engine::destroy(copy);
            // Only this passenger is skipped; the loop goes on because the next random template
            // may carry the component.
            continue;
        }
        // The height comes from the copy's own GetGroundPosition, so the component must be found
        // before the copy can be placed. The marker supplies the rotation unchanged.
        copy->transform()->set_position_and_rotation(p->GetGroundPosition(stand->position()), stand->rotation());
        getInList.emplace_back(p);
    }
}

void GetOnBusNode::Auto() {
    // A missing bay or centre counts as no contact, so the stop simply keeps waiting.
    if (isStoping || !parkAre || !parkAre->center || parkAre->center->hitCount <= 0) return;
    isStoping = true;
    passengers::GlideIntoBay(*parkAre, *this);
}

void GetOnBusNode::ParentAction() {
    for (auto& parent : parentsAnimator)
        if (parent) parent->send_message("ToggleGeusture");
}

void GetOnBusNode::update() {
    if (!isActive) return;
    Auto();
    // A bus still walking passengers at another stop is handed over once it is done.
    if (parkAre && parkAre->succeed && DoOnce && !passengers::BusIsWalking()) {
        if (CarParkGameRule* rule = CarParkGameRule::single.get()) {
            // The callback is stored in the rule and may outlive this stop, so it holds a Ref and
            // tests it before use instead of capturing a raw pointer. It is installed before
            // ParkOK so that it is in place when StartWalk runs.
            engine::Ref<GetOnBusNode> self(this);
            rule->parentAction = [self] {
                if (self) self->ParentAction();
            };
        }
        // Cleared ahead of ParkOK, so the handover is not repeated even if no bus is found for the
        // target.
        DoOnce = false;
        engine::GameObject* cube = parkAre->center && parkAre->center->target ? parkAre->center->target->game_object() : nullptr;
        ParkOK(cube);
        parkAre->game_object()->set_active(false);
        set_enabled(false);
    }
}
