/*
 * Forwards a pointer release on the button to the SDK hub, doing nothing without one.
 */
#include "services/analytics/TwitterButton.h"

#include "frame/sdk/SDKManager.h"

ENGINE_CLASS(TwitterButton, engine::Behaviour, "TwitterButton") {}

void TwitterButton::OpenTwitter() {
    if (SDKManager* hub = SDKManager::Instance()) hub->OpenTwitter();
}

void TwitterButton::on_pointer_up(engine::PointerEventData&) { OpenTwitter(); }
