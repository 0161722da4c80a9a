// The flying gift: its interval on game time, its flight along a path, the
// gift playlist, the dialog that pauses the game, and the reward paid once
// after a video (also for a gift tapped just as it left the screen).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Text.h"
#include "frame/time/TimeManager.h"
#include "services/ads/DialogPanel_FlyReward.h"
#include "services/ads/FlyFollowSpline.h"
#include "services/ads/FlyRewardControl.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// Drives the gift controller, its path follower and its dialog on the engine's clock and checks
// what a player sees, hears and is paid. Once the interval has passed, the controller shows the
// gift on a path and changes the playlist; the follower reports the end of the path, and the
// fixture wires that report to Close. A tap opens the dialog, whose handlers lead back to the
// controller, and each payment arrives in rewards through watchAdSucceedEvents. A test either lets
// the interval run or sets nowTime to zero, which makes a show due at the next step.
class FlyingGiftTest : public testing_support::EngineTest {
protected:
    FlyingGiftTest() {
        auto* audio = GameObject::create("AudioManager")->add_component<engine::AudioManager>();
        for (const char* name : {"Game", "GIFT"})
            audio->music_playlists.push_back({name, {std::make_shared<engine::AudioClip>(name, 60.0f)}});
        music = GameObject::create(engine::PlaylistController::kObjectName)->add_component<engine::PlaylistController>();
        music->start_playlist_name = "Game";

        GameObject* root = GameObject::create("FlyGift");
        // The root stays inactive until its fields and listeners are set, so the controller first
        // wakes with its gift, paths and dialog in place.
        root->set_active(false);
        control = root->add_component<FlyRewardControl>();
        GameObject* gift = GameObject::create("Gift", root->transform());
        follower = gift->add_component<FlyFollowSpline>();
        follower->Speed = 100;
        // Without this listener nothing here would end a show when the flight is over, since the
        // follower only raises the event.
        follower->overEvents.add_listener([this] { control->Close(); });
        control->flyingGift = gift;
        // One straight path of 200 units: two seconds of flight.
        auto* path = GameObject::create("PathA")->add_component<engine::Spline>();
        path->add_control_point({0, 0, 0});
        path->add_control_point({200, 0, 0});
        // The null entry is deliberate: the first test expects the list to hold one path after
        // start-up.
        control->pathList = {path, nullptr};
        GameObject* panel = GameObject::create("Dialog");
        dialog = panel->add_component<DialogPanel_FlyReward>();
        dialog->info = GameObject::create("Info", panel->transform())->add_component<engine::Text>();
        dialog->ok = GameObject::create("OK", panel->transform());
        dialog->yes = GameObject::create("Yes", panel->transform());
        dialog->no = GameObject::create("No", panel->transform());
        dialog->noImageObject = GameObject::create("NoAd", panel->transform());
        panel->set_active(false);
        control->dialogPanel_FlyReward = dialog;
        control->watchAdSucceedEvents.add_listener([this] { ++rewards; });
        root->set_active(true);
        step();
    }
    bool GiftShown() { return control->flyingGift->active_self(); }
    // Matches part of a name, so a test need not know what the controller adds before or after the
    // fragment.
    bool Sent(const std::string& fragment) {
        for (const auto& e : engine().service<engine::AnalyticsSdk>().events())
            if (e.name.find(fragment) != std::string::npos) return true;
        return false;
    }

    engine::PlaylistController* music = nullptr;
    FlyRewardControl* control = nullptr;
    FlyFollowSpline* follower = nullptr;
    DialogPanel_FlyReward* dialog = nullptr;
    int rewards = 0;
};

