/*
 * Handles a press by trying the more-games panel first, if configured, and otherwise passing the
 * request to the SDK hub, with a hint when no promoted games are loaded. Separately, start and
 * each update ask the list whether it can show and switch the two looks to match.
 */
#include "services/promotion/MoreGameButton.h"

#include "engine/core/Report.h"
#include "frame/sdk/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/promotion/QuenvoManagers.h"
#include "services/promotion/PromotDetailFillItem.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "ui/hints/HintInfoManage.h"

namespace Quenvo {

ENGINE_CLASS(MoreGameButton, engine::Behaviour, "MoreGameButton") {
    c.field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord);
    c.field("showPublisherPage", &MoreGameButton::showPublisherPage);
    c.field("openMoreGamesPanel", &MoreGameButton::openMoreGamesPanel);
    // The name is overloaded, so the cast is needed to pick the version without arguments.
    c.method("OpenMoreGames", static_cast<void (MoreGameButton::*)()>(&MoreGameButton::OpenMoreGames));
}

namespace {
bool list_ready() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    return list && list->FreshReadyToShow();
}
} // namespace

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, const std::string& keyWord) {
    // Without a hub the request is dropped.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenMoreGames(publisherPageFlag, keyWord);
}

void MoreGameButton::OpenMoreGames() {
    QuenvoManagers* manager = QuenvoManagers::Instance();
    if (openMoreGamesPanel && !showPublisherPage) {
        if (manager && manager->hasLoadPromotGameList()) {
            AnalyticsEvent::LogEvent(analyticsKeyWord + " Click OpenMoreGames  Button --> Publish Page ? False");
            // Only a successful opening ends the press here; if the panel refuses, control falls
            // through to the hub. The click is logged before the attempt, so the log counts
            // refused openings too.
            if (manager->OpenPromotMoreGames(false)) return;
        }
    }
    // Without the promotion service's games the player is told so, not left with a silent store link.
    if (!showPublisherPage && !(manager && manager->hasLoadPromotGameList())) {
        const std::string why = "No more games can be shown now";
        KeshHintInfo::HintInfoManage::ShowHint(why, 3.0f);
        engine::report_event("hint " + why);
    }
    // Also reached after the hint, which informs the player but does not cancel the request.
    OpenMoreGames(showPublisherPage, analyticsKeyWord);
}

void MoreGameButton::ToggleActive(engine::GameObject* item, bool flag) { PromotDetailFillItem::SetActive(item, flag); }

void MoreGameButton::FreshPromotState() {
    // The state is read afresh on each call and applied even when unchanged, so a look switched
    // elsewhere is put right on the next update.
    currentPromotFlag = list_ready();
    SetStateObject();
}

void MoreGameButton::SetStateObject() {
    ToggleActive(promotStateObject.get(), currentPromotFlag);
    ToggleActive(unPromotStateObject.get(), !currentPromotFlag);
}

} // namespace Quenvo
