/*
 * Hands the SDK's queued events to their listeners from this component's update, one batch per
 * call.
 */
#include "engine/sdk/AdMediationEventReceiver.h"

#include "engine/core/Engine.h"
#include "engine/sdk/AdMediationSdk.h"

namespace engine {

ENGINE_CLASS(AdMediationEventReceiver, Component, "AdMediationEventReceiver") {}

void AdMediationEventReceiver::update() { Engine::current().service<AdMediationSdk>().deliver_pending(); }

} // namespace engine
