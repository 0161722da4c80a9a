#pragma once
// The scene's dashboard: the values the vehicle writes each frame (RPM, speed,
// gear, the shift, anti-lock, stability, parking-brake and head-light lamps)
// and the two needles it turns.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

class VantorDashboardInputs : public engine::Behaviour {
    ENGINE_COMPONENT(VantorDashboardInputs)
public:
    enum class UIType { UIDashboard };

    UIType _UIType = UIType::UIDashboard;
    engine::Ref<engine::GameObject> RPMNeedle;
    engine::Ref<engine::GameObject> KMHNeedle;
    engine::Ref<engine::RectTransform> RPMNeedleUI;
    engine::Ref<engine::RectTransform> KMHNeedleUI;
    float RPM = 0.0f;
    float KMH = 0.0f;
    float Gear = 0.0f;
    bool NGear = false;
    bool ABS = false;
    bool ESP = false;
    bool Park = false;
    bool Headlights = false;

    // For the UI kind: the needles' rectangles.
    void GetNeedles();
};
