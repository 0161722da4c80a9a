/*
 * Drives a test panel whose controls act on the shared promotion manager and on one banner
 * component. Start fetches the manager and, a second later, InitControls fills each control from
 * the current settings and then attaches its listener. From then on a choice flows from the
 * control through its handler into the manager or the banner's show options, followed by a restart
 * or a reload so that it takes effect. The remaining methods are button targets that pass a
 * request on and skip it when the object they need is absent.
 */
#include "tools/demos/QuenvoDemo.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/time/TimeState.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/promotion/MoreGameButton.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "services/promotion/QuenvoManagers.h"
#include "services/rateme/RatemeButton.h"
#include "ui/dialogs/MessageBox.h"

std::vector<std::pair<std::string, Quenvo::PromotPlatformType>> DropDownEnum<Quenvo::PromotPlatformType>::members() {
    using T = Quenvo::PromotPlatformType;
    // A platform left out of this table has no label in the drop-down, so a new enum value needs a
    // pair here as well.
    return {{"Unknown", T::Unknown}, {"Android", T::Android}, {"IOS", T::IOS}, {"Android_TapTap", T::Android_TapTap}};
}
namespace Quenvo {

ENGINE_CLASS(QuenvoDemo, engine::Behaviour, "QuenvoDemo") {
    c.method("InitControls", &QuenvoDemo::InitControls);
    c.method("MoreGamesList_InitWithCheckTimeout", &QuenvoDemo::MoreGamesList_InitWithCheckTimeout);
    c.method("MoreGameList_ShowAndCheck", &QuenvoDemo::MoreGameList_ShowAndCheck);
    c.method("MoreGameList_ShowWithDelay", &QuenvoDemo::MoreGameList_ShowWithDelay);
    c.method("AddBundle", &QuenvoDemo::AddBundle);
    c.method("ShowBannerAd", &QuenvoDemo::ShowBannerAd);
    c.method("HideBannerAd", &QuenvoDemo::HideBannerAd);
    c.method("CheckReload", &QuenvoDemo::CheckReload);
    c.method("ShowInterstitialAds", &QuenvoDemo::ShowInterstitialAds);
    c.method("OpenMoreGamesWindow", &QuenvoDemo::OpenMoreGamesWindow);
    c.method("OpenAcountMakertUrl", &QuenvoDemo::OpenAcountMakertUrl);
    c.method("OpenGameMarketPage", &QuenvoDemo::OpenGameMarketPage);
    c.method("SendEmail", &QuenvoDemo::SendEmail);
}

namespace {
// Takes the reference by value, so the coroutine keeps its own copy across the wait. The wait
// counts real seconds, so a frozen time scale does not hold it up. The reference is tested after
// the wait because the component may be gone by then.
engine::Routine InitLater(engine::Ref<QuenvoDemo> demo) {
    co_await engine::WaitForSecondsRealtime{1.0f};
    if (demo) demo->InitControls();
}
} // namespace

void QuenvoDemo::start() {
    // The manager may be null here; the code that uses it later tests for that each time.
    manager = QuenvoManagers::Instance();
    start_routine(InitLater(engine::Ref<QuenvoDemo>(this)));
}

// Each control is optional and is skipped when the scene leaves it unset. A control gets its
// starting value before its listener, so on the first run filling it in cannot reach the handlers.
// Every run adds a fresh set of listeners, so this is meant to run once per panel.
void QuenvoDemo::InitControls() {
    engine::Ref<QuenvoDemo> self(this);
    if (platform) {
        platform->Init(manager ? manager->platform() : PromotPlatformType::Unknown);
        platform->ValueChangeEvent.add_listener([self](DropDownItem* item) {
            if (self) self->OnPlatformChange(item);
        });
    }
    if (bundleDrowDown) {
        std::vector<std::string> items = bundleDrowDown->itemList;
        const std::string current = manager ? manager->bundle() : std::string();
        // The manager's identifier may not be among the scene's items. It is appended then, so
        // that the value selected below is in the list: items a and b with current c become a, b,
        // c.
        if (std::find(items.begin(), items.end(), current) == items.end()) items.push_back(current);
        bundleDrowDown->Init(items, current);
        bundleDrowDown->ValueChangeEvent.add_listener([self](DropDownItem* item) {
            if (self) self->OnBundleChange(item);
        });
    }
    // The banner is required too, because the starting value is read from its show options.
    if (bannerType && bannerAdItem) {
        bannerType->Init(bannerAdItem->ShowOption.Size);
        bannerType->ValueChangeEvent.add_listener([self](DropDownItem* item) {
            if (self) self->OnBannerTypeChange(item);
        });
    }
    if (bannerPosition && bannerAdItem) {
        bannerPosition->Init(bannerAdItem->ShowOption.Position);
        bannerPosition->ValueChangeEvent.add_listener([self](DropDownItem* item) {
            if (self) self->OnBannerPositionChange(item);
        });
    }
    if (CullInstallFlagToggle) {
        // Shows the manager's stored flag without raising the change event, so that displaying the
        // state does not count as a user's choice.
        CullInstallFlagToggle->set_is_on_without_notify(manager && manager->cullInstalledGames());
        CullInstallFlagToggle->on_value_changed.add_listener([self](bool flag) {
            if (self && self->manager) self->manager->SetCullInstallFlag(flag);
        });
    }
}

// A choice that does not translate into a platform leaves the manager as it was. The value is set
// before Init, so the restart already works with the new platform.
void QuenvoDemo::OnPlatformChange(DropDownItem* item) {
    PromotPlatformType value;
    if (!manager || !item->TryGetEnumValue(value)) return;
    manager->set_platform(value);
    manager->Init(true);
}

void QuenvoDemo::OnBundleChange(DropDownItem* item) {
    if (!manager) return;
    manager->set_bundle(item->Value());
    manager->Init(true);
}

// TryGetEnumValue writes straight into the banner's show options, so on success the new size is in
// place before CheckReload loads the banner again. The position handler works the same way.
void QuenvoDemo::OnBannerTypeChange(DropDownItem* item) {
    if (!bannerAdItem || !item->TryGetEnumValue(bannerAdItem->ShowOption.Size)) return;
    CheckReload();
}

void QuenvoDemo::OnBannerPositionChange(DropDownItem* item) {
    if (!bannerAdItem || !item->TryGetEnumValue(bannerAdItem->ShowOption.Position)) return;
    CheckReload();
}

void QuenvoDemo::MoreGamesList_InitWithCheckTimeout() {
    // Plain traces go through LogError too, so this line in the log does not by itself mean a
    // failure.
    PromotDebug::LogError("MoreGamesList_InitWithCheckTimeout", this);
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (!list) {
        PromotDebug::LogError("Null Promot MoreGames List", this);
        return;
    }
    list->InitWithCheckTimeout(list->defaultMaxTimeout);
}

void QuenvoDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
    // The flag is turned into text once, and both callbacks capture that text by value, so they
    // can still use it after this method has returned. The first callback reports success, the
    // second failure.
    const std::string flag = engine::text::to_text(forceTimeOut);
    PromotDebug::LogError("MoreGameList_ShowAndCheck,  forceTimeOut" + flag, this);
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (!list) {
        PromotDebug::LogError("Null Promot MoreGames List", this);
        return;
    }
    engine::Ref<QuenvoDemo> self(this);
    list->ShowAndCheck(
        [self, flag] {
            if (self) self->ShowTip("Show MoreGameList With forceTimeOut:" + flag + " Success");
        },
        [self, flag] {
            if (self) self->ShowTip("Show MoreGameList With forceTimeOut:" + flag + " Fail");
        },
        forceTimeOut);
}

