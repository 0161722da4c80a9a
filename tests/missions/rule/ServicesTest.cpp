/*
 * Drives a parking level's rule object through clicks and direct calls, then checks camera views,
 * pause, the skip button, radio, doors, the target arrow and the level clock. ServicesTest wires
 * rule, vehicle, camera, HUD and music by hand, and ArrowTest adds an arrow to that set.
 * LevelClockTest builds none of this itself and loads the "ingame" scene instead. Tests act,
 * advance the engine with step, run_for or run_frames, and then read public fields, stored
 * preferences, the engine log and the record of played sounds. Waits are chosen to land just past
 * a fade, a delayed call or a repeating refresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/FollowCameraRig.h"
#include "content/scenes/IngameHud.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/DPadAxis.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/nodes/MissionArrow.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "missions/ui/CarParkUICtrl.h"
#include "support/EngineTest.h"
#include "ui/controls/TwoStateButton.h"
#include "ui/tween/UITween.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/controller/VantorCarControllerV2.h"

namespace {

using engine::GameObject;
using engine::UiTestDriver;
using engine::Vector3;

// A level rule that is awake but never started (no level is built), next to
// a vehicle with a controller that does not run, the follow-camera rig with
// the view list {"Camera", "FristCamera", "Camera1"}, the level's HUD, two
// door buttons bound to the rule by name, the music (playlists "mission" and
// "InGame" holding the radio clips) and the sound "door".
class ServicesTest : public testing_support::EngineTest {
protected:
    // The order matters: rule and vehicle stay inactive while components and references are
    // attached, and are activated together at the end, so neither becomes active half wired.
    ServicesTest() {
        content::register_content(engine());
        Main::Sington()->GetUserData();

        auto* audio = GameObject::create("AudioManager")->add_component<engine::AudioManager>();
        audio->create_sound_group("door", {{std::make_shared<engine::AudioClip>("door", 0.5f)}});
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        for (const char* name : {"A", "B", "C"}) clips.push_back(std::make_shared<engine::AudioClip>(name, 120.0f));
        // Both playlists hold the same clips, so a test that must know which one is playing has to
        // compare the playlist name, not the clip.
        audio->music_playlists.push_back({"mission", clips});
        audio->music_playlists.push_back({"InGame", clips});
        playlist = GameObject::create(engine::PlaylistController::kObjectName)
                       ->add_component<engine::PlaylistController>();
        // Nothing plays until a test calls start_playlist, which gives the radio tests a known
        // starting clip.
        playlist->start_playlist_on_awake = false;

        canvas = GameObject::create("Canvas");
        canvas->add_component<engine::RectTransform>();
        canvas->add_component<engine::Canvas>();
        canvas->add_component<engine::GraphicRaycaster>();

        GameObject* ruleObject = GameObject::create("CarParkGameRule");
        ruleObject->set_active(false);
        rule = ruleObject->add_component<CarParkGameRule>();
        // Disabling the component before its object is activated is what keeps the rule from
        // starting; tests that need its repeating work schedule it themselves.
        rule->set_enabled(false);
        rule->cameraList = {"Camera", "FristCamera", "Camera1"};
        rule->MusicList = {"A", "B", "C"};

        car = GameObject::create("Bus");
        car->set_active(false);
        controller = car->add_component<VantorCarControllerV2>();
        controller->set_enabled(false);
        rule->userCar = controller;

        camera = content::build_follow_camera();
        camera->target = car;
        // The starting view is the first entry of cameraList, so it agrees with nowCameraIndex 0,
        // from which the camera tests count.
        camera->ChangeCameraByName("Camera", false);
        rule->followCamera = camera;
        rule->ingameMission = ruleObject->add_component<InGameMission>();

        hud = content::build_ingame_hud(*canvas, *rule);
        rule->openDoorButton = RuleButton("OpenDoor", {-400, -250}, "OpenDoorClicked");
        rule->closeDoorButton = RuleButton("CloseDoor", {-150, -250}, "CloseButtonCliced");

        ruleObject->set_active(true);
        car->set_active(true);
        step();
        // Taken after the first step, so errors logged during construction do not count in
        // NewErrors.
        log_mark_ = log().entries().size();
    }

    // Builds a hidden button under the canvas whose click sends the named message to the rule's
    // object. The method is found by its text, so the string must match the rule's own spelling,
    // odd letters included.
    engine::Button* RuleButton(const std::string& name, engine::Vector2 at, const std::string& method) {
        GameObject* go = GameObject::create(name, canvas->transform());
        auto* rect = go->add_component<engine::RectTransform>();
        rect->set_anchored_position(at);
        rect->set_size_delta({200, 70});
        go->add_component<engine::Image>();
        auto* button = go->add_component<engine::Button>();
        // The listener holds a Ref and tests it on each click, so a button that outlives the
        // rule's object sends nothing.
        engine::Ref<GameObject> target(rule->game_object());
        button->on_click.add_listener([target, method] {
            if (target) target->send_message(method);
        });
        // Starts hidden; the rule's toggle calls make it visible, and a test must do that before
        // clicking it.
        go->set_active(false);
        return button;
    }

    bool Click(const std::string& path) { return UiTestDriver::click("Canvas/" + path); }
    // The path is relative to the canvas, and a path that finds nothing gives null instead of
    // failing the test.
    GameObject* At(const std::string& path) const {
        engine::Transform* t = canvas->transform()->find(path);
        return t ? t->game_object() : nullptr;
    }
    // Null means either no such object or an object without a tween. Callers that dereference the
    // result directly depend on the HUD having both.
    UITween* TweenAt(const std::string& path) const {
        GameObject* go = At(path);
        return go ? go->get_component<UITween>() : nullptr;
    }
    std::string View() const { return camera->nowFollowData->name; }
    // Counts entries from log_mark_ onward at Error level or above. The logging cases expect
    // exactly 1, so one extra error fails them as surely as a missing one.
    int NewErrors() const {
        int n = 0;
        for (std::size_t i = log_mark_; i < engine::Engine::current().log().entries().size(); ++i)
            if (engine::Engine::current().log().entries()[i].level >= engine::LogLevel::Error) ++n;
        return n;
    }
    // Interstitials of the house-ad kind asked of the SDK hub so far.
    int HouseAdRequests() const {
        // Counts over the whole log, setup included, so tests take the number beforehand and
        // compare against it.
        int n = 0;
        for (const auto& entry : engine::Engine::current().log().entries())
            if (entry.text.find("ad type :InterstitialHouseAd") != std::string::npos) ++n;
        return n;
    }
    // Counts every recorded play of the group "door", with no starting mark. Tests compare it with
    // absolute numbers, so the record has to be empty when a test begins.
    int DoorSounds() const {
        int n = 0;
        for (const auto& record : engine::AudioManager::played())
            if (record.group == "door") ++n;
        return n;
    }

    GameObject* canvas = nullptr;
    GameObject* car = nullptr;
    CarParkGameRule* rule = nullptr;
    VantorCarControllerV2* controller = nullptr;
    SmoothFollow* camera = nullptr;
    CarParkUICtrl* hud = nullptr;
    engine::PlaylistController* playlist = nullptr;
    // Index of the first log entry written after setup; entries below it are ignored by NewErrors.
    std::size_t log_mark_ = 0;
};

// --- camera views

// The second view of the list is the driver's seat: the change into it and
// the change out of it fade (the view switches while the screen is black,
// 0.5 s later), the change from the third view back to the first is smooth.
TEST_F(ServicesTest, CameraButtonCyclesTheViewsFadingAroundTheDriversSeat) {
    struct Press {
        const char* view;
        bool fades;
        bool busInfoShown;
    };
    // The rows depend on each other: every press continues from the view the last one left.
    // Starting at index 0, the presses give 1, 2 and then (2 + 1) % 3 = 0.
    const Press presses[] = {{"FristCamera", true, false}, {"Camera1", true, true}, {"Camera", false, true}};
    int index = 0;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.view);
        const std::string before = View();
        ASSERT_TRUE(Click("HUD/CameraNext"));
        index = (index + 1) % 3;
        EXPECT_EQ(rule->nowCameraIndex, index);
        // The fallback -1 is not a valid index, so a preference that was never written cannot pass
        // for view 0.
        EXPECT_EQ(engine::prefs().get_int("NowCamera", -1), index);
        UITween* busInfo = TweenAt("HUD/UIBusInfo");
        ASSERT_NE(busInfo, nullptr);
        // Both flags are checked because they are separate fields; the bus information is hidden
        // in the driver's seat and shown in the other two views.
        EXPECT_EQ(busInfo->isShow, press.busInfoShown);
        EXPECT_EQ(busInfo->isHide, !press.busInfoShown);
        if (press.fades) {
            // During the fade the old view is still current and the coming one waits in sfdsave.
            // Index and preference have already moved on, so they run ahead of the visible view.
            EXPECT_EQ(View(), before);
            ASSERT_TRUE(camera->sfdsave);
            EXPECT_EQ(camera->sfdsave->name, press.view);
            // Just past the 0.5 s switch; a shorter wait would still read the old view.
            run_for(0.55);
        }
        EXPECT_EQ(View(), press.view);
        EXPECT_EQ(rule->IsInFirstView(), std::string(press.view) == "FristCamera");
        run_for(0.6);  // the screen comes back from black
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(ServicesTest, ResetCameraReturnsToTheStoredViewAndBoardingFadesOnlyFromTheDriversSeat) {
    // ResetCamera takes its index from the preference, so 2 selects the third name in the list,
    // "Camera1", without any button press.
    engine::prefs().set_int("NowCamera", 2);
    rule->ResetCamera();
    EXPECT_EQ(View(), "Camera1");

    // With index 0 the boarding view is in place at once, as no time runs between the call and the
    // check.
    rule->nowCameraIndex = 0;
    rule->ChangeGetOnBusCamera();
    EXPECT_EQ(View(), "GetOnBus");

    rule->ResetCamera();
    // Only the index says driver's seat here; the camera itself shows "Camera1". The fade that
    // follows shows that the decision rests on nowCameraIndex and not on the current view.
    rule->nowCameraIndex = 1;
    rule->ChangeGetOnBusCamera();
    EXPECT_EQ(View(), "Camera1");
    run_for(0.55);
    EXPECT_EQ(View(), "GetOnBus");

    // A stored index beyond the list is logged and changes nothing.
    engine::prefs().set_int("NowCamera", 7);
    rule->ResetCamera();
    EXPECT_EQ(View(), "GetOnBus");
    // Exactly one error for the whole test, so the valid resets and boarding changes before it
    // must have logged none.
    EXPECT_EQ(NewErrors(), 1);
}

TEST_F(ServicesTest, CameraAndPauseButtonsDoNothingWhileDrivingIsOff) {
    // The single switch under test: both clicks still reach their buttons, but the rule must
    // ignore them while this is false.
    controller->canControl = false;
    const int houseAds = HouseAdRequests();
    ASSERT_TRUE(Click("HUD/CameraNext"));
    ASSERT_TRUE(Click("HUD/Pause"));
    // Longer than the 0.5 s fade, so a view change that was merely delayed would also be caught.
    run_for(1.0);
    EXPECT_EQ(rule->nowCameraIndex, 0);
    EXPECT_EQ(engine::prefs().get_int("NowCamera", -1), -1);
    EXPECT_EQ(View(), "Camera");
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_FALSE(TweenAt("Pause")->isShow);
    EXPECT_EQ(HouseAdRequests(), houseAds);
}

TEST_F(ServicesTest, CameraButtonsSelectTheirViewAndTheRearButtonSwitchesFarAndNear) {
    ASSERT_EQ(hud->cameraButtons.size(), 4u);
    // Object names and view names are numbered differently: the object "Camera2" selects the view
    // "Camera1". Its number does match the position in cameraButtons, hence index 2 below.
    ASSERT_TRUE(Click("HUD/Cameras/Camera2"));
    EXPECT_EQ(rule->nowCameraName, "Camera1");
    EXPECT_EQ(View(), "Camera1");
    // Selection is exclusive: the chosen button has state 1 and the other three have 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hud->cameraButtons[i]->stateId, i == 2 ? 1 : 0) << i;

    // The rear button is renamed; the camera stays where it is unless it shows the other rear view.
    rule->ChangeBackCameraFar();
    EXPECT_EQ(hud->cameraButtons[3]->buttonName, "CarBack2");
    EXPECT_EQ(View(), "Camera1");
    rule->ChangeBackCameraNear();
    EXPECT_EQ(hud->cameraButtons[3]->buttonName, "CarBack");

    // The fourth button selects whatever its buttonName holds at that moment, which is "CarBack"
    // after the rename back.
    ASSERT_TRUE(Click("HUD/Cameras/Camera3"));
    EXPECT_EQ(View(), "CarBack");
    rule->ChangeBackCameraFar();
    // Now a rear view is showing, so the same call that only renamed the button before also moves
    // the camera.
    EXPECT_EQ(View(), "CarBack2");
    EXPECT_EQ(rule->nowCameraName, "CarBack2");
    rule->ChangeBackCameraNear();
    EXPECT_EQ(View(), "CarBack");
    // Swapping the rear views keeps the rear button selected, and the earlier selection at index 2
    // has been cleared.
    EXPECT_EQ(hud->cameraButtons[3]->stateId, 1);
    EXPECT_EQ(hud->cameraButtons[2]->stateId, 0);

    // An object without a two-state button is refused.
    rule->ChangeCameraByName(canvas);
    EXPECT_EQ(View(), "CarBack");
    EXPECT_EQ(NewErrors(), 1);
}

// --- pause

TEST_F(ServicesTest, PauseStopsTheGameAndTheDPadsAndResumeGivesThemBack) {
    auto* pad = GameObject::create("Throttle", canvas->transform())->add_component<engine::DPadAxis>();
    pad->axis_name = "Vertical";
    // The pad is held before the pause, so the test can tell a release from an axis that was zero
    // all along.
    pad->on_pointer_down(0);
    ASSERT_FLOAT_EQ(engine::virtual_input().get_axis("Vertical"), 1.0f);

    const int houseAds = HouseAdRequests();
    ASSERT_TRUE(Click("HUD/Pause"));
    EXPECT_EQ(HouseAdRequests(), houseAds + 1);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_TRUE(hud->pause->active_self());
    EXPECT_TRUE(TweenAt("Pause")->isShow);
    EXPECT_FALSE(pad->enabled());
    EXPECT_FLOAT_EQ(engine::virtual_input().get_axis("Vertical"), 0.0f);
    // Calls the handler directly on the disabled pad: being disabled must itself refuse a press,
    // not just drop the one already held.
    pad->on_pointer_down(1);
    EXPECT_FALSE(pad->is_held());

    run_for(0.6);  // the panel slides in on real time
    ASSERT_TRUE(Click("Pause/Resume"));
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_TRUE(TweenAt("Pause")->isHide);
    EXPECT_TRUE(pad->enabled());
    // A new press shows that the pad accepts input again after the resume.
    pad->on_pointer_down(1);
    EXPECT_TRUE(pad->is_held());
    EXPECT_EQ(NewErrors(), 0);
}

// --- skip button

TEST_F(ServicesTest, SkipButtonShowsOnlyAboveTheForbiddenLevelCount) {
    struct Case {
        int level, forbidden;
        bool shown;
    };
    // The comparison is strict: level 3 with count 3 stays hidden, level 4 with count 3 shows. A
    // count of 0 lets even level 1 show the button.
    const Case cases[] = {{3, 3, false}, {2, 3, false}, {4, 3, true}, {1, 0, true}};
    GameObject* skip = hud->skipWalkingAnimationButton->game_object();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " forbidden " << c.forbidden);
        // Hidden again before each case, so a button left visible by an earlier case cannot pass
        // for a shown one.
        skip->set_active(false);
        rule->level = c.level;
        Main::Sington()->GetUserData()->set_forbiddenSkipLevelCount(c.forbidden);
        rule->ToggleSkipButton(true);
        EXPECT_EQ(skip->active_self(), c.shown);
    }
    // Shown, the skip button hides itself when pressed.
    ASSERT_TRUE(Click("HUD/Skip"));
    // The click needs a visible button, which the last case in the table provides; a reordered
    // table must still end with a shown case.
    EXPECT_FALSE(skip->active_self());
}

TEST_F(ServicesTest, AHideCancelsAPendingDelayedShowOfTheSkipButton) {
    // The forbidden count is left at the user data's own value, so level 5 has to lie above it for
    // the final check to hold.
    rule->level = 5;
    GameObject* skip = hud->skipWalkingAnimationButton->game_object();
    // Queues a show one second ahead under the id "ToggleSkipButton", the same text as the method
    // name. A hide has to cancel the pending call under that id, so the two must stay equal.
    auto scheduleShow = [this] {
        engine::Ref<CarParkGameRule> target(rule);
        engine::tween::delayed_call(1.0f, [target] {
            if (target) target->ToggleSkipButton(true);
        }, true).set_id("ToggleSkipButton");
    };

    scheduleShow();
    run_for(0.5);
    rule->ToggleSkipButton(false);
    // Runs to 2.0 s after scheduling, well past the 1.0 s at which the show would have fired.
    run_for(1.5);
    EXPECT_FALSE(skip->active_self());

    // The counterpart: left alone, the same delayed call does show the button, so the first half
    // did not pass merely because the call never works.
    scheduleShow();
    run_for(1.1);
    EXPECT_TRUE(skip->active_self());
}

// --- radio

TEST_F(ServicesTest, RadioStepsThroughTheClipsAndSwitchesOffPastTheLast) {
    playlist->start_playlist("mission");
    struct Press {
        int step;
        const char* answer;
        int index;
    };
    // Off acts as one extra position, index -1, between the last clip and the first. From 2 a step
    // of 1 switches off, and the next step goes from -1 to 0, clip "A". Stepping down from 0
    // reaches the same off position.
    const Press presses[] = {{1, "B", 1}, {1, "C", 2}, {1, "", -1}, {1, "A", 0}, {1, "B", 1},
                             // back below the first clip switches off as well
                             {-1, "A", 0}, {-1, "", -1}};
    for (const Press& p : presses) {
        SCOPED_TRACE(testing::Message() << "to " << p.index);
        EXPECT_EQ(rule->PlayNextMuisc(p.step), p.answer);
        EXPECT_EQ(rule->nowMuiscIndex, p.index);
        EXPECT_EQ(playlist->is_playing(), p.index >= 0);
        // Switched off there is no clip to compare, so the clip is checked only for a valid index.
        if (p.index >= 0) {
            ASSERT_TRUE(playlist->current_clip());
            EXPECT_EQ(playlist->current_clip()->name(), p.answer);
        }
    }
    // Switching back on from off starts the "InGame" playlist.
    EXPECT_EQ(playlist->current_playlist_name(), "InGame");
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(ServicesTest, RadioWithoutClosingWrapsAndNeverSwitchesOff) {
    playlist->start_playlist("mission");
    // With closing disabled the off position disappears and the index wraps over the three clips
    // instead.
    rule->enableCloseByRadioButton = false;
    const char* answers[] = {"B", "C", "A", "B", "C", "A"};
    for (const char* answer : answers) {
        EXPECT_EQ(rule->PlayNextMuisc(1), answer);
        EXPECT_TRUE(playlist->is_playing());
    }
    // Negative steps wrap too. From "A" at 0, a step of -2 lands on 1, "B"; from there 1 - 7 = -6,
    // a multiple of three, lands on 0, "A". A plain remainder of a negative number would give a
    // negative index.
    EXPECT_EQ(rule->PlayNextMuisc(-2), "B");
    EXPECT_EQ(rule->PlayNextMuisc(-7), "A");

    rule->MusicList.clear();
    EXPECT_EQ(rule->PlayNextMuisc(1), "");
    // The one error comes from the step on the empty list, which has no clip to wrap to.
    EXPECT_EQ(NewErrors(), 1);
}

// --- doors

TEST_F(ServicesTest, DoorButtonsRunTheirCallbacksWithTheDoorSound) {
    std::vector<std::string> calls;
    // Set once and never cleared, this action runs after each opening callback, hence the "parent"
    // that follows each opening entry below.
    rule->parentAction = [&] { calls.push_back("parent"); };
    rule->ToggleOpenDoor(true, [&] { calls.push_back("open"); });
    ASSERT_TRUE(Click("OpenDoor"));
    EXPECT_FALSE(rule->openDoorButton->game_object()->active_self());
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "parent"}));
    EXPECT_EQ(DoorSounds(), 1);

    // No new callback keeps the old one; a callback may set the next one while it runs.
    calls.clear();
    rule->ToggleOpenDoor(true, {});
    // Replaces the stored callback directly; the button is already visible from the call above.
    rule->openDoorBackAction = [&] {
        calls.push_back("open again");
        rule->ToggleOpenDoor(true, [&] { calls.push_back("third"); });
    };
    ASSERT_TRUE(Click("OpenDoor"));
    // Still visible after the click, because the callback showed it again. That holds only if the
    // rule hides the button before running the callback; hiding afterwards would undo the new
    // request.
    EXPECT_TRUE(rule->openDoorButton->game_object()->active_self());
    ASSERT_TRUE(Click("OpenDoor"));
    EXPECT_EQ(calls, (std::vector<std::string>{"open again", "parent", "third", "parent"}));
    // One sound from the first click plus two from this round.
    EXPECT_EQ(DoorSounds(), 3);

    rule->ToggleCloseButton(true, [&] { calls.push_back("close"); });
    EXPECT_TRUE(rule->closeDoorButton->game_object()->active_self());
    ASSERT_TRUE(Click("CloseDoor"));
    EXPECT_FALSE(rule->closeDoorButton->game_object()->active_self());
    // The last entry is the closing callback itself, so the parent action does not follow a close
    // as it follows an opening.
    EXPECT_EQ(calls.back(), "close");
    EXPECT_EQ(DoorSounds(), 4);
}

TEST_F(ServicesTest, DoorButtonsWithoutCallbacksPlayNoSound) {
    // An empty callback still shows the button; with no earlier callback stored, the click has
    // nothing to run.
    rule->ToggleOpenDoor(true, {});
    rule->ToggleCloseButton(true, {});
    ASSERT_TRUE(Click("OpenDoor"));
    ASSERT_TRUE(Click("CloseDoor"));
    EXPECT_FALSE(rule->openDoorButton->game_object()->active_self());
    EXPECT_FALSE(rule->closeDoorButton->game_object()->active_self());
    EXPECT_EQ(DoorSounds(), 0);
    EXPECT_EQ(NewErrors(), 0);
}

// --- target arrow

class ArrowTest : public ServicesTest {
protected:
    // Runs after the base constructor, so vehicle and rule are already active when the arrow is
    // attached.
    ArrowTest() {
        GameObject* go = GameObject::create("Arrow");
        arrow = go->add_component<MissionArrow>();
        // Here target is the vehicle the arrow rides on; what it points at is the separate
        // lookTarget.
        arrow->target = car->transform();
        // The arrow gets a material of its own, through which Colour reads back the tint.
        arrow->arrowMat = std::make_shared<engine::Material>("Arrow");
        rule->arrow = arrow;
    }
    GameObject* Target(const std::string& name, Vector3 at) {
        GameObject* go = GameObject::create(name);
        go->transform()->set_position(at);
        return go;
    }
    engine::Color Colour() const { return arrow->arrowMat->get_color("_Color"); }
    MissionArrow* arrow = nullptr;
};

TEST_F(ArrowTest, TurnsGreenWhenTheLastOtherTargetGoesAndFindsTheMainTargetAtTheNextRefresh) {
    InGameMission& mission = *rule->ingameMission;
    // The farther target is listed first, so finding "Near" later shows that distance decides and
    // not list order.
    mission.mainTarget = {Target("Far", {0, 0, 300}), Target("Near", {0, 0, 100})};
    GameObject* other = Target("Other", {60, 0, 0});
    mission.othertarget = {other};
    rule->ChangeToLookOther();
    // The rule is never started in this fixture, so the test schedules the refresh itself: calls
    // fall at 0.1, 1.1 and 2.1 s.
    rule->invoke_repeating("FreashLookTarget", 0.1f, 1.0f);

    run_for(0.2);
    EXPECT_EQ(arrow->lookTarget.get(), other->transform());
    EXPECT_EQ(Colour(), engine::Color::red());

    engine::destroy(other);
    // From 0.2 s this reaches 1.15 s, so exactly one refresh sees the destroyed target.
    run_for(0.95);  // the refresh at 1.1 s
    EXPECT_FALSE(rule->arrowLookOther);
    EXPECT_EQ(Colour(), engine::Color::green());
    // This refresh only changes mode and colour. The arrow has no target until the next one, and
    // is scaled to zero meanwhile.
    EXPECT_FALSE(arrow->lookTarget);
    EXPECT_EQ(arrow->transform()->local_scale(), Vector3(0, 0, 0));

    run_for(1.0);  // the refresh at 2.1 s
    ASSERT_TRUE(arrow->lookTarget);
    EXPECT_EQ(arrow->lookTarget->game_object()->name(), "Near");
    EXPECT_EQ(arrow->transform()->local_scale(), Vector3(1, 1, 1));
    EXPECT_EQ(NewErrors(), 0);
}

// The vehicle at the origin facing +z; the arrow aims, hides by distance and
// tilts: a pitch of 15 along the vehicle, a roll of 20 across it.
TEST_F(ArrowTest, AimsHidesByDistanceAndTiltsByDirection) {
    // The tilt is shared out by direction: 45 degrees off the vehicle's axis gives half of each,
    // 7.5 of the 15 pitch and 10 of the 20 roll. A hidden arrow has scale 0 but still aims and
    // tilts, so the last three rows expect full values as well.
    struct Case {
        const char* name;
        Vector3 at;
        bool show;
        float scale, heading, pitch, roll;
    };
    const Case cases[] = {
        {"ahead", {0, 5, 100}, true, 1, 0, 15, 0},
        {"sideways", {100, 0, 0}, true, 1, 90, 0, 20},
        {"behind", {0, 0, -100}, true, 1, 180, 15, 0},
        {"diagonal", {100, 0, 100}, true, 1, 45, 7.5f, 10},
        {"too near", {19, 0, 0}, true, 0, 90, 0, 20},
        {"too far", {0, 0, 5001}, true, 0, 0, 15, 0},
        {"hidden", {0, 0, 100}, false, 0, 0, 15, 0},
    };
    // Height 2 differs from every target's height (5 or 0), so the position check shows that the
    // arrow takes its height from the vehicle.
    car->transform()->set_position({0, 2, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the tilt found afterwards belongs to this target and not to
        // the one before.
        arrow->angleOffset = {0, 0, 0};
        arrow->show = c.show;
        arrow->lookTarget = Target(c.name, c.at)->transform();
        run_frames(2);  // the second frame applies the tilt of the first
        engine::Transform* t = arrow->transform();
        EXPECT_EQ(t->local_scale(), Vector3(c.scale));
        EXPECT_NEAR(t->position().y, 2.0f, 1e-4f);
        EXPECT_NEAR(arrow->angleOffset.x, c.pitch, 1e-2f);
        EXPECT_NEAR(arrow->angleOffset.z, c.roll, 1e-2f);
        // The arrow is pitched, so its forward vector is flattened before the heading is compared.
        const Vector3 flat = engine::math::normalized(Vector3(t->forward().x, 0, t->forward().z));
        // Heading is measured from +z towards +x: 90 degrees gives (1, 0, 0), the direction of the
        // "sideways" target.
        const Vector3 expected(std::sin(c.heading * engine::math::kDeg2Rad), 0,
                               std::cos(c.heading * engine::math::kDeg2Rad));
        EXPECT_NEAR(engine::math::angle(flat, expected), 0.0f, 0.05f);
    }
    arrow->lookTarget = nullptr;
    step();
    EXPECT_EQ(arrow->transform()->local_scale(), Vector3(0));
}

// --- the level clock, in the game's level scene

class LevelClockTest : public testing_support::EngineTest {
protected:
    LevelClockTest() {
        content::register_content(engine());
        step();
    }
    // Level 1 with the engine started and its tip read: the timer runs.
    CarParkGameRule* PlayLevel1() {
        // The level is chosen before the scene is loaded, so that the scene comes up with level 1.
        Main::Sington()->GetUserData()->set_nowlevel(1);
        engine().scenes().load_scene("ingame");
        step();
        step();
        // Null if the scene produced no rule; callers assert on the result before using it.
        CarParkGameRule* rule = CarParkGameRule::single.get();
        if (!rule) return nullptr;
        EXPECT_TRUE(UiTestDriver::click("Canvas/EnginButton"));
        run_for(2.5);
        // The tip is dismissed only if it is there, so the helper also works when none appears.
        if (UiTestDriver::find("Tip/Panel")) EXPECT_TRUE(UiTestDriver::click("Tip/Panel"));
        step();
        return rule;
    }
};

TEST_F(LevelClockTest, StopTimeFreezesTheTimerAndTheDriversSeatTimeUntilResetTime) {
    CarParkGameRule* rule = PlayLevel1();
    ASSERT_NE(rule, nullptr);
    // Despite its name, the timer counts up while this flag is set: the checks below expect time
    // to grow by one second per second.
    ASSERT_TRUE(rule->decreaseTime);
    rule->followCamera->ChangeCameraByName(rule->firstCameraViewName, true);
    ASSERT_TRUE(rule->IsInFirstView());

    float time = rule->time, seat = rule->ingameMission->firstCameraKeepTime;
    run_for(1.0);
    // The margin allows for run_for and the timer differing by a few frames.
    EXPECT_NEAR(rule->time - time, 1.0f, 0.05f);
    EXPECT_NEAR(rule->ingameMission->firstCameraKeepTime - seat, 1.0f, 0.05f);

    rule->StopTime();
    // Fresh baselines taken after the stop, since both values moved during the first second.
    time = rule->time;
    seat = rule->ingameMission->firstCameraKeepTime;
    run_for(2.0);
    EXPECT_FLOAT_EQ(rule->time, time);
    EXPECT_FLOAT_EQ(rule->ingameMission->firstCameraKeepTime, seat);

    // Resumes rather than clears: both differences are taken from the frozen values and come to
    // one second, not to a restart from zero.
    rule->ResetTime();
    run_for(1.0);
    EXPECT_NEAR(rule->time - time, 1.0f, 0.05f);
    EXPECT_NEAR(rule->ingameMission->firstCameraKeepTime - seat, 1.0f, 0.05f);
}

// The level's pause button holds the on-screen pedals with the game.
TEST_F(LevelClockTest, PauseInTheLevelReleasesAndHoldsThePedalsUntilResume) {
    CarParkGameRule* rule = PlayLevel1();
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(rule->controlRoot);
    GameObject* throttle = UiTestDriver::find("MobileCarControl/Throttle");
    ASSERT_NE(throttle, nullptr);
    auto* pedal = throttle->get_component<engine::DPadAxis>();
    ASSERT_NE(pedal, nullptr);
    pedal->on_pointer_down(3);
    ASSERT_TRUE(pedal->is_held());

    ASSERT_TRUE(UiTestDriver::click("Canvas/HUD/Pause"));
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_FALSE(pedal->is_held());
    EXPECT_FALSE(pedal->enabled());
    // Read after the pause click, so the next second must add nothing to it.
    const float time = rule->time;
    // Also gives the pause panel time to slide in, since its tween runs on real time; Resume is
    // clicked after that.
    run_for(1.0);
    EXPECT_FLOAT_EQ(rule->time, time);

    ASSERT_TRUE(UiTestDriver::click("Canvas/Pause/Resume"));
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_TRUE(pedal->enabled());
    run_for(1.0);
    // Only a lower bound: the timer has to run again after the resume, and its exact rate is
    // checked in the test above.
    EXPECT_GT(rule->time, time + 0.9f);
}

} // namespace

namespace {
// The level scene's arrow rides on the spawned bus and points at a main target
// once the refresh has seen it; the door buttons run the callbacks the bus sets.
TEST_F(LevelClockTest, TheArrowRidesOnTheBusAndTheDoorButtonsRunTheirCallbacks) {
    CarParkGameRule* rule = PlayLevel1();
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(rule->arrow && rule->userCar);
    EXPECT_EQ(rule->arrow->target.get(), rule->userCar->transform());

    GameObject* stop = GameObject::create("Stop");
    // Placed relative to the bus, because its spawn position is set by the level; 60 units is
    // neither too near nor too far for the arrow.
    stop->transform()->set_position(rule->userCar->transform()->position() + engine::Vector3(60, 0, 0));
    rule->ingameMission->mainTarget.push_back(engine::Ref<GameObject>(stop));
    run_for(1.1);
    EXPECT_EQ(rule->arrow->lookTarget.get(), stop->transform());

    int opened = 0, closed = 0;
    rule->ToggleOpenDoor(true, [&] { ++opened; });
    step();
    EXPECT_TRUE(UiTestDriver::click("Canvas/OpenDoor"));
    EXPECT_EQ(opened, 1);
    rule->ToggleCloseButton(true, [&] { ++closed; });
    step();
    EXPECT_TRUE(UiTestDriver::click("Canvas/CloseDoor"));
    EXPECT_EQ(closed, 1);
}
} // namespace
