/*
 * Lets three groups of drop-downs control a banner loader: size, position and promotion option.
 * InitFoldItems shows the loader's current settings in the drop-downs and then listens to them.
 * Each choice is turned into an enum value, stored in the loader, copied to the other drop-downs
 * of its group, and applied by loading the banner again. Without a loader these steps are skipped.
 */
#include "tools/debug/SDKBannarTest.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "tools/debug/AdBannerDropDownEnums.h"
#include "ui/controls/DropDownItem.h"

ENGINE_CLASS(SDKBannarTest, engine::Behaviour, "SDKBannarTest") {
    c.method("InitFoldItems", &SDKBannarTest::InitFoldItems);
    c.method("CloseBannerAd", &SDKBannarTest::CloseBannerAd);
    c.method("ShowBannerAd", &SDKBannarTest::ShowBannerAd);
}

namespace {

// Shows the chosen text in every drop-down of a kind. Init does not raise the
// change event for a text of the list, so the others do not answer again.
void Reselect(const std::vector<engine::Ref<DropDownItem>>& items, const std::string& value) {
    // Drop-downs that already show the value, including the one just used, are left alone, and
    // empty references are passed over.
    for (const auto& item : items)
        if (item && item->Value() != value) item->Init(value);
}

} // namespace

void SDKBannarTest::start() { InitFoldItems(); }

void SDKBannarTest::InitFoldItems() {
    if (!admobBannerLoader) return;
    // The current settings are filled in before any listener is added, so this setup cannot be
    // taken for a user's choice.
    DropDownItem::Init(admobBannerLoader->ShowOption.Size, bannerSizeTypeItemList);
    DropDownItem::Init(admobBannerLoader->ShowOption.Position, positionTypeItemList);
    DropDownItem::Init(admobBannerLoader->promotBannerOption, bannerPromotOptionTypeItemList);

    // The listeners hold a Ref and test it on each call, so one that outlives this panel does
    // nothing.
    engine::Ref<SDKBannarTest> self(this);
    DropDownItem::AddListener(
        [self](DropDownItem* item) {
            if (self) self->ChangeAdmobBannerSizeType(item);
        },
        bannerSizeTypeItemList);
    DropDownItem::AddListener(
        [self](DropDownItem* item) {
            if (self) self->ChangeLayoutPosition(item);
        },
        positionTypeItemList);
    DropDownItem::AddListener(
        [self](DropDownItem* item) {
            if (self) self->ChangeAdmobBannerPromotOptionType(item);
        },
        bannerPromotOptionTypeItemList);
}

void SDKBannarTest::ChangeAdmobBannerSizeType(DropDownItem* item) {
    if (!admobBannerLoader) return;
    Quenvo::PromotBannerType size;
    // Text that names no size returns here, before the loader's setting or its banner is touched.
    if (!item->TryGetEnumValue(size)) return;
    admobBannerLoader->ShowOption.Size = size;
    Reselect(bannerSizeTypeItemList, item->Value());
    admobBannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem* item) {
    if (!admobBannerLoader) return;
    AdBannerPosition position;
    // As with the size, the position is stored only once the text has been recognised.
    if (!item->TryGetEnumValue(position)) return;
    admobBannerLoader->ShowOption.Position = position;
    Reselect(positionTypeItemList, item->Value());
    admobBannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeAdmobBannerPromotOptionType(DropDownItem* item) {
    if (!admobBannerLoader) return;
    // The text is read before the banner closes, so that a text naming no option
    // leaves the banner as it was.
    try {
        // Unlike TryGetEnumValue above, this reports an unknown text by throwing, which the
        // handler below logs.
        const PromotBannerOption option = item->GetEnumValue<PromotBannerOption>();
        // The old banner is closed while the loader still holds the option it had until now; only
        // then is the new option stored and loaded.
        admobBannerLoader->CloseBanner();
        admobBannerLoader->promotBannerOption = option;
        Reselect(bannerPromotOptionTypeItemList, item->Value());
        admobBannerLoader->LoadBannerAd();
    } catch (const std::exception& e) {
        // This also catches exceptions from closing, reselecting or loading, and in the last two
        // cases the new option is already stored.
        engine::log_error(e.what(), this);
    }
}

void SDKBannarTest::CloseBannerAd() {
    if (admobBannerLoader) admobBannerLoader->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
    if (admobBannerLoader) admobBannerLoader->LoadBannerAd();
}
