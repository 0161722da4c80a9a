/*
 * Checks how analytics events are named, sent and held back, and how the start-up object switches
 * collection on. The tests call AnalyticsEvent, AnalyticsSington or KeepAnalyticsSingle and then
 * read the outcome from the SDK service and the log of the engine that the fixture supplies.
 * Start-up results show only after frames have run, so those tests call run_frames before they
 * look. SDK events and log lines pile up within a test, which is why some checks compare with a
 * count taken beforehand.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsSington.h"
#include "services/analytics/KeepAnalyticsSingle.h"
#include "support/EngineTest.h"

namespace {

class AnalyticsEventTest : public testing_support::EngineTest {
protected:
    engine::AnalyticsSdk& sdk() { return engine().service<engine::AnalyticsSdk>(); }
    // Names alone, in the order of sending that the comparisons below rely on; parameters have to
    // be read from events().
    std::vector<std::string> sent() { return sdk().event_names_sent(); }
};

// The cases fit a blank written after a non-empty word unless it is last in the list. {"A", "",
// "B"} therefore gives one blank, while {"A", "B", ""} keeps the one behind B and ends in a blank.
TEST_F(AnalyticsEventTest, WordsJoinWithSingleBlanksSkippingEmptyOnes) {
    using W = AnalyticsEvent::Words;
    struct Case {
        W words;
        std::string text;
    } cases[] = {
        {{"A", "", "B"}, "A B"},
        {{"A", "B", ""}, "A B "},
        {{"Unlock", "Lottery", "", "ByCoins", "Clicked"}, "Unlock Lottery ByCoins Clicked"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AnalyticsEvent::InfoBuilder(c.words), c.text);
}

// Trimming comes before blanks turn into underscores: outer blanks vanish, but the two inside
// "OpenMoreGames  Button" become two underscores. Signs such as "-->" and "?" pass through
// unchanged.
TEST_F(AnalyticsEventTest, NamesAreTrimmedBlanksBecomeUnderscoresAndALetterStartsThem) {
    struct Case {
        std::string name;
        std::string sent;  // "" = nothing sent
        // A piece of the expected error line; "" means no new error. An underscore does not count
        // as a letter, so "_hidden" gets the prefix too and ends up with two underscores.
        std::string error;
    } cases[] = {
        {"Unlock Mode panel Show", "Unlock_Mode_panel_Show", ""},
        {" Click OpenMoreGames  Button --> Publish Page ? True",
         "Click_OpenMoreGames__Button_-->_Publish_Page_?_True", ""},
        {"  1st Level  ", "Event_1st_Level", "Event Name Start with letter, change from 1st_Level to Event_1st_Level --> "},
        {"_hidden", "Event__hidden", "Event Name Start with letter"},
        {"   ", "", "Error Empty Event Name. "},
    };
    for (const auto& c : cases) {
        // Both counts are taken before the call because the events and errors of earlier cases are
        // still there.
        std::size_t before = sdk().events().size();
        int errors = log().count(engine::LogLevel::Error);
        AnalyticsEvent::LogEvent(c.name);
        if (c.sent.empty()) {
            EXPECT_EQ(sdk().events().size(), before) << c.name;
        } else {
            // Stops the test here, since back() would otherwise read the event of an earlier case.
            ASSERT_EQ(sdk().events().size(), before + 1) << c.name;
            EXPECT_EQ(sdk().events().back().name, c.sent);
            EXPECT_FALSE(sdk().events().back().has_parameter);
        }
        // Sending and complaining are independent: "_hidden" is sent and logs one error, "   "
        // logs one error and sends nothing.
        EXPECT_EQ(log().count(engine::LogLevel::Error) - errors, c.error.empty() ? 0 : 1) << c.name;
        if (!c.error.empty()) {
            EXPECT_TRUE(log().contains(c.error)) << c.name;
        }
    }
}

// An empty parameter name drops the value 9 but not the event, so two events arrive and just the
// first carries a parameter.
TEST_F(AnalyticsEventTest, ParameterIsSentOnlyWithAName) {
    AnalyticsEvent::LogEventHit("Change Scene", "Count:", 3);
    AnalyticsEvent::LogEventHit("Change Scene", "", 9);
    ASSERT_EQ(sdk().events().size(), 2u);
    EXPECT_TRUE(sdk().events()[0].has_parameter);
    EXPECT_EQ(sdk().events()[0].value, 3);
    EXPECT_FALSE(sdk().events()[1].has_parameter);
}

// Word order and joints differ between builders, and reports depend on the exact text: the menu
// event glues GameMode to Free, the success event keeps them apart. The empty last argument leaves
// no double underscore.
TEST_F(AnalyticsEventTest, WordBuildersGiveTheirNames) {
    AnalyticsEvent::LogUnlockItemClickEvent("Vehicle", "Garage", AnalyticsEvent::_byWatchAd);
    AnalyticsEvent::LogUnlockGameModeShowMenu("Free", AnalyticsEvent::_byCoins);
    AnalyticsEvent::LogUnlockGameModeSuccess("Free", AnalyticsEvent::_byCoins);
    AnalyticsEvent::LogItemShowMenuEvent(AnalyticsEvent::_freeCoin, "");
    EXPECT_EQ(sent(), (std::vector<std::string>{"Unlock_Vehicle_Garage_ByWatch_Ad_Clicked", "GameModeFree_ByCoins_Show_Menu",
                                                "Unlock_GameMode_Free_ByCoins_Success", "Free_Coins_Show_Menu"}));
}

TEST_F(AnalyticsEventTest, ScreenSwitchSilencesOnlyItsOwnEvents) {
    auto* screen = engine::GameObject::create("Screen")->add_component<AnalyticsEvent>();
    screen->sendAnalyticsEvnet = false;
    screen->LogAnalyticsEvent("Screen Event");
    // The callback uses the static LogEvent, which knows nothing of this screen, so "Checked" can
    // stay away only if the callback is not run.
    AnalyticsEvent::CheckLogEvent(screen, [] { AnalyticsEvent::LogEvent("Checked"); });
    AnalyticsEvent::CheckLogEvent(false, [] { AnalyticsEvent::LogEvent("Flag"); });
    AnalyticsEvent::LogItemClickEvent("Static");
    EXPECT_EQ(sent(), std::vector<std::string>{"Static_Clicked"});
    screen->sendAnalyticsEvnet = true;
    screen->LogAnalyticsEvent("Screen Event");
    AnalyticsEvent::CheckLogEvent(screen, [] { AnalyticsEvent::LogEvent("Checked"); });
    // With the switch on, a null callback is accepted and adds nothing; a null component in the
    // next call counts as switched off.
    AnalyticsEvent::CheckLogEvent(screen, nullptr);
    AnalyticsEvent::CheckLogEvent(nullptr, [] { AnalyticsEvent::LogEvent("Nobody"); });
    // The list still starts with the event from the first half, as nothing empties it in between.
    EXPECT_EQ(sent(), (std::vector<std::string>{"Static_Clicked", "Screen_Event", "Checked"}));
}

TEST_F(AnalyticsEventTest, StartUpObjectAppliesTheSettingsOnceTheCheckSucceeds) {
    // The first call creates the object, the second must return the same one; the single
    // dependency check at the end confirms that start-up ran once.
    AnalyticsSington* s = AnalyticsSington::Sington();
    EXPECT_EQ(AnalyticsSington::Sington(), s);
    EXPECT_EQ(s->game_object()->name(), "AnalyticsSington");
    EXPECT_TRUE(s->game_object()->scene()->is_kept_scene());
    // The check reports back during the frames; the status and settings below are expected only
    // after that.
    run_frames(3);
    EXPECT_EQ(s->dependencyStatus, 0);
    EXPECT_TRUE(s->analyticsInitialized);
    EXPECT_TRUE(sdk().collection_enabled());
    EXPECT_EQ(sdk().user_properties().at("sign_up_method"), "Google");
    EXPECT_EQ(sdk().user_id(), "uber_user_510");
    EXPECT_DOUBLE_EQ(sdk().minimum_session_duration(), 10.0);
    EXPECT_DOUBLE_EQ(sdk().session_timeout_duration(), 1800.0);
    EXPECT_TRUE(log().has("Enabling data collection."));
    EXPECT_EQ(sdk().dependency_checks(), 1);
}

TEST_F(AnalyticsEventTest, FailedCheckLeavesCollectionOff) {
    // Has to be set before the first event, because that event starts the check which reads this
    // result.
    sdk().dependency_result = 2;
    AnalyticsEvent::LogEvent("Early");  // the first event creates the start-up object
    run_frames(3);
    AnalyticsSington* s = AnalyticsSington::Sington();
    EXPECT_EQ(s->dependencyStatus, 2);
    EXPECT_FALSE(s->analyticsInitialized);
    EXPECT_FALSE(sdk().collection_enabled());
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Could not resolve all analytics dependencies: 2"));
    // The SDK still lists the event although collection stayed off: the failed check does not stop
    // LogEvent.
    EXPECT_EQ(sent(), std::vector<std::string>{"Early"});
}

TEST_F(AnalyticsEventTest, NewestAnalyticsHolderSurvives) {
    auto make = [] {
        engine::GameObject* go = engine::GameObject::create("Holder");
        go->add_component<KeepAnalyticsSingle>();
        return go;
    };
    // Held through a Ref because this object is destroyed later in the test; the Ref then tests
    // false, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> first = make();
    EXPECT_EQ(first->name(), "Holder_1");
    engine::GameObject* second = make();
    EXPECT_EQ(second->name(), "Holder_2");
    // The older holder is renamed as soon as the second one is added, but it goes away only with
    // the next step, so its name can still be read here.
    EXPECT_EQ(first->name(), "Holder_1_Destroyed");
    step();
    EXPECT_FALSE(first);
    EXPECT_EQ(second->get_component<KeepAnalyticsSingle>()->nowInstance.get(), second->get_component<KeepAnalyticsSingle>());
}

TEST_F(AnalyticsEventTest, SampleListsEveryPredefinedName) {
    AnalyticsEvent::LogSampleAnalytics();
    std::size_t expected = engine::AnalyticsSdk::event_names().size() + engine::AnalyticsSdk::parameter_names().size() +
                           engine::AnalyticsSdk::user_property_names().size();
    // Each predefined name is logged as one line at error level, so the number of errors must
    // equal the three lists added up.
    EXPECT_EQ(static_cast<std::size_t>(log().count(engine::LogLevel::Error)), expected);
    // The escape \x9A ends at the s, which is no hex digit; before a name starting with a to f the
    // literal would have to be split.
    EXPECT_TRUE(log().has("UserPropertySignUpMethod\xEF\xBC\x9Asign_up_method"));
}

} // namespace
