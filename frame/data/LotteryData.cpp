/*
 * Loads a lottery row and forwards changes of its fields. The game data is read first and the save
 * second, through the call that closes LoadFromDict, so what the player has stored takes effect
 * over the file. Both passes and the setters use the same field names.
 */
#include "frame/data/LotteryData.h"

#include "frame/data/DataField.h"

void LotteryData::set_lotteryListOrder(int value) { DataField::assign(*this, "lotteryListOrder", lotteryListOrder_, value); }
// "repeatbility" is spelled this way wherever the field is named here; it must match the data.
void LotteryData::set_repeatbility(int value) { DataField::assign(*this, "repeatbility", repeatbility_, value); }
// The value is passed on as given; this class applies no range to it.
void LotteryData::set_probability(float value) { DataField::assign(*this, "probability", probability_, value); }
void LotteryData::set_showName(const std::string& value) { DataField::assign(*this, "showName", showName_, value); }
void LotteryData::set_icon(const std::string& value) { DataField::assign(*this, "icon", icon_, value); }
void LotteryData::set_backupUnlockItemKey(const std::string& value) { DataField::assign(*this, "backupUnlockItemKey", backupUnlockItemKey_, value); }
void LotteryData::set_info(const std::string& value) { DataField::assign(*this, "info", info_, value); }
void LotteryData::set_unLockItem(const std::shared_ptr<UnLockItemData>& value) { DataField::assign(*this, "unLockItem", unLockItem_, value); }

void LotteryData::LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) {
    set_Key(key);
    DataField::from_file(key, row, "lotteryListOrder", lotteryListOrder_);
    DataField::from_file(key, row, "repeatbility", repeatbility_);
    DataField::from_file(key, row, "probability", probability_);
    DataField::from_file(key, row, "showName", showName_);
    DataField::from_file(key, row, "icon", icon_);
    DataField::from_file(key, row, "backupUnlockItemKey", backupUnlockItemKey_);
    DataField::from_file(key, row, "info", info_);
    DataField::from_file(key, row, "unLockItem", unLockItem_);
    // Kept at the end so that file values cannot overwrite saved ones.
    LoadFromSavedData(key);
}

void LotteryData::LoadFromSavedData(const std::string& key) {
    set_Key(key);
    DataField::from_saved(*this, "lotteryListOrder", lotteryListOrder_);
    DataField::from_saved(*this, "repeatbility", repeatbility_);
    DataField::from_saved(*this, "probability", probability_);
    DataField::from_saved(*this, "showName", showName_);
    DataField::from_saved(*this, "icon", icon_);
    DataField::from_saved(*this, "backupUnlockItemKey", backupUnlockItemKey_);
    DataField::from_saved(*this, "info", info_);
    // The unlock item is looked up in the save too, unlike the reward list of a level.
    DataField::from_saved(*this, "unLockItem", unLockItem_);
}
