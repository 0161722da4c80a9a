// The shipped game data is complete: every row the game looks up by key is
// there, every member of every row has its field's kind, and every reference
// and list names an existing row of the right schema.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/DataTable.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/LotteryData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "support/EngineTest.h"

using testing_support::EngineTest;

namespace {

// Field kinds: int, float, bool, string, colour, "row:<schema>" (a reference or
// a text holding a row key), "list:<schema>".
using Fields = std::vector<std::pair<std::string, std::string>>;

// The fields each schema must have, built on the first call and shared after that. The lists work
// both ways: a listed field missing from a row fails, and so does a member of a row that is not
// listed. A field added to the data must therefore be added here too.
const std::map<std::string, Fields>& schemas() {
    static const std::map<std::string, Fields> all = {
        {"UserData",
         {{"money", "int"}, {"nowlevel", "int"}, {"gamePP", "int"}, {"maxPP", "int"}, {"unlockStarsNumber", "int"},
          {"forbiddenSkipLevelCount", "int"}, {"freeModeInitPeopleCount", "int"}, {"normalCheckPointReward", "int"},
          {"freeModeCheckPointReward", "int"}, {"ppAddTime", "float"}, {"gameOil", "float"}, {"MaxOil", "float"},
          {"oilAddTime", "float"}, {"oilUseEmptyTime", "float"}, {"nowcar", "row:Car"}, {"nowScene", "row:SceneData"}}},
        {"Car",
         {{"number", "int"}, {"isunlock", "bool"}, {"money", "int"}, {"nowLanLevel", "int"}, {"nowLevel", "int"},
          {"upDateMoney", "int"}, {"speed", "float"}, {"handl", "float"}, {"speedAdd", "float"}, {"handlAdd", "float"},
          {"icon", "string"}, {"toshow", "string"}, {"fullUpdatekey", "string"}, {"unLockItem", "row:UnLockItem"},
          {"nowpaint", "row:Item"}, {"temppaint", "row:Item"}, {"nowwheel", "row:Item"}, {"tempwheel", "row:Item"},
          {"paint_list", "list:Item"}, {"wheel_list", "list:Item"}, {"borad_list", "list:Item"}}},
        {"Item",
         {{"isunlock", "bool"}, {"money", "int"}, {"resouce", "string"}, {"icon", "string"}, {"paintcolor", "colour"},
          {"unLockItem", "row:UnLockItem"}}},
        {"ItemType", {{"TypeName", "string"}}},
        {"UnlockType", {{"TypeName", "string"}}},
        {"LevelData",
         {{"isunlock", "bool"}, {"isCompleted", "bool"}, {"mission1Completed", "bool"}, {"mission2Completed", "bool"},
          {"mission3Completed", "bool"}, {"hadRewarded", "bool"}, {"isLevelCompleted", "bool"}, {"unlockMoney", "int"},
          {"initPeopleCount", "int"}, {"hp", "int"}, {"nowStars", "int"}, {"money", "int"}, {"exmoney", "int"},
          {"weather", "int"}, {"Time", "float"}, {"g3st", "float"}, {"g2st", "float"}, {"g1st", "float"},
          {"best", "float"}, {"showName", "string"}, {"belongscene", "row:SceneData"}, {"mission1", "string"},
          {"mission2", "string"}, {"mission3", "string"}, {"backupRewardItemKey", "row:UnLockItem"},
          {"levelRewardItems", "list:UnLockItem"}}},
        {"Lottery",
         {{"lotteryListOrder", "int"}, {"repeatbility", "int"}, {"probability", "float"}, {"showName", "string"},
          {"icon", "string"}, {"backupUnlockItemKey", "row:UnLockItem"}, {"info", "string"},
          {"unLockItem", "row:UnLockItem"}}},
        {"SceneData",
         {{"isunlock", "bool"}, {"money", "int"}, {"itemSkin", "int"}, {"light", "float"}, {"sceneName", "string"},
          {"viewImage", "string"}, {"roadTexture", "string"}, {"cliffTexture", "string"}, {"groundTexture", "string"},
          {"twoTexture", "string"}, {"bottomTexture", "string"}, {"skymat", "string"}, {"info", "string"},
          {"sceneShowName", "string"}, {"lightColor", "colour"}, {"skyColor", "colour"},
          {"unLockItem", "row:UnLockItem"}}},
        {"UnLockItem",
         {{"goodCount", "int"}, {"coin", "int"}, {"firstPurchaseIcon", "string"}, {"info", "string"},
          {"unlockType", "row:UnlockType"}, {"itemType", "row:ItemType"}}},
    };
    return all;
}

// Both ends are included: "scene", 1 and 4 give scene1 to scene4. If from is greater than to, the
// result is empty.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> keys;
    for (int i = from; i <= to; ++i) keys.push_back(prefix + std::to_string(i));
    return keys;
}

