/*
 * Passes a pointer release on to InterstitalHouseAdPanel::Show with this button's keyword and
 * options; it holds no link to the panel itself.
 */
#include "services/ads/InterstitalHouseAdPanelButton.h"

#include "services/ads/InterstitalHouseAdPanel.h"

ENGINE_CLASS(InterstitalHouseAdPanelButton, engine::Behaviour, "InterstitalHouseAdPanelButton") {
    c.field("analyticsKeyWord", &InterstitalHouseAdPanelButton::analyticsKeyWord);
    c.field("showMoreGamesWhileNoReady", &InterstitalHouseAdPanelButton::showMoreGamesWhileNoReady);
    c.field("showPublisherPage", &InterstitalHouseAdPanelButton::showPublisherPage);
}

void InterstitalHouseAdPanelButton::on_pointer_up(engine::PointerEventData&) {
    // The null callback means nothing follows the closing of the panel, and it also replaces one
    // left by an earlier caller.
    InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}
