#include "services/promotion/MoreGameButton.h"

#include "frame/sdk/SDKManager.h"
#include "services/promotion/PromotDetailFillItem.h"
#include "services/promotion/PromotMoreGamesList.h"

namespace Quenvo {

ENGINE_CLASS(MoreGameButton, engine::Behaviour, "MoreGameButton") {
    c.field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord);
    c.field("showPublisherPage", &MoreGameButton::showPublisherPage);
    c.method("OpenMoreGames", static_cast<void (MoreGameButton::*)()>(&MoreGameButton::OpenMoreGames));
}

namespace {
bool list_ready() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    return list && list->readyToShow;
}
} // namespace

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, const std::string& keyWord) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenMoreGames(publisherPageFlag, keyWord);
}

void MoreGameButton::ToggleActive(engine::GameObject* item, bool flag) { PromotDetailFillItem::SetActive(item, flag); }

void MoreGameButton::FreshPromotState() {
    currentPromotFlag = list_ready();
    SetStateObject();
}

void MoreGameButton::SetStateObject() {
    ToggleActive(promotStateObject.get(), currentPromotFlag);
    ToggleActive(unPromotStateObject.get(), !currentPromotFlag);
}

} // namespace Quenvo
