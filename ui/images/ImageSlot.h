#pragma once
// A gauge: fill images for the shown and the target fraction, markers, a
// pointer, a colour blend and a warning while the fraction lies in a range.
// The shown fraction moves toward the target at a bounded speed in game time.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine
class UITween;

class ImageSlot : public engine::Behaviour {
    ENGINE_COMPONENT(ImageSlot)
public:
    std::string head;
    std::string middle = "/";
    std::string trail = "t";
    bool onlyShowPercent = false;
    bool onlyShowTotal = false;
    bool onlyShowCurrent = false;
    engine::Ref<engine::Text> text;
    // "f<digits>": fixed-point with that many decimals.
    std::string strFormat = "f0";
    float maxSlot = 0;
    float targetSlot = 0;
    float currentSlot = 0;
    engine::Ref<engine::Image> currentImage;
    engine::Ref<engine::Image> currentTargetImage;
    engine::Ref<engine::Image> targetMaxImage;
    engine::Ref<engine::Image> colorChangeImage;
    engine::Color normalColor = engine::Color::white();
    engine::Color warningColor = engine::Color::white();
    float targetPercent = 0;
    float currentPercent = -1;
    engine::Ref<engine::Image> targetPoleImage;
    engine::Ref<engine::Image> currentPoleImage;
    engine::Vector3 targetPoleStartLocalPosition{0, 0, 0};
    engine::Vector3 targetPoleEndLocalPosition{0, 0, 0};
    engine::Ref<engine::Transform> rotationPointer;
    engine::Vector3 targetRotationPointerStartRotation{0, 0, 0};
    engine::Vector3 targetRotationPointerEndRotation{0, 0, 0};
    engine::Ref<engine::Image> warningImage;
    float warningTimeLeft = 2;
    engine::Ref<UITween> warningTween;
    engine::Vector2 warningFillValue{0, 0};
    float maxDelataSpeed = 100;
    std::vector<engine::Ref<UITween>> upFillTweening;
    std::vector<engine::Ref<UITween>> downFillTweening;

    void Init(float max, float target);
    void FreshInfo(float currentValue, bool refreshImmediately = false);
    void FreshPercentInfo();
    void ToggleWarning(bool warnFlag);
    void ToggleFillTweening(const std::vector<engine::Ref<UITween>>& targetTweenArray, bool tweenFlag);

    void update() override;

private:
    std::string format(float value) const;
};
