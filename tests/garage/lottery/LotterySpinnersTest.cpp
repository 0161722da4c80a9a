// The three spinners end exactly on the drawn prize after their whole extra
// turns; the row wraps its items round, the frame hops over a used-up prize,
// the wheel's slices; and the light ring's patterns.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "garage/lottery/FlashLight.h"
#include "garage/lottery/FlashLightControl.h"
#include "garage/lottery/LotteryAxisMoveControl.h"
#include "garage/lottery/LotteryAxisMoveElement.h"
#include "garage/lottery/LotteryFrameMoveControl.h"
#include "garage/lottery/LotteryFrameMoveElement.h"
#include "garage/lottery/LotteryWheelControl.h"
#include "garage/lottery/LotteryWheelElement.h"
#include "tests/garage/lottery/LotteryFixture.h"

namespace {

using namespace lottery_test;
using engine::GameObject;

// Each test builds a spinner by hand, forces a target through StartAction, lets engine time run
// and compares the rewarded item with the target. A builder wires the fields first, activates the
// object, steps a frame and then calls SetDatas, which fills the items from the template and the
// wired transforms. Listen hooks the reward event, which leaves the rewarded element in prize and
// counts it in prizes, and IndexOf turns that element back into an index. The light ring test has
// no spinner and drives Refresh and the timed stepping directly.
class LotterySpinnersTest : public LotteryFixture {
protected:
    LotteryBaseElement* prize = nullptr;
    int prizes = 0;
    // The listener writes into the fixture, so spinners built one after another in a test share
    // the same prize and prizes.
    void Listen(LotteryBaseControl* spinner) {
        spinner->callbackEvents.rewardItemEvent.add_listener([this](LotteryBaseElement* e) {
            prize = e;
            ++prizes;
        });
    }
    // Compares addresses, not records, so only an element held by this spinner is found. A prize
    // that never arrived is null and gives -1, which equals no target.
    static int IndexOf(LotteryBaseControl* spinner, LotteryBaseElement* e) {
        for (std::size_t i = 0; i < spinner->items.size(); ++i)
            if (spinner->items[i].get() == e) return static_cast<int>(i);
        return -1;
    }
    // The transform is asked for again after the RectTransform is added, so the position goes to
    // the one the object then has.
    GameObject* Child(GameObject* parent, const char* name, engine::Vector3 at = {0, 0, 0}) {
        GameObject* go = GameObject::create(name, parent->transform());
        go->add_component<engine::RectTransform>();
        go->transform()->set_local_position(at);
        return go;
    }

