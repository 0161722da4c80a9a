// The house-advert banner against a loopback fake of the house-advert service
// (HTTPS with the test authority): the advert request, the picture, the link
// opened on a tap, the show counters across restarts, and every fault of the
// exchange leaving the banner empty with a logged error and nothing opened.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/WebClient.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/HouseAdSettings.h"
#include "services/ads/houseadnew.h"
#include "support/DeclaredSizePng.h"
#include "support/EngineTest.h"
#include "support/HttpsFakeServer.h"
#include "support/NetPump.h"
#include "support/TestCertificateAuthority.h"

namespace {

using testing_support::HttpsFakeServer;

// Runs the banner component against a loopback HTTPS server whose handlers read the fixture's
// fields, so a test changes an answer by setting a field before the request. A new banner asks for
// an advert, takes the click and picture addresses from the reply and loads the picture. A tap
// then fetches the click address, and the body of that answer is the link to open. Settle waits
// for the loading half, and Restart gives a case a new engine while the server and its request
// counts live on.
std::string Png(int w, int h) {
    engine::Texture2D t("pic", w, h, engine::TextureFormat::RGB24);
    t.fill({0.2f, 0.4f, 0.8f, 1});
    auto bytes = engine::ImageConversion::encode_to_png(t);
    return {bytes.begin(), bytes.end()};
}

class HouseAdBannerTest : public testing_support::EngineTest {
protected:
    HouseAdBannerTest() {
        fake.on_get("/md.request.php", [this](const httplib::Request&, httplib::Response& res) {
            // Read before holding: the test goes on to its next case meanwhile.
            int status = advertStatus;
            std::string reply = advertReply;
            // Keeps this request unanswered until the fake is released, which forces the client
            // into its time-out.
            if (slowAdvert) fake.hold();
            res.status = status;
            res.set_content(reply, "text/plain");
        });
        fake.on_get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
            res.status = pictureStatus;
            res.set_content(picture, "image/png");
        });
        fake.on_get("/click", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(link, "text/plain");
        });
        fake.start();
        // Three parts divided by "-qx-": a leading text, the click address and the picture
        // address. It can only be built after start, when the server's port is known.
        advertReply = "banner-qx-" + fake.base_url() + "/click?ad=7-qx-" + fake.base_url() + "/pic.png";
        Configure();
    }
    // Held replies are released before the client shuts down, and the log is read last, when no
    // exchange can add to it. The token travels in the advert request, so every test also checks
    // that no log entry reveals it.
    ~HouseAdBannerTest() override {
        fake.release();
        engine().service<engine::WebClient>().shutdown();
        for (const auto& e : log().entries()) EXPECT_EQ(e.text.find(kToken), std::string::npos) << e.text;
    }
    // Has to run before a banner is made, because the request starts from these settings. The
    // authority's file lets the client accept the fake's certificate.
    void Configure(double timeout = 5) {
        HouseAdSettings s;
        s.host = "127.0.0.1";
        s.port = std::to_string(fake.port());
        s.caFile = testing_support::TestCertificateAuthority::shared().ca_file();
        s.timeoutSeconds = timeout;
        HouseAdSettings::Set(s);
    }
    // Stands for the player closing the game and opening it again: stored preferences survive, as
    // the show gate test relies on, but the settings have to be given anew.
    void Restart() {
        engine().service<engine::WebClient>().shutdown();
        restart_engine();
        Configure();
    }

    // The defaults keep the show gate open: an empty table hides no start, and a chance of 1
    // always lets the banner through.
    houseadnew* MakeBanner(std::vector<int> showCount = {}, float showChangce = 1) {
        auto* go = engine::GameObject::create("Banner");
        go->set_active(false);  // fields first, then creation, as a scene loads it
        go->add_component<engine::RectTransform>();
        go->add_component<engine::Image>();
        auto* b = go->add_component<houseadnew>();
        b->analyticsKeyWord = "Home";
        b->showCount = std::move(showCount);
        b->showChangce = showChangce;
        go->set_active(true);
        return b;
    }
    static engine::Image* ImageOf(houseadnew* b) { return b->game_object()->get_component<engine::Image>(); }
    bool Pump(const std::function<bool()>& done, double wall = 15) {
        return testing_support::pump_until(engine(), done, wall);
    }
    // Waits until the banner's exchange is over (a sprite, or a logged error).
    void Settle(houseadnew* b) {
        // The result of the wait is dropped, so a banner that neither loads nor logs an error is
        // noticed only by the assertions that follow. Any logged error ends the wait, whatever its
        // source.
        Pump([&] { return ImageOf(b)->sprite() || log().count(engine::LogLevel::Error) > 0; });
    }
    // Keeps just the banner's events, in the order sent, so events from other parts of the game
    // cannot upset a comparison.
    std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const auto& e : engine().service<engine::AnalyticsSdk>().events())
            if (e.name.find("HouseAdBanner") != std::string::npos) names.push_back(e.name);
        return names;
    }
    const std::vector<std::string>& Opened() { return engine().application().opened_urls(); }

    static constexpr const char* kToken = "4c6e0b97f1a35d28";
    HttpsFakeServer fake{HttpsFakeServer::Transport::Https};
    std::string advertReply;
    int advertStatus = 200;
    bool slowAdvert = false;
    std::string picture = Png(300, 250);
    int pictureStatus = 200;
    // The line break at the end is intended: the address opened on a tap must come out without it.
    std::string link = "https://store.example/apps/details?id=com.bus.other\n";
};

