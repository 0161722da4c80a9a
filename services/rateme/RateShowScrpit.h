#pragma once
// A rate button with the menu's click sound: released, it plays "Menu_Click01"
// and opens the store's rating page.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

class RateShowScrpit : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(RateShowScrpit)
public:
    void on_pointer_up(engine::PointerEventData& data) override;
};
