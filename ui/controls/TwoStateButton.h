#pragma once
// A button whose icon follows a state index (0 normal, 1 selected). The
// level's camera buttons keep the name of their camera view in buttonName.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

class TwoStateButton : public engine::Behaviour {
    ENGINE_COMPONENT(TwoStateButton)
public:
    std::string buttonName;
    int stateId = 0;
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    engine::Ref<engine::Image> _targetImage;

    // The image shown: _targetImage, else the image on the same object (kept).
    engine::Image* targetImage();
    // Shows the icon of a state at its native size; an id beyond the icons, or
    // the state already shown, changes nothing.
    void ChangeTo(int id);
    void ChangeToNormal() { ChangeTo(0); }
    void ChangeToSelect() { ChangeTo(1); }
};
