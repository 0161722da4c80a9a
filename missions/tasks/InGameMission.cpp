/*
 * Turns a level row into numbered task texts, gates the hit counters by zone, and searches target
 * lists for the entry nearest to an object. InitData has to run first, because SucceedInfo and
 * FailInfo both read missionInfos through TaskInfo and give an empty string until it is filled.
 * GetNearestTarget measures with GetTwoTargetDistance, which works in the shared members point1
 * and point2, so a search leaves them holding its last measurement.
 */
#include "missions/tasks/InGameMission.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "frame/data/LevelDataData.h"

ENGINE_CLASS(InGameMission, engine::Behaviour, "InGameMission") {
    c.field("nowCarspeed", &InGameMission::nowCarspeed);
    c.field("openLeftFlashTime", &InGameMission::openLeftFlashTime);
    c.field("openRightFlashTime", &InGameMission::openRightFlashTime);
    c.field("doubleFlashKeepTime", &InGameMission::doubleFlashKeepTime);
    c.field("swperKeepTime", &InGameMission::swperKeepTime);
    c.field("firstCameraKeepTime", &InGameMission::firstCameraKeepTime);
    c.field("maxSpeedKeepTime", &InGameMission::maxSpeedKeepTime);
    c.field("isInCanNotHitTrigger", &InGameMission::isInCanNotHitTrigger);
    c.field("npcHitTimes", &InGameMission::npcHitTimes);
    c.field("totalHitTimes", &InGameMission::totalHitTimes);
    c.field("totalRunDistance", &InGameMission::totalRunDistance);
    c.field("arrowCtrlKeeptime", &InGameMission::arrowCtrlKeeptime);
    c.field("wheelCtrlKeepTime", &InGameMission::wheelCtrlKeepTime);
    c.field("gravityCtrlKeepTime", &InGameMission::gravityCtrlKeepTime);
    c.field("parkFailTimes", &InGameMission::parkFailTimes);
    c.method("AddHit", &InGameMission::AddHit);
    c.method("AddNpcHit", &InGameMission::AddNpcHit);
    c.method("FreashStars", &InGameMission::FreashStars);
}

void InGameMission::InitData(const std::shared_ptr<LevelDataData>& data) {
    // A null row leaves levelData and missionInfos as they were, so texts taken from an earlier
    // row stay readable.
    if (!data) {
        engine::log_error("InGameMission.InitData: no level row", this);
        return;
    }
    levelData = data;
    // The order fixes the task numbers: mission1 lands in slot 0 and is asked for as task 1.
    missionInfos = {data->mission1(), data->mission2(), data->mission3()};
}

std::string InGameMission::TaskInfo(int index) const {
    // The size test covers a record that was never filled: with an empty list, index 1 fails
    // because 1 > 0.
    if (index < 1 || index > 3 || index > static_cast<int>(missionInfos.size())) {
        engine::log_error("InGameMission: no text for task " + engine::text::to_text(index), this);
        return "";
    }
    // Tasks count from 1 and the vector from 0, so index 2 reads slot 1 and puts "TASK2 " in front
    // of it.
    return "TASK" + engine::text::to_text(index) + " " + missionInfos[static_cast<std::size_t>(index - 1)];
}

std::string InGameMission::SucceedInfo(int index) const { return TaskInfo(index); }

std::string InGameMission::FailInfo(int index) const { return TaskInfo(index); }

void InGameMission::AddHit() {
    // A hit outside the zone is dropped, not saved for later. AddNpcHit raises its own counter, so
    // a hit counts in both only when both methods are called.
    if (isInCanNotHitTrigger) totalHitTimes += 1;
}

void InGameMission::AddNpcHit() {
    if (isInCanNotHitTrigger) npcHitTimes += 1;
}

float InGameMission::GetTwoTargetDistance(engine::GameObject* target1, engine::GameObject* target2) {
    if (!target1 || !target2) {
        engine::log_error("InGameMission.GetTwoTargetDistance: a target is missing", this);
        // A real distance is at least 0, so -1 marks failure. Test for it before comparing, or it
        // would pass for the nearest.
        return -1.0f;
    }
    point1 = target1->transform()->position();
    point2 = target2->transform()->position();
    // Dropping the heights measures along the ground: (0,5,0) and (3,0,4) are 5 apart here, not
    // about 7.07.
    point1.y = 0.0f;
    point2.y = 0.0f;
    return engine::math::distance(point1, point2);
}

engine::GameObject* InGameMission::GetNearestTarget(engine::GameObject* self, bool isother) {
    const auto& list = isother ? othertarget : mainTarget;
    // Tested before self, so an empty list gives none without logging an error.
    if (list.empty()) return nullptr;
    if (!self) {
        engine::log_error("InGameMission.GetNearestTarget: no object to measure from", this);
        return nullptr;
    }
    engine::GameObject* nearest = nullptr;
    float nearest_distance = 0.0f;
    for (const auto& entry : list) {
        engine::GameObject* target = entry.get();
        if (!target) continue;
        float d = GetTwoTargetDistance(self, target);
        // The first live entry is taken whatever its distance. With distances 8, 5, 5 the second
        // entry wins, since the third is not strictly smaller.
        if (!nearest || d < nearest_distance) {
            nearest = target;
            nearest_distance = d;
        }
    }
    return nearest;
}
