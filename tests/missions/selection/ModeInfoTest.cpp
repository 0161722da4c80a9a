/*
 * Checks how the play mode, the free ride unlock and the resume pose live in the preference store,
 * and how the single ModeInfo object is found or created. The tests write through ModeInfo or
 * GameConfiguration and read the raw keys back, or the other way round, so the key names are part
 * of what they fix. restart_engine() acts as a new run: stored values outlive it, and ModeInfo has
 * to be fetched again. FreeRideUnlockTest sets up stars in the level rows before it asks for the
 * unlock.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "missions/selection/GameConfiguration.h"
#include "missions/selection/ModeInfo.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class ModeInfoTest : public testing_support::EngineTest {
protected:
    ModeInfoTest() {
        engine().scenes().add_to_build_list("Cover", [](engine::Scene&) { GameObject::create("Title"); });
        engine().scenes().add_to_build_list("ingame", [](engine::Scene&) { GameObject::create("Rule"); });
    }
    engine::Prefs& prefs() { return engine().prefs(); }
};

TEST_F(ModeInfoTest, TheFirstStartStoresFreeRideAsLockedOnceAndPlaysTheCareer) {
    ModeInfo* mode = ModeInfo::GetSington();
    EXPECT_EQ(mode->game_object()->name(), "ModeInfoSington");
    EXPECT_FALSE(prefs().has_key("FristTime_Set"));
    step();  // its start writes the first-run defaults
    EXPECT_EQ(prefs().get_int("FristTime_Set", -1), 1);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().get_int("FreeModeIsUnLock", -1), 0);
    EXPECT_FALSE(mode->IsInFreeMode());
    EXPECT_FALSE(mode->FreeModeIsUnlock());

    // Later starts leave an unlock alone.
    mode->set_FreeModeIsUnlock(true);
    restart_engine();
    // The new run needs the object and a step, or its start would not run. With FristTime_Set
    // already stored, that start must not write 0 over the 1.
    ModeInfo::GetSington();
    step();
    EXPECT_EQ(prefs().get_int("FreeModeIsUnLock"), 1);
    EXPECT_TRUE(ModeInfo::GetSington()->FreeModeIsUnlock());
}

TEST_F(ModeInfoTest, TheModeIsReadFromTheStoreOnEveryCallAndSurvivesARestart) {
    ModeInfo* mode = ModeInfo::GetSington();
    mode->set_nowModeType(ModeTypes::Free);
    EXPECT_EQ(prefs().get_int("NowTypeIndex"), 1);
    EXPECT_TRUE(mode->IsInFreeMode());
    EXPECT_TRUE(GameConfiguration::isFreeMode());
    // Changes the key without telling the object: the getter has to answer Mission from the store.
    // Its read also brings _nowModeType into line, so the field is compared after the call.
    prefs().set_int("NowTypeIndex", 0);
    EXPECT_EQ(mode->nowModeType(), ModeTypes::Mission);
    EXPECT_EQ(mode->_nowModeType, ModeTypes::Mission);

    mode->set_nowModeType(ModeTypes::Free);
    restart_engine();
    EXPECT_TRUE(ModeInfo::GetSington()->IsInFreeMode());
}

TEST_F(ModeInfoTest, TheResumePoseIsStoredUnderItsSixKeysAndIsZeroBeforehand) {
    ModeInfo* mode = ModeInfo::GetSington();
    EXPECT_EQ(mode->oldCarPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(mode->oldCarAngle(), Vector3(0, 0, 0));
    mode->StoreCarPosition(12.5f, 0.25f, -40, 0, 270, 5);
    EXPECT_FLOAT_EQ(prefs().get_float("carPosition_X"), 12.5f);
    EXPECT_FLOAT_EQ(prefs().get_float("carPosition_Y"), 0.25f);
    EXPECT_FLOAT_EQ(prefs().get_float("carPosition_Z"), -40);
    EXPECT_FLOAT_EQ(prefs().get_float("carAngle_Y"), 270);
    EXPECT_FLOAT_EQ(prefs().get_float("carAngle_Z"), 5);
    restart_engine();
    EXPECT_EQ(ModeInfo::GetSington()->oldCarPosition(), Vector3(12.5f, 0.25f, -40));
    EXPECT_EQ(ModeInfo::GetSington()->oldCarAngle(), Vector3(0, 270, 5));
}

TEST_F(ModeInfoTest, OneInstanceLivesAcrossSceneLoadsAndASecondCopyDestroysItself) {
    ModeInfo* mode = ModeInfo::GetSington();
    engine().scenes().load_scene("Cover");
    step();
    engine().scenes().load_scene("ingame");
    step();
    // Looks at the static pointer first, because GetSington() would create a new object if the old
    // one had been lost in a load.
    ASSERT_TRUE(ModeInfo::sington);
    EXPECT_EQ(ModeInfo::GetSington(), mode);

    GameObject* extra = GameObject::create("ExtraMode");
    extra->add_component<ModeInfo>();
    EXPECT_EQ(ModeInfo::GetSington(), mode);
    step();
    EXPECT_EQ(GameObject::find("ExtraMode"), nullptr);
    EXPECT_EQ(engine().find_objects_of_type<ModeInfo>().size(), 1u);
}

TEST_F(ModeInfoTest, TheAccessorTakesAPlacedInstanceElseTheTemplateOfItsName) {
    engine().resources().register_template("ModeInfo", [](GameObject& root) { root.add_component<ModeInfo>(); });
    ModeInfo* fromTemplate = ModeInfo::GetSington();
    EXPECT_EQ(fromTemplate->game_object()->name(), "ModeInfo(Clone)");
    EXPECT_EQ(fromTemplate->game_object()->scene(), engine().scenes().kept_scene());

    // Drops the instance made from the template. Now the loaded scene brings its own, and the
    // accessor has to take that one instead of creating another.
    restart_engine();
    engine().scenes().add_to_build_list("Cover", [](engine::Scene&) {
        GameObject::create("PlacedMode")->add_component<ModeInfo>();
    });
    engine().scenes().load_scene("Cover");
    step();
    ModeInfo* placed = ModeInfo::GetSington();
    EXPECT_EQ(placed->game_object()->name(), "PlacedMode");
    EXPECT_EQ(GameObject::find("ModeInfoSington"), nullptr);
}

TEST_F(ModeInfoTest, TheModeUnlockFlagAndTheGameModeAreKeptWhereTheyBelong) {
    EXPECT_FALSE(GameConfiguration::GetModeUnlockState());
    // A non-zero value is not enough: 2 still reads as locked, until SetUnlockMode() stores 1 over
    // it.
    prefs().set_int("modeunlock", 2);
    EXPECT_FALSE(GameConfiguration::GetModeUnlockState());
    GameConfiguration::SetUnlockMode();
    EXPECT_EQ(prefs().get_int("modeunlock"), 1);
    EXPECT_TRUE(GameConfiguration::GetModeUnlockState());

    EXPECT_EQ(GameConfiguration::GetGameMode(), GameMode::Treasure_hunt);
    EXPECT_FALSE(GameConfiguration::isNormalMode());
    GameConfiguration::ChangeGameMode(GameMode::Normal);
    EXPECT_TRUE(GameConfiguration::isNormalMode());
    // Not stored: a new run starts from the built-in mode again.
    restart_engine();
    EXPECT_EQ(GameConfiguration::GetGameMode(), GameMode::Treasure_hunt);
    EXPECT_EQ(GameConfiguration::NeedUnlockStar, 36);
}

} // namespace

namespace {

class FreeRideUnlockTest : public testing_support::EngineTest {
protected:
    // Every level row locked and without stars, then `stars` given out three a
    // level over unlocked rows, and three stars on one more locked row.
    void GiveStars(int stars) {
        auto rows = Main::Sington()->GetAnyData<LevelDataData>("LevelData");
        // 36 stars fill rows 0 to 11 and the locked extra takes row 12, so the indices below stay
        // in range. A failed ASSERT returns from this helper only, not from the test that called
        // it.
        ASSERT_GE(rows.size(), 14u);
        for (auto& row : rows) {
            row->set_isunlock(false);
            row->set_nowStars(0);
        }
        std::size_t i = 0;
        // Example with 35: rows 0 to 10 get three each, row 11 gets the last 2, and stars drops to
        // -1, which ends the loop.
        for (; stars > 0; ++i, stars -= 3) {
            rows[i]->set_isunlock(true);
            rows[i]->set_nowStars(std::min(stars, 3));
        }
        // If locked rows counted, 35 would become 38 and pass the threshold of 36.
        rows[i]->set_nowStars(3);  // locked: counts nothing
    }
};

TEST_F(FreeRideUnlockTest, ThirtySixStarsOnUnlockedLevelsUnlockFreeRideForGood) {
    ModeInfo* mode = ModeInfo::GetSington();
    step();
    struct Case {
        int stars;
        bool unlocked;
        int stored;  // "FreeModeIsUnLock" after the call
    } cases[] = {{35, false, 0}, {36, true, 1}, {0, true, 1}};  // the last: an earlier unlock stays
    // The cases share one store, so their order matters: the third has 0 stars and is unlocked
    // only because the second stored 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        GiveStars(c.stars);
        EXPECT_EQ(GameConfiguration::GetNowUnLockStar(), c.stars);
        EXPECT_EQ(mode->UnlockFreeMode(), c.unlocked);
        EXPECT_EQ(engine().prefs().get_int("FreeModeIsUnLock", -1), c.stored);
    }
}

} // namespace