// Checks only the form of the JSON value. Whether a reference names a row of the right schema is
// left to the caller, which can look rows up.
bool has_kind(const nlohmann::ordered_json& v, const std::string& kind) {
    if (kind == "int") return v.is_number_integer();
    // A whole number such as 40 also passes as a float, but 40.0 does not pass as an int.
    if (kind == "float") return v.is_number();
    if (kind == "bool") return v.is_boolean();
    if (kind == "string" || kind.rfind("row:", 0) == 0) return v.is_string();
    if (kind == "colour") {
        // Exactly four members are allowed, so an extra one fails even when r, g, b and a are all
        // there. Each must lie from 0 to 1: 0.5 passes and 255 fails.
        if (!v.is_object() || v.size() != 4) return false;
        for (const char* c : {"r", "g", "b", "a"})
            if (!v.contains(c) || !v[c].is_number() || v[c].get<double>() < 0 || v[c].get<double>() > 1) return false;
        return true;
    }
    if (kind.rfind("list:", 0) == 0) {
        // An empty list passes, since there is no element to reject.
        if (!v.is_array()) return false;
        for (const auto& e : v)
            if (!e.is_string()) return false;
        return true;
    }
    // A kind that is not known fails every value, so a misspelt kind in the table shows up as a
    // failure.
    return false;
}

// Reads the dictionary through the same call the game uses. The pointer can be null, so the tests
// that use it directly assert it first.
class ShippedGameDataTest : public EngineTest {
protected:
    ShippedGameDataTest() : dict(DataExtensions::GetDataDictionary()) {}
    // Gives an empty text when there is no dictionary, no such row or no _schema member. Compared
    // with a real schema name, that fails as an ordinary mismatch.
    std::string schema_of(const std::string& key) const {
        const auto* row = dict ? dict->find(key) : nullptr;
        return row && row->is_object() && row->contains("_schema") ? row->at("_schema").get<std::string>() : "";
    }
    const engine::DataDictionary* dict;
};

} // namespace

// The fixture has already fetched the dictionary when this body runs, so problems logged during
// that call are counted here.
TEST_F(ShippedGameDataTest, LoadsWithoutErrors) {
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log().count(engine::LogLevel::Exception), 0);
}

