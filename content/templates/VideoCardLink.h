#pragma once
// Binds a game view's video card in an object template: when the copy starts,
// the view's first video entry hands its downloaded file to the card's video
// player, and the card's video plays its sound through the card's own audio
// source (the copy's, never the template's). A new video prints `video card
// <game> <file> at <t> s`.

#include "engine/core/Behaviour.h"

namespace content {

class VideoCardLink : public engine::Behaviour {
    ENGINE_COMPONENT(VideoCardLink)
public:
    VideoCardLink() = default;

    void start() override;
};

} // namespace content