    LotteryAxisMoveControl* Row(int n) {
        GameObject* canvas = Canvas();
        auto* row = Spinner<LotteryAxisMoveControl, LotteryAxisMoveElement>(canvas);
        GameObject* root = row->game_object();
        GameObject* moving = Child(root, "Items");
        row->itemTemplate->transform()->set_parent(moving->transform(), false);
        // The items hang under the same transform that slides, so moving the root carries them
        // along. The centre and the two limits are its siblings and stay where they are while the
        // items pass.
        row->itemsParent = moving->transform();
        row->axisMoveRoot = moving->transform();
        row->centerPivot = Child(root, "Centre")->transform();
        row->minLimit = Child(root, "Min")->transform();
        row->maxLimit = Child(root, "Max")->transform();
        root->set_active(true);
        step();
        row->SetDatas(Records(std::vector<float>(static_cast<std::size_t>(n), 1)));
        Listen(row);
        return row;
    }
};

TEST_F(LotterySpinnersTest, TheRowSlidesByWholeRowsAndEndsWithThePrizeUnderTheCentre) {
    LotteryAxisMoveControl* row = Row(8);
    // Row creates both limits at 0 and leaves tempPivot unset, so these values are the spinner's
    // own work.
    EXPECT_FLOAT_EQ(row->minLimit->local_position().x, -600);
    EXPECT_FLOAT_EQ(row->maxLimit->local_position().x, 600);
    EXPECT_TRUE(row->tempPivot);
    // Target 3 ends at -200 * (3 + 16) = -3800, and target 0 right after it at -3200. The end
    // depends on the target alone, not on where the previous spin stopped.
    for (int target : {3, 0, 7, 5}) {
        SCOPED_TRACE(target);
        // Without the reset, the prize of the previous spin could stand in for one that never
        // came.
        prize = nullptr;
        row->StartAction(target);
        run_for(2.5);
        // The root ends at its step target + two rows (its sign is -1 from right to left).
        EXPECT_NEAR(row->axisMoveRoot->local_position().x, -200.0f * (target + 16), 0.01f);
        EXPECT_FALSE(row->inAction());
        run_for(1.0);
        EXPECT_EQ(IndexOf(row, prize), target);
        // Every item stays inside the window but for one step.
        for (const auto& item : row->items) {
            // World positions, because the root has slid thousands of units by now and the local x
            // of an item says nothing about the window.
            const float x = item->transform()->position().x;
            // One step is 200 wide; the extra 0.5 allows for rounding.
            EXPECT_GE(x, row->minLimit->position().x - 200.5f);
            EXPECT_LE(x, row->maxLimit->position().x + 200.5f);
        }
    }
}

// Eight items 200 apart make a row of 1600, and an item may only move by multiples of that, or it
// would no longer line up with its neighbours.
TEST_F(LotterySpinnersTest, AnItemFarOutsideTheWindowComesBackByWholeRows) {
    LotteryAxisMoveControl* row = Row(8);
    row->keepClampItemPosition = false;
    engine::Transform* item = row->items[2]->transform();
    // 5.5 rows beyond the right limit: back by five rows, then one more.
    item->set_local_position({600 + 1600 * 5.5f, 0, 0});
    // The item stands at 9400. Five rows back leave it at 1400, still beyond 600, so a sixth
    // brings it to -200.
    row->Wrap();
    EXPECT_NEAR(item->local_position().x, 600 + 1600 * 5.5f - 1600 * 6, 0.01f);
    item->set_local_position({-600 - 1600 * 2.25f, 0, 0});
    // From -4200 two rows lead to -1000, still left of -600; the third lands on 600, exactly the
    // right limit.
    row->Wrap();
    EXPECT_NEAR(item->local_position().x, -600 - 1600 * 2.25f + 1600 * 3, 0.01f);
}

class FrameTest : public LotterySpinnersTest {
protected:
    // Needs one slot for each record: n slots are laid out 100 apart and n records follow.
    LotteryFrameMoveControl* Frame(int n) {
        GameObject* canvas = Canvas();
        auto* frame = Spinner<LotteryFrameMoveControl, LotteryFrameMoveElement>(canvas);
        GameObject* slots = Child(frame->game_object(), "Slots");
        for (int i = 0; i < n; ++i) Child(slots, "Slot", {100.0f * i, 0, 0});
        frame->itemPositionParents.emplace_back(slots->transform());
        // The slots must exist before their positions are collected, and the positions before
        // SetDatas makes the items that stand on them.
        frame->GetItemPositions();
        frame->frameCanvasGroup = Child(frame->game_object(), "Frame")->add_component<engine::CanvasGroup>();
        // Short times for each hop, so that a run of many hops fits into the seconds the tests
        // allow.
        frame->frameShowTweenDuration = 0.02f;
        frame->frameHideTweenDuration = 0.01f;
        frame->duration = 0.01f;
        frame->tweenAnimationCurve = engine::AnimationCurve::linear(0, 1, 1, 1);
        frame->game_object()->set_active(true);
        step();
        frame->SetDatas(Records(std::vector<float>(static_cast<std::size_t>(n), 1)));
        Listen(frame);
        return frame;
    }
    // Puts the frame on an item.
    static void On(LotteryFrameMoveControl* frame, int item) {
        frame->frameCanvasGroup->transform()->set_position(frame->items[static_cast<std::size_t>(item)]->transform()->position());
    }
};

TEST_F(FrameTest, TheFrameHopsRoundToThePrize) {
    LotteryFrameMoveControl* frame = Frame(12);
    // The slots only lend their positions, so their parent is switched off.
    EXPECT_FALSE(frame->itemPositionParents[0]->game_object()->active_self());
    EXPECT_FLOAT_EQ(frame->frameCanvasGroup->alpha(), 0);
    // StartAction is given no start index; the place of the frame decides which item the hops
    // count from.
    On(frame, 2);
    frame->StartAction(5);
    // Two extra rounds of 12 plus target 5 give 29. Counted from item 2 that makes 27 hops, and 29
    // wrapped by 12 is item 5 again.
    EXPECT_EQ(frame->targetValue, 29);
    run_for(10);
    EXPECT_EQ(frame->hops, 27);
    EXPECT_EQ(frame->preValue, 29);
    EXPECT_EQ(IndexOf(frame, prize), 5);
    // The items hopped across on the way raise no reward event.
    EXPECT_EQ(prizes, 1);
    // The mark moves along with the frame: item 4, passed just before the end, has lost it again.
    EXPECT_TRUE(frame->items[5]->choosed);
    EXPECT_FALSE(frame->items[4]->choosed);
    EXPECT_FLOAT_EQ(frame->frameCanvasGroup->alpha(), 0);
}

TEST_F(FrameTest, AUsedUpPrizeIsHoppedOverOneAtATime) {
    // The used-up items, the target asked for, the item the frame really stops on and the hops it
    // takes.
    struct Case {
        std::vector<int> usedUp;
        int target;
        int endsOn;
        int hops;
    };
    // From item 0, with no extra rounds.
    const Case cases[] = {
        {{}, 4, 4, 4},
        {{2}, 4, 4, 3},      // passes over 2
        {{2, 3}, 4, 4, 3},   // skips 2 only, so stops on 3 on the way
        {{4}, 4, 5, 4},      // the last hop skips past the target
    };
    // With 2 used up the stops are 1, 3, 4: three hops. With 2 and 3 used up they are the same, as
    // a hop skips a single item and does not look at the next. With 4 used up they are 1, 2, 3, 5,
    // so the prize is item 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.usedUp));
        prize = nullptr;
        // A new spinner for each case, so items made unavailable in one case do not carry over
        // into the next.
        LotteryFrameMoveControl* frame = Frame(8);
        frame->additionRoundCount = 0;
        for (int i : c.usedUp) frame->items[static_cast<std::size_t>(i)]->SetAvailable(false);
        On(frame, 0);
        frame->StartAction(c.target);
        run_for(5);
        EXPECT_EQ(frame->hops, c.hops);
        EXPECT_EQ(IndexOf(frame, prize), c.endsOn);
    }
}