TEST_F(FlyingGiftTest, AGiftFliesEveryIntervalOfGameTimeWithItsPlaylist) {
    EXPECT_EQ(control->pathList.size(), 1u) << "missing paths are dropped";
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(music->current_playlist_name(), "Game");
    // Paused time does not count.
    TimeManager::set_scale(0);
    // Far longer than the 120 s interval, so a countdown that ignored the time scale would show
    // the gift here.
    run_for(200);
    EXPECT_FALSE(GiftShown());
    TimeManager::set_scale(1);
    // Stops just short of 120 s; the next second carries the clock to about 120.5 s, when the gift
    // has already flown for half a second.
    run_for(119.5);
    EXPECT_FALSE(GiftShown());
    run_for(1);
    ASSERT_TRUE(GiftShown());
    EXPECT_EQ(music->current_playlist_name(), "GIFT");
    EXPECT_TRUE(log().contains("FlyGift StartShow PathA --> Time "));
    EXPECT_EQ(follower->Spline.get(), control->pathList[0].get());

    // The flight: along the path until 0.99 of it, where the show ends.
    run_for(1);
    // Half a second before this wait and one second in it make 1.5 s of flight, or 150 units. The
    // tolerance of 5 units allows 0.05 s of frame rounding.
    EXPECT_NEAR(follower->transform()->position().x, 150, 5) << "100 units a second, since 120 s";
    // The flight ends at 0.99 of 200 units, 198 units or 1.98 s, and this wait takes it to about
    // 2.7 s.
    run_for(1.2);
    EXPECT_FALSE(GiftShown());
    EXPECT_FALSE(control->isShowing);
    EXPECT_EQ(music->current_playlist_name(), "Game");
    EXPECT_EQ(rewards, 0);
    // The next one 120 s after the show ended.
    run_for(119);
    // The show ended some 0.7 s before the previous wait was over, so about 119.7 s of the new
    // interval have passed; the next 1.5 s go beyond 120 s.
    EXPECT_FALSE(GiftShown());
    run_for(1.5);
    EXPECT_TRUE(GiftShown());
}

TEST_F(FlyingGiftTest, TheFollowerWaitsForItsSplineAndFliesItInTheSplinesSpace) {
    GameObject* bird = GameObject::create("Bird");
    // A place off the path, so that a follower moving too early would be noticed.
    bird->transform()->set_position({5, 5, 5});
    auto* fly = bird->add_component<FlyFollowSpline>();
    fly->Speed = -50;  // made positive when the move starts
    auto* path = GameObject::create("PathB")->add_component<engine::Spline>();
    path->transform()->set_position({0, 10, 0});
    path->transform()->set_local_euler_angles({0, 90, 0});
    path->add_control_point({0, 0, 0});
    fly->Spline = path;
    run_for(0.5);
    EXPECT_FALSE(fly->isMoving) << "a single control point is no path yet";
    EXPECT_EQ(bird->transform()->position(), engine::Vector3(5, 5, 5));

    path->add_control_point({100, 0, 0});
    // One step after the second point is enough: the follower looks at its spline again while it
    // waits and needs no new assignment.
    step();
    ASSERT_TRUE(fly->isMoving);
    EXPECT_FLOAT_EQ(fly->Speed, 50);
    run_for(1);
    // Halfway, along the spline object's turned x axis and at its height.
    engine::Vector3 at = bird->transform()->position();
    // One second at 50 units a second gives the local point (50, 0, 0). The 90 degree turn about y
    // maps x to minus z, and the object's height adds 10, so the result is near (0, 10, -50).
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(at.y, 10, 1e-3);
    EXPECT_NEAR(at.z, -50, 2);
    EXPECT_NEAR(fly->targetTan.z, -1, 1e-4);
    EXPECT_NEAR(fly->targetUp.y, 1, 1e-4);

    // Without the transform the spline's own coordinates are used.
    fly->needTransformPointFlag = false;
    // The flag is read during the flight, so a single step moves the bird from the turned point to
    // the raw one, just past x = 50.
    step();
    at = bird->transform()->position();
    EXPECT_NEAR(at.x, 50, 2);
    EXPECT_NEAR(at.y, 0, 1e-3);
    EXPECT_NEAR(at.z, 0, 1e-3);
    EXPECT_NEAR(fly->targetTan.x, 1, 1e-4);
}

