#pragma once
// A pedestrian. A walker (isStatic false) walks the control points of path
// splines: it turns towards its target point, keeps its feet on the ground
// found by a ray, and at a path's end turns back (useOneSpline) or goes on to
// a path the end's TrafficPointInfo names, resting there for resetTime with a
// chance of restChance. A standing pedestrian cycles between its normal pose
// (normalTime) and a special pose (specialTIme), optionally facing the camera.
//
// Hidden and shown again (the distance culling of the pedestrian groups), a
// pedestrian comes back as it went: a walker in its walk or its rest (which it
// then finishes), a standing one in the pose it showed, for that pose's time.
// A path end without a way on is logged once and the walker stands there.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/spline/SplineControlPoint.h"

class NpcPerson : public engine::Behaviour {
    ENGINE_COMPONENT(NpcPerson)
public:
    NpcPerson() = default;

    enum class PersonState { walking = 0, stop = 1, rest = 2 };
    static inline const char* kNoWayOn =
        "The Pre Segement dont have trafficPointInfo or the list of nextsegements is null";

    bool isStatic = false;
    engine::Ref<engine::Animator> animatorNpc;
    bool isNormal = true;
    std::vector<std::string> keys;
    std::string nowStateKey;
    std::string normalStateKey;
    bool isUseRandom = false;
    float normalTime = 10.0f;
    float specialTIme = 2.5f;
    bool isFaceToCamera = false;
    bool useStateSound = false;
    std::string soundname;
    engine::Vector3 faceVector3{0, 0, 0};
    engine::Ref<engine::Camera> mainCamera;
    std::string walkingKey = "IsWalking";
    engine::Ref<engine::SplineControlPoint> targetSpline;
    bool useOneSpline = false;
    bool isbackRotate = false;
    PersonState npcState = PersonState::walking;
    float personSpeed = 2.0f;
    float rotateSpeed = 2.0f;
    engine::Vector3 forwardDir{0, 0, 0};
    bool useRayCast = true;
    bool isWalking = true;
    bool isSpecial = false;
    float restChance = 0.0f;
    float resetTime = 3.0f;
    bool flyForwardStart = true;
    int ground = engine::Physics::kDefaultRaycastLayers;
    engine::Vector3 offsetY{0, 2, 0};
    float rayDistance = 5.0f;
    bool useForward = true;
    bool useMoving = true;
    bool useDetechTarget = true;
    engine::RaycastHit hitInfo;
    engine::Vector3 targetGroudPosition{0, 0, 0};
    engine::Vector3 forwardDirHor{0, 0, 0};

    // The animator on the own object, looked up when not set.
    engine::Animator* AnimatorNpc();
    engine::Camera* MainCameraFace();

    void on_enable() override;
    void start() override;
    void update() override;

    void SetDynamicState(PersonState personState);
    void SetBoolValue(const std::string& name, bool value);
    engine::Routine StateChange();
    engine::Routine StarWalking();
    void LookForwardHor();
    void Moving();
    void DetechTarget();
    void GetNextPoint();
    void GetPrePoint();
    engine::Vector3 CalculateForwardDirHor(const engine::Vector3& oldVector3, bool resetY);
    void SetNpcStartPosition();

private:
    // The point after / before `point` on its path, or the end's link when it is the last / first.
    engine::SplineControlPoint* NextOf(engine::SplineControlPoint* point) const;
    engine::SplineControlPoint* PreviousOf(engine::SplineControlPoint* point) const;
    engine::SplineControlPoint* LinkOf(engine::SplineControlPoint* point) const;
    void StartPoseCycle();
    engine::RoutineHandle poseCycle_;
    engine::RoutineHandle rest_;
    bool shownBefore_ = false;   // a pose cycle has run: later showings keep the pose
    bool reportedNoWay_ = false;
};
