/*
 * Hands a pointer release, or a direct static call, to the SDK hub; without a hub it only logs an
 * error.
 */
#include "services/rateme/RatemeButton.h"

#include "engine/core/Log.h"
#include "frame/sdk/SDKManager.h"

ENGINE_CLASS(RatemeButton, engine::Behaviour, "RatemeButton") {}

void RatemeButton::ShowGameRatePage() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowGameRatePage();
    else engine::log_error("No SDK hub: the rate page cannot open");
}

void RatemeButton::on_pointer_up(engine::PointerEventData&) { ShowGameRatePage(); }
