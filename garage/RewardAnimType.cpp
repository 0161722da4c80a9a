/*
 * Plays a reward flight picked by the kind of anchor it ends at: the matching entry puts the icon
 * into its images, then passes text, flight and callback on to GetRewardAnim.
 */
#include "garage/RewardAnimType.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/GetRewardAnim.h"

void RewardAnimType::Init() const {
    if (rewardAnim && rewardAnim->game_object()->active_self()) rewardAnim->game_object()->set_active(false);
}

void RewardAnimType::PlayRewardAnim(const std::shared_ptr<engine::Sprite>& icon, const std::string& info,
                                    std::function<void()> callback) const {
    // Without an icon the images keep the sprite they already show.
    if (icon)
        for (const auto& image : icons) {
            if (!image) continue;
            image->set_sprite(icon);
            // Sizing comes after the sprite is set, since the native size is that of the new
            // sprite.
            if (setNativeSize) image->set_native_size();
        }
    GetRewardAnim::PlayRewardAnim(info, infoText.get(), rewardAnim.get(), std::move(callback));
}

void RewardAnimType::PlayRewardAnim(const std::vector<RewardAnimType>& list, FinalPosition::PositionType type,
                                    const std::shared_ptr<engine::Sprite>& icon, const std::string& info,
                                    std::function<void()> callback) {
    for (const auto& entry : list)
        if (entry.rewardAnim && entry.rewardAnim->finalPositionType == type) {
            // The callback is moved away here, so the loop must end with this entry.
            entry.PlayRewardAnim(icon, info, std::move(callback));
            return;
        }
    GetRewardAnim::InvokeAction(callback);
}

void RewardAnimType::Init(const std::vector<RewardAnimType>& list) {
    for (const auto& entry : list) entry.Init();
}
