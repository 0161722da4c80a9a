#pragma once
// The automatic rear view, beside the follow camera: reversing faster than
// 2 units a second switches smoothly to the rear view (cameraName) when the
// view before it is one of useCameraList; driving forward faster than 5 goes
// back to that view. A rear view chosen from a view not in the list does not
// hold: the next frame returns to the previous view. A frame in which the
// target jumps (faster than 100 units a second: spawned or put back on the
// road) switches nothing. A rear view the player chose from a listed view
// (by its button) is not undone by driving forward: it stays until the
// player picks another view.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SmoothFollow;
class SmoothFollowData;

class SmoothFollowCarBack : public engine::Behaviour {
    ENGINE_COMPONENT(SmoothFollowCarBack)
public:
    engine::Ref<SmoothFollow> smoothFollowCamera;
    std::string cameraName = "CarBack";
    std::vector<std::string> useCameraList;
    engine::Ref<engine::GameObject> target;
    // The last view switched to that was not the rear view.
    std::string lastname;
    // Whether the current rear view was engaged by reversing (not chosen by the player).
    bool engaged = false;

    void OnCameraChange(engine::GameObject* newTarget, const std::shared_ptr<SmoothFollowData>& view);
    bool IsCanUse() const;
    // The delayed read of the follow camera's target after creation.
    void ReadTarget();

    void awake() override;
    void update() override;

private:
    bool switching = false;  // during this component's own switch to the rear view
};
