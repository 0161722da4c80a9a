/*
 * Plays through the rate-me question: levels are won, the handler stores their ids and decides
 * whether to ask, and the level's action is held until the question is answered. The tests press
 * the buttons of the real message box and then look at the stored preferences, the opened pages,
 * the log and the list of actions that ran. The handler is made on the first call of handler(), so
 * preferences and templates meant for its start have to be set before that call. Preferences
 * outlast a restart of the engine, while the handler and its count of showings begin anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/os/Application.h"
#include "engine/core/Text.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/time/TimeState.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "services/rateme/RateShowScrpit.h"
#include "services/rateme/RatemeButton.h"
#include "services/rateme/RatemeLevelHandler.h"
#include "services/rateme/StarButton.h"
#include "services/rateme/StarHandler.h"
#include "support/EngineTest.h"
#include "ui/dialogs/MessageBox.h"

namespace {

using DunvikGames::Rateme::StarButton;
using DunvikGames::Rateme::StarHandler;
using Ids = std::vector<std::string>;

const char* const kRatePage = "market://details?id=com.busgame.citybus";

// Gives each test an engine with the game's content and two scenes, RatemeA being loaded. Nothing
// here makes the handler, so a test can still replace its template first.
class RatemeLevelHandlerTest : public testing_support::EngineTest {
protected:
    RatemeLevelHandlerTest() { setup_engine(); }

    void setup_engine() {
        content::register_content(engine());
        engine().scenes().add_to_build_list("RatemeA", nullptr);
        engine().scenes().add_to_build_list("RatemeB", nullptr);
        engine().scenes().load_scene("RatemeA");
        step();
    }
    // Acts as the next start of the game. The content and the scenes have to be registered again,
    // while the stored preferences stay; ran is emptied so it holds only actions run since the
    // restart.
    void restart() {
        ran.clear();
        restart_engine();
        setup_engine();
    }
    void load(const char* scene) {
        engine().scenes().load_scene(scene);
        step();
    }

    // Makes the handler when there is none yet, so even a plain check through this method can be
    // what starts it.
    RatemeLevelHandler* handler() { return RatemeLevelHandler::GetInstance(); }
    // Wins a level; its action records the level each time it runs.
    void win(const std::string& level) {
        handler()->CompleteLevel(level, [this, level] { ran.push_back(level); });
    }
    // The message box that is open, if any.
    MessageBox* box() {
        MessageBox* b = engine::find_object_of_type<MessageBox>();
        // A destroyed box can still be found until its removal is carried out, so one that is
        // waiting for that counts as closed.
        return b && !engine().is_pending_destroy(b->game_object()) ? b : nullptr;
    }
    // The box has two panels, the question and the stars; asking() and rating() tell which one is
    // showing. Both are false without a box.
    bool asking() { return box() && box()->messageBoxRoot->active_self(); }
    bool rating() { return box() && box()->starRoot->active_self(); }
    // Presses a button of the open box by its path below the box.
    void press(const std::string& path) {
        // A failed ASSERT leaves only this method, and the calling test goes on.
        ASSERT_NE(box(), nullptr) << path;
        engine::Transform* target = box()->transform()->find(path);
        ASSERT_NE(target, nullptr) << path;
        step();
        ASSERT_TRUE(engine::UiTestDriver::click(*target->game_object())) << path;
        step();
    }
    // Wins a level and answers "No" when asked; true when the question came.
    bool win_and_decline(const std::string& level) {
        // When no question is due, the action has already run and nothing is pressed.
        win(level);
        if (!asking()) return false;
        press("MessageBoxRoot/No");
        return true;
    }
    const std::vector<std::string>& opened() { return engine().application().opened_urls(); }
    std::string stored_levels() { return engine::prefs().get_string("Rateme_nowLevel"); }

    // Levels in the order their actions ran. A level appears twice if its action ran twice, so
    // comparing the whole list shows both missing and repeated runs.
    std::vector<std::string> ran;
};

// --- counting and when the question is due -------------------------------------------------

TEST_F(RatemeLevelHandlerTest, StoredListsReadBackAsTheyWereWritten) {
    struct Case {
        std::string text;
        Ids ids;
    } cases[] = {
        {"", {}},
        {"1", {"1"}},
        {"1,2,5", {"1", "2", "5"}},
        {"7,,8", {"7", "", "8"}},  // only a first empty part is dropped
        {",5", {"5"}},
        {"5,", {"5", ""}},
    };
    // Three readers have to agree on the same text: String2Array, String2List and
    // PlayedLevelCount. An empty part counts as an id unless it comes first, so ",5" has one id
    // but "5," has two.
    for (const auto& c : cases) {
        EXPECT_EQ(RatemeLevelHandler::String2Array(c.text), c.ids) << c.text;
        // The old entry shows that String2List replaces the list instead of adding to it.
        Ids list{"stale"};
        RatemeLevelHandler::String2List(list, c.text);
        EXPECT_EQ(list, c.ids) << c.text;
        engine::prefs().set_string("Rateme_nowLevel", c.text);
        EXPECT_EQ(RatemeLevelHandler::PlayedLevelCount(), static_cast<int>(c.ids.size())) << c.text;
    }
    EXPECT_EQ(RatemeLevelHandler::List2String({}), "");
    EXPECT_EQ(RatemeLevelHandler::List2String({"1", "2", "5"}), "1,2,5");
}

// The rows follow one rule: the question is due when it is not disabled, the showings are below
// the limit, and the current list has at least interval more ids than the old one. With an
// interval of 3, five ids against three give 2 and are not enough, while six against three give 3
// and are.
TEST_F(RatemeLevelHandlerTest, DueTestFromTheStoredCountsTheLimitAndTheSwitch) {
    struct Case {
        const char* now;
        const char* pre;
        int showings, interval, limit;
        bool disabled, due;
    } cases[] = {
        {"", "", 0, 3, 2, false, false},
        {"1,2", "", 0, 3, 2, false, false},
        {"1,2,3", "", 0, 3, 2, false, true},
        {"1,2,3,4", "", 1, 3, 2, false, true},
        {"1,2,3,4,5", "1,2,3", 1, 3, 2, false, false},
        {"1,2,3,4,5,6", "1,2,3", 1, 3, 2, false, true},
        {"1,2,3,4,5,6", "1,2,3", 2, 3, 2, false, false},  // limit reached
        {"1,2,3", "", 0, 3, 2, true, false},                // never ask again
        {"1", "", 0, 1, 2, false, true},
        {"1,2,3", "", 0, 3, 0, false, false},
        {"7,,8", "", 0, 3, 2, false, true},  // the empty id counts
    };
    RatemeLevelHandler* h = handler();
    // One handler serves all rows, so CheckLevelTrigger has to read the preferences afresh and may
    // keep nothing from the row before.
    for (const auto& c : cases) {
        auto& prefs = engine::prefs();
        prefs.set_string("Rateme_nowLevel", c.now);
        prefs.set_string("Rateme_preLevel", c.pre);
        prefs.set_int("Rateme_nowShowRateme", c.showings);
        prefs.set_int("ratemeDisabled", c.disabled ? 1 : 0);
        h->showRatemeLevelInterval = c.interval;
        h->showRatemeCountLimit = c.limit;
        // Without this, a log line of an earlier row with the same values could satisfy the checks
        // below.
        engine().log().clear();
        h->CheckLevelTrigger();
        EXPECT_EQ(h->canShowDialgoNow, c.due) << c.now << " / " << c.pre << " / " << c.showings;
        EXPECT_EQ(h->nowLevelIds, RatemeLevelHandler::String2Array(c.now));
        EXPECT_TRUE(log().has("now Ids (" + std::string(c.now) + " ) --> Old ids ( " + c.pre +
                              " ) + current Limit : " + std::to_string(c.showings) +
                              " --> Limit In :" + std::to_string(c.limit)));
        EXPECT_TRUE(log().has(std::string("Is Diable : ") + (c.disabled ? "True" : "False")));
    }
}

TEST_F(RatemeLevelHandlerTest, WithTheDefaultsAsksAfterEveryThirdNewLevelAtMostTwicePerStart) {
    std::vector<int> asked;
    for (int level = 1; level <= 9; ++level)
        if (win_and_decline(std::to_string(level))) asked.push_back(level);
    // Level 9 is again three past the old list, but the two showings have used up the limit. The
    // old list therefore stays at the six levels it had when the question last appeared.
    EXPECT_EQ(asked, (std::vector<int>{3, 6}));
    EXPECT_EQ(stored_levels(), "1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(engine::prefs().get_string("Rateme_preLevel"), "1,2,3,4,5,6");
    EXPECT_EQ(engine::prefs().get_int("Rateme_nowShowRateme"), 2);

    // The next start resets the showings: the three levels since are enough.
    restart();
    // No level has been won since the restart: the new handler runs the due test as it is made. It
    // finds nine levels against six and the showings back at 0.
    EXPECT_TRUE(handler()->canShowDialgoNow);
    EXPECT_TRUE(log().has("Rest Reteme Count Limit : 0"));
    EXPECT_TRUE(win_and_decline("10"));
    EXPECT_EQ(engine::prefs().get_int("Rateme_nowShowRateme"), 1);
}

TEST_F(RatemeLevelHandlerTest, CountingOnlyThisStartsLevelsStartsFromTheStoredList) {
    engine::prefs().set_string("Rateme_nowLevel", "1,2,3,4");
    // Has to come before the first handler() call, since the option takes effect as the handler
    // starts: it copies the four stored levels into the old list. Levels 5 and 6 then make one and
    // two new ones, and 7 makes the third.
    engine().resources().register_template("RatemeLevelHandler", [](engine::GameObject& root) {
        root.add_component<RatemeLevelHandler>()->countLevelOnlyCurrentPlay = true;
    });
    EXPECT_FALSE(handler()->canShowDialgoNow);
    EXPECT_EQ(engine::prefs().get_string("Rateme_preLevel"), "1,2,3,4");
    EXPECT_FALSE(win_and_decline("5"));
    EXPECT_FALSE(win_and_decline("6"));
    EXPECT_TRUE(win_and_decline("7"));
}

TEST_F(RatemeLevelHandlerTest, ALevelWonTwiceIsCountedOnce) {
    win("1");
    win("2");
    const bool due = handler()->canShowDialgoNow;
    engine().log().clear();
    win("2");
    EXPECT_EQ(stored_levels(), "1,2");
    EXPECT_EQ(handler()->nowLevelIds, (Ids{"1", "2"}));
    EXPECT_TRUE(log().has(" Already have target ID : 2"));
    EXPECT_FALSE(log().contains("now Ids ("));  // the due test does not run again
    EXPECT_EQ(handler()->canShowDialgoNow, due);
    EXPECT_EQ(ran, (Ids{"1", "2", "2"}));  // its action still runs
    EXPECT_FALSE(asking());
    // The repeat added nothing, so 3 is the third different level and the question comes.
    EXPECT_TRUE(win_and_decline("3"));
}

TEST_F(RatemeLevelHandlerTest, ResetDeletesTheThreeKeysAndStartsTheCountAfresh) {
    win_and_decline("1");
    win_and_decline("2");
    // Besides the keys, the handler's own list has to be emptied, or winning 9 would store
    // "1,2,9".
    handler()->ResetPlayerPrefs();
    for (const char* key : {"Rateme_nowLevel", "Rateme_preLevel", "Rateme_nowShowRateme"})
        EXPECT_FALSE(engine::prefs().has_key(key)) << key;
    win("9");
    EXPECT_EQ(stored_levels(), "9");
}

// --- the level's action runs once ----------------------------------------------------------

TEST_F(RatemeLevelHandlerTest, ActionRunsOnceAtOnceWhenNoQuestionIsDue) {
    win("1");
    EXPECT_EQ(ran, (Ids{"1"}));
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(log().has("ShowRateMeDialogWithCheck : False canShowDialgoNow : False --> " +
                          engine::text::to_text(static_cast<float>(engine::Time::time()))));
    // The action is let go once it has run, so a further close finds nothing to call.
    handler()->OnRatemeDialogClose();  // nothing held any more
    EXPECT_EQ(ran, (Ids{"1"}));
}

// Each way of answering the question: the action waits for the last press and
// runs once; the rating page opens only through a star or the one-step "Yes".
TEST_F(RatemeLevelHandlerTest, ActionRunsOnceWhenThePromptClosesByEachAnswer) {
    struct Case {
        const char* name;
        bool twoStep;
        std::vector<std::string> presses;
        bool opensPage, disables;
    } cases[] = {
        {"no", true, {"MessageBoxRoot/No"}, false, false},
        {"star", true, {"MessageBoxRoot/Yes", "StarRoot/Stars/Star4"}, true, true},
        {"never", true, {"MessageBoxRoot/Yes", "StarRoot/Never"}, false, true},
        {"later", true, {"MessageBoxRoot/Yes", "StarRoot/Later"}, false, false},
        {"one-step yes", false, {"MessageBoxRoot/Yes"}, true, true},
        {"one-step no", false, {"MessageBoxRoot/No"}, false, false},
    };
    engine().time().set_time_scale(0);  // the win menu stops the game's time
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters. ratemeDisabled is not among the keys ResetPlayerPrefs deletes, so the
        // answers that set it would block the next case without delete_all. CheckLevelTrigger then
        // works out the due flag again from the emptied preferences.
        engine::prefs().delete_all();
        handler()->ResetPlayerPrefs();
        handler()->hasTwoLevel = c.twoStep;
        handler()->CheckLevelTrigger();
        // Opened pages add up over the cases, so each case compares against the number it started
        // with.
        const std::size_t pages = opened().size();
        ran.clear();
        win("1");
        win("2");
        win("3");
        ASSERT_TRUE(asking());
        EXPECT_EQ(box()->messageText->text(),
                  c.twoStep ? "Are you enjoying City Bus Driver ?" : "Would you like to rate us?");
        EXPECT_EQ(box()->yesButtonText->text(), "Yes");
        EXPECT_EQ(box()->noButtonText->text(), "No");
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            // Checked before every press: the action of level 3 may not run while a step of the
            // answer is still to come.
            EXPECT_EQ(ran, (Ids{"1", "2"})) << "before " << c.presses[i];
            press(c.presses[i]);
            if (i + 1 < c.presses.size()) {
                // A press that is not the last one has to lead from the question to the stars.
                EXPECT_TRUE(rating());
                EXPECT_EQ(box()->rateText->text(),
                          "Show your love by giving City Bus Driver 5 stars! Or tell us what do you think.");
            }
        }
        EXPECT_EQ(ran, (Ids{"1", "2", "3"}));
        EXPECT_EQ(box(), nullptr);  // the prompt closes the box
        EXPECT_EQ(opened().size(), pages + (c.opensPage ? 1 : 0));
        if (c.opensPage) EXPECT_EQ(opened().back(), kRatePage);
        EXPECT_EQ(engine::prefs().get_int("ratemeDisabled"), c.disables ? 1 : 0);
        EXPECT_TRUE(log().contains("OnRatemeDialogClose : "));
    }
}

TEST_F(RatemeLevelHandlerTest, WithoutAMessageBoxTheActionStillRuns) {
    // The template now gives an object without a MessageBox, so the question cannot appear. No
    // answer will ever come, and the handler has to run the held action itself.
    engine().resources().register_template("MessageBox", [](engine::GameObject&) {});
    win("1");
    win("2");
    win("3");
    EXPECT_EQ(ran, (Ids{"1", "2", "3"}));
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "The rate-me question cannot be shown without a message box"));
    // The attempt counts as a showing although nothing was seen.
    EXPECT_EQ(engine::prefs().get_int("Rateme_nowShowRateme"), 1);
}

TEST_F(RatemeLevelHandlerTest, WithoutItsTemplateTheHandlerWorksOnItsDefaults) {
    // An empty template leaves the object without the component; the handler is still made, with
    // its usual name and the default interval of 3.
    engine().resources().register_template("RatemeLevelHandler", [](engine::GameObject&) {});
    RatemeLevelHandler* h = handler();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->game_object()->name(), "RatemeLevelHandler");
    EXPECT_EQ(h->showRatemeLevelInterval, 3);
    win("1");
    EXPECT_EQ(ran, (Ids{"1"}));
}

// --- scene loads -------------------------------------------------------------------------

TEST_F(RatemeLevelHandlerTest, TheHandlerIsMadeOnceAndSurvivesSceneLoads) {
    // Has to be the first check: UnSafeInstance only looks for the handler, while handler() would
    // make it.
    EXPECT_EQ(RatemeLevelHandler::UnSafeInstance(), nullptr);
    // A Ref turns false when its object is destroyed, so it can be tested after the scene loads
    // where a plain pointer could not.
    engine::Ref<RatemeLevelHandler> first(handler());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->game_object()->name(), "RatemeLevelHandler");
    EXPECT_EQ(RatemeLevelHandler::Instance(), first.get());
    EXPECT_EQ(RatemeLevelHandler::UnSafeInstance(), first.get());
    win("1");
    load("RatemeB");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->game_object()->scene()->is_kept_scene());
    EXPECT_TRUE(first->sceneChangeFlagWhileDelay);
    EXPECT_EQ(handler(), first.get());
    EXPECT_EQ(first->nowLevelIds, (Ids{"1"}));

    // A copy placed in a scene gives way to the live one.
    engine::Ref<RatemeLevelHandler> second(
        engine::GameObject::create("PlacedRateme")->add_component<RatemeLevelHandler>());
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(handler(), first.get());
    EXPECT_EQ(engine().find_objects_of_type<RatemeLevelHandler>().size(), 1u);
}

TEST_F(RatemeLevelHandlerTest, AskingAfterTheNextSceneLoadRunsTheActionAtOnce) {
    // With this option off, a won level no longer waits for an answer. The action runs at once,
    // the due flag stays set, and the next scene load asks.
    handler()->onlyShowDiaglogAfterGameCompleteMenu = false;
    win("1");
    win("2");
    win("3");
    EXPECT_EQ(ran, (Ids{"1", "2", "3"}));
    EXPECT_FALSE(asking());
    EXPECT_TRUE(handler()->canShowDialgoNow);
    load("RatemeB");
    EXPECT_TRUE(asking());
    // Showing the question uses up the flag, which is why the load of RatemeA further down does
    // not ask again.
    EXPECT_FALSE(handler()->canShowDialgoNow);
    press("MessageBoxRoot/No");
    EXPECT_EQ(ran, (Ids{"1", "2", "3"}));  // nothing more to run
    EXPECT_EQ(box(), nullptr);
    load("RatemeA");
    EXPECT_FALSE(asking());
}

TEST_F(RatemeLevelHandlerTest, AQuestionDueBeforeASceneLoadWaitsForTheNextLevel) {
    win("1");
    win("2");
    // The third level is recorded without its end menu (no question yet).
    handler()->CompleteLevelWithoutDialog("3");
    EXPECT_TRUE(handler()->canShowDialgoNow);
    load("RatemeB");
    // The scene has changed since the question became due, so it is held back here. A null action
    // is accepted.
    handler()->ShowRatemeDialogWithCheck(nullptr);
    EXPECT_FALSE(asking());
    // Four new levels against an empty old list are still at least three, so the next win asks.
    EXPECT_TRUE(win_and_decline("4"));
}

TEST_F(RatemeLevelHandlerTest, AQuestionLeftOpenByTheLevelsSceneDropsThatLevelsAction) {
    win("1");
    win("2");
    win("3");
    ASSERT_TRUE(asking());
    // An added scene leaves the question and its action alone.
    engine().scenes().load_scene("RatemeB", engine::LoadSceneMode::Additive);
    step();
    ASSERT_TRUE(asking());
    // The held action is what a replacing load has to drop; here it is still in place after the
    // additive one.
    EXPECT_TRUE(handler()->onCloseCallBack);
    // Moves on to the stars, so the load meets a question that has been half answered.
    press("MessageBoxRoot/Yes");
    engine().scenes().load_scene("RatemeA");
    step();
    EXPECT_EQ(box(), nullptr);
    EXPECT_FALSE(handler()->onCloseCallBack);
    EXPECT_TRUE(log().has(engine::LogLevel::Warning,
                          "The rate-me question was closed by a scene load: its level's action is dropped"));
    // Closing after the drop runs nothing, since that action belonged to a scene that is gone.
    handler()->OnRatemeDialogClose();
    win("4");
    // 3 is missing because its action was dropped. 4 runs at once: the question at level 3 had
    // moved the old list on, which leaves one new level.
    EXPECT_EQ(ran, (Ids{"1", "2", "4"}));
}

// --- the never switch and the stars ------------------------------------------------------

TEST_F(RatemeLevelHandlerTest, AfterNeverTheQuestionIsNeverDue) {
    win("1");
    win("2");
    win("3");
    press("MessageBoxRoot/Yes");
    press("StarRoot/Never");
    EXPECT_EQ(engine::prefs().get_int("ratemeDisabled"), 1);
    restart();
    // With an interval of 1 and a limit of 100 these levels would all be due, so only the stored
    // switch can keep the question away.
    engine().resources().register_template("RatemeLevelHandler", [](engine::GameObject& root) {
        auto* h = root.add_component<RatemeLevelHandler>();
        h->showRatemeLevelInterval = 1;
        h->showRatemeCountLimit = 100;
    });
    for (int level = 4; level <= 12; ++level) EXPECT_FALSE(win_and_decline(std::to_string(level))) << level;
    EXPECT_FALSE(handler()->canShowDialgoNow);
    // Levels 4 to 12 are nine wins, and the restart had emptied the list.
    EXPECT_EQ(ran.size(), 9u);
}

TEST_F(RatemeLevelHandlerTest, StarsLightUpToTheOneUnderThePointer) {
    win("1");
    win("2");
    win("3");
    press("MessageBoxRoot/Yes");
    ASSERT_TRUE(rating());
    // The StarHandler sits on the box's starRoot, while the stars are children of the panel's own
    // StarRoot, a separate member.
    auto* panel = box()->starRoot->get_component<StarHandler>();
    ASSERT_NE(panel, nullptr);
    engine::Transform* stars = panel->StarRoot->transform();
    ASSERT_EQ(stars->child_count(), 5);
    // A star counts as lit when its image shows the panel's SelectedSprite; the result is in child
    // order.
    auto sprites = [&] {
        std::vector<bool> lit;
        for (int i = 0; i < stars->child_count(); ++i)
            lit.push_back(stars->get_child(i)->game_object()->get_component<engine::Image>()->sprite() ==
                          panel->SelectedSprite);
        return lit;
    };
    for (int i = 0; i < 5; ++i) {
        auto* star = stars->get_child(i)->game_object()->get_component<StarButton>();
        // IDs start at 0 and follow the child order. This matters because a star lights itself and
        // those before it: pointing at ID 2 lights 0, 1 and 2.
        EXPECT_EQ(star->ID, i);
        EXPECT_EQ(star->Handler.get(), panel);
    }
    engine::GameObject& third = *stars->get_child(2)->game_object();
    engine::UiTestDriver::send(third, engine::EventTriggerType::PointerEnter);
    EXPECT_EQ(sprites(), (std::vector<bool>{true, true, true, false, false}));
    engine::UiTestDriver::send(third, engine::EventTriggerType::PointerExit);
    EXPECT_EQ(sprites(), (std::vector<bool>(5, false)));
    // Pointing at a star is no answer, so the action of level 3 is still held.
    EXPECT_EQ(ran, (Ids{"1", "2"}));
    panel->HoverStar(9);  // beyond the last star: all of them
    EXPECT_EQ(sprites(), (std::vector<bool>(5, true)));
}

TEST_F(RatemeLevelHandlerTest, DirectRateButtonsOpenTheRatingPageOnRelease) {
    engine::GameObject* button = engine::GameObject::create("RateButton");
    button->add_component<RatemeButton>();
    // The release alone is enough, without a press before it. It opens the page and also sets the
    // switch that stops the question.
    engine::UiTestDriver::send(*button, engine::EventTriggerType::PointerUp);
    ASSERT_FALSE(opened().empty());
    EXPECT_EQ(opened().back(), kRatePage);
    EXPECT_EQ(engine::prefs().get_int("ratemeDisabled"), 1);

    // Empties the record of sounds, so the last entry below can only come from the second button.
    engine::AudioManager::clear_played();
    engine::GameObject* with_sound = engine::GameObject::create("RateWithSound");
    with_sound->add_component<RateShowScrpit>();
    engine::UiTestDriver::send(*with_sound, engine::EventTriggerType::PointerUp);
    // The switch is already set by the first button, yet the second still opens the page: it
    // silences the question, not these buttons.
    EXPECT_EQ(opened().size(), 2u);
    ASSERT_FALSE(engine::AudioManager::played().empty());
    EXPECT_EQ(engine::AudioManager::played().back().group, "Menu_Click01");
}

} // namespace
