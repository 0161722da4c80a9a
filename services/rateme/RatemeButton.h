#pragma once
// A button that opens the store's rating page when the pointer is released on it.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

class RatemeButton : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(RatemeButton)
public:
    // The rating page through the SDK hub.
    static void ShowGameRatePage();

    void on_pointer_up(engine::PointerEventData& data) override;
};