TEST_F(LotterySpinnersTest, TheWheelTurnsWholeTurnsToTheDrawnSlice) {
    GameObject* canvas = Canvas();
    auto* wheel = Spinner<LotteryWheelControl, LotteryWheelElement>(canvas);
    GameObject* rotor = Child(wheel->game_object(), "Rotor");
    // Slices and rotation share one transform, so turning it turns the whole wheel.
    wheel->rotationRoot = rotor->transform();
    wheel->itemsParent = rotor->transform();
    wheel->selectorRotationOffset = 10;
    // The template has to be complete before SetDatas, since the slices get their background parts
    // from it.
    auto* element = static_cast<LotteryWheelElement*>(wheel->itemTemplate.get());
    GameObject* bg = Child(element->game_object(), "Bg");
    element->bgItemParent = bg->transform();
    element->bgFills.emplace_back(bg->add_component<engine::Image>());
    wheel->wheelColorDatas = {{{engine::Color(1, 0, 0, 1)}}, {{engine::Color(0, 0, 1, 1)}}};
    wheel->game_object()->set_active(true);
    step();
    wheel->SetDatas(Records(std::vector<float>(7, 1)));
    Listen(wheel);
    // 360 / 7 is 51.43, cut down to whole degrees. The seven slices therefore cover 357 degrees.
    EXPECT_FLOAT_EQ(wheel->elementAngleValue, 51);
    auto* slice = static_cast<LotteryWheelElement*>(wheel->items[3].get());
    EXPECT_NEAR(slice->bgFills[0]->fill_amount(), 51.0f / 360, 1e-6f);
    // Slice 3 is turned by -3 * 51 = -153 degrees, which reads back as 207.
    EXPECT_NEAR(slice->transform()->local_euler_angles().z, 360 - 153, 0.01f);
    // The two colours alternate: 3 modulo 2 is 1, the blue one.
    EXPECT_EQ(slice->bgFills[0]->color(), engine::Color(0, 0, 1, 1));
    // Target 4 ends at 10 + 204 + 720 = 934, and again at 934 after the others, so the angle does
    // not pile up from spin to spin. The 10 is the selector offset, the 720 two whole turns.
    for (int target : {4, 6, 0, 4}) {
        SCOPED_TRACE(target);
        wheel->StartAction(target);
        run_for(2.5);
        EXPECT_NEAR(wheel->angle, 10 + 51.0f * target + 720, 0.01f);
        run_for(1.0);
        EXPECT_EQ(IndexOf(wheel, prize), target);
    }
}

