#pragma once
// The advert-mediation SDK's event receiver: a component on an object of the
// game's choosing (the advert wrapper's child). Each frame it delivers the
// SDK's queued events on the main thread; while no receiver exists the events
// wait in the SDK.

#include "engine/core/Component.h"

namespace engine {

class AdMediationEventReceiver : public Component {
    ENGINE_COMPONENT(AdMediationEventReceiver)
public:
    void update() override;
};

} // namespace engine
