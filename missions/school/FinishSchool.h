#pragma once
// The school cut-scene of a level scene (one per scene, `single`). At the
// black of the intro fade the director takes the school point nearest to the
// level's start node, places its students on the point's markers (spawned
// once per scene from the student templates) and sets them walking off at
// staggered times, hides the game UI and pauses the level timer; when the
// black has cleared the point's camera flight plays with the skip button
// offered. The flight's end (or a skip, which ends every remaining segment at
// once) removes the students, brings the game UI and the "mission" playlist
// back and runs the callback of whoever started the cut-scene.
//
// A start while a cut-scene plays is ignored, as is a skip while no camera
// flight plays (during the intro black, for instance). Students beyond the
// point's markers stay where they were spawned, at the point.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class DancePeople;
class FinishSchoolAnimationPoint;
class PeopleTemplateLoader;

class FinishSchool : public engine::Behaviour {
    ENGINE_COMPONENT(FinishSchool)
public:
    FinishSchool() = default;

    static engine::Ref<FinishSchool> single;

    engine::Ref<PeopleTemplateLoader> peopleload;
    float durationTime = 5.0f;
    float GetOndurationTime = 5.0f;
    std::vector<engine::Ref<DancePeople>> nowStudents;
    std::vector<engine::Ref<FinishSchoolAnimationPoint>> schoolPoints;
    float randomRotationValue = 10.0f;
    std::int32_t animationStudentCount = 15;
    bool isPlay = false;
    bool isInit = false;
    std::function<void()> AnimationNode;
    std::int32_t nowPlayIndex = 0;

    void awake() override;
    void on_destroy() override;

    // The point nearest to `data` on the ground plane (the first of equals); nothing for none or no points.
    void PlayAnimation(engine::GameObject* data, std::function<void()> posNode);
    void PlayAnimation(int playindex, std::function<void()> posNode);
    // The camera flight, when the intro black has cleared.
    void PlayEvent();
    void AnimationEnd();
    void SkipAnimation();
    void InitLoadStudent();
    engine::Vector3 RandomRotationAngle(const engine::Vector3& rota);
    void CheckAnimationEnd() {}

    // The point in use, or none.
    FinishSchoolAnimationPoint* NowPoint() const;
};
