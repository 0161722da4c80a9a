#pragma once
// Plays a promoted game's short video from the download cache: takes a local
// file path (normally from a detail view's video entry), starts the video
// only when the path changes, shows the picture in a raw image (a blank
// texture while there is none), switches its state groups between the
// "available" and "unavailable" looks, and mutes the video's audio tracks.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "services/promotion/PromotVideoPlayerStates.h"
#include "ui/animation/ColorAniamtion.h"

namespace Quenvo {

class PromotVideoPlayer : public engine::Behaviour {
    ENGINE_COMPONENT(PromotVideoPlayer)
public:
    bool _mute = false;
    std::string preVideoFilePath;
    std::string videoFilePath;
    engine::Ref<ColorAniamtion> loadFaceAnimation;
    engine::Ref<engine::RawImage> videoRawImage;
    engine::Ref<engine::VideoPlayer> videoCtrl;
    std::vector<engine::Ref<PromotVideoPlayerStates>> playerState;
    std::shared_ptr<engine::Texture2D> empty_VideoTexture;

    bool isPlaying() const { return videoCtrl && videoCtrl->is_playing(); }
    bool mute() const { return _mute; }
    void set_mute(bool value);
    void FreshMuteState() { SetMute(videoCtrl.get(), _mute); }
    void SetVideoFilePath(const std::string& path);
    void PlayVideo();
    void SetTexture(const std::shared_ptr<engine::Texture2D>& texture);
    void SetTargetState(bool available);
    void FreshState();

    static void SetMute(engine::VideoPlayer* player, bool flag);
    static bool GetMute(engine::VideoPlayer* player);
    // The engine's plain black texture.
    static std::shared_ptr<engine::Texture2D> BlackTexture();

    void start() override;
    // Also keeps the card's sound silent while the game's sound switch is off.
    void update() override {
        FreshState();
        FreshMuteState();
    }
};

} // namespace Quenvo
