#pragma once
// The stand-in advert's video card: while the advert SDK plays a rewarded
// video, a card over the whole screen, above every canvas, shows the advert
// with the seconds left until its reward and its rule (a rewarded video plays
// to its end and cannot be skipped); nothing behind it takes a press. The
// card goes when the video ends. Prints `advert video card shown for <s> s`
// and `advert video card closed`.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class AdvertVideoCard : public engine::Behaviour {
    ENGINE_COMPONENT(AdvertVideoCard)
public:
    AdvertVideoCard() = default;

    // Shows the card for the video the SDK is playing now (kept across a scene load).
    static AdvertVideoCard* Show();

    engine::Ref<engine::Text> countdown;
    double endsAt = 0;  // real time

    void update() override;
};
