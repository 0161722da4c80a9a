/*
 * Loads a level row and passes its changes on. LoadFromDict reads the game data row field by field
 * and ends with LoadFromSavedData, which applies the player's saved values over it and then limits
 * stars and coins to their valid range. Each setter hands the row, a field name and the member to
 * DataField::assign. The name string links a setter with its two loading lines, so the three have
 * to be kept equal. The reward item list stands apart: it is read from the game data alone and has
 * no setter.
 */
#include "frame/data/LevelDataData.h"

#include <limits>

#include "frame/data/DataField.h"

void LevelDataData::set_isunlock(bool value) { DataField::assign(*this, "isunlock", isunlock_, value); }
void LevelDataData::set_isCompleted(bool value) { DataField::assign(*this, "isCompleted", isCompleted_, value); }
void LevelDataData::set_mission1Completed(bool value) { DataField::assign(*this, "mission1Completed", mission1Completed_, value); }
void LevelDataData::set_mission2Completed(bool value) { DataField::assign(*this, "mission2Completed", mission2Completed_, value); }
void LevelDataData::set_mission3Completed(bool value) { DataField::assign(*this, "mission3Completed", mission3Completed_, value); }
void LevelDataData::set_hadRewarded(bool value) { DataField::assign(*this, "hadRewarded", hadRewarded_, value); }
// isLevelCompleted and isCompleted are two separate fields with their own names in the data; a
// caller that wants both changed has to set both.
void LevelDataData::set_isLevelCompleted(bool value) { DataField::assign(*this, "isLevelCompleted", isLevelCompleted_, value); }
void LevelDataData::set_unlockMoney(int value) { DataField::assign(*this, "unlockMoney", unlockMoney_, value); }
void LevelDataData::set_initPeopleCount(int value) { DataField::assign(*this, "initPeopleCount", initPeopleCount_, value); }
void LevelDataData::set_hp(int value) { DataField::assign(*this, "hp", hp_, value); }
// The 0 to 3 range is applied in LoadFromSavedData, not in this setter, so callers pass a count
// already within it.
void LevelDataData::set_nowStars(int value) { DataField::assign(*this, "nowStars", nowStars_, value); }
// Callers keep this at 0 or above; the lower limit is applied when the row is loaded.
void LevelDataData::set_money(int value) { DataField::assign(*this, "money", money_, value); }
void LevelDataData::set_exmoney(int value) { DataField::assign(*this, "exmoney", exmoney_, value); }
void LevelDataData::set_weather(int value) { DataField::assign(*this, "weather", weather_, value); }
// The only field name in this row with a capital first letter; JSON keys are case-sensitive, so it
// must match exactly.
void LevelDataData::set_Time(float value) { DataField::assign(*this, "Time", Time_, value); }
void LevelDataData::set_g3st(float value) { DataField::assign(*this, "g3st", g3st_, value); }
void LevelDataData::set_g2st(float value) { DataField::assign(*this, "g2st", g2st_, value); }
void LevelDataData::set_g1st(float value) { DataField::assign(*this, "g1st", g1st_, value); }
void LevelDataData::set_best(float value) { DataField::assign(*this, "best", best_, value); }
void LevelDataData::set_showName(const std::string& value) { DataField::assign(*this, "showName", showName_, value); }
void LevelDataData::set_belongscene(const std::string& value) { DataField::assign(*this, "belongscene", belongscene_, value); }
void LevelDataData::set_mission1(const std::string& value) { DataField::assign(*this, "mission1", mission1_, value); }
void LevelDataData::set_mission2(const std::string& value) { DataField::assign(*this, "mission2", mission2_, value); }
void LevelDataData::set_mission3(const std::string& value) { DataField::assign(*this, "mission3", mission3_, value); }
void LevelDataData::set_backupRewardItemKey(const std::string& value) { DataField::assign(*this, "backupRewardItemKey", backupRewardItemKey_, value); }