TEST_F(HouseAdBannerTest, ShowsTheAdvertsPictureAndOpensItsLinkOnATap) {
    houseadnew* b = MakeBanner();
    EXPECT_EQ(b->game_object()->name(), "housead");
    EXPECT_FALSE(ImageOf(b)->enabled());
    // The image is both disabled and fully transparent until its picture has arrived.
    EXPECT_EQ(ImageOf(b)->color().a, 0.0f);
    // This early tap must leave no trace; the count of zero click requests further down covers it.
    b->OnClick();  // nothing to tap yet
    Settle(b);
    ASSERT_TRUE(ImageOf(b)->sprite());
    EXPECT_TRUE(ImageOf(b)->enabled());
    EXPECT_EQ(ImageOf(b)->color().a, 1.0f);
    EXPECT_EQ(ImageOf(b)->sprite()->native_size().x, 300.0f);
    EXPECT_EQ(b->bannerimg->width(), 300);
    EXPECT_EQ(b->bannerurl, fake.base_url() + "/click?ad=7");

    auto reqs = fake.requests();
    ASSERT_GE(reqs.size(), 2u);
    // The whole query is compared, so a parameter added, dropped or moved fails here and not at
    // the real service.
    EXPECT_EQ(reqs[0].target,
              std::string("/md.request.php?s=") + houseadnew::kSiteId + "&o=" + kToken +
                  "&rt=android_app&u=Mozilla&o2=null&t=0&connection_type=null&listads=&c.mraid=1&sdk=banner"
                  "&u_wv=MozillaAndroid");
    EXPECT_EQ(reqs[1].path, "/pic.png");
    EXPECT_EQ(fake.count("/click"), 0);
    EXPECT_TRUE(log().contains("o=****"));

    b->OnClick();
    ASSERT_TRUE(Pump([&] { return !Opened().empty(); }));
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://store.example/apps/details?id=com.bus.other"});
    // The click address already has a query, so the extra parameter is joined with "&" and not
    // with "?".
    EXPECT_EQ(fake.requests().back().target, "/click?ad=7&givelink=1");
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"HouseAdBanner_Home_Show", "HouseAdBanner_Home_Clicked"}));
}

