// The two outside services side by side on one web client: each request
// carries its own service's authority and time-out, so neither service's
// settings reach the other's requests, whatever order they are made in.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/net/WebClient.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/HouseAdSettings.h"
#include "services/ads/houseadnew.h"
#include "services/promotion/ServerConnector.h"
#include "support/HttpsFakeServer.h"
#include "tests/services/promotion/PromotionFixture.h"

namespace promotion_tests {
namespace {

using namespace Quenvo;
using testing_support::HttpsFakeServer;

class ServiceWebSettingsTest : public PromotionFixture {
protected:
    ServiceWebSettingsTest() {
        // No trust of the client's own: only what each request brings.
        engine().service<engine::WebClient>().settings().ca_file.clear();
        ads.on_get("/md.request.php", [this](const httplib::Request&, httplib::Response& res) {
            if (stallAdvert) ads.hold();
            res.set_content("x-qx-" + ads.base_url() + "/click?ad=1-qx-" + ads.base_url() + "/pic.png", "text/plain");
        });
        ads.on_get("/pic.png", [](const httplib::Request&, httplib::Response& res) {
            engine::Texture2D t("pic", 300, 250, engine::TextureFormat::RGB24);
            auto bytes = engine::ImageConversion::encode_to_png(t);
            res.set_content(std::string(bytes.begin(), bytes.end()), "image/png");
        });
        ads.start();
        HouseAdSettings s;
        s.host = "127.0.0.1";
        s.port = std::to_string(ads.port());
        s.caFile = testing_support::TestCertificateAuthority::shared().stranger_ca_file();
        s.timeoutSeconds = 0.5;
        HouseAdSettings::Set(s);
    }
    ~ServiceWebSettingsTest() override {
        ads.release();
        engine().service<engine::WebClient>().shutdown();
    }
    engine::Image* banner() {
        auto* go = engine::GameObject::create("Banner");
        go->add_component<engine::RectTransform>();
        auto* image = go->add_component<engine::Image>();
        go->add_component<houseadnew>();
        return image;
    }
    void flag_request() {
        host->start_routine(ServerConnector::RequestGamePromotFlag(
            "b", PromotPlatformType::Android, [this](PromotResponseBodyPromotFlag&) { ++successes; },
            [this](const std::string& t) { fails.push_back(t); }));
    }
    bool answered(int n) { return pump([&] { return successes + static_cast<int>(fails.size()) >= n; }); }

    // The house-advert service under a certificate of another authority than the promotion service's.
    HttpsFakeServer ads{HttpsFakeServer::Transport::HttpsUntrusted};
    bool stallAdvert = false;
    int successes = 0;
    std::vector<std::string> fails;
};

TEST_F(ServiceWebSettingsTest, EachServiceKeepsItsOwnAuthority) {
    engine::Image* first = banner();
    flag_request();
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(successes, 1) << fails.front();
    ASSERT_TRUE(pump([&] { return first->sprite() != nullptr; })) << "the advert under its own authority";
    flag_request();
    engine::Image* second = banner();
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(successes, 2) << fails.back();
    EXPECT_TRUE(pump([&] { return second->sprite() != nullptr; }));
}

TEST_F(ServiceWebSettingsTest, EachServiceKeepsItsOwnTimeOut) {
    // The advert stalls past its 0.5 s; the promotion reply, held as long, comes within its 5 s.
    stallAdvert = true;
    fake.set_mode("/game/promote/enable", Fake::Mode::Stall);
    banner();
    flag_request();
    ASSERT_TRUE(pump([&] { return logged("house ad Error:"); }));
    EXPECT_TRUE(logged("timed out"));
    EXPECT_TRUE(fails.empty()) << fails.front();
    fake.server().release();
    ASSERT_TRUE(answered(1));
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0].rfind(" www.Text {\"code\":\"0001\"", 0), 0u) << "answered, not timed out: " << fails[0];
}

} // namespace
} // namespace promotion_tests
