/*
 * Checks how seats are handed out, freed and closed, how boarders are shared between doors and
 * spaced in time, and how people templates and door sounds are picked. Seats pass between the
 * manager's empty, used and forbidden lists, which the tests fill by hand and count afterwards, so
 * nobody has to walk. Order carries meaning: boarders and seats are paired by index, and a
 * walker's delay depends on the one ahead of it. The last two tests build their own component and
 * leave the seats alone.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "vehicle/passengers/BusRoadInfo.h"
#include "vehicle/passengers/BusSeatManager.h"
#include "vehicle/passengers/BusSeatPosition.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/PeopleTemplateLoader.h"
#include "vehicle/passengers/SoundsStmosphere.h"

namespace {

using engine::GameObject;
using Seat = engine::Ref<BusSeatPosition>;

// A seat manager with seats made to order (door, row, walk length), beside a
// boarding component that gives the frame passengers are sorted in.
class SeatsTest : public testing_support::EngineTest {
protected:
    SeatsTest() {
        GameObject* bus = GameObject::create("Bus");
        info = bus->add_component<BusRoadInfo>();
        // Disabled, the component still answers the direct calls the tests make.
        info->set_enabled(false);
        manager = GameObject::create("Seats", bus->transform())->add_component<BusSeatManager>();
        manager->roadInfo = info;
        // Two doors, matching the indices 0 and 1 the tests use. Their paths stay empty, so seats
        // need their walk lengths preset.
        manager->getOnDoorPath.resize(2);
        manager->getOffDoorPath.resize(2);
    }
    // The seat joins the empty list at once, with the same door and walk length for getting on and
    // off. A test that wants it elsewhere must take it out of that list itself.
    BusSeatPosition* seat(int door, int row, float walk = 1) {
        GameObject* go = GameObject::create("Seat", manager->transform());
        auto* s = go->add_component<BusSeatPosition>();
        s->getOnDoorIndex = s->getOffDoorIndex = door;
        s->rowIndex = row;
        s->_getOnPathLength = walk;
        s->_getOffPathLength = walk;
        manager->emptySeatPositions.emplace_back(s);
        return s;
    }
    // The passenger is a child of the bus, so `z` is its place in the bus's own frame, whatever
    // the bus's position.
    DancePeople* person(int door, float z) {
        GameObject* go = GameObject::create("P", info->transform());
        go->transform()->set_local_position({3, 0, z});
        auto* p = go->add_component<DancePeople>();
        p->doorIndex = door;
        return p;
    }
    BusRoadInfo* info = nullptr;
    BusSeatManager* manager = nullptr;
};

TEST_F(SeatsTest, TheFarthestSeatsCloseByTheFractionTruncated) {
    struct Case {
        int seats;
        float fraction;
        int keep;
    };
    // The fraction is limited to 0 to 1, and it is the number of seats kept that is truncated: 7
    // at 0.5 keeps 3 of 3.5 and closes 4.
    const Case cases[] = {{10, 0.5f, 5}, {7, 0.5f, 3}, {10, 0, 10}, {10, 1, 0}, {10, 1.5f, 0}, {10, -0.5f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " at " + std::to_string(c.fraction));
        manager->emptySeatPositions.clear();
        manager->forbiddenSeatPositions.clear();
        std::vector<BusSeatPosition*> made;
        // Row i gets a walk of 10 - i, so a higher row means a nearer seat and the row alone tells
        // which seats were closed.
        for (int i = 0; i < c.seats; ++i) made.push_back(seat(0, i, 10.0f - static_cast<float>(i)));
        manager->ForbiddenLastSeats(c.fraction);
        ASSERT_EQ(static_cast<int>(manager->emptySeatPositions.size()), c.keep);
        EXPECT_EQ(static_cast<int>(manager->forbiddenSeatPositions.size()), c.seats - c.keep);
        // The short walks stay open: the last seats made are the nearest.
        for (const auto& s : manager->emptySeatPositions) EXPECT_GE(s->rowIndex, c.seats - c.keep);
    }
}

TEST_F(SeatsTest, ClosedSeatsOpenOnlyWhenTheRequestNeedsThem) {
    for (int closed : {2, 1}) {
        SCOPED_TRACE(closed);
        manager->emptySeatPositions.clear();
        manager->usedSeatPositions.clear();
        manager->forbiddenSeatPositions.clear();
        for (int i = 0; i < 3; ++i) seat(0, i);
        for (int i = 0; i < closed; ++i) manager->forbiddenSeatPositions.emplace_back(seat(0, 5 + i));
        // `seat` also put the closed seats into the empty list; cutting it back to the first three
        // leaves each seat in one list only.
        manager->emptySeatPositions.resize(3);
        // Four seats are asked for with three open. With two closed seats the request is filled;
        // with one closed it stays at three.
        auto got = manager->GetSeatPositionList(true, 4, -1);
        EXPECT_EQ(got.size(), closed == 2 ? 4u : 3u);
        std::set<const BusSeatPosition*> distinct;
        for (const auto& s : got) distinct.insert(s.get());
        EXPECT_EQ(distinct.size(), got.size());
        EXPECT_EQ(manager->usedSeatPositions.size(), got.size());
    }
}

TEST_F(SeatsTest, BoardersAreBalancedOverTheDoorsFarthestBackMovingOn) {
    // Door 0 has two seats for the four people waiting there, door 1 has five seats for one
    // person, so two people must change doors.
    for (int i = 0; i < 2; ++i) seat(0, i);
    for (int i = 0; i < 5; ++i) seat(1, 10 + i);
    std::vector<engine::Ref<DancePeople>> people;
    for (float z : {4.0f, 1.0f, 3.0f, 2.0f}) people.emplace_back(person(0, z));
    people.emplace_back(person(1, -5));
    auto seats = manager->GetWalkOnSeatPositionList(people);
    EXPECT_EQ(manager->doorIndexCountList, (std::vector<int>{2, 3}));
    ASSERT_EQ(seats.size(), 5u);
    // The call may change a person's door, but afterwards person k and seat k belong together and
    // agree on it.
    for (std::size_t k = 0; k < people.size(); ++k) EXPECT_EQ(people[k]->doorIndex, seats[k]->getOnDoorIndex);
    std::vector<float> frontDoor;
    for (const auto& p : people)
        if (p->doorIndex == 0) frontDoor.push_back(p->transform()->local_position().z);
    std::sort(frontDoor.begin(), frontDoor.end());
    EXPECT_EQ(frontDoor, (std::vector<float>{1.0f, 2.0f}));  // the two with the largest z moved to door 1
}

TEST_F(SeatsTest, AlightingSeatsComeBackRowsFirstAndAreFreedAtOnce) {
    for (int row = 0; row < 5; ++row) seat(row % 2, row);
    // A count of -1 takes every empty seat, and a door of -1 accepts seats of both doors.
    auto all = manager->GetSeatPositionList(true, -1, -1);
    EXPECT_EQ(all.size(), 5u);
    // Getting off draws from the used seats, and the two chosen are back in the empty list when
    // the call returns, before anybody has walked.
    auto off = manager->GetSeatPositionList(false, 2, -1);
    ASSERT_EQ(off.size(), 2u);
    EXPECT_GT(off[0]->rowIndex, off[1]->rowIndex);
    EXPECT_EQ(manager->emptySeatPositions.size(), 2u);
    EXPECT_EQ(manager->usedSeatPositions.size(), 3u);
}

TEST_F(SeatsTest, WalkDelaysSpaceTheWalkersOfADoorAndLongStopsRunFaster) {
    std::vector<engine::Ref<DancePeople>> door = {person(0, 0), person(0, 1), person(0, 2)};
    door[0]->walktime = 5;
    door[1]->walktime = 3;
    door[2]->walktime = 8;
    // Equal bounds leave the interval between walkers no room to vary, so the delays can be
    // computed exactly.
    info->minInterval = info->maxInterval = 1;
    info->CaculateWalkDelayTime(door);
    EXPECT_FLOAT_EQ(door[0]->delayTime, 0.01f);
    EXPECT_FLOAT_EQ(door[1]->delayTime, 1.01f);  // clamp(5 + 0.01 - 3 + 1, 0.01, 0.01 + 1)
    // Each walker is timed against the one just ahead, not the first: 3 + 1.01 - 8 + 1 = -2.99. A
    // long walk thus starts at the minimum delay, never at a negative one.
    EXPECT_FLOAT_EQ(door[2]->delayTime, 0.01f);  // clamped from -2.99

    struct Case {
        float longest;
        float scale;
    };
    for (const Case& c : {Case{6, 1.0f}, Case{11, 1.1f}, Case{20, 1.2f}}) {
        SCOPED_TRACE(c.longest);
        std::vector<engine::Ref<DancePeople>> one = {person(0, 0)};
        // Only the delay is set, so it alone makes the stop long. The resulting scale speeds up
        // the countdown of the delay as well as the walk.
        one[0]->delayTime = c.longest;
        info->ClampAnimationLenght(one);
        EXPECT_NEAR(one[0]->SpeedScale(), c.scale, 1e-5f);
    }
}

TEST_F(SeatsTest, TemplatePoolsHandOutEveryTemplateBeforeAnyTwice) {
    auto* loader = GameObject::create("Loader")->add_component<PeopleTemplateLoader>();
    for (int i = 0; i < 3; ++i) loader->dancePeopleTemplateList_Student.emplace_back(GameObject::create("T" + std::to_string(i)));
    std::vector<std::string> got;
    // Seven draws are two full rounds of the three templates and one more. The order within a
    // round is random, so each round is compared as a set.
    for (int i = 0; i < 7; ++i) got.push_back(loader->RandomDancePeopleTemplate()->name());
    EXPECT_EQ(std::set<std::string>(got.begin(), got.begin() + 3).size(), 3u);
    EXPECT_EQ(std::set<std::string>(got.begin() + 3, got.begin() + 6).size(), 3u);
    // The used list starts afresh when a new round begins, so it holds just the seventh draw.
    EXPECT_EQ(loader->usedDancePeopleTemplateList.size(), 1u);
}

TEST_F(SeatsTest, AmbienceClipsDoNotRepeatUntilAllHavePlayedAndStillLevelsStayWithoutAGlide) {
    GameObject* go = GameObject::create("Ambience");
    auto* sounds = go->add_component<SoundsStmosphere>();
    auto* chatter = GameObject::create("Chatter", go->transform())->add_component<engine::AudioSource>();
    chatter->volume = 0.3f;
    sounds->humanSounds = chatter;
    sounds->doorOpenHumanSoundVolume = 1;
    std::vector<engine::AudioSource*> clips;
    for (int i = 0; i < 3; ++i) {
        auto* s = GameObject::create("Clip" + std::to_string(i), go->transform())->add_component<engine::AudioSource>();
        s->clip = std::make_shared<engine::AudioClip>("c", 1.0f);
        // With this off, a clip found playing at the end must have been started by the ambience.
        s->play_on_awake = false;
        sounds->getOnBusSounds.emplace_back(s);
        clips.push_back(s);
    }
    // Equal bounds fix the gap between the two clips of a pair at 0.5 s, so 0.6 s is enough for
    // both.
    sounds->randomGetOnSoundInterval = {0.5f, 0.5f};
    step();
    sounds->OpenBusDoor();
    sounds->PlayRandomGetOnSounds();
    sounds->PlayRandomGetOnSounds();  // once per door opening
    run_for(0.6);
    // Two of three clips used shows that the second call was ignored; it would have drawn on the
    // third clip.
    EXPECT_EQ(sounds->useGetOnBusSounds.size(), 2u);
    sounds->CloseBusDoor();
    sounds->OpenBusDoor();
    // Reopening the door allows a new pair. Its first clip must be the one not yet played, and a
    // single step ends before the second clip is due.
    sounds->PlayRandomGetOnSounds();
    step();
    EXPECT_EQ(sounds->useGetOnBusSounds.size(), 3u);
    EXPECT_TRUE(sounds->getOnBusSounds.empty());
    for (auto* c : clips) EXPECT_TRUE(c->is_playing());
    // No glide speed: the chatter keeps its level.
    run_for(1);
    // The door is still open and the open-door level is 1, yet the volume stays where it was set.
    EXPECT_FLOAT_EQ(chatter->volume, 0.3f);
}

} // namespace
