#pragma once
// Opens the publisher's page on the social site through the SDK hub when the
// pointer is released on the button.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

class FaceBookButton : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(FaceBookButton)
public:
    static void OpenFacebook();
    void on_pointer_up(engine::PointerEventData& data) override;
};