// The show request follows the initialisation within the same call. Nothing waits here, so any
// waiting for the result is left to the list. Without a list both calls log the problem and
// return.
void QuenvoDemo::MoreGameList_ShowWithDelay() {
    MoreGamesList_InitWithCheckTimeout();
    MoreGameList_ShowAndCheck(false);
}

void QuenvoDemo::ShowTip(const std::string& info) {
    MessageBox::ShowTip(info, "OK", [] {
        // Looks the box up when OK is pressed instead of keeping a pointer from the time the tip
        // was opened.
        if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
    });
}

// Empty text and identifiers already listed are ignored. The list is rebuilt with the current
// selection kept: with a chosen from a and b, adding c gives a, b, c with a still chosen. The new
// entry reaches the manager only when it is picked.
void QuenvoDemo::AddBundle() {
    if (!bundleDrowDown || !bundleInput) return;
    const std::string text = bundleInput->text();
    std::vector<std::string> items = bundleDrowDown->itemList;
    if (text.empty() || std::find(items.begin(), items.end(), text) != items.end()) return;
    items.push_back(text);
    bundleDrowDown->Init(items, bundleDrowDown->Value());
}

void QuenvoDemo::ShowBannerAd() {
    if (bannerAdItem) bannerAdItem->LoadBannerAd();
}

void QuenvoDemo::HideBannerAd() {
    if (bannerAdItem) bannerAdItem->CloseBanner();
}

// The old banner is closed first, so the load that follows starts from the changed show options.
void QuenvoDemo::CheckReload() {
    HideBannerAd();
    ShowBannerAd();
}

void QuenvoDemo::ShowInterstitialAds() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void QuenvoDemo::OpenMoreGamesWindow() { MoreGameButton::OpenMoreGames(false, ""); }
// Only the first argument separates this from the more-games list above.
void QuenvoDemo::OpenAcountMakertUrl() { MoreGameButton::OpenMoreGames(true, ""); }
void QuenvoDemo::OpenGameMarketPage() { RatemeButton::ShowGameRatePage(); }

void QuenvoDemo::SendEmail() {
    // The two fields are joined with nothing between them, so the first must hold the complete
    // link start, such as "mailto:". An unset field counts as empty text.
    const std::string link = (startHead ? startHead->text() : std::string()) + (targetEmail ? targetEmail->text() : std::string());
    engine::log_info("SendEmail:" + link + " --> Time " + engine::text::fixed(engine::Time::time(), 2), this);
    engine::application().open_url(link);
}

} // namespace Quenvo
