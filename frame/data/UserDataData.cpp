/*
 * Sets and loads the player's row through DataField. Loading takes the game data, lays the saved
 * values over it and then limits the money, PP and oil values to ranges; it works on the members
 * and not through set_money, so a load makes no coin report. That setter is the one that does more
 * than pass its value on: it reports the change with the reason held by MoneyReason.
 */
#include "frame/data/UserDataData.h"

#include <limits>

#include "frame/data/DataField.h"
#include "frame/data/MoneyReason.h"

// From 566 to 500 with no guard alive this reports "coins -66 (paid) now 500". No range is kept
// here; that is the part of Main::AdjustMoney.
void UserDataData::set_money(int value) {
    // Copied first, because assign changes money_ through its reference.
    const int before = money_;
    DataField::assign(*this, "money", money_, value);
    // Reports what the row now holds, not the value asked for; an unchanged balance reports
    // nothing.
    MoneyReason::Report(before, money_);
}
// Checks no range; Main::CheckCurrentLevel brings a saved level into the map's range at start-up.
void UserDataData::set_nowlevel(int value) { DataField::assign(*this, "nowlevel", nowlevel_, value); }
void UserDataData::set_gamePP(int value) { DataField::assign(*this, "gamePP", gamePP_, value); }
void UserDataData::set_maxPP(int value) { DataField::assign(*this, "maxPP", maxPP_, value); }
void UserDataData::set_unlockStarsNumber(int value) { DataField::assign(*this, "unlockStarsNumber", unlockStarsNumber_, value); }
void UserDataData::set_forbiddenSkipLevelCount(int value) { DataField::assign(*this, "forbiddenSkipLevelCount", forbiddenSkipLevelCount_, value); }
void UserDataData::set_freeModeInitPeopleCount(int value) { DataField::assign(*this, "freeModeInitPeopleCount", freeModeInitPeopleCount_, value); }
void UserDataData::set_normalCheckPointReward(int value) { DataField::assign(*this, "normalCheckPointReward", normalCheckPointReward_, value); }
void UserDataData::set_freeModeCheckPointReward(int value) { DataField::assign(*this, "freeModeCheckPointReward", freeModeCheckPointReward_, value); }
void UserDataData::set_ppAddTime(float value) { DataField::assign(*this, "ppAddTime", ppAddTime_, value); }
void UserDataData::set_gameOil(float value) { DataField::assign(*this, "gameOil", gameOil_, value); }
void UserDataData::set_MaxOil(float value) { DataField::assign(*this, "MaxOil", MaxOil_, value); }
void UserDataData::set_oilAddTime(float value) { DataField::assign(*this, "oilAddTime", oilAddTime_, value); }
void UserDataData::set_oilUseEmptyTime(float value) { DataField::assign(*this, "oilUseEmptyTime", oilUseEmptyTime_, value); }
void UserDataData::set_nowcar(const std::string& value) { DataField::assign(*this, "nowcar", nowcar_, value); }
// With "scene1" here Main::GetLevelKey(3) gives "level3", with any other text "scene2level3".
void UserDataData::set_nowScene(const std::string& value) { DataField::assign(*this, "nowScene", nowScene_, value); }

void UserDataData::LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) {
    set_Key(key);
    DataField::from_file(key, row, "money", money_);
    DataField::from_file(key, row, "nowlevel", nowlevel_);
    DataField::from_file(key, row, "gamePP", gamePP_);
    DataField::from_file(key, row, "maxPP", maxPP_);
    DataField::from_file(key, row, "unlockStarsNumber", unlockStarsNumber_);
    DataField::from_file(key, row, "forbiddenSkipLevelCount", forbiddenSkipLevelCount_);
    DataField::from_file(key, row, "freeModeInitPeopleCount", freeModeInitPeopleCount_);
    DataField::from_file(key, row, "normalCheckPointReward", normalCheckPointReward_);
    DataField::from_file(key, row, "freeModeCheckPointReward", freeModeCheckPointReward_);
    DataField::from_file(key, row, "ppAddTime", ppAddTime_);
    DataField::from_file(key, row, "gameOil", gameOil_);
    DataField::from_file(key, row, "MaxOil", MaxOil_);
    DataField::from_file(key, row, "oilAddTime", oilAddTime_);
    DataField::from_file(key, row, "oilUseEmptyTime", oilUseEmptyTime_);
    DataField::from_file(key, row, "nowcar", nowcar_);
    DataField::from_file(key, row, "nowScene", nowScene_);
    // Brings the limits along with the saved values, so values from the game data are held to the
    // same ranges.
    LoadFromSavedData(key);
}

void UserDataData::LoadFromSavedData(const std::string& key) {
    set_Key(key);
    DataField::from_saved(*this, "money", money_);
    DataField::from_saved(*this, "nowlevel", nowlevel_);
    DataField::from_saved(*this, "gamePP", gamePP_);
    DataField::from_saved(*this, "maxPP", maxPP_);
    DataField::from_saved(*this, "unlockStarsNumber", unlockStarsNumber_);
    DataField::from_saved(*this, "forbiddenSkipLevelCount", forbiddenSkipLevelCount_);
    DataField::from_saved(*this, "freeModeInitPeopleCount", freeModeInitPeopleCount_);
    DataField::from_saved(*this, "normalCheckPointReward", normalCheckPointReward_);
    DataField::from_saved(*this, "freeModeCheckPointReward", freeModeCheckPointReward_);
    DataField::from_saved(*this, "ppAddTime", ppAddTime_);
    DataField::from_saved(*this, "gameOil", gameOil_);
    DataField::from_saved(*this, "MaxOil", MaxOil_);
    DataField::from_saved(*this, "oilAddTime", oilAddTime_);
    DataField::from_saved(*this, "oilUseEmptyTime", oilUseEmptyTime_);
    DataField::from_saved(*this, "nowcar", nowcar_);
    DataField::from_saved(*this, "nowScene", nowScene_);
    // A saved -50 becomes 0; the upper end is the int cap, so no positive balance is cut.
    DataField::clamp(*this, "money", money_, 0, std::numeric_limits<int>::max());
    // The save is the player's file: the economy's values are kept in ranges
    // the fuel and lives can work with.
    constexpr float kLongest = 1.0e7f;  // seconds (about four months)
    // Limited before gamePP, whose upper end it is: a saved maxPP of 5000 and gamePP of 3000 both
    // become 1000. In the other order gamePP would stay at 3000, above its maximum.
    DataField::clamp(*this, "maxPP", maxPP_, 1, 1000);
    DataField::clamp(*this, "gamePP", gamePP_, 0, maxPP_);
    // The lower end of one second keeps a saved time of 0 or below from reaching code that counts
    // with it.
    DataField::clamp(*this, "ppAddTime", ppAddTime_, 1.0f, kLongest);
    // Comes before gameOil for the same reason as maxPP: a saved MaxOil of 0 becomes 1, and a
    // gameOil of 50 then becomes 1 too.
    DataField::clamp(*this, "MaxOil", MaxOil_, 1.0f, 1.0e6f);
    DataField::clamp(*this, "gameOil", gameOil_, 0.0f, MaxOil_);
    DataField::clamp(*this, "oilAddTime", oilAddTime_, 1.0f, kLongest);
    DataField::clamp(*this, "oilUseEmptyTime", oilUseEmptyTime_, 1.0f, kLongest);
}
