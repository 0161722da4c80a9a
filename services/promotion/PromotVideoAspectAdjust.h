/*
 * Declares the inputs, the computed sizes and the references that the sizing works on. The size is
 * worked out again on each update, so changes of the area, the texture or the rule take effect
 * without a call. Results stay readable in sizeScale and targetSize.
 */
#pragma once
// Sizes a video picture inside a limit area by an aspect rule.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"

class PromotVideoAspectAdjust : public engine::Behaviour {
    ENGINE_COMPONENT(PromotVideoAspectAdjust)
public:
    enum class AspectAdjustType { NoScaling = 0, FitVertically = 1, FitHorizontally = 2, FitInside = 3, FitOutside = 4,
                                  FitBetweenInsideAndOutSide = 5 };

    AspectAdjustType adjustType = AspectAdjustType::NoScaling;
    // Overwritten from limitAreaRect when that is set; otherwise this value is the limit.
    engine::Vector2 limitAreaSize{96, 96};
    engine::Vector2 videoSourceSize{100, 100};
    // x and y are the scales per axis; z is the common scale used, or 1 for NoScaling.
    engine::Vector3 sizeScale{1, 1, 0};
    engine::Vector2 targetSize{100, 100};
    engine::Ref<engine::RectTransform> limitAreaRect;
    engine::Ref<engine::RectTransform> _adjustTargetRect;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RawImage> videoImage;
    engine::Ref<engine::Image> spriteImage;

    engine::RectTransform* adjustTargetRect();
    std::shared_ptr<engine::Texture2D> sourceTexture() const;
    void FreshImageSize();
    void update() override { FreshImageSize(); }
};
