/*
 * Fills one game's data into the bound images, texts, buttons and video slots, then keeps polling
 * the downloads behind them. FillInfo stores the game, takes a loader for each slot from the
 * manager, rebuilds resource_ids and sets the controls. CheckInfos then runs on every update,
 * putting in pictures as they arrive, raising video path changes and handing failed loaders back
 * for another try. The display and click events send gameInfo with resource_ids, so FillInfo has
 * to come first.
 */
#include "services/promotion/PromotDetailFillItem.h"

#include <exception>

#include "engine/core/Engine.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/PromotPlatForm.h"
#include "services/promotion/QuenvoManagers.h"

namespace Quenvo {

ENGINE_CLASS(PromotDetailFillItem, engine::Behaviour, "PromotDetailFillItem") {
    c.method("ReFillInfo", &PromotDetailFillItem::ReFillInfo);
    c.method("SendClickPromotEvent", &PromotDetailFillItem::SendClickPromotEvent);
    c.method("OpenPromotItem", &PromotDetailFillItem::OpenPromotItem);
    c.method("InvokeClickEvent", &PromotDetailFillItem::InvokeClickEvent);
}

// Drawing from n * 100 values gives each remainder the same share: for n = 3 the draw is 0 to 299
// and each index gets 100 of them. Zero or less gives 0, which is no valid index into an empty
// list, so callers test for emptiness first.
int PromotDetailFillItem::RandomIndex(int n) {
    if (n <= 0) return 0;
    return engine::Engine::current().random().range(0, n * 100) % n;
}

void PromotDetailFillItem::SetActive(engine::GameObject* item, bool flag) {
    if (item && item->active_self() != flag) item->set_active(flag);
}

void PromotDetailFillItem::SetActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
    for (const auto& item : items) SetActive(item.get(), flag);
}

namespace {
void retry_failed(const PromotLoaderRef& loader) {
    if (QuenvoManagers* m = QuenvoManagers::Instance()) m->StartReLoadFailResourceDatas(loader);
}
} // namespace

bool PromotDetailFillItem::DetailResourceInfo::CheckInfo() {
    if (!infoLoader) return false;
    if (infoLoader->state == PromotResourceInfoLoaderState::Failed) {
        retry_failed(infoLoader);
        return false;
    }
    return infoLoader->state == PromotResourceInfoLoaderState::Success;
}

// True only on the pass that puts a new sprite in. A picture already in place gives false, so the
// result does not mean "ready".
bool PromotDetailFillItem::ImageInfo::CheckInfo() {
    if (!image || !infoLoader) return false;
    if (infoLoader->state == PromotResourceInfoLoaderState::Failed) {
        retry_failed(infoLoader);
        return false;
    }
    if (infoLoader->state != PromotResourceInfoLoaderState::Success) return false;
    std::shared_ptr<engine::Sprite> sprite = infoLoader->GetSprite();
    if (image->sprite() == sprite) return false;
    image->set_sprite(sprite);
    return image->sprite() != nullptr;
}

void PromotDetailFillItem::VideoInfo::RaiseStateChange() {
    // Both marks are set before the listeners run: if one throws, the same path is not raised
    // again on the next frame.
    hasInited = true;
    preVideo = nowVideo;
    try {
        stateChangeEvent.invoke(nowVideo);
    } catch (const std::exception& e) {
        PromotDebug::LogError("Invoke VideoStateChageEvent :" + nowVideo + " -> exception :" + e.what());
    }
}

// Listeners hear of a path once per change, and once at the start even without a file. With a
// download under way the first check raises "", later checks stay quiet, and the check that finds
// the file raises its path.
bool PromotDetailFillItem::VideoInfo::CheckInfo() {
    const bool ready = DetailResourceInfo::CheckInfo();
    nowVideo = ready ? infoLoader->GetFilePath() : std::string();
    if (nowVideo != preVideo) {
        const bool had = !preVideo.empty();
        RaiseStateChange();
        return had;
    }
    if (!hasInited) RaiseStateChange();
    return ready;
}

void PromotDetailFillItem::CheckInfos() {
    for (auto& i : imageInfos) i.CheckInfo();
    for (auto& v : videoInfos) v.CheckInfo();
}

void PromotDetailFillItem::UpdateResourceIds() {
    resource_ids.clear();
    for (const auto& i : imageInfos)
        if (i.infoLoader && i.infoLoader->resourceInfo) resource_ids.push_back(i.infoLoader->resourceInfo->resource_id);
    for (const auto& v : videoInfos)
        if (v.infoLoader && v.infoLoader->resourceInfo) resource_ids.push_back(v.infoLoader->resourceInfo->resource_id);
}

void PromotDetailFillItem::FillInfo(const PromotGameRef& info) {
    gameInfo = info;
    // Either an id or a name is enough. gameInfo has already been replaced, so after a null game
    // the display and click events send nothing.
    if (!info || (info->game_id.empty() && info->name.empty())) {
        PromotDebug::LogError("Null Game Info", game_object());
        return;
    }
    QuenvoManagers* manager = QuenvoManagers::Instance();
    auto loader_for = [&](PromotResourceType type) -> PromotLoaderRef {
        PromotResourceRef record = info->GetResource(type, false);
        if (!record || !manager) return nullptr;
        return manager->GetResourceLoader(true, record);
    };
    for (auto& i : imageInfos) i.infoLoader = loader_for(i.resourceType);
    for (auto& v : videoInfos) v.infoLoader = loader_for(v.resourceType);
    UpdateResourceIds();
    CheckInfos();
    if (rating_value) rating_value->set_fill_amount(static_cast<float>(info->rating_value) / 5.0f);
    if (rating_ValueText) rating_ValueText->set_text(info->GetRatingValueShowString());
    if (gameName) gameName->set_text(info->name);
    if (rating_Count) rating_Count->set_text(info->GetRatingCountShowString());
    if (install) install->set_text(info->GetInstallCountShowString());
    if (price) price->set_text(info->price);
    // Both groups go off first, since an earlier fill may have left a button on. An empty price
    // then selects the free group; an empty group yields an empty reference, which SetActive
    // skips.
    SetActive(payforDownLoadButtons, false);
    SetActive(freeDownLoadButtons, false);
    const auto& buttons = info->price.empty() ? freeDownLoadButtons : payforDownLoadButtons;
    SetActive(GetRandomButton(buttons).get(), true);
    // Without a manager only the groups marked Unknown are shown.
    const PromotPlatformType platform = manager ? manager->platform() : PromotPlatformType::Unknown;
    for (const auto& group : platformFlags) SetActive(group.platformFlags, group.platformType == platform);
    if (!randomShowItems.empty()) {
        const int n = static_cast<int>(randomShowItems.size());
        const int pick = RandomIndex(n);
        for (int i = 0; i < n; ++i) SetActive(randomShowItems[i].get(), i == pick);
    }
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
    if (QuenvoManagers* m = QuenvoManagers::Instance(); m && gameInfo)
        m->AddDisplayedEvent(*gameInfo, resource_ids, checkSendCondition);
}

void PromotDetailFillItem::SendClickPromotEvent() {
    if (QuenvoManagers* m = QuenvoManagers::Instance(); m && gameInfo) m->AddClickEvent(*gameInfo, resource_ids);
}

void PromotDetailFillItem::OpenPromotItem() {
    if (gameInfo) PromotPlatForm::OpenMarketPage(gameInfo->url);
}

} // namespace Quenvo
