/*
 * Runs the promotion requests as routines on a host object against a fake service and checks what
 * is sent, which callback runs and what is logged. A test first sets the fake's replies, then
 * starts requests, then pumps the engine until enough outcomes have come in. The success and
 * failure callbacks share two members of the fixture, and the tests read these once the wait is
 * over. The guarded requests also share the static mark inActioning, which has to be free again
 * after an answer, a failure, a time-out or a stop. Signing, time stamps and masking are checked
 * without the engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Text.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/ServerConnector.h"
#include "tests/services/promotion/PromotionFixture.h"

ENGINE_CLASS(promotion_tests::RoutineHost, engine::Behaviour, "RoutineHost") {}

namespace promotion_tests {
namespace {

using namespace Quenvo;
using Fake = testing_support::FakePromotionService;

// Each expected signature is a literal checked against both the connector and the fake, so a
// mistake made in the same way on both sides still shows up.
TEST(ServerConnectorSignTest, SignaturesOfTheSortedCharacters) {
    // The key is the secret followed directly by the app key, with nothing between them.
    const std::string key = std::string(Fake::kSecret) + Fake::kAppKey;
    struct Case {
        const char* body;
        const char* sign;
    } cases[] = {
        {R"({"bundle":"com.busgame.citybus","platform":"0"})", "309ccce5de18ea8d2e87ca21a37afa9a138ef5dd"},
        // The order of members does not change the signature.
        {R"({"platform":"0","bundle":"com.busgame.citybus"})", "309ccce5de18ea8d2e87ca21a37afa9a138ef5dd"},
        // Blanks are left out of the signed text.
        {R"({"bundle":"com.bus game","platform":"0"})", "16f90e97f266ac258af42a292cce21d9333d8926"},
        {"{\"game_id\":\"Caf\xc3\xa9 \xe2\x82\xac\",\"resource_type\":[\"0\",\"4\"]}", "5e27a336bb215ad31bac4bd992291f5e7e3278f4"},
        // Code units of two characters outside the first plane sort apart.
        {"{\"name\":\"\xf0\x9f\x9a\x8c\xf0\x9f\x9a\x97 bus\"}", "4b6555e7dd5b544f904efe3654c961ab9791223c"},
        {"", "ed83b289d4e7e75f804d4c54b01b0f14e7190b47"},
    };
    for (const auto& c : cases) {
        // The stamp passed here is the one GetTimeStamp() gives without an argument. The fake's
        // expected_sign takes the body alone and has to come to the same result.
        EXPECT_EQ(ServerConnector::GetSign(c.body, "2147483647", key), c.sign) << c.body;
        EXPECT_EQ(Fake::expected_sign(c.body), c.sign) << c.body;
    }
}

TEST(ServerConnectorSignTest, TimeStampSaturatesToTheLargest32BitNumber) {
    EXPECT_EQ(ServerConnector::GetTimeStamp(), "2147483647");
    EXPECT_EQ(ServerConnector::GetTimeStamp(1.0e12), "2147483647");
    // Within the range the fraction is cut off, not rounded: 12345.9 gives 12345, not 12346.
    EXPECT_EQ(ServerConnector::GetTimeStamp(12345.9), "12345");
    EXPECT_EQ(ServerConnector::GetTimeStamp(-1.0e12), "-2147483648");
}

// Collects outcomes: a failure adds its text to fails, a success raises successes. Both callbacks
// capture this, so they may run only while the fixture is alive.
class ServerConnectorTest : public PromotionFixture {
protected:
    std::vector<std::string> fails;
    int successes = 0;
    ServerConnector::Fail on_fail() {
        return [this](const std::string& t) { fails.push_back(t); };
    }
    // T has to be named at the call, as in on_ok<PromotResponseBodyMessage>(), because it cannot
    // be deduced from a lambda or from the empty default.
    template <class T>
    ServerConnector::Success<T> on_ok(std::function<void(T&)> also = {}) {
        return [this, also](T& r) {
            // Counted before the caller's own function runs, so a reply whose callback throws
            // still counts as an outcome.
            ++successes;
            if (also) also(r);
        };
    }
    // n is the total since the test began or since fails was last cleared, not the number of new
    // outcomes. Extra outcomes also end the wait, so tests that need an exact number check it
    // afterwards.
    bool finished(int n) {
        return pump([&] { return successes + static_cast<int>(fails.size()) >= n; });
    }
};

TEST_F(ServerConnectorTest, EveryEndpointIsSignedAndAnswered) {
    fake.set_promoted(nlohmann::json::array({Fake::game("g1", "Cars &amp; Trucks", "com.x.cars")}));
    fake.set_pages({nlohmann::json::array({Fake::game("g2", "Boats", "com.x.boats")})});
    std::string flag_url, first_name;
    // 99 is a number the reply cannot give, so a callback that never ran would be noticed.
    std::size_t page_games = 99;
    host->start_routine(ServerConnector::RequestGamePromotFlag(
        "com.busgame.citybus", PromotPlatformType::Android,
        on_ok<PromotResponseBodyPromotFlag>([&](auto& r) { flag_url = r.game_url; }), on_fail()));
    host->start_routine(ServerConnector::RequestPromotGameList(
        "com.busgame.citybus", PromotPlatformType::Android,
        on_ok<PromotResponseBodyOnPromotGames>([&](auto& r) { first_name = r.inner_games.at(0)->name; }), on_fail(),
        {PromotResourceType::Icon, PromotResourceType::ShortVideo}));
    // The flag request and the inactive list both take the inActioning mark, so the first has to
    // be over before the second starts.
    ASSERT_TRUE(finished(2));
    host->start_routine(ServerConnector::RequestUnPromotGameList(
        "com.busgame.citybus", PromotPlatformType::Android, 1,
        on_ok<PromotResponseBodyUnPromotGames>([&](auto& r) { page_games = r.games.size(); }), on_fail(),
        {PromotResourceType::Icon}));
    host->start_routine(ServerConnector::RequestGamePromotResources(
        on_ok<PromotResponseBodyAdditionPromotGames>(), on_fail(),
        {PromotRequestBodyGameResource("g2", std::vector<PromotResourceType>{PromotResourceType::Icon})}));
    host->start_routine(ServerConnector::SendGameStartEvent("com.busgame.citybus", PromotPlatformType::Android,
                                                            on_ok<PromotResponseBodyMessage>(), on_fail(), false));
    host->start_routine(ServerConnector::SendClickEvenst(on_ok<PromotResponseBodyMessage>(), on_fail(), false,
                                                         {PromotEventBodyPromotIDs{"g1", {"r1", "r2"}}}));
    host->start_routine(ServerConnector::SendDisplayedEvenst(on_ok<PromotResponseBodyMessage>(), on_fail(), false,
                                                             {PromotEventBodyPromotIDs{"g1", {"r1"}}}));
    // Two outcomes from the first batch and five from the second make seven.
    ASSERT_TRUE(finished(7));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(fails.empty()) << fails.front();
    EXPECT_EQ(successes, 7);
    EXPECT_EQ(fake.bad_signatures(), 0);
    EXPECT_EQ(flag_url, "https://play.google.com/store/apps/details?id=com.busgame.citybus");
    // The fake sent the ampersand as an HTML entity; the caller gets it decoded.
    EXPECT_EQ(first_name, "Cars & Trucks");
    EXPECT_EQ(page_games, 1u);

    // The bodies as the service reads them.
    using nlohmann::json;
    EXPECT_EQ(fake.bodies("/game/promote/enable").at(0), (json{{"bundle", "com.busgame.citybus"}, {"platform", "0"}}));
    // Numbers travel as strings: Icon goes out as "0" and ShortVideo as "4", in the order the
    // caller gave them. The platform and the page are strings as well.
    EXPECT_EQ(fake.bodies("/game/promote/active/list").at(0)["resource_type"], (json{"0", "4"}));
    EXPECT_EQ(fake.bodies("/game/promote/inactive/list").at(0)["page"], "1");
    EXPECT_EQ(fake.bodies("/game/resource/list").at(0),
              (json{{"game_ids", json::array({json{{"game_id", "g2"}, {"resource_type", json{"0"}}}})}}));
    json start = fake.bodies("/statistic/game/start").at(0);
    EXPECT_EQ(start["device_id"].get<std::string>().size(), 32u);
    EXPECT_EQ(fake.bodies("/statistic/resource/click").at(0)["info"],
              json::array({json{{"game_id", "g1"}, {"resource_ids", json{"r1", "r2"}}}}));
    const auto requests = fake.server().requests();
    EXPECT_NE(requests.front().target.find("?timestamp=2147483647&sign="), std::string::npos);
    EXPECT_NE(requests.front().target.find(std::string("&appkey=") + Fake::kAppKey), std::string::npos);
}

TEST_F(ServerConnectorTest, FailureTextsOfTheService) {
    struct Case {
        Fake::Mode mode;
        std::string starts;
        bool json_error;
    } cases[] = {
        {Fake::Mode::FailCode, " www.Text {\"code\":\"0001\"", false},
        {Fake::Mode::Malformed, " www.Text <html>busy</html>", true},
        {Fake::Mode::NotFound, "www.Error:HTTP/1.1 404 www.Text ", false},
        {Fake::Mode::Huge, "www.Error:reply too large", false},
    };
    for (const auto& c : cases) {
        // Both are cleared for each case: finished(1) would otherwise return at once on the
        // previous failure, and the JSON error logged for Malformed would still be found under
        // NotFound.
        fails.clear();
        engine().log().clear();
        fake.set_mode("/game/promote/enable", c.mode);
        host->start_routine(ServerConnector::RequestGamePromotFlag(
            "b", PromotPlatformType::Android, on_ok<PromotResponseBodyPromotFlag>(), on_fail()));
        ASSERT_TRUE(finished(1));
        ASSERT_EQ(fails.size(), 1u);
        // rfind with position 0 tests only the beginning of the text, as the rest depends on the
        // reply.
        EXPECT_EQ(fails[0].rfind(c.starts, 0), 0u) << fails[0];
        EXPECT_EQ(logged("JsonTo PromotResponseBodyPromotFlag Error:"), c.json_error);
        EXPECT_FALSE(ServerConnector::inActioning);
    }
    EXPECT_EQ(successes, 0);
}

// A page beyond those the fake holds counts as a success with no games, not as a failure.
TEST_F(ServerConnectorTest, AnAbsentListArrivesEmpty) {
    std::size_t games = 99;
    fake.set_pages({});
    host->start_routine(ServerConnector::RequestUnPromotGameList(
        "b", PromotPlatformType::Android, 3,
        on_ok<PromotResponseBodyUnPromotGames>([&](auto& r) { games = r.games.size(); }), on_fail(), {}));
    ASSERT_TRUE(finished(1));
    EXPECT_EQ(games, 0u);
}

TEST_F(ServerConnectorTest, AGuardedRequestWhileAnotherRunsHasOneOutcome) {
    host->start_routine(ServerConnector::RequestGamePromotFlag("b", PromotPlatformType::Android,
                                                               on_ok<PromotResponseBodyPromotFlag>(), on_fail()));
    // Starting the routine runs its first part at once, so the mark is set before the engine is
    // pumped.
    EXPECT_TRUE(ServerConnector::inActioning);
    host->start_routine(ServerConnector::RequestGamePromotFlag("b", PromotPlatformType::Android,
                                                               on_ok<PromotResponseBodyPromotFlag>(), on_fail()));
    // The second request is refused inside start_routine, without any pumping.
    EXPECT_EQ(fails, std::vector<std::string>{PromotDebug::WaitForLastOneRequest});
    ASSERT_TRUE(finished(2));
    // Pumps on after both outcomes, so that a second callback from either request would be caught
    // by the counts below.
    pump_for(0.5);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(fails.size(), 1u);
    EXPECT_EQ(fake.count("/game/promote/enable"), 1);
    EXPECT_FALSE(ServerConnector::inActioning);
}

TEST_F(ServerConnectorTest, AStalledServerFreesTheMarkAtTheServicesTimeOut) {
    // Changes a copy of the current settings, so the other values stay as they were. It has to be
    // set before the request starts.
    PromotServiceSettings s = PromotServiceSettings::Current();
    s.timeoutSeconds = 0.5;
    PromotServiceSettings::Set(s);
    fake.set_mode("/game/promote/inactive/list", Fake::Mode::Stall);
    host->start_routine(ServerConnector::RequestUnPromotGameList(
        "b", PromotPlatformType::Android, 1, on_ok<PromotResponseBodyUnPromotGames>(), on_fail(), {}));
    EXPECT_TRUE(ServerConnector::inActioning);
    ASSERT_TRUE(finished(1));
    EXPECT_EQ(fails.at(0).rfind("www.Error:", 0), 0u);
    EXPECT_FALSE(ServerConnector::inActioning);
}

TEST_F(ServerConnectorTest, AStoppedRoutineCallsNothingAndFreesTheMark) {
    fake.set_mode("/game/promote/enable", Fake::Mode::Stall);
    auto handle = host->start_routine(ServerConnector::RequestGamePromotFlag(
        "b", PromotPlatformType::Android, on_ok<PromotResponseBodyPromotFlag>(), on_fail()));
    // Gives the request time to get under way, so the stop hits a routine that is waiting for its
    // reply.
    pump_for(0.1);
    host->stop_routine(handle);
    EXPECT_FALSE(ServerConnector::inActioning);
    // The server is let go only after the stop, so a late answer would have the next 0.3 seconds
    // to reach a callback.
    fake.server().release();
    pump_for(0.3);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(fails.empty());
}

TEST_F(ServerConnectorTest, NoLogLineCarriesTheSignature) {
    PromotDebug::SetDebug(true);  // the debug lines too
    host->start_routine(ServerConnector::RequestGamePromotFlag(
        "b", PromotPlatformType::Android, on_ok<PromotResponseBodyPromotFlag>([](auto&) {
            throw std::runtime_error("the caller failed");
        }),
        on_fail()));
    ASSERT_TRUE(finished(1));
    fake.set_mode("/game/promote/active/list", Fake::Mode::Malformed);
    host->start_routine(ServerConnector::RequestPromotGameList("b", PromotPlatformType::Android,
                                                               on_ok<PromotResponseBodyOnPromotGames>(), on_fail(), {}));
    ASSERT_TRUE(finished(2));
    // Shows that the address was logged at all, and in masked form; without these lines the search
    // below could pass on an empty log.
    EXPECT_TRUE(logged("End Connect:"));
    EXPECT_TRUE(logged("sign=****&appkey="));
    std::vector<std::string> signs;
    for (const auto& r : fake.server().requests()) {
        auto at = r.target.find("sign=");
        ASSERT_NE(at, std::string::npos);
        // Skips the five characters of "sign=" and takes the signature's forty.
        signs.push_back(r.target.substr(at + 5, 40));
    }
    ASSERT_EQ(signs.size(), 2u);
    for (const auto& e : log().entries())
        for (const auto& sign : signs) EXPECT_EQ(e.text.find(sign), std::string::npos) << e.text;
}

TEST_F(ServerConnectorTest, ALongReplyThatIsNoJsonIsLoggedByItsFirstKilobyte) {
    fake.set_mode("/game/promote/enable", Fake::Mode::LongText);
    host->start_routine(ServerConnector::RequestGamePromotFlag(
        "b", PromotPlatformType::Android, on_ok<PromotResponseBodyPromotFlag>(), on_fail()));
    ASSERT_TRUE(finished(1));
    ASSERT_TRUE(logged("JsonTo PromotResponseBodyPromotFlag Error:<html>xxx"));
    // The shortened text ends with the length of the whole reply. The 2048 limit leaves room for
    // what the log line adds around the first 1024 bytes.
    EXPECT_TRUE(logged("... (3145734 bytes)"));
    for (const auto& e : log().entries()) EXPECT_LT(e.text.size(), 2048u) << e.text.substr(0, 80);
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_LT(fails[0].size(), 2048u);
}

// A value ends at an ampersand, a blank or the end of the text, and every occurrence is masked. An
// empty value stays as it is.
TEST(PromotDebugMaskTest, SignValuesAreMaskedWhereverTheyStand) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"https://h:8090/a?timestamp=1&sign=abc123&appkey=k", "https://h:8090/a?timestamp=1&sign=****&appkey=k"},
        {"url:x?sign=deadbeef", "url:x?sign=****"},
        {"a sign=1 and sign=2 -> Time:3", "a sign=**** and sign=**** -> Time:3"},
        {"sign=", "sign="},
        {"nothing to mask", "nothing to mask"},
    };
    for (const auto& c : cases) EXPECT_EQ(PromotDebug::MaskSign(c.in), c.out);
    EXPECT_EQ(PromotDebug::Excerpt("short"), "short");
    // The letter takes bytes 1024 and 1025, so a cut at 1024 would split it and the text is cut at
    // 1023 instead. The length given is 1023 + 2 + 10 = 1035.
    std::string cut = PromotDebug::Excerpt(std::string(1023, 'a') + "\xc3\xa9" + std::string(10, 'b'));
    EXPECT_EQ(cut, std::string(1023, 'a') + "... (1035 bytes)");  // not inside the two-byte letter
}

class PromotDebugTest : public testing_support::EngineTest {};

TEST_F(PromotDebugTest, SwitchableLinesAndTheTimeOnEveryLine) {
    // Moves the clock away from zero, so the time at the end of the lines is a real value.
    run_for(1.5);
    PromotDebug::Log("hidden");
    // With debugging off this line is still written, and an empty message leaves just the time.
    PromotDebug::PrintMessage("");
    PromotDebug::LogError("bad");
    const std::string t = " -> Time:" + engine::text::to_text(engine().time().realtime_since_startup());
    EXPECT_FALSE(log().contains("hidden"));
    EXPECT_TRUE(log().has(engine::LogLevel::Info, t));
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "bad" + t));
    PromotDebug::SetDebug(true);
    PromotDebug::Log("shown");
    EXPECT_TRUE(log().has(engine::LogLevel::Info, "shown" + t));
}

} // namespace
} // namespace promotion_tests