TEST_F(HouseAdBannerTest, EveryFaultLeavesTheBannerEmptyWithALoggedError) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* logged;
    } cases[] = {
        // First: a held reply stays held until the fake stops.
        {"slow reply", [this] {
             // The handler reads this flag when the request comes in, and the shorter time-out of
             // one second must be set before the banner is made.
             slowAdvert = true;
             Configure(1);
         }, "house ad Error:"},
        {"advert request fails", [this] { advertStatus = 500; }, "house ad Error:HTTP/1.1 500"},
        {"malformed reply", [this] { advertReply = "no advert today"; }, "no click and picture"},
        {"picture fails", [this] { pictureStatus = 500; }, "house ad Error:HTTP/1.1 500"},
        {"picture is no image", [this] { picture = "<html>not a png</html>"; },
         "the picture is no image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An error left in the log would end Settle at once, so each case begins with a restart.
        // It also puts back the usual time-out after the slow case.
        Restart();
        c.arrange();
        houseadnew* b = MakeBanner();
        Settle(b);
        EXPECT_TRUE(log().contains(c.logged));
        // Measured on the engine's clock, to catch a banner that waits for the held reply well
        // beyond its time-out.
        if (slowAdvert) EXPECT_LE(engine().time().time(), 30.0) << "the held reply ends in its time-out";
        EXPECT_FALSE(ImageOf(b)->sprite());
        EXPECT_FALSE(ImageOf(b)->enabled());
        b->OnClick();
        run_frames(3);
        // The fake's count runs on through the whole loop, so zero here means that no case so far
        // has fetched the click address.
        EXPECT_EQ(fake.count("/click"), 0);
        EXPECT_TRUE(Opened().empty());
        EXPECT_TRUE(AnalyticsNames().empty());
        // The fields belong to the fixture and outlive the restart, so the fault is undone here or
        // it would spoil the next case.
        advertStatus = pictureStatus = 200;
        slowAdvert = false;
        picture = Png(300, 250);
        advertReply = "banner-qx-" + fake.base_url() + "/click?ad=7-qx-" + fake.base_url() + "/pic.png";
    }
}

TEST_F(HouseAdBannerTest, ALinkThatIsNotHttpOrHttpsIsNotOpened) {
    // Other schemes, an empty answer, and an https prefix with no host behind it: having the right
    // scheme alone is not enough.
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end", "", "https://"}) {
        SCOPED_TRACE(bad);
        Restart();
        link = bad;
        houseadnew* b = MakeBanner();
        Settle(b);
        ASSERT_TRUE(ImageOf(b)->sprite());
        // Earlier rounds have fetched the address too, so a new request shows only as a rise above
        // this count.
        int before = fake.count("/click");
        b->OnClick();
        ASSERT_TRUE(Pump([&] { return fake.count("/click") > before && log().contains("is not opened"); }));
        EXPECT_TRUE(Opened().empty());
    }
    // A click address of the reply that is no web address is not even fetched.
    Restart();
    // Here the address to fetch is itself at fault, not the link it returns, so the refusal has to
    // come before any request.
    advertReply = "x-qx-file:///etc/hosts-qx-" + fake.base_url() + "/pic.png";
    houseadnew* b = MakeBanner();
    Settle(b);
    int clicks = fake.count("/click");
    b->OnClick();
    run_frames(3);
    EXPECT_EQ(fake.count("/click"), clicks);
    EXPECT_TRUE(log().contains("the click address is not an https address"));
}

TEST_F(HouseAdBannerTest, PlainHttpAddressesOfTheReplyAreNeverFetched) {
    // This server would answer both requests properly, so an empty request list at the end shows
    // that the banner held back and not that a fetch failed.
    HttpsFakeServer plain(HttpsFakeServer::Transport::Http);
    plain.on_get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(picture, "image/png");
    });
    plain.on_get("/click", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(link, "text/plain");
    });
    plain.start();

    // The picture over http: refused, and the banner stays empty.
    advertReply = "x-qx-" + fake.base_url() + "/click?ad=7-qx-" + plain.base_url() + "/pic.png";
    houseadnew* b = MakeBanner();
    Settle(b);
    EXPECT_TRUE(log().contains("the picture address is not an https address and is not fetched"));
    EXPECT_FALSE(ImageOf(b)->sprite());

    // The click address over http: the picture shows, a tap fetches and opens nothing.
    Restart();
    advertReply = "x-qx-" + plain.base_url() + "/click?ad=7-qx-" + fake.base_url() + "/pic.png";
    b = MakeBanner();
    Settle(b);
    ASSERT_TRUE(ImageOf(b)->sprite());
    b->OnClick();
    run_frames(3);
    EXPECT_TRUE(log().contains("the click address is not an https address and is not fetched"));
    EXPECT_TRUE(Opened().empty());

    // Upper-case schemes are no way round it.
    Restart();
    advertReply = "x-qx-" + fake.base_url() + "/click?ad=7-qx-HTTP" + plain.base_url().substr(4) + "/pic.png";
    b = MakeBanner();
    Settle(b);
    EXPECT_FALSE(ImageOf(b)->sprite());
    EXPECT_EQ(plain.requests().size(), 0u);
    plain.stop();
}

