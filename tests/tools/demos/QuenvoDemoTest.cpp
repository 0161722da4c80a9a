// The cross-promotion demo scene against the loopback promotion service: its
// controls reach the manager (identifier and platform restart it, the filter
// switch sets it), and its buttons reach the more-games list and the links.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/net/WebClient.h"
#include "services/promotion/PromotServiceSettings.h"
#include "support/EngineTest.h"
#include "support/FakePromotionService.h"
#include "support/NetPump.h"
#include "support/TestCertificateAuthority.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "services/promotion/QuenvoManagers.h"
#include "tools/demos/QuenvoDemo.h"

namespace {

using namespace Quenvo;

// Runs the TestPromotion scene against a promotion service on the local machine and checks both
// ends: what the demo's controls leave in the manager, and which requests, log lines, opened links
// and ad calls come out. The constructor has to finish the service settings before open loads the
// scene, since the scene's manager sends its requests to that address. Restarts are seen from
// outside, as a growing number of enable requests, so a test notes the count, changes a control
// and pumps the engine until the count rises.
class QuenvoDemoTest : public testing_support::EngineTest {
protected:
    using Fake = testing_support::FakePromotionService;
    QuenvoDemoTest() {
        // The service starts first because its port goes into the settings below.
        fake.start();
        PromotServiceSettings s;
        s.host = "127.0.0.1";
        s.port = std::to_string(fake.port());
        s.appKey = Fake::kAppKey;
        s.appSecret = Fake::kSecret;
        s.caFile = testing_support::TestCertificateAuthority::shared().ca_file();
        // Shorter than the 15 second limit in pump, so a request can time out while a test is
        // still waiting.
        s.timeoutSeconds = 5;
        PromotServiceSettings::Set(s);
        // The engine's web client gets the same authority file as the service settings, so both
        // check certificates against the test authority.
        engine().service<engine::WebClient>().settings().ca_file = s.caFile;
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
    }
    // A destructor's body runs before the members are destroyed, so the client is shut down while
    // the fake service still exists.
    ~QuenvoDemoTest() override { engine().service<engine::WebClient>().shutdown(); }
    bool pump(const std::function<bool()>& done) { return testing_support::pump_until(engine(), done, 15); }
    Fake fake;
    int enable_requests() const { return fake.count("/game/promote/enable"); }
    // Gives an empty string when no enable request has arrived, or when the latest one has no
    // bundle field.
    std::string last_enable_bundle() const {
        const auto bodies = fake.bodies("/game/promote/enable");
        return bodies.empty() ? "" : bodies.back().value("bundle", "");
    }
    QuenvoDemo* open() {
        // EXPECT is used because ASSERT can't return from a function that has a result. If the
        // load fails, the caller's null check is what ends the test.
        EXPECT_TRUE(engine().scenes().load_scene("TestPromotion"));
        run_for(1.2);  // the controls are wired a second after the panel starts
        return engine().find_object_of_type<QuenvoDemo>();
    }
};

TEST_F(QuenvoDemoTest, TheControlsShowAndSetTheManager) {
    QuenvoDemo* demo = open();
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(demo->manager);
    QuenvoManagers* manager = demo->manager.get();
    // Waits for the request from the manager's own start, so that it isn't taken later for the
    // effect of a control.
    ASSERT_TRUE(pump([&] { return enable_requests() >= 1; }));
    EXPECT_EQ(demo->bundleDrowDown->Value(), manager->bundle());
    EXPECT_EQ(demo->platform->Value(), ToName(manager->platform()));
    EXPECT_EQ(demo->CullInstallFlagToggle->is_on(), manager->cullInstalledGames());

    // A new identifier: added to the list, then chosen, restarts the manager under it.
    demo->bundleInput->set_text("com.demo.other");
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/AddBundle"));
    EXPECT_NE(std::find(demo->bundleDrowDown->itemList.begin(), demo->bundleDrowDown->itemList.end(),
                        "com.demo.other"),
              demo->bundleDrowDown->itemList.end());
    // Counted after the identifier was added and just before it is chosen, so the rise is put down
    // to the choice and not to the adding.
    const int before = enable_requests();
    demo->bundleDrowDown->set_Value("com.demo.other");
    EXPECT_EQ(manager->bundle(), "com.demo.other");
    ASSERT_TRUE(pump([&] { return enable_requests() > before; }));
    EXPECT_EQ(last_enable_bundle(), "com.demo.other");

    // The platform write has no effect, but the manager starts over.
    const PromotPlatformType platform = manager->platform();
    const int again = enable_requests();
    // Picks the name that differs from the current platform, so the drop-down really changes
    // whatever platform the tests run on.
    demo->platform->set_Value(platform == PromotPlatformType::IOS ? "Android" : "IOS");
    EXPECT_EQ(manager->platform(), platform);
    ASSERT_TRUE(pump([&] { return enable_requests() > again; }));

    const bool cull = manager->cullInstalledGames();
    // Flips whatever value the manager started with, so the check doesn't depend on the default.
    demo->CullInstallFlagToggle->set_is_on(!cull);
    EXPECT_EQ(manager->cullInstalledGames(), !cull);
}

TEST_F(QuenvoDemoTest, TheButtonsReachTheMoreGamesListAndTheLinks) {
    QuenvoDemo* demo = open();
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/ShowWithDelay"));
    // Matches the start of an error line up to " -> Time:" and ignores the time after it, which
    // differs from run to run.
    auto logged_error = [&](const std::string& start) {
        for (const auto& line : log().lines(engine::LogLevel::Error))
            if (line.rfind(start + " -> Time:", 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(logged_error("MoreGamesList_InitWithCheckTimeout"));
    EXPECT_TRUE(logged_error("MoreGameList_ShowAndCheck,  forceTimeOutFalse"));
    // This line must be absent: together with the two above, it shows that the calls reached a
    // list.
    EXPECT_FALSE(logged_error("Null Promot MoreGames List"));
    EXPECT_TRUE(PromotMoreGamesList::_instance) << "the list the panel asked";

    demo->targetEmail->set_text("player@example.org");
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/SendEmail"));
    EXPECT_TRUE(log().contains("SendEmail:mailto:player@example.org --> Time "));
    const auto& urls = engine().application().opened_urls();
    ASSERT_FALSE(urls.empty());
    EXPECT_EQ(urls.back(), "mailto:player@example.org");

    // The banner drop-downs change the scene's banner screen: a wrong text is refused and
    // keeps its options, a position reloads the banner at that edge.
    ASSERT_TRUE(demo->bannerAdItem);
    // A copy taken before the wrong text is chosen, so the comparison covers the options as a
    // whole and not only the type.
    const auto options = demo->bannerAdItem->ShowOption;
    // The text is put into the drop-down's own list first, so that it can be chosen there and the
    // refusal has to come from the demo.
    demo->bannerType->itemList.push_back("Huge");
    demo->bannerType->set_Value("Huge");
    EXPECT_EQ(demo->bannerAdItem->ShowOption, options);
    auto& sdk = engine().service<engine::AdMediationSdk>();
    // The count is taken first because the banner may have loaded before; exactly one more load
    // must follow. The recorded call still says Smart, so the refused "Huge" didn't reach the SDK
    // either.
    const int loads = sdk.count_calls("load_banner Smart Bottom");
    demo->bannerPosition->set_Value("BOTTOM");
    EXPECT_EQ(demo->bannerAdItem->ShowOption.Position, AdBannerPosition::BOTTOM);
    EXPECT_EQ(sdk.count_calls("load_banner Smart Bottom"), loads + 1);
}

} // namespace
