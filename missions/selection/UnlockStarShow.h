#pragma once
// The free-ride unlock progress of the level list: the stars gathered on the
// unlocked levels against the stars free ride needs, a progress image, and the
// hint under it. Hidden for good once the mode-unlocked flag is set.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class UnlockStarShow : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockStarShow)
public:
    UnlockStarShow() = default;

    engine::Ref<engine::Image> scheduleImage;
    engine::Ref<engine::Text> nowNum;
    engine::Ref<engine::Text> needNum;
    engine::Ref<engine::Text> starInfo;
    std::string starInfoFormat = "{0}/{1}";
    engine::Vector2 minMaskPos{0, 0};
    engine::Vector2 maskPos{0, 0};
    engine::Ref<engine::Image> starShow;
    engine::Ref<engine::Text> ShowHintInfo;

    void start() override;

    static std::string FreeModeNeedStarTipString();
    static std::string FreeModeHasUnlockTipString() { return "New mode has been unlocked."; }
    void CalculateStar();
    // A 2 s hint: free ride is unlocked, or the stars it still needs.
    void ShowHint();
};
