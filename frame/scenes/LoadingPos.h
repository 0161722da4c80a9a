#pragma once
// The loading scene's progress marker: each frame it follows the Loading
// component's value, moving the marker's anchored x between MinPos (0 %) and
// MaxPos (100 %) and filling the bar image. A missing marker or bar is left alone.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class Loading;

class LoadingPos : public engine::Behaviour {
    ENGINE_COMPONENT(LoadingPos)
public:
    LoadingPos() = default;

    engine::Ref<Loading> loadvulae;
    float MaxPos = 0;
    float MinPos = 0;
    engine::Ref<engine::Image> schledule;
    engine::Ref<engine::RectTransform> rectpos;

    void SetPos(float value);
    // Takes the marker's current x as the 0 % place (GetCurrentPos) or the 100 % place (GetCurrentPos2).
    void GetCurrentPos();
    void GetCurrentPos2();

    void update() override;
};