void LevelDataData::LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) {
    set_Key(key);
    DataField::from_file(key, row, "isunlock", isunlock_);
    DataField::from_file(key, row, "isCompleted", isCompleted_);
    DataField::from_file(key, row, "mission1Completed", mission1Completed_);
    DataField::from_file(key, row, "mission2Completed", mission2Completed_);
    DataField::from_file(key, row, "mission3Completed", mission3Completed_);
    DataField::from_file(key, row, "hadRewarded", hadRewarded_);
    DataField::from_file(key, row, "isLevelCompleted", isLevelCompleted_);
    DataField::from_file(key, row, "unlockMoney", unlockMoney_);
    DataField::from_file(key, row, "initPeopleCount", initPeopleCount_);
    DataField::from_file(key, row, "hp", hp_);
    DataField::from_file(key, row, "nowStars", nowStars_);
    DataField::from_file(key, row, "money", money_);
    DataField::from_file(key, row, "exmoney", exmoney_);
    DataField::from_file(key, row, "weather", weather_);
    DataField::from_file(key, row, "Time", Time_);
    DataField::from_file(key, row, "g3st", g3st_);
    DataField::from_file(key, row, "g2st", g2st_);
    DataField::from_file(key, row, "g1st", g1st_);
    DataField::from_file(key, row, "best", best_);
    DataField::from_file(key, row, "showName", showName_);
    DataField::from_file(key, row, "belongscene", belongscene_);
    DataField::from_file(key, row, "mission1", mission1_);
    DataField::from_file(key, row, "mission2", mission2_);
    DataField::from_file(key, row, "mission3", mission3_);
    DataField::from_file(key, row, "backupRewardItemKey", backupRewardItemKey_);
    // Game data only: this list has no matching from_saved line, so a level's reward items follow
    // the data file whatever the save holds.
    DataField::from_file(key, row, "levelRewardItems", levelRewardItems_);
    // Must stay last. Run earlier, the file values read after it could overwrite the player's
    // progress, for example a saved nowStars of 3 replaced by the file's 0.
    LoadFromSavedData(key);
}

// Can be called directly or as the end of LoadFromDict. The limits come after all the reads, so
// they cover a value from either source: 5 stars become 3, and -1 becomes 0.
void LevelDataData::LoadFromSavedData(const std::string& key) {
    // from_saved receives the row and no key argument, so the row should carry its key before the
    // first call. After LoadFromDict this sets the same value again; it is needed for direct
    // calls.
    set_Key(key);
    DataField::from_saved(*this, "isunlock", isunlock_);
    DataField::from_saved(*this, "isCompleted", isCompleted_);
    DataField::from_saved(*this, "mission1Completed", mission1Completed_);
    DataField::from_saved(*this, "mission2Completed", mission2Completed_);
    DataField::from_saved(*this, "mission3Completed", mission3Completed_);
    DataField::from_saved(*this, "hadRewarded", hadRewarded_);
    DataField::from_saved(*this, "isLevelCompleted", isLevelCompleted_);
    DataField::from_saved(*this, "unlockMoney", unlockMoney_);
    DataField::from_saved(*this, "initPeopleCount", initPeopleCount_);
    DataField::from_saved(*this, "hp", hp_);
    DataField::from_saved(*this, "nowStars", nowStars_);
    DataField::from_saved(*this, "money", money_);
    DataField::from_saved(*this, "exmoney", exmoney_);
    DataField::from_saved(*this, "weather", weather_);
    DataField::from_saved(*this, "Time", Time_);
    DataField::from_saved(*this, "g3st", g3st_);
    DataField::from_saved(*this, "g2st", g2st_);
    DataField::from_saved(*this, "g1st", g1st_);
    DataField::from_saved(*this, "best", best_);
    DataField::from_saved(*this, "showName", showName_);
    DataField::from_saved(*this, "belongscene", belongscene_);
    DataField::from_saved(*this, "mission1", mission1_);
    DataField::from_saved(*this, "mission2", mission2_);
    DataField::from_saved(*this, "mission3", mission3_);
    DataField::from_saved(*this, "backupRewardItemKey", backupRewardItemKey_);
    // Stars and coins out of range would change what later wins pay.
    DataField::clamp(*this, "nowStars", nowStars_, 0, 3);
    // The upper limit is the largest int, so only negative values change: -50 becomes 0, while 300
    // stays 300.
    DataField::clamp(*this, "money", money_, 0, std::numeric_limits<int>::max());
    DataField::clamp(*this, "exmoney", exmoney_, 0, std::numeric_limits<int>::max());
}
