#pragma once
// Fills an image by the ratio of two number texts (stars won over stars
// needed); a maximum that is not a number measures against the stars that
// unlock free ride.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class SetStarFill : public engine::Behaviour {
    ENGINE_COMPONENT(SetStarFill)
public:
    engine::Ref<engine::Text> maxValueText;
    engine::Ref<engine::Text> CurValueText;
    engine::Ref<engine::Image> selfImage;
    float curValue = 0;
    float maxValue = 0;

    void start() override;
    void update() override;
};
