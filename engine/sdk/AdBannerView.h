#pragma once
// What the advert stand-in's banner looks like on screen: while the SDK's
// banner is loaded and not hidden, a strip at the top or bottom edge of the
// screen (smart: the full width, 60 units high; standard: 400 x 60 units, of
// a 1280 x 720 canvas) that reads "Advert". Tapping it is a banner click: the
// SDK's banner-clicked event is queued. The SDK makes one, kept across scene
// loads, with the first banner request.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class RectTransform;

class AdBannerView : public Behaviour {
    ENGINE_COMPONENT(AdBannerView)
public:
    AdBannerView() = default;

    // The kept banner object with its canvas, built once per engine.
    static AdBannerView* Create();

    Ref<GameObject> strip;

    void update() override;

private:
    void follow();
};

} // namespace engine