// Collects the expected keys by schema, then compares them with the data in both directions. A row
// added to one of these schemas must also be added here, or the counts differ.
TEST_F(ShippedGameDataTest, HoldsEveryKeyTheGameUses) {
    ASSERT_NE(dict, nullptr);
    std::map<std::string, std::vector<std::string>> expected = {
        {"UserData", {"UserData"}},
        {"SceneData", numbered("scene", 1, 4)},
        {"UnlockType", {"Coin", "WatchAd", "CoinAndWatchAd", "Gift", "Tip"}},
        {"ItemType", {"Vehicle", "Wheel", "Board", "Paint", "Scene", "GameMode", "Stunt", "LotteryChance",
                      // the kinds that rewards and prizes are paid by
                      "CashPack", "RemoveAd", "Image", "LotteryEmpty"}},
        {"Lottery", numbered("Lottery", 1, 18)},
    };
    // Downtown's forty levels, then the harbour's ten (the rows every later map reads).
    auto& levels = expected["LevelData"];
    // levels refers to an entry of the map, and std::map keeps such references valid when the
    // lines below add other schemas. With the harbour's rows it comes to 50 keys.
    levels = numbered("level", 1, 40);
    for (auto& k : numbered("scene2level", 1, 10)) levels.push_back(k);
    // These keys come to 38: 1 + 7 + 1 + 3 + 8 + 1 + 14 + 1 + 2.
    auto& unlock = expected["UnLockItem"];
    unlock.push_back("sceneUnlock1");
    for (auto& k : numbered("carUnlock", 1, 7)) unlock.push_back(k);
    unlock.push_back("freeModeUnlock");
    for (const char* k : {"carPaintUnlock", "carWheelUnlock", "carBoardUnlock"}) unlock.push_back(k);
    for (auto& k : numbered("LevelRewardCoin", 1, 8)) unlock.push_back(k);
    unlock.push_back("LotteryChanceUnlock");
    for (auto& k : numbered("LotteryRewardCoin", 1, 14)) unlock.push_back(k);
    unlock.push_back("IgnoreNullUnlockItem");
    for (const char* k : {"unlockAllCars", "unlockAllLevels"}) unlock.push_back(k);
    auto& items = expected["Item"];
    // Eight cars with three kinds of five items each make 120 keys, from car1_Paint1 to
    // car8_Wheel5.
    for (int car = 1; car <= 8; ++car)
        for (const char* kind : {"Paint", "Borad", "Wheel"})
            for (auto& k : numbered("car" + std::to_string(car) + "_" + kind, 1, 5)) items.push_back(k);

    // Finding every expected key and then the same number of keys leaves no room for extra rows. A
    // key expected twice would also fail, because the set holds it once and the vector twice.
    for (const auto& [schema, keys] : expected) {
        SCOPED_TRACE(schema);
        std::set<std::string> listed(dict->keys_of_schema(schema).begin(), dict->keys_of_schema(schema).end());
        for (const auto& k : keys) EXPECT_TRUE(listed.count(k)) << k;
        EXPECT_EQ(listed.size(), keys.size());
    }
    // Compared as a list, so the order counts as well: car7 and car8 come before car1.
    EXPECT_EQ(dict->keys_of_schema("Car"),
              (std::vector<std::string>{"car7", "car8", "car1", "car2", "car3", "car4", "car5", "car6"}));
}

// Goes from the table to the row for missing fields, wrong kinds and broken references, then from
// the row back to the table for members the table does not list.
TEST_F(ShippedGameDataTest, EveryMemberHasItsKindAndEveryReferenceAnExistingRow) {
    ASSERT_NE(dict, nullptr);
    for (const auto& key : dict->keys()) {
        SCOPED_TRACE(key);
        const auto& row = *dict->find(key);
        auto it = schemas().find(schema_of(key));
        // Stops the test here because the field list is read through this iterator next. A row
        // without a _schema ends up here too, with an empty name.
        ASSERT_NE(it, schemas().end()) << "unknown schema " << schema_of(key);
        // Every row carries _schema but the field lists leave it out, so it is added by hand to
        // keep it from being reported as stray.
        std::set<std::string> known{"_schema"};
        for (const auto& [field, kind] : it->second) {
            known.insert(field);
            // Must stop the test, because at throws for a missing member.
            ASSERT_TRUE(row.contains(field)) << field;
            const auto& v = row.at(field);
            EXPECT_TRUE(has_kind(v, kind)) << field << " should be " << kind;
            // The reference checks below read texts and would throw on a value of another type.
            if (!has_kind(v, kind)) continue;
            // Takes the part after the colon, so "row:Car" gives "Car". A kind without a colon
            // comes back whole, since npos + 1 wraps round to 0, but neither check below uses it
            // then.
            auto target = kind.substr(kind.find(':') + 1);
            // An empty text stands for no reference and is allowed. List entries have no such
            // exception, so an empty entry fails.
            if (kind.rfind("row:", 0) == 0 && !v.get<std::string>().empty())
                EXPECT_EQ(schema_of(v.get<std::string>()), target) << field << " -> " << v;
            if (kind.rfind("list:", 0) == 0)
                for (const auto& e : v) EXPECT_EQ(schema_of(e.get<std::string>()), target) << field << " -> " << e;
        }
        for (const auto& [member, value] : row.items()) EXPECT_TRUE(known.count(member)) << "stray member " << member;
    }
}

