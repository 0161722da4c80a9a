#pragma once
// One bar of a stat display: a fraction 0..1 drawn through any of a filled
// image, a moved, turned or scaled marker, a faded group and a colour. A new
// fraction is snapped to `unit` (halves to even) and then eased toward on
// unscaled time; the first fraction shows at once.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Transform;
class CanvasGroup;
}

class ProcessBar : public engine::Behaviour {
    ENGINE_COMPONENT(ProcessBar)
public:
    float currentProces = -1.0f;
    float targetProcess = 0.0f;
    bool withoutTween = false;
    bool useLerp = false;
    float tweenMoveSpeed = 100.0f;
    float unit = 0.001f;
    engine::Ref<engine::Image> slotImage;
    engine::Vector2 fillAcountRange{0, 1};
    engine::Ref<engine::Transform> positionIndicator;
    engine::Vector3 startPosition, endPosition;
    engine::Ref<engine::Transform> rotationIndicator;
    engine::Vector3 startEuler, endEuler;
    engine::Ref<engine::Transform> scaleIndicator;
    engine::Vector3 startScale, endScale;
    engine::Ref<engine::Image> colorIndication;
    engine::Color startColor{0, 0, 0, 0}, endColor{0, 0, 0, 0};
    engine::Ref<engine::CanvasGroup> canvasGroupAlphaIndication;
    engine::Vector2 alphaValues{0, 1};

    void Fill(float value);
    void FreshProcess();
    void ShowProcess(float value);
    void update() override;

    static void Fill(ProcessBar* bar, float value);
    static void Fill(const std::vector<engine::Ref<ProcessBar>>& bars, float value);
};
