#pragma once
// The task record of a level: the level's task texts, the counters that the
// task detectors compare with their limits, and the lists of targets the
// player drives to. One per level scene, reached as
// CarParkGameRule::single->ingameMission; a new level scene brings a new
// record, and nothing resets a counter during a level.
//
// The time counters are advanced by their writers with the frame's scaled
// time step, so they stand still while the game is paused. Hits count only
// while the vehicle is inside a no-hit zone (isInCanNotHitTrigger).
//
// Task texts: SucceedInfo(n) and FailInfo(n) give "TASK<n> <text of task n>"
// for n in 1..3. A task the record has no text for (an index outside 1..3, or
// a level whose record was never filled) logs an error and gives "".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class LevelDataData;

class InGameMission : public engine::Behaviour {
    ENGINE_COMPONENT(InGameMission)
public:
    InGameMission() = default;

    std::vector<std::string> missionInfos;
    std::vector<engine::Ref<engine::GameObject>> mainTarget;
    std::vector<engine::Ref<engine::GameObject>> othertarget;
    float nowCarspeed = 0.0f;
    float openLeftFlashTime = 0.0f;
    float openRightFlashTime = 0.0f;
    float doubleFlashKeepTime = 0.0f;
    float swperKeepTime = 0.0f;
    float firstCameraKeepTime = 0.0f;
    float maxSpeedKeepTime = 0.0f;
    bool isInCanNotHitTrigger = false;
    std::int32_t npcHitTimes = 0;
    std::int32_t totalHitTimes = 0;
    float totalRunDistance = 0.0f;
    float arrowCtrlKeeptime = 0.0f;
    float wheelCtrlKeepTime = 0.0f;
    float gravityCtrlKeepTime = 0.0f;
    std::int32_t parkFailTimes = 0;
    std::shared_ptr<LevelDataData> levelData;
    // The two positions of the last distance measurement, heights set to 0.
    engine::Vector3 point1{0, 0, 0};
    engine::Vector3 point2{0, 0, 0};

    // Takes the level row and its three task texts (a null row is logged and ignored).
    void InitData(const std::shared_ptr<LevelDataData>& data);
    std::string SucceedInfo(int index) const;
    std::string FailInfo(int index) const;
    void AddHit();
    void AddNpcHit();
    // The distance of the two objects on the ground plane (-1, logged, when one is none).
    float GetTwoTargetDistance(engine::GameObject* target1, engine::GameObject* target2);
    // The target of othertarget (isother) or mainTarget nearest to self on the
    // ground plane; ties keep the earlier entry. Destroyed entries are passed
    // over; none for a list without live entries (or without self, logged).
    engine::GameObject* GetNearestTarget(engine::GameObject* self, bool isother);
    // Called by the detectors when they start; a task's stars do not change.
    void OpenStar([[maybe_unused]] int index) {}
    void CloseStar([[maybe_unused]] int index) {}
    void FreashStars() {}

private:
    std::string TaskInfo(int index) const;
};