TEST_F(ShippedGameDataTest, ValuesArePlausible) {
    // Vehicles: numbered 1 to 8, prices rise with the number; the first is owned.
    auto cars = DataExtensions::GetDataList<CarData>();
    // The data lists car7 first, so the cars are sorted by number to make index i stand for the
    // car numbered i + 1.
    std::sort(cars.begin(), cars.end(), [](const auto& a, const auto& b) { return a->number() < b->number(); });
    ASSERT_EQ(cars.size(), 8u);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE(cars[i]->Key());
        EXPECT_EQ(cars[i]->Key(), "car" + std::to_string(i + 1));
        EXPECT_EQ(cars[i]->isunlock(), i == 0);
        if (i > 0) EXPECT_GT(cars[i]->money(), cars[i - 1]->money());
        // A car's price is held both in its own row and in its unlock item, and the two must be
        // changed together. The first car is left out because it is already owned.
        if (i > 0) EXPECT_EQ(cars[i]->unLockItem()->coin(), cars[i]->money());
        for (const auto* list : {&cars[i]->paint_list(), &cars[i]->wheel_list(), &cars[i]->borad_list()}) {
            // The size must be settled before the first element is read below.
            ASSERT_EQ(list->size(), 5u);
            EXPECT_TRUE((*list)[0]->isunlock());
        }
        // Index 0 means the fitted paint and wheel are the first of their lists, which the loop
        // above has shown to be unlocked.
        EXPECT_EQ(DataExtensions::GetElementIndex(cars[i]->paint_list(), cars[i]->nowpaint()), 0);
        EXPECT_EQ(DataExtensions::GetElementIndex(cars[i]->wheel_list(), cars[i]->nowwheel()), 0);
    }
    // Levels: the first is open; three stars take less time than two, two less than one.
    auto levels = DataExtensions::GetDataList<LevelDataData>();
    // Forty levels of the first map and ten of the second.
    ASSERT_EQ(levels.size(), 50u);
    for (const auto& level : levels) {
        SCOPED_TRACE(level->Key());
        // Each map opens on its first level.
        EXPECT_EQ(level->isunlock(), level->Key() == "level1" || level->Key() == "scene2level1");
        // The three limits must rise strictly from above zero: 60, 90 and 120 pass, while 60, 60
        // and 120 fail because two ratings would share one limit.
        EXPECT_GT(level->g3st(), 0.0f);
        EXPECT_LT(level->g3st(), level->g2st());
        EXPECT_LT(level->g2st(), level->g1st());
        EXPECT_GT(level->money(), 0);
        EXPECT_FALSE(level->levelRewardItems().empty());
    }
    // The player starts with coins, the first vehicle and the first map.
    auto user = Main::Sington()->GetUserData();
    EXPECT_GT(user->money(), 0);
    EXPECT_EQ(user->nowcar(), "car1");
    EXPECT_EQ(user->nowScene(), "scene1");
    // nowlevel is only a number, so this checks that it leads to the row of the first level.
    EXPECT_EQ(Main::Sington()->GetNowLevelData(user->nowlevel())->Key(), "level1");
    // Lottery prizes have weights, and the coin packs say their amount in their text.
    for (const auto& prize : DataExtensions::GetDataList<LotteryData>()) {
        SCOPED_TRACE(prize->Key());
        EXPECT_GT(prize->probability(), 0.0f);
        const auto& item = prize->unLockItem();
        // The text must be the bare number: 500 coins need "500", and any added word or separator
        // fails.
        if (item->itemType()->Key() == "CashPack") EXPECT_EQ(item->info(), std::to_string(item->coin()));
    }
    // Checked last so that errors logged while the lists and references above were read are
    // counted too.
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}
