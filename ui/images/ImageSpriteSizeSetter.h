#pragma once
// Fits an image's rectangle to its sprite: at the sprite's native size, or
// shrunk into a box with its proportions kept (never enlarged).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
} // namespace engine

class ImageSpriteSizeSetter : public engine::Behaviour {
    ENGINE_COMPONENT(ImageSpriteSizeSetter)
public:
    engine::Ref<engine::Image> _view;
    engine::Vector2 viewSize{96, 96};
    bool setNativeSize = true;
    engine::Vector2 targetSize{100, 100};
    engine::Vector3 sizeScale{1, 1, 0};
    engine::Vector2 sourceSize{100, 100};
    std::shared_ptr<engine::Sprite> preSprite;

    // The image fitted; when none is set, the one on this object (its current size becomes the box).
    engine::Image* view();
    engine::RectTransform* rectTransform();

    void GetTargetComponent();
    void UpdateViewSizeize();
    void SetSprite(std::shared_ptr<engine::Sprite> targetSprite);
    void CaculateSize();

    void on_enable() override;
    void update() override;
};
