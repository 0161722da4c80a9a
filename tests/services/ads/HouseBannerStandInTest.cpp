// A screen that asks for the house banner gets it in the network banner's
// place while the network banner is still loading, against the loopback fake
// of the promotion service.

#include <gtest/gtest.h>

#include "content/templates/ServiceTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/AdMediationSdk.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/AdMediationManagers.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/promotion/QuenvoManagers.h"
#include "tests/services/promotion/PromotionFixture.h"

namespace {

using Quenvo::QuenvoManagers;
using nlohmann::json;

class HouseBannerStandInTest : public promotion_tests::PromotionFixture {};

TEST_F(HouseBannerStandInTest, TheHouseBannerStandsInWhileTheNetworkBannerLoads) {
    engine::Texture2D t("t", 4, 2, engine::TextureFormat::RGB24);
    auto bytes = engine::ImageConversion::encode_to_png(t);
    std::string png(bytes.begin(), bytes.end());
    fake.set_promoted(json::array({Fake::game("p0", "Game p0", "com.x.p0",
                                              json::array({fake.resource("rp0", 0, "icon.png", png)}))}),
                      json::array());
    fake.set_pages({json::array()});
    content::register_service_templates(engine());
    engine().service<engine::AdMediationSdk>().ready_delay = 600;  // the network banner never gets ready here
    SDKManager* hub = SDKManager::Instance();
    QuenvoManagers* house = QuenvoManagers::Instance();
    ASSERT_TRUE(house);
    ASSERT_TRUE(pump([&] { return house->IsPromotBannerReady(); }));

    ASSERT_FALSE(QuenvoManagers::isBannerWantShowNow);
    auto* go = engine::GameObject::create("Menu");
    go->set_active(false);
    auto* screen = go->add_component<SDKBannerAdComponent>();
    screen->promotBannerOption = PromotBannerOption::ForcePromotBanner;
    screen->ShowOption = BannerShowOptions(AdBannerPosition::BOTTOM, Quenvo::PromotBannerType::SmartBanner);
    go->set_active(true);
    step();
    step();
    EXPECT_EQ(hub->specialPromotBannerOptionBanenr.get(), go);
    EXPECT_TRUE(AdMediationManagers::IsWaitingLoadingBanner());
    EXPECT_TRUE(QuenvoManagers::isBannerWantShowNow) << "the house banner is asked for";
    EXPECT_EQ(QuenvoManagers::preBannerShowOptions.Position, Quenvo::PromotBannerPosition::Botton)
        << "in the network banner's place";

    // The screen closes: it is no longer the holder and holds no lock.
    go->set_active(false);
    step();
    EXPECT_FALSE(hub->specialPromotBannerOptionBanenr);
    EXPECT_FALSE(AdMediationManagers::Instance()->CheckIsLockBanner());
}

} // namespace
