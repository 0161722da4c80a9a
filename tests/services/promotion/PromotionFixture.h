#pragma once
// The cross-promotion tests' fixture: a fresh engine, the loopback fake of
// the promotion service (HTTPS, test authority) with this run's service
// settings pointing at it, a component to run the client's routines on, and a
// check that no log line carries the signing secret.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "services/promotion/PromotServiceSettings.h"
#include "support/EngineTest.h"
#include "support/FakePromotionService.h"
#include "support/NetPump.h"
#include "support/TestCertificateAuthority.h"

namespace promotion_tests {

class RoutineHost : public engine::Behaviour {
    ENGINE_COMPONENT(RoutineHost)
};

class PromotionFixture : public testing_support::EngineTest {
protected:
    using Fake = testing_support::FakePromotionService;

    PromotionFixture() {
        fake.start();
        Quenvo::PromotServiceSettings s;
        s.host = "127.0.0.1";
        s.port = std::to_string(fake.port());
        s.appKey = Fake::kAppKey;
        s.appSecret = Fake::kSecret;
        s.caFile = testing_support::TestCertificateAuthority::shared().ca_file();
        s.timeoutSeconds = 5;
        Quenvo::PromotServiceSettings::Set(s);
        engine().service<engine::WebClient>().settings().ca_file = s.caFile;
        host = engine::GameObject::create("Host")->add_component<RoutineHost>();
    }
    ~PromotionFixture() override {
        // The client's open connections go before the fake stops (which waits for them).
        engine().service<engine::WebClient>().shutdown();
        for (const auto& e : log().entries()) EXPECT_EQ(e.text.find(Fake::kSecret), std::string::npos) << e.text;
    }

    bool pump(const std::function<bool()>& done, double wall_seconds = 15) {
        return testing_support::pump_until(engine(), done, wall_seconds);
    }
    // Runs frames for a while (game seconds), giving the network real time.
    void pump_for(double seconds) {
        engine().service<engine::WebClient>().settings().frame_wait_ms = 5;
        run_for(seconds);
    }
    bool logged(const std::string& fragment) { return log().contains(fragment); }

    Fake fake;
    RoutineHost* host = nullptr;
};

} // namespace promotion_tests