TEST_F(FlyingGiftTest, ATappedGiftOpensThePausingDialogAndPaysOnceAfterTheVideo) {
    control->nowTime = 0;
    step();
    ASSERT_TRUE(GiftShown());
    control->OnClickGift();
    EXPECT_FALSE(dialog->game_object()->active_self()) << "the dialog opens 0.1 s later";
    // Longer than the 0.1 s delay of the dialog but far shorter than the two seconds of flight, so
    // the gift is still on its path.
    run_for(0.15);
    ASSERT_TRUE(dialog->game_object()->active_self());
    EXPECT_EQ(dialog->info->text(), "Get a gift by watching a short video!");
    EXPECT_TRUE(dialog->yes->active_self());
    EXPECT_FALSE(dialog->ok->active_self());
    EXPECT_EQ(TimeManager::scale(), 0.0f) << "the game is paused while it is open";
    EXPECT_TRUE(Sent("Fly_Git_On_Click_Gift"));
    float x = follower->transform()->position().x;
    // The engine runs on for a second with the time scale at zero, so the exact comparison below
    // fails if the gift moves at all.
    run_for(1);
    EXPECT_EQ(follower->transform()->position().x, x) << "the gift stands still";

    // Calls the handler for a finished video directly, so no advert has to play; the dialog must
    // close, restore the time scale and pass the reward on.
    dialog->OnWatchAdSucceed();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(GiftShown());
    EXPECT_FALSE(dialog->game_object()->active_self());
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_TRUE(Sent("Fly_Git_OnWatchAdSucceed"));
    // A repeated success report after the payment must find nothing left to pay.
    control->OnWatchAdSucceed();
    EXPECT_EQ(rewards, 1) << "never paid twice";
}

TEST_F(FlyingGiftTest, DecliningLetsTheGiftFlyOnAndNoAdvertShowsTheTip) {
    control->nowTime = 0;
    step();
    control->OnClickGift();
    run_for(0.15);
    dialog->OnNo();
    EXPECT_FALSE(dialog->game_object()->active_self());
    EXPECT_TRUE(GiftShown());
    EXPECT_EQ(TimeManager::scale(), 1.0f);

    // Declining did not end the show, so the same gift can be tapped a second time.
    control->OnClickGift();
    run_for(0.15);
    dialog->OnNoAD();
    // Gives the dialog time to open again, now with the tip and the OK button in place of the
    // question.
    run_for(0.15);
    ASSERT_TRUE(dialog->game_object()->active_self());
    EXPECT_EQ(dialog->info->text(), "No Ad Available!\n PLEASE CHECK YOUR INTERNET CONNECTION");
    EXPECT_TRUE(dialog->ok->active_self());
    EXPECT_FALSE(dialog->yes->active_self());
    EXPECT_TRUE(dialog->noImageObject->active_self());
    dialog->OnOK();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(control->isShowing);
}

TEST_F(FlyingGiftTest, AGiftTappedAsItLeavesStillPaysItsVideoOnce) {
    control->nowTime = 0;
    step();
    // About 195 of the 198 units are flown. The path ends at 1.98 s, while the dialog is due 0.1 s
    // after the tap, at about 2.05 s, so the show closes in between.
    run_for(1.95);  // almost at the end of the path
    ASSERT_TRUE(GiftShown());
    control->OnClickGift();
    run_for(0.15);  // the gift leaves before the dialog opens
    EXPECT_FALSE(control->isShowing);
    ASSERT_TRUE(dialog->game_object()->active_self());
    // Ending a show sets nowTime for the next one, so an unchanged value proves there was no
    // second ending. No frame runs between the two reads, which is why they can be compared
    // exactly.
    float next = control->nowTime;
    dialog->OnWatchAdSucceed();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(control->nowTime, next) << "the ended show is not ended again";
    EXPECT_EQ(music->current_playlist_name(), "Game");
}

TEST_F(FlyingGiftTest, TheOnlyGiftPlaylistEqualToTheGamesKeepsIt) {
    // The gift's list holds just the playlist that is already playing, so the show has no other to
    // change to.
    control->giftBGMusics = {"Game"};
    control->nowTime = 0;
    step();
    EXPECT_TRUE(GiftShown());
    EXPECT_EQ(music->current_playlist_name(), "Game");
    // Without paths the gift takes its previous one.
    engine::Spline* previous = follower->Spline.get();
    // Emptied after a first show, so the follower already holds a path to fall back on; StartShow
    // is called directly and needs no interval.
    control->pathList.clear();
    control->Close();
    control->StartShow();
    EXPECT_TRUE(log().contains("Empty Gift path"));
    EXPECT_EQ(follower->Spline.get(), previous);
}

} // namespace
