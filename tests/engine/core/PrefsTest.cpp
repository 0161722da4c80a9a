/*
 * Checks the preferences layer and its stores. Values written through engine::prefs() are readable
 * at once and pass to the store behind it, which the tests inspect through store() and can make
 * refuse writes. What the store refuses stays pending in Prefs until a later write or flush
 * succeeds. The last tests use the SQLite store directly, on a file in the test's data folder.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "support/EngineTest.h"

namespace {

class PrefsTest : public testing_support::EngineTest {};

TEST_F(PrefsTest, TypedValuesWithDefaultsAndOneKindPerKey) {
    auto& p = engine::prefs();
    EXPECT_EQ(p.get_int("coins", 7), 7);
    p.set_int("coins", 120);
    p.set_float("volume", 0.5f);
    p.set_string("name", "bus");
    EXPECT_EQ(p.get_int("coins"), 120);
    EXPECT_FLOAT_EQ(p.get_float("volume"), 0.5f);
    EXPECT_EQ(p.get_string("name"), "bus");
    // A key holds one kind at a time. Reading it as another kind gives the caller's default, here
    // -1, and does not convert the 120.
    EXPECT_FLOAT_EQ(p.get_float("coins", -1.0f), -1.0f);  // held as an int
    p.set_float("coins", 2.5f);                            // now a float
    EXPECT_EQ(p.get_int("coins", -1), -1);
    EXPECT_TRUE(p.has_key("name"));
    p.delete_key("name");
    EXPECT_FALSE(p.has_key("name"));
    p.delete_all();
    EXPECT_FALSE(p.has_key("volume"));
}

TEST_F(PrefsTest, RefusedWritesAreKeptLoggedOnceAndWrittenWithTheNextWrite) {
    auto& p = engine::prefs();
    p.set_int("level", 3);
    store().fail_writes = true;
    p.set_int("level", 4);
    p.set_string("nowcar", "car2");
    EXPECT_EQ(p.get_int("level"), 4);
    EXPECT_EQ(p.get_string("nowcar"), "car2");
    // The two layers differ now: Prefs answers 4 while the store still holds 3.
    EXPECT_EQ(store().get("level")->i, 3);
    // Two writes were refused but only one line is logged, so a lasting failure does not fill the
    // log.
    EXPECT_EQ(log().count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log().contains("Progress is not being saved"));
    EXPECT_TRUE(p.take_unsaved_notice());
    // Taking the notice clears it.
    EXPECT_FALSE(p.take_unsaved_notice());

    store().fail_writes = false;
    // Writing an unrelated key is enough to carry the pending level and nowcar along.
    p.set_int("coins", 10);
    EXPECT_EQ(p.unsaved_count(), 0u);
    EXPECT_EQ(store().get("level")->i, 4);
    EXPECT_EQ(store().get("nowcar")->s, "car2");
    // A failure after the recovery is logged again, but the player is told only once a run.
    store().fail_writes = true;
    // A refused delete is pending too. Prefs hides the key at once, and the store drops it on the
    // flush.
    p.delete_key("coins");
    EXPECT_FALSE(p.has_key("coins"));
    EXPECT_EQ(log().count(engine::LogLevel::Error), 2);
    EXPECT_FALSE(p.take_unsaved_notice());
    store().fail_writes = false;
    EXPECT_TRUE(p.flush());
    EXPECT_FALSE(store().get("coins"));
}

TEST_F(PrefsTest, ATransactionReachesTheStoreAsOneWrite) {
    auto& p = engine::prefs();
    int before = store().writes;
    {
        engine::Prefs::Transaction tx(p);
        p.set_int("level1_nowStars", 3);
        {
            engine::Prefs::Transaction inner(p);
            p.set_int("PendingReward", 300);
        }
        EXPECT_FALSE(store().get("PendingReward"));  // the inner one joins the outer one
        EXPECT_EQ(p.get_int("PendingReward"), 300);
    }
    EXPECT_EQ(store().writes, before + 1);
    EXPECT_EQ(store().get("level1_nowStars")->i, 3);
    EXPECT_EQ(store().get("PendingReward")->i, 300);
}

TEST_F(PrefsTest, RestartKeepsTheStore) {
    engine::prefs().set_int("hasStartUpBefore", 1);
    restart_engine();
    EXPECT_EQ(engine::prefs().get_int("hasStartUpBefore"), 1);
}

TEST_F(PrefsTest, DatabaseSurvivesAReopenAndIsReadableAsATable) {
    std::string path = (data_dir() / "prefs.db").string();
    {
        engine::SqlitePrefsStore db(path);
        db.set("coins", engine::PrefValue::of_int(250));
        db.set("IsBannerOpen", engine::PrefValue::of_int(0));
        db.set("volume", engine::PrefValue::of_float(0.25f));
        // Quotes and SQL inside a value must come back unchanged, as plain text. Pasted into a
        // statement, they would end the string early.
        db.set("car1_color", engine::PrefValue::of_string("AAAA'; DROP TABLE prefs; --"));
        db.set("coins", engine::PrefValue::of_int(300));
        db.remove("IsBannerOpen");
    }
    // The inner scope has closed the first connection, so these values are read from the file and
    // not from memory.
    engine::SqlitePrefsStore reopened(path);
    EXPECT_EQ(reopened.get("coins")->i, 300);
    EXPECT_FALSE(reopened.get("IsBannerOpen"));
    EXPECT_FLOAT_EQ(reopened.get("volume")->f, 0.25f);
    EXPECT_EQ(reopened.get("car1_color")->s, "AAAA'; DROP TABLE prefs; --");
    // Three keys: the second write of coins replaced the first, and IsBannerOpen was removed.
    EXPECT_EQ(reopened.keys().size(), 3u);
}

TEST_F(PrefsTest, UnopenableDatabaseIsAnError) {
    EXPECT_THROW(engine::SqlitePrefsStore((data_dir() / "missing" / "dir" / "prefs.db").string()),
                 engine::PrefsWriteError);
}

} // namespace
