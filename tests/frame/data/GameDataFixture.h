/*
 * Gives each test an engine whose "game_data" text is a small JSON table with known prices, stocks
 * and keys. The fixture's constructor registers the text before the test body runs, so the first
 * lookup already reads it. A test that wants other rows registers its own text under the same
 * name, and has to do so before the store is created, because creating the store loads the table.
 */
#pragma once
// A fresh engine with a small game-data file of our own in place of the
// shipped one: three vehicles standing as car7, car8, car1, a few items,
// unlock items, kinds, a level and the user row.

#include <string>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace gamedata_test {

// The cars stand as 7, 8, 1, an order that neither number nor name gives, so a list in file order
// can be told from a sorted one. Both car7 and car1 name carUnlock1, so they draw on one stock.
// The goodCount values cover a finite stock (3), an unlimited one (-1) and an empty one (0).
inline const char* const kGameData = R"({
  "_schema_Car": { "number": "int", "isunlock": "bool" },
  "UserData": { "_schema": "UserData", "money": 400, "nowlevel": 1, "gamePP": 5, "gameOil": 50.5,
                "MaxOil": 100.0, "nowcar": "car1", "nowScene": "scene1" },
  "car7": { "_schema": "Car", "number": 7, "money": 18000, "unLockItem": "carUnlock1",
            "nowpaint": "car1_Paint1", "paint_list": ["car1_Paint1"] },
  "car8": { "_schema": "Car", "number": 8, "money": 24000 },
  "car1": { "_schema": "Car", "number": 1, "isunlock": false, "money": 1000, "icon": "Icon/Car/car1",
            "speed": 60.5, "unLockItem": "carUnlock1", "nowpaint": "car1_Paint1", "temppaint": "car1_Paint1",
            "nowwheel": "car1_Wheel1", "paint_list": ["car1_Paint1", "car1_Paint2"],
            "wheel_list": ["car1_Wheel1"], "borad_list": [] },
  "car1_Paint1": { "_schema": "Item", "isunlock": true, "money": 0, "resouce": "CarTex/car1_Paint1",
                   "icon": "Icon/Paint/paint1", "paintcolor": { "r": 0.5, "g": 0.5, "b": 0.5, "a": 1 },
                   "unLockItem": "carPaintUnlock" },
  "car1_Paint2": { "_schema": "Item", "isunlock": false, "money": 300, "resouce": "CarTex/car1_Paint2",
                   "paintcolor": { "r": 1, "g": 0, "b": 0, "a": 1 }, "unLockItem": "carPaintUnlock" },
  "car1_Wheel1": { "_schema": "Item", "isunlock": true, "resouce": "Wheel/wheel1", "unLockItem": "carWheelUnlock" },
  "carUnlock1": { "_schema": "UnLockItem", "goodCount": 3, "coin": 100, "unlockType": "Coin", "itemType": "Vehicle" },
  "carPaintUnlock": { "_schema": "UnLockItem", "goodCount": -1, "coin": 300, "unlockType": "Coin", "itemType": "Paint" },
  "carWheelUnlock": { "_schema": "UnLockItem", "goodCount": 0, "coin": 500, "unlockType": "Coin", "itemType": "Wheel" },
  "Coin": { "_schema": "UnlockType", "TypeName": "Coin" },
  "Vehicle": { "_schema": "ItemType", "TypeName": "Vehicle" },
  "Paint": { "_schema": "ItemType", "TypeName": "Paint" },
  "level3": { "_schema": "LevelData", "isunlock": true, "money": 40, "g3st": 100.0, "g2st": 125.0, "g1st": 160.0,
              "showName": "Level 3", "levelRewardItems": ["carUnlock1", "carPaintUnlock"] },
  "scene2level3": { "_schema": "LevelData", "showName": "Harbour 3" }
})";

class GameDataTest : public testing_support::EngineTest {
protected:
    // Registers with the engine that exists now; a test that restarts the engine and still needs
    // these rows must register them again.
    GameDataTest() { engine().resources().register_text("game_data", kGameData); }
    // Registers the test's own game-data text in place of the fixture's.
    void use_game_data(const std::string& text) { engine().resources().register_text("game_data", text); }
};

} // namespace gamedata_test