TEST_F(LotterySpinnersTest, TheLightRingChasesRoundAndBlinks) {
    GameObject* root = Child(Canvas(), "Lights");
    // Kept inactive so that no frame steps the pattern while Refresh is called by hand.
    root->set_active(false);
    auto* ring = root->add_component<FlashLightControl>();
    ring->lightsParent = root->transform();
    for (int i = 0; i < 10; ++i) {
        auto* light = Child(root, "Lamp")->add_component<FlashLight>();
        light->onStateFlags.emplace_back(Child(light->game_object(), "On"));
        light->offStateFlags.emplace_back(Child(light->game_object(), "Off"));
    }
    // Only the lamps are collected; their On and Off children carry no FlashLight.
    ring->GetItems();
    ASSERT_EQ(ring->lightItems.size(), 10u);
    auto lit = [ring] {
        std::vector<int> on;
        for (std::size_t i = 0; i < ring->lightItems.size(); ++i)
            if (ring->lightItems[i]->isOn) on.push_back(static_cast<int>(i));
        return on;
    };
    ring->lightState = FlashLightControl::LightState::RuningHorseLamp;
    ring->horseLampCount = 3;
    ring->nowIndex = 9;
    ring->Refresh();
    // Three lamps from index 9 are 9, 10 and 11, wrapped by ten to 9, 0 and 1; lit lists them in
    // rising order.
    EXPECT_EQ(lit(), (std::vector<int>{0, 1, 9}));
    EXPECT_TRUE(ring->lightItems[9]->onStateFlags[0]->active_self());
    EXPECT_FALSE(ring->lightItems[9]->offStateFlags[0]->active_self());
    ring->horseLampCount = 40;  // clamped to one less than the lamps
    ring->Refresh();
    EXPECT_EQ(ring->horseLampCount, 9);
    // Every other lamp, stepping on every interval of real time.
    ring->lightState = FlashLightControl::LightState::Normal;
    ring->horseLampCount = 3;
    ring->stateInterval = 0.5f;
    ring->nowIndex = 0;
    root->set_active(true);
    step();
    // The first active frame steps at once, without waiting for an interval. Lamps whose index is
    // odd or even like nowIndex are lit, five of them, so horseLampCount plays no part here.
    EXPECT_EQ(ring->nowIndex, 1);
    EXPECT_EQ(lit(), (std::vector<int>{1, 3, 5, 7, 9}));
    // Just over one interval of 0.5 s, so exactly one more step is due.
    run_for(0.55);
    EXPECT_EQ(ring->nowIndex, 2);
    EXPECT_EQ(lit(), (std::vector<int>{0, 2, 4, 6, 8}));
}

} // namespace
