/*
 * Forwards a pointer release on the button to the SDK hub, and does nothing without a hub.
 */
#include "services/analytics/FaceBookButton.h"

#include "frame/sdk/SDKManager.h"

ENGINE_CLASS(FaceBookButton, engine::Behaviour, "FaceBookButton") {}

void FaceBookButton::OpenFacebook() {
    if (SDKManager* hub = SDKManager::Instance()) hub->OpenFacebook();
}

void FaceBookButton::on_pointer_up(engine::PointerEventData&) { OpenFacebook(); }