TEST_F(HouseAdBannerTest, APictureDeclaringAHugeSizeIsRefused) {
    // A picture that merely declares 23000 x 23000, or 529 million pixels. The refusal must come
    // from the declared size, before memory for the pixels is taken.
    picture = testing_support::png_declaring(23000, 23000);
    houseadnew* b = MakeBanner();
    Settle(b);
    EXPECT_TRUE(log().contains("23000 x 23000 pixels, larger than 4096 x 4096: not decoded"));
    EXPECT_TRUE(log().contains("house ad Error: the picture is no image"));
    EXPECT_FALSE(ImageOf(b)->sprite());
    // Still 300 and not 23000, so the refused size never reached bannerimg.
    EXPECT_EQ(b->bannerimg->width(), 300);
}

TEST_F(HouseAdBannerTest, TheShowGateCountsHiddenStartsAcrossRestarts) {
    // showCount [2, 5]: hidden twice, shown, hidden five times, shown, and the last entry repeats.
    std::string seen;
    // Entry 2 gives two hidden starts and a shown one, entry 5 gives five hidden and one shown,
    // and the repeat gives six more: 3 + 6 + 6 = 15 starts.
    for (int start = 0; start < 15; ++start) {
        Restart();
        houseadnew* b = MakeBanner({2, 5});
        // The gate hides a banner by scaling it to zero, so its object remains active and the
        // scale is what must be read.
        seen += b->transform()->local_scale().x == 0 ? '-' : 'S';
    }
    EXPECT_EQ(seen, "--S-----S-----S");
    // The index stays on the last entry of the two and does not run past it.
    EXPECT_EQ(engine().prefs().get_int(std::string(houseadnew::kSiteId) + "AdIndex"), 1);

    // A table shortened between versions: a stored index past its end counts as the last entry.
    engine().prefs().set_int(std::string(houseadnew::kSiteId) + "AdIndex", 7);
    engine().prefs().set_int(std::string(houseadnew::kSiteId) + "AdTimse", 0);
    // Index 7 counts as the last entry of a table of one, whose value 1 asks for one hidden start.
    // The banner is therefore hidden and the counter goes from 0 to 1.
    houseadnew* b = MakeBanner({1});
    EXPECT_EQ(b->transform()->local_scale().x, 0.0f);
    EXPECT_EQ(engine().prefs().get_int(std::string(houseadnew::kSiteId) + "AdTimse"), 1);

    // Outside the chance the banner hides without touching the counters.
    int times = engine().prefs().get_int(std::string(houseadnew::kSiteId) + "AdTimse");
    // A chance of 0 never lets the banner through, and the start must not count towards the table
    // either.
    houseadnew* never = MakeBanner({2, 5}, 0.0f);
    EXPECT_EQ(never->transform()->local_scale().x, 0.0f);
    EXPECT_EQ(engine().prefs().get_int(std::string(houseadnew::kSiteId) + "AdTimse"), times);
}

TEST_F(HouseAdBannerTest, TheHouseAdvertSwitchAndAnUnconfiguredServiceMakeNoRequest) {
    // Closed before the banner is made, since the banner looks at the switch when it is created.
    SDKManager::Instance()->CloseHouseAdAllTheTime();
    houseadnew* b = MakeBanner();
    EXPECT_FALSE(b->game_object()->active_self());
    run_frames(20);
    SDKManager::Instance()->OpenHouseAdAllTheTime();
    // Makes the banner look at the switch again; its object comes back, but the load skipped at
    // creation is not made up for.
    b->FreashData();
    EXPECT_TRUE(b->game_object()->active_self());
    run_frames(20);
    EXPECT_FALSE(ImageOf(b)->sprite()) << "switching it on starts no new load";

    Restart();
    // Must follow Restart, which configures the fake's address again; default settings replace it
    // here.
    HouseAdSettings::Set(HouseAdSettings());
    houseadnew* quiet = MakeBanner();
    run_frames(20);
    EXPECT_FALSE(ImageOf(quiet)->sprite());
    // One count for both halves of the test, because the fake is not restarted between them.
    EXPECT_EQ(fake.count("/md.request.php"), 0);
}

} // namespace
