#pragma once
// A reward flight of one kind (coins, fuel) with the images that show the
// reward's icon: the reward screens keep a list of them and play the one
// whose flight ends at the anchor of the reward's kind.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/images/FinalPosition.h"

namespace engine {
class Image;
class Sprite;
class Text;
}
class GetRewardAnim;

struct RewardAnimType {
    engine::Ref<GetRewardAnim> rewardAnim;
    engine::Ref<engine::Text> infoText;
    bool setNativeSize = true;
    std::vector<engine::Ref<engine::Image>> icons;

    // Hides the flight's object while it is shown.
    void Init() const;
    // Puts the icon (when given) into every image, then flies the info text; the callback runs after the flight.
    void PlayRewardAnim(const std::shared_ptr<engine::Sprite>& icon, const std::string& info,
                        std::function<void()> callback) const;

    // Plays the first entry that flies to the anchor kind; none: the callback runs at once.
    static void PlayRewardAnim(const std::vector<RewardAnimType>& list, FinalPosition::PositionType type,
                               const std::shared_ptr<engine::Sprite>& icon, const std::string& info,
                               std::function<void()> callback);
    static void Init(const std::vector<RewardAnimType>& list);
};
