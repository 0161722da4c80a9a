// QuenvoManagers: the house banner and its lock list, the house
// interstitials, the more-games window and the store pages of the flag.

#include "engine/core/GameObject.h"
#include "services/promotion/PromotBanner.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/PromotItemKinds.h"
#include "services/promotion/PromotMoregames.h"
#include "services/promotion/PromotPlatForm.h"
#include "services/promotion/QuenvoManagers.h"

namespace Quenvo {

namespace {
// Gives "True" or "False" with a capital letter for the log lines below.
std::string flag_text(bool v) { return v ? "True" : "False"; }
} // namespace

// A null item counts as not displayed, so callers can pass a Ref that was never filled. Only the
// object's own active flag is read.
bool QuenvoManagers::IsInDisplaying(const engine::Component* item) {
    return item && item->game_object()->active_self();
}

bool QuenvoManagers::InShowingPromotMoregames() const { return IsInDisplaying(currentPromotMoregames.get()); }

bool QuenvoManagers::InShowingInterstitalTypePromotItem() const {
    return IsInDisplaying(currentPromotInterstital.get()) || IsInDisplaying(currentPromotFullScreenInterstital.get());
}

// Joins the two names with a comma and no space, position first.
std::string QuenvoManagers::GetOptionsInfo(const PromotBannerShowOptions& options) {
    return std::string(PromotBannerPositionName(options.Position)) + "," + PromotBannerTypeName(options.Size);
}

bool QuenvoManagers::bannerLoaded() {
    QuenvoManagers* m = Instance();
    return m && m->IsPromotBannerReady();
}

// The cheap tests come first, and m is checked before it is used. The last test asks whether a
// banner item exists, not whether it is active.
bool QuenvoManagers::IsInShowingBanner() {
    QuenvoManagers* m = Instance();
    return m && isBannerWantShowNow && bannerLoaded() && !m->CheckIsLockBanner() && m->currentPromotBannerItem;
}

// Records the wish first, so that it survives a lock or a disabled flag. An existing item is
// reused if banner resources are ready and the options are unchanged; otherwise the options are
// stored and the banner is loaded anew.
void QuenvoManagers::ShowBannerAd(const PromotBannerShowOptions& options) {
    isBannerWantShowNow = true;
    if (currentPromotBannerItem && bannerLoaded() && options == preBannerShowOptions) {
        PromotItem::Display(currentPromotBannerItem, "PromotBanner");
        currentPromotBannerItem->SetToTargetLayout(options.Size, options.Position);
    } else {
        CopyShowOptions(preBannerShowOptions, options);
        PromotBanner::Load(currentPromotBannerItem, options.Size, options.Position);
    }
    // Runs after both branches, since either may have put a banner on screen. While locked or
    // switched off the item is hidden but kept.
    if (CheckIsLockBanner() || !enablePromot()) PromotItem::Hide(currentPromotBannerItem);
}

// Passes a copy of the stored options, so the parameter does not refer to the static that the
// other overload may write to.
void QuenvoManagers::ShowBannerAd() { ShowBannerAd(PromotBannerShowOptions(preBannerShowOptions)); }

// Clearing the wish matters as much as hiding: otherwise the release of the last lock would show
// the banner again.
void QuenvoManagers::HideBannerAd() {
    isBannerWantShowNow = false;
    PromotItem::Hide(currentPromotBannerItem);
}

// Loading always goes through ShowBannerAd, so hide has to undo the wish afterwards; the reverse
// order would leave it set.
void QuenvoManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void QuenvoManagers::DestroyBannerAd() {
    isBannerWantShowNow = false;
    PromotItem::Destroy(currentPromotBannerItem);
}

void QuenvoManagers::ClearNullLockBannerItems() {
    std::erase_if(lockBannerItems, [](const engine::Ref<engine::GameObject>& r) { return !r; });
}

bool QuenvoManagers::CheckIsLockBanner() {
    ClearNullLockBannerItems();
    return !lockBannerItems.empty();
}

namespace {
// The manager when one exists: the lock list is never a reason to make one.
QuenvoManagers* Existing(engine::Ref<QuenvoManagers>& instance) {
    if (!instance) instance = engine::find_object_of_type<QuenvoManagers>();
    return instance.get();
}
} // namespace

// Adding the same object twice has no effect, so one UnLockBanner call releases it however often
// it was locked. isBannerWantShowNow stays untouched for the later release.
void QuenvoManagers::LockBanner(engine::GameObject* item) {
    QuenvoManagers* m = Existing(_instance);
    if (!m || !item) return;
    for (const auto& r : m->lockBannerItems)
        if (r.get() == item) return;
    PromotItem::Hide(m->currentPromotBannerItem);
    m->lockBannerItems.emplace_back(item);
}

// An object that holds no lock is ignored and cannot trigger a banner. If A and B both lock,
// releasing A leaves one entry and the banner stays hidden; releasing B empties the list and shows
// it with the last options, provided it is still wanted.
void QuenvoManagers::UnLockBanner(engine::GameObject* item) {
    QuenvoManagers* m = Existing(_instance);
    if (!m || !item) return;
    auto it = std::find_if(m->lockBannerItems.begin(), m->lockBannerItems.end(),
                           [&](const engine::Ref<engine::GameObject>& r) { return r.get() == item; });
    if (it == m->lockBannerItems.end()) return;
    m->lockBannerItems.erase(it);
    if (isBannerWantShowNow && m->lockBannerItems.empty()) m->ShowBannerAd(preBannerShowOptions);
}

// The ready check runs even when promotion is off, so the log line shows both conditions and tells
// which one held the advert back.
void QuenvoManagers::ShowInterstitialAds() {
    const bool ready = IsPromotInterstitialReady();
    PromotDebug::Log("enablePromot" + flag_text(enablePromot()) + " --> IsPromotInterstitialReady:" + flag_text(ready));
    if (ready && enablePromot()) PromotItem::Display(currentPromotInterstital, "PromotInterstital");
}

void QuenvoManagers::ShowFullScreenInterstitialAds() {
    const bool ready = IsPromotFullScreenInterstitialReady();
    PromotDebug::Log("enablePromot" + flag_text(enablePromot()) +
                     " --> IsPromotFullScreenInterstitialReady:" + flag_text(ready));
    if (ready && enablePromot())
        PromotItem::Display(currentPromotFullScreenInterstital, "PromotFullScreenInterstital");
}

bool QuenvoManagers::OpenGameMarketPage() { return PromotPlatForm::OpenMarketPage(promotFlag.game_url); }

// With isPublisher true the result is that of opening the account's store page. Otherwise it says
// whether the more-games window exists after the call.
bool QuenvoManagers::OpenPromotMoreGames(bool isPublisher) {
    bool result = true;
    if (isPublisher)
        result = PromotPlatForm::OpenMarketPage(promotFlag.account_url);
    else
        result = PromotItem::CheckAndCreate(currentPromotMoregames, "PromotMoregames") != nullptr;
    PromotDebug::Log("Open Promot MoreGames : isPublisher" + flag_text(isPublisher) + " -> result :" + flag_text(result));
    return result;
}

// Removes the four display items but leaves isBannerWantShowNow as it is, unlike DestroyBannerAd.
// A wanted banner therefore stays wanted.
void QuenvoManagers::DestroyDisplayObjects() {
    PromotItem::Destroy(currentPromotBannerItem);
    PromotItem::Destroy(currentPromotInterstital);
    PromotItem::Destroy(currentPromotFullScreenInterstital);
    PromotItem::Destroy(currentPromotMoregames);
}

} // namespace Quenvo
