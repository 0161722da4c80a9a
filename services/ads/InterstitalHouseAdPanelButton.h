#pragma once
// Opens the scene's new-game panel when the pointer is released on it (with
// the defaults that opens the more-games page, as no house interstitial is
// preloaded).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

class InterstitalHouseAdPanelButton : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(InterstitalHouseAdPanelButton)
public:
    std::string analyticsKeyWord;
    bool showMoreGamesWhileNoReady = true;
    bool showPublisherPage = false;

    void on_pointer_up(engine::PointerEventData& data) override;
};
