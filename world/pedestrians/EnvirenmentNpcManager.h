#pragma once
// Shows the registered pedestrian groups near the camera and hides the
// others: a group whose pivot is closer than maxShowDistance to the pivot
// (the main camera's transform unless set), measured horizontally, has its
// objects active. Checked every frame, or every updateTime seconds of game
// time when isUseUpdate is off. Objects are switched only when their state
// differs; groups destroyed while registered are dropped.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"

class EnvirenmentNpcItems;
class NpcPerson;

class EnvirenmentNpcManager : public engine::Behaviour {
    ENGINE_COMPONENT(EnvirenmentNpcManager)
public:
    EnvirenmentNpcManager() = default;

    static engine::Ref<EnvirenmentNpcManager> _instance;
    static EnvirenmentNpcManager* GetInstance() { return _instance.get(); }

    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::Transform> targetPivot;
    float maxShowDistance = 100.0f;
    engine::Vector3 offset{0, 0, 0};
    std::vector<engine::Ref<EnvirenmentNpcItems>> npcItemsList;
    bool isUseUpdate = true;
    float updateTime = 1.0f;
    std::vector<engine::Ref<engine::Spline>> splineLists;
    std::vector<engine::Ref<NpcPerson>> npcs;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    void AddItem(EnvirenmentNpcItems* item);
    void CheckItems();
    // Every object of the group on or off.
    static void ToggleItems(EnvirenmentNpcItems* item, bool flag);
    // One object on or off, only when its state differs.
    static void ToggleItems(engine::GameObject* item, bool flag);
    engine::Routine UpdateCheck();
    // Walker i heads for the first point of path i (walkers beyond the paths keep their targets).
    void ResetTargetSpline();
};
