/*
 * Joins a promotion view on this object to a video card among its children. start() sets up the
 * card's sound source, picture state and mute state, then subscribes to the view's first video
 * entry; from then on control comes through that event, whose path is handed to the card. The
 * listener outlives start(), so it holds Refs instead of raw pointers.
 */
#include "content/templates/VideoCardLink.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "services/promotion/PromotDetailFillItem.h"
#include "services/promotion/PromotVideoPlayer.h"
#include "services/promotion/PromotVideoPlayerStates.h"

namespace content {

ENGINE_CLASS(VideoCardLink, engine::Behaviour, "VideoCardLink") {}

void VideoCardLink::start() {
    auto* view = game_object()->get_component<Quenvo::PromotDetailFillItem>();
    auto* card = game_object()->get_component_in_children<Quenvo::PromotVideoPlayer>();
    // An empty videoInfos must stop here, since front() below is undefined on an empty list.
    if (!view || view->videoInfos.empty() || !card || !card->videoCtrl) {
        engine::log_error("VideoCardLink: the view has no video entry or no video card", this);
        return;
    }
    if (auto* sound = card->videoCtrl->game_object()->get_component<engine::AudioSource>()) {
        card->videoCtrl->target_audio_sources = {engine::Ref<engine::AudioSource>(sound)};
        sound->meter = "video card";
    }
    // The picture shows only while there is a video to show.
    if (auto* states = card->game_object()->get_component<Quenvo::PromotVideoPlayerStates>()) {
        states->availableBehaviours = {engine::Ref<engine::Behaviour>(card->videoRawImage.get())};
        card->playerState = {engine::Ref<Quenvo::PromotVideoPlayerStates>(states)};
    }
    card->FreshMuteState();
    engine::Ref<Quenvo::PromotVideoPlayer> c(card);
    engine::Ref<Quenvo::PromotDetailFillItem> v(view);
    view->videoInfos.front().stateChangeEvent.add_listener([c, v](const std::string& path) {
        // Once the card is gone the Ref tests false and the path is dropped.
        if (!c) return;
        // Compares with the path the card holds now, so it has to come before the hand-over below.
        if (!path.empty() && path != c->videoFilePath) {
            const std::string game = v && v->gameName ? v->gameName->text() : std::string();
            engine::report_event("video card " + game + " " + path);
        }
        c->SetVideoFilePath(path);
    });
}

} // namespace content
