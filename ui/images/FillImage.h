#pragma once
// A masked fill bar (the level's time bar, the fuel bar): a full value fills
// offsetMul of the image.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Mask;
} // namespace engine

class FillImage : public engine::Behaviour {
    ENGINE_COMPONENT(FillImage)
public:
    engine::Ref<engine::Mask> mask;
    engine::Ref<engine::Image> maskImage;
    float offsetMul = 0.8f;
    // Kept with the component; nothing reads it.
    float targetProcess = 0;

    // value: a fraction from 0 to 1.
    void ChangeValue(float value);
    // Takes the mask and the image on the same object.
    void Reset();
};
