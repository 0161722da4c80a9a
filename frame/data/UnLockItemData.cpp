/*
 * Sets and loads an unlock item's fields by name through DataField. Loading takes the game data
 * first and the saved values after it, so a stock already sold down is not refilled from the file
 * at the next start.
 */
#include "frame/data/UnLockItemData.h"

#include "frame/data/DataField.h"

// Applies no stock rule itself: that -1 stays and 0 is sold out is the business of
// Main::SellUnlockItems.
void UnLockItemData::set_goodCount(int value) { DataField::assign(*this, "goodCount", goodCount_, value); }
void UnLockItemData::set_coin(int value) { DataField::assign(*this, "coin", coin_, value); }
void UnLockItemData::set_firstPurchaseIcon(const std::string& value) { DataField::assign(*this, "firstPurchaseIcon", firstPurchaseIcon_, value); }
void UnLockItemData::set_info(const std::string& value) { DataField::assign(*this, "info", info_, value); }
void UnLockItemData::set_unlockType(const std::shared_ptr<UnlockTypeData>& value) { DataField::assign(*this, "unlockType", unlockType_, value); }
void UnLockItemData::set_itemType(const std::shared_ptr<ItemTypeData>& value) { DataField::assign(*this, "itemType", itemType_, value); }

void UnLockItemData::LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) {
    set_Key(key);
    DataField::from_file(key, row, "goodCount", goodCount_);
    DataField::from_file(key, row, "coin", coin_);
    DataField::from_file(key, row, "firstPurchaseIcon", firstPurchaseIcon_);
    DataField::from_file(key, row, "info", info_);
    // This field and itemType refer to rows of their own through shared pointers; they are not
    // plain text.
    DataField::from_file(key, row, "unlockType", unlockType_);
    DataField::from_file(key, row, "itemType", itemType_);
    LoadFromSavedData(key);
}

void UnLockItemData::LoadFromSavedData(const std::string& key) {
    // The key comes first, since the from_saved calls get only the row.
    set_Key(key);
    DataField::from_saved(*this, "goodCount", goodCount_);
    DataField::from_saved(*this, "coin", coin_);
    DataField::from_saved(*this, "firstPurchaseIcon", firstPurchaseIcon_);
    DataField::from_saved(*this, "info", info_);
    DataField::from_saved(*this, "unlockType", unlockType_);
    DataField::from_saved(*this, "itemType", itemType_);
}
