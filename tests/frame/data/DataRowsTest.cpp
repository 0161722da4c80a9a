// Data rows over the game data: what is read, what is written and when, and
// how saved values come back.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/DataField.h"
#include "frame/data/ItemData.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UserDataData.h"
#include "tests/frame/data/GameDataFixture.h"

using gamedata_test::GameDataTest;

namespace {

// Reads the raw entry from the store and bypasses the data rows, so a test sees the kind and value
// that were really saved. An absent key gives nullopt.
std::optional<engine::PrefValue> entry(const std::string& key) { return engine::prefs().store().get(key); }

template <class T>
std::shared_ptr<T> row(const std::string& key) {
    // Each call builds a new row object from the file and the saved values, so calling this again
    // after a write is how the tests read a value back.
    return DataExtensions::TryGetCustom<T>(key);
}

// Channels go through floats and whole 255ths, so they are compared within 1e-6, far less than one
// step of 1/255 (about 0.0039).
void expect_color_near(const engine::Color& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-6f);
    EXPECT_NEAR(c.g, g, 1e-6f);
    EXPECT_NEAR(c.b, b, 1e-6f);
    EXPECT_NEAR(c.a, a, 1e-6f);
}

} // namespace

// Each case first assigns the value already held, which must not reach the store, and then another
// one, which must be written exactly once. The saved key is the row's key, an underscore and the
// field's name, as in "UserData_money".
TEST_F(GameDataTest, AssigningWritesOnlyOnChangeWithTheFieldsEncoding) {
    auto user = row<UserDataData>("UserData");
    auto car = row<CarData>("car1");
    auto paint = row<ItemData>("car1_Paint1");
    auto paint2 = row<ItemData>("car1_Paint2");
    auto other_paint2 = row<ItemData>("car1_Paint2");
    // The actions capture the rows above by reference, so they work on the same objects from case
    // to case and the order of the cases matters.
    struct Case {
        const char* name;
        std::function<void()> same, change;
        std::string key;
        engine::PrefValue written;
    };
    // Bools are saved as the ints 1 and 0, and a reference is saved as the key of its row. In the
    // colour case red moves by 1e-6 and this still counts as the held value, so colours are
    // compared with a tolerance and not bit by bit.
    const Case cases[] = {
        {"int", [&] { user->set_money(400); }, [&] { user->set_money(500); }, "UserData_money",
         engine::PrefValue::of_int(500)},
        {"float", [&] { user->set_gameOil(50.5f); }, [&] { user->set_gameOil(75.25f); }, "UserData_gameOil",
         engine::PrefValue::of_float(75.25f)},
        {"bool", [&] { car->set_isunlock(false); }, [&] { car->set_isunlock(true); }, "car1_isunlock",
         engine::PrefValue::of_int(1)},
        {"bool off", [&] { paint->set_isunlock(true); }, [&] { paint->set_isunlock(false); }, "car1_Paint1_isunlock",
         engine::PrefValue::of_int(0)},
        {"string", [&] { user->set_nowcar("car1"); }, [&] { user->set_nowcar("car7"); }, "UserData_nowcar",
         engine::PrefValue::of_string("car7")},
        {"colour", [&] { paint->set_paintcolor(paint->paintcolor() + engine::Color(1e-6f, 0, 0, 0)); },
         [&] { paint->set_paintcolor({0.2f, 0.4f, 0.6f, 1}); }, "car1_Paint1_paintcolor",
         engine::PrefValue::of_string("AM3MTD7NzMw+mpkZPwAAgD8=")},
        {"reference", [&] { car->set_nowpaint(car->nowpaint()); }, [&] { car->set_nowpaint(paint2); },
         "car1_nowpaint", engine::PrefValue::of_string("car1_Paint2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted relative to the state before each case, because the writes of earlier cases stay
        // in the total.
        int writes = store().writes;
        c.same();
        EXPECT_EQ(store().writes, writes) << "the held value was written again";
        c.change();
        EXPECT_EQ(store().writes, writes + 1);
        auto e = entry(c.key);
        ASSERT_TRUE(e.has_value());
        // The kind is compared along with the three value members, so an int 1 saved where a float
        // 1 is expected fails.
        EXPECT_EQ(e->kind, c.written.kind);
        EXPECT_EQ(e->i, c.written.i);
        EXPECT_EQ(e->f, c.written.f);
        EXPECT_EQ(e->s, c.written.s);
    }
    // A different object of the row already referenced is a change of the
    // held row; the save holds that key already and is not written again.
    car->set_nowpaint(paint2);
    // Two checks are at work: the row compares the objects it refers to, while the write depends
    // on the saved key. other_paint2 is another object with the key "car1_Paint2", so the held
    // pointer changes and the number of writes doesn't.
    const int writes = store().writes;
    car->set_nowpaint(other_paint2);
    EXPECT_EQ(store().writes, writes);
    EXPECT_EQ(entry("car1_nowpaint")->s, "car1_Paint2");
    EXPECT_EQ(user->money(), 500);
    EXPECT_EQ(car->nowpaint(), other_paint2);
}

// NaN is unequal to itself, so the test for an unchanged value fails each time and the second,
// identical assignment is written as well.
TEST_F(GameDataTest, AssigningNanAlwaysWrites) {
    auto user = row<UserDataData>("UserData");
    int writes = store().writes;
    user->set_gameOil(std::numeric_limits<float>::quiet_NaN());
    user->set_gameOil(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store().writes, writes + 2);
}

// With an empty key only the underscore and the field name are left. Rows without a key therefore
// share their entries, whatever their type: the money of a keyless user row and of a keyless item
// would both go to "_money".
TEST_F(GameDataTest, RowOfTheEmptyConstructorWritesUnderTheUnderscore) {
    UserDataData user;
    EXPECT_EQ(user.Key(), "");
    EXPECT_EQ(user.money(), 0);
    user.set_money(5);
    ItemData item;
    item.set_isunlock(true);
    EXPECT_EQ(entry("_money")->i, 5);
    EXPECT_EQ(entry("_isunlock")->i, 1);
}

// A saved entry is found by row key and field name alone. An item made with the key "car1"
// therefore writes values that the car of that key reads back, which means that keys must be
// unique across schemas for fields of the same name.
TEST_F(GameDataTest, SchemaIsNotPartOfTheKey) {
    ItemData as_item("car1");
    as_item.set_isunlock(true);
    as_item.set_money(777);
    as_item.set_icon("Icon/Car/car1_gold");
    EXPECT_EQ(entry("car1_isunlock")->i, 1);
    EXPECT_EQ(entry("car1_money")->i, 777);
    EXPECT_EQ(entry("car1_icon")->s, "Icon/Car/car1_gold");

    auto car = row<CarData>("car1");
    EXPECT_TRUE(car->isunlock());
    EXPECT_EQ(car->money(), 777);
    EXPECT_EQ(car->icon(), "Icon/Car/car1_gold");
    EXPECT_EQ(car->speed(), 60.5f);  // untouched fields still come from the file
}

// A row takes its values when it is built. The rows it refers to are built anew with it, so two
// lookups of one key share neither the row nor its nested rows.
TEST_F(GameDataTest, RowsAreSnapshots) {
    auto a = row<CarData>("car1");
    auto b = row<CarData>("car1");
    ASSERT_NE(a, b);
    EXPECT_NE(a->unLockItem(), b->unLockItem());
    EXPECT_NE(a->paint_list()[0], b->paint_list()[0]);

    a->set_isunlock(true);
    // This writes through to the store under the nested row's own key. The row b was built earlier
    // and keeps 3, while c, built afterwards, reads 2.
    a->unLockItem()->set_goodCount(2);
    EXPECT_FALSE(b->isunlock());
    EXPECT_EQ(b->unLockItem()->goodCount(), 3);

    auto c = row<CarData>("car1");
    EXPECT_TRUE(c->isunlock());
    EXPECT_EQ(c->unLockItem()->goodCount(), 2);
    // Reading never touches the store.
    int writes = store().writes;
    // With writes refused, a getter that tried to save something would show up in the counter or
    // in the log.
    store().fail_writes = true;
    (void)c->isunlock();
    (void)c->nowpaint()->paintcolor();
    EXPECT_EQ(store().writes, writes);
    EXPECT_EQ(log().count(engine::LogLevel::Exception), 0);
}

// References are followed to any depth used here: the car names its paint, the paint names its
// unlock item, and that item's goodCount of -1 is read through all three.
TEST_F(GameDataTest, FileValuesAndReferencesLoadRecursively) {
    auto car = row<CarData>("car1");
    EXPECT_EQ(car->Key(), "car1");
    EXPECT_EQ(car->number(), 1);
    EXPECT_EQ(car->money(), 1000);
    EXPECT_EQ(car->speed(), 60.5f);
    EXPECT_EQ(car->icon(), "Icon/Car/car1");
    ASSERT_TRUE(car->unLockItem());
    EXPECT_EQ(car->unLockItem()->Key(), "carUnlock1");
    EXPECT_EQ(car->unLockItem()->coin(), 100);
    EXPECT_EQ(car->unLockItem()->unlockType()->TypeName(), "Coin");
    EXPECT_EQ(car->unLockItem()->itemType()->TypeName(), "Vehicle");
    EXPECT_EQ(car->nowpaint()->resouce(), "CarTex/car1_Paint1");
    EXPECT_EQ(car->nowpaint()->unLockItem()->goodCount(), -1);
    EXPECT_EQ(DataExtensions::GetKeysList(car->paint_list()), (std::vector<std::string>{"car1_Paint1", "car1_Paint2"}));
    EXPECT_EQ(car->wheel_list().size(), 1u);
    EXPECT_TRUE(car->borad_list().empty());

    // A reference member the row lacks gives a row object with the empty key.
    ASSERT_TRUE(car->tempwheel());
    // For a row that is in the file, a missing reference is an object without a key and not null.
    // A plain null check would take it for a real row, so IsNullOrEmpty is the test to use.
    EXPECT_TRUE(DataExtensions::IsNullOrEmpty(car->tempwheel()));
    EXPECT_FALSE(DataExtensions::IsNullOrEmpty(car->nowwheel()));

    auto level = row<LevelDataData>("level3");
    // A list member keeps the order that the file gives it.
    EXPECT_EQ(DataExtensions::GetKeysList(level->levelRewardItems()),
              (std::vector<std::string>{"carUnlock1", "carPaintUnlock"}));
    EXPECT_EQ(level->g1st(), 160.0f);
    // An absent member such as tempwheel is not an error; a member of the wrong kind is.
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

// The two rows differ in their file value, which tells a saved false from a fall back to the file.
// A saved "2" turns the paint's true into false, so any saved entry overrides the file, and only
// an int of exactly 1 counts as true.
TEST_F(GameDataTest, SavedBoolReadsTrueOnlyForOne) {
    struct Case {
        const char* name;
        std::optional<engine::PrefValue> saved;
        bool car1, paint1;  // file values: car1 false, car1_Paint1 true
    };
    const Case cases[] = {
        {"absent", std::nullopt, false, true},
        {"1", engine::PrefValue::of_int(1), true, true},
        {"0", engine::PrefValue::of_int(0), false, false},
        {"2", engine::PrefValue::of_int(2), false, false},
        {"-1", engine::PrefValue::of_int(-1), false, false},
        {"text 1", engine::PrefValue::of_string("1"), false, false},
        {"float 1", engine::PrefValue::of_float(1.0f), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty store, so that no value of the case before is left to be
        // read.
        store().clear();
        if (c.saved) {
            store().set("car1_isunlock", *c.saved);
            store().set("car1_Paint1_isunlock", *c.saved);
        }
        EXPECT_EQ(row<CarData>("car1")->isunlock(), c.car1);
        EXPECT_EQ(row<ItemData>("car1_Paint1")->isunlock(), c.paint1);
    }
}

// Numbers are converted where that is possible: the int 90 is read as 90.0 and the text "2500" as
// 2500. The text "lots" is no number, so the file's 1000 stays. A text field takes no number at
// all, so the icon keeps the file's path.
TEST_F(GameDataTest, SavedNumbersOfAnotherKindAreReadWithALogLineOthersKeepTheFileValue) {
    store().set("car1_money", engine::PrefValue::of_string("lots"));
    store().set("car1_speed", engine::PrefValue::of_int(90));
    store().set("car1_icon", engine::PrefValue::of_float(1.0f));
    store().set("car2_money", engine::PrefValue::of_string("2500"));
    store().set("car2_speed", engine::PrefValue::of_string("70.5"));
    auto car = row<CarData>("car1");
    EXPECT_EQ(car->money(), 1000);
    EXPECT_TRUE(log().contains("Saved value \"car1_money\" is not a whole number; it is skipped"));
    EXPECT_EQ(car->speed(), 90.0f);
    EXPECT_TRUE(log().contains("Saved value \"car1_speed\" is of another kind than a number; it is read as 90"));
    EXPECT_EQ(car->icon(), "Icon/Car/car1");
    auto other = row<CarData>("car2");
    EXPECT_EQ(other->money(), 2500);
    EXPECT_EQ(other->speed(), 70.5f);
}

TEST_F(GameDataTest, ColoursAreSavedAndReadInWhole255ths) {
    // Channels are cut down and not rounded: 0.5 * 255 = 127.5 becomes 127, which reads back as
    // about 0.498. Rounding would give 128 and about 0.502.
    const float q127 = 127.0f / 255.0f;
    // Read from the file: cut down even though nothing was saved.
    auto paint = row<ItemData>("car1_Paint1");
    expect_color_near(paint->paintcolor(), q127, q127, q127, 1);

    auto red = row<ItemData>("car1_Paint2");
    // The setter keeps the exact colour in the object while the store gets the reduced one. The
    // two differ until the row is built again, as the checks below show.
    red->set_paintcolor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(entry("car1_Paint2_paintcolor")->s, "AP/+/j7//v4+//7+PgAAgD8=");
    EXPECT_EQ(red->paintcolor(), engine::Color(0.5f, 0.5f, 0.5f, 1));  // the object keeps the exact value
    expect_color_near(row<ItemData>("car1_Paint2")->paintcolor(), q127, q127, q127, 1);

    // Out-of-range channels are clamped before they are cut down.
    red->set_paintcolor({1.5f, -0.2f, std::numeric_limits<float>::quiet_NaN(), 0.25f});
    // 1.5 is clamped to 1, while -0.2 and NaN both become 0. For alpha 0.25 * 255 = 63.75 is cut
    // to 63, so 63/255 comes back.
    expect_color_near(*DataField::decode_color(entry("car1_Paint2_paintcolor")->s), 1, 0, 0, 63.0f / 255.0f);
}

// A list that decodes but is too short counts as a saved value and replaces the file's red with
// opaque black. Text that can't be decoded doesn't count, and the file's colour is kept with an
// error in the log.
TEST_F(GameDataTest, SavedColoursThatAreShortOrUnreadable) {
    // A saved list of two floats reads as black.
    store().set("car1_Paint2_paintcolor", engine::PrefValue::of_string("AAAAgD8AAIA/"));
    expect_color_near(row<ItemData>("car1_Paint2")->paintcolor(), 0, 0, 0, 1);

    // Not Base64, or not a float list: logged, and the file's colour stays.
    for (const char* bad : {"not base64!", "AQAAgD8AAIA/AACAPwAAgD8="}) {
        SCOPED_TRACE(bad);
        // The log is cleared for each text, or the message of the first one would satisfy the
        // check for the second.
        engine().log().clear();
        store().set("car1_Paint2_paintcolor", engine::PrefValue::of_string(bad));
        expect_color_near(row<ItemData>("car1_Paint2")->paintcolor(), 1, 0, 0, 1);
        EXPECT_TRUE(log().has(engine::LogLevel::Error,
                              "Saved colour \"car1_Paint2_paintcolor\" cannot be read; the game data's colour is used"));
    }
}

TEST_F(GameDataTest, SavedReferencesReplaceOrKeepTheFilesReference) {
    // The same key as the file's: the reference built from the file stays.
    store().set("car1_nowpaint", engine::PrefValue::of_string("car1_Paint1"));
    auto car = row<CarData>("car1");
    EXPECT_EQ(car->nowpaint()->Key(), "car1_Paint1");
    EXPECT_EQ(car->nowpaint()->resouce(), "CarTex/car1_Paint1");

    // A different key: the row of the saved key, with its own saved values.
    car->set_nowpaint(row<ItemData>("car1_Paint2"));
    store().set("car1_Paint2_money", engine::PrefValue::of_int(250));
    auto again = row<CarData>("car1");
    EXPECT_EQ(again->nowpaint()->Key(), "car1_Paint2");
    EXPECT_EQ(again->nowpaint()->money(), 250);
    EXPECT_EQ(again->nowpaint()->unLockItem()->Key(), "carPaintUnlock");

    // A saved key the file lacks still gives a usable row of that key.
    store().set("car1_nowwheel", engine::PrefValue::of_string("car1_Wheel9"));
    // The saved key wins although the file has no such row. The wheel then has its key and default
    // values, and its own reference is null, so callers must check unLockItem() before they use
    // it.
    auto third = row<CarData>("car1");
    EXPECT_EQ(third->nowwheel()->Key(), "car1_Wheel9");
    EXPECT_FALSE(third->nowwheel()->isunlock());
    EXPECT_FALSE(third->nowwheel()->unLockItem());

    // A saved key for a reference the row lacks is followed as well.
    store().set("car1_tempwheel", engine::PrefValue::of_string("car1_Wheel1"));
    EXPECT_EQ(row<CarData>("car1")->tempwheel()->Key(), "car1_Wheel1");
}

// An unknown key is not an error and doesn't give null: the row carries the key, default values
// and whatever was saved under it. Its references are null, in contrast to the keyless objects
// that a row of the file gets for references it lacks.
TEST_F(GameDataTest, KeysTheFileLacksGiveRowsOfSavedValuesAndDefaults) {
    auto fresh = row<CarData>("car99");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Key(), "car99");
    EXPECT_EQ(fresh->number(), 0);
    EXPECT_FALSE(fresh->isunlock());
    EXPECT_EQ(fresh->icon(), "");
    EXPECT_FALSE(fresh->unLockItem());
    EXPECT_FALSE(fresh->nowpaint());
    EXPECT_TRUE(fresh->paint_list().empty());

    store().set("car99_money", engine::PrefValue::of_int(5));
    store().set("car99_isunlock", engine::PrefValue::of_int(1));
    store().set("car99_nowpaint", engine::PrefValue::of_string("car1_Paint1"));
    auto saved = row<CarData>("car99");
    EXPECT_EQ(saved->money(), 5);
    EXPECT_TRUE(saved->isunlock());
    EXPECT_FALSE(saved->nowpaint()) << "saved references are not followed for a row the file lacks";
    // The default colour is opaque black, not transparent.
    expect_color_near(row<ItemData>("nothing")->paintcolor(), 0, 0, 0, 1);
}

TEST_F(GameDataTest, KeyListsKeepFileOrder) {
    // The file's order is deliberately not alphabetical, so a lookup that sorted its keys would
    // fail.
    const std::vector<std::string> order{"car7", "car8", "car1"};
    EXPECT_EQ(DataExtensions::GetKeysList("Car"), order);
    EXPECT_EQ(DataExtensions::GetKeysList<CarData>(), order);
    // The addresses are compared: both forms hand out the same stored list and not a copy for each
    // call.
    EXPECT_EQ(&DataExtensions::GetKeysList<CarData>(), &DataExtensions::GetKeysList("Car"));
    EXPECT_EQ(DataExtensions::GetKeysList(DataExtensions::GetDataList<CarData>()), order);
    EXPECT_EQ(DataExtensions::GetKeysList(DataExtensions::GetDataList<CarData>("Car")), order);
    EXPECT_EQ(DataExtensions::GetKeysList<LevelDataData>(), (std::vector<std::string>{"level3", "scene2level3"}));
    // An unknown schema gives an empty list and not a failure.
    EXPECT_TRUE(DataExtensions::GetKeysList("Lottery").empty());
    EXPECT_TRUE(DataExtensions::GetDataList<CarData>("Nothing").empty());
    // The schema of a row type is its name without "Data".
    EXPECT_EQ(DataExtensions::SchemaOf<UserDataData>(), "UserData");
    EXPECT_EQ(DataExtensions::SchemaOf<UnLockItemData>(), "UnLockItem");
    // Keys listed by hand, in their order, unknown ones included.
    EXPECT_EQ(DataExtensions::GetKeysList(DataExtensions::GetDataList<CarData>({"car1", "car5", "car7"})),
              (std::vector<std::string>{"car1", "car5", "car7"}));
}

// A hit logs nothing while a miss logs an error, so asking for keys that may be absent fills the
// log. Entries that define a schema, such as "_schema_Car", count as absent because they are not
// rows.
TEST_F(GameDataTest, ExistKeyAndSchemaDefinitions) {
    EXPECT_TRUE(DataExtensions::ExistKey("car8"));
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(DataExtensions::ExistKey("_schema_Car"));
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Null Item Of Target Key:_schema_Car"));
    EXPECT_FALSE(DataExtensions::ExistKey("car99"));
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Null Item Of Target Key:car99"));
}

TEST_F(GameDataTest, ElementIndexAndItsErrors) {
    // Index 1 is a row with an empty key and index 2 is a null pointer. The search treats both
    // alike: it reports them as null and goes on.
    std::vector<std::shared_ptr<CarData>> rows{row<CarData>("car1"), std::make_shared<CarData>(), nullptr,
                                               row<CarData>("car7")};
    struct Case {
        const char* name;
        // A pointer and not a reference, so that a case can pass no list at all.
        const std::vector<std::shared_ptr<CarData>>* list;
        std::string key;
        int index;
        std::vector<std::string> errors;
    };
    // The search stops at the first match, so "car1" at index 0 logs nothing while "car7" at index
    // 3 first reports the entries 1 and 2. An empty key is refused before the list is walked,
    // which is why that case logs a single line.
    const Case cases[] = {
        {"later match", &rows, "car7", 3, {"Error : list[1] is null!", "Error : list[2] is null!"}},
        {"first", &rows, "car1", 0, {}},
        {"no match", &rows, "car8", -1, {"Error : list[1] is null!", "Error : list[2] is null!"}},
        {"empty key", &rows, "", -1, {"Data Key is null"}},
        {"no list", nullptr, "car1", -1, {"Error data of car1 is null!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().log().clear();
        EXPECT_EQ(DataExtensions::GetElementIndex(c.list, c.key), c.index);
        EXPECT_EQ(log().lines(engine::LogLevel::Error), c.errors);
    }
    engine().log().clear();
    EXPECT_EQ(DataExtensions::GetElementIndex(rows, std::shared_ptr<CarData>()), -1);
    EXPECT_EQ(DataExtensions::GetElementIndex(rows, rows[1]), -1);
    EXPECT_EQ(log().lines(engine::LogLevel::Error), (std::vector<std::string>{"Data Key is null", "Data Key is null"}));
    // Rows are matched by key and not by address: this car7 is a newly built object and is still
    // found at index 3.
    EXPECT_EQ(DataExtensions::GetElementIndex(rows, row<CarData>("car7")), 3);

    // The lookup returns the object held in the list itself, so changes made through the result
    // are seen by the list's other users.
    EXPECT_EQ(DataExtensions::TryGetCustom(rows, "car7"), rows[3]);
    std::shared_ptr<CarData> found;
    // A miss leaves the out pointer null as well as returning false.
    EXPECT_FALSE(DataExtensions::TryGetCustom(rows, "car8", found));
    EXPECT_FALSE(found);
    EXPECT_TRUE(DataExtensions::TryGetCustom(rows, "car1", found));
    EXPECT_EQ(found, rows[0]);
}

// A value of the wrong kind gives the default and one log line; the rest of the row still loads.
// 3.0 is accepted as a whole number but 2.5 is not, the number 1 is no bool, and 1e12 is refused
// because it is beyond the int limit of 2147483647.
TEST_F(GameDataTest, WrongMemberKindsGiveDefaultsLoggedOnce) {
    use_game_data(R"({
      "car1": { "_schema": "Car", "number": 2.5, "money": "lots", "nowLevel": 3.0, "isunlock": 1, "speed": "fast",
                "icon": 7, "unLockItem": 5, "nowpaint": "car1_Paint1", "paint_list": "car1_Paint1",
                "wheel_list": ["car1_Paint1", 4] },
      "car1_Paint1": { "_schema": "Item", "paintcolor": [1, 0, 0, 1], "money": 1e12 },
      "car2": "not a row",
      "car3": { "number": 3 }
    })");
    auto car = row<CarData>("car1");
    EXPECT_EQ(car->number(), 0);
    EXPECT_EQ(car->money(), 0);
    EXPECT_EQ(car->nowLevel(), 3);
    EXPECT_FALSE(car->isunlock());
    EXPECT_EQ(car->speed(), 0.0f);
    EXPECT_EQ(car->icon(), "");
    EXPECT_TRUE(DataExtensions::IsNullOrEmpty(car->unLockItem()));
    EXPECT_TRUE(car->paint_list().empty());
    // The 4 is no key, yet it keeps its place as a keyless row, so the positions of the other
    // wheels don't shift. A list member that isn't a list at all, such as paint_list here, becomes
    // empty.
    ASSERT_EQ(car->wheel_list().size(), 2u);
    EXPECT_TRUE(DataExtensions::IsNullOrEmpty(car->wheel_list()[1]));
    expect_color_near(car->nowpaint()->paintcolor(), 0, 0, 0, 1);
    EXPECT_EQ(car->nowpaint()->money(), 0);

    const auto errors = log().lines(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Game data \"game_data\": \"car2\" is not a row object"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Game data \"game_data\": row \"car3\" names no schema in \"_schema\""), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Game data row \"car1\": \"money\" is not a whole number; the default is used"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Game data row \"car1_Paint1\": \"paintcolor\" is not a colour {r, g, b, a}; the default is used"),
              errors.end());
    // The eight of car1 are number, money, isunlock, speed, icon, unLockItem, paint_list and the
    // second wheel. The paint is loaded twice, as nowpaint and as the first wheel, but its two
    // faults count once.
    EXPECT_EQ(errors.size(), 12u);  // 2 entries, 8 members of car1, 2 of car1_Paint1
    row<CarData>("car1");
    EXPECT_EQ(log().lines(engine::LogLevel::Error).size(), errors.size()) << "each member is reported once per run";

    // Entries that are not rows: plain lookups of saved values.
    EXPECT_EQ(row<CarData>("car2")->Key(), "car2");
    // A row without a schema can still be read by its key, and its number comes from the file. It
    // is missing from the key lists, as the next check shows, since those go by schema.
    EXPECT_EQ(row<CarData>("car3")->number(), 3);
    EXPECT_EQ(DataExtensions::GetKeysList("Car"), (std::vector<std::string>{"car1"}));
}

// A refused write throws nothing and the row keeps the new value, so play goes on. Two writes are
// refused here but one error is logged, which keeps a full or locked store from flooding the log.
TEST_F(GameDataTest, StoreThatFailsOnWrite) {
    auto user = row<UserDataData>("UserData");
    user->set_money(500);
    store().fail_writes = true;
    user->set_money(900);
    user->set_nowcar("car7");
    EXPECT_EQ(user->money(), 900);
    EXPECT_EQ(user->nowcar(), "car7");
    EXPECT_EQ(log().count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log().count(engine::LogLevel::Exception), 0);
    // The store still holds the 500 written before it began to refuse.
    EXPECT_EQ(store().get("UserData_money")->i, 500);

    // The refused values are kept for the run and reach the store once it writes again.
    auto again = row<UserDataData>("UserData");
    // This row was built after the refusal and still sees 900, so the pending values are kept
    // outside the row that set them.
    EXPECT_EQ(again->money(), 900);
    EXPECT_EQ(again->nowcar(), "car7");
    store().fail_writes = false;
    // Writing some other field is enough: this save carries the pending money and car along,
    // without either setter being called again.
    again->set_nowlevel(2);
    EXPECT_EQ(store().get("UserData_money")->i, 900);
    EXPECT_EQ(store().get("UserData_nowcar")->s, "car7");
}
