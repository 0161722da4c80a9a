/*
 * Fills an item row in two passes and routes its changes through DataField. LoadFromDict reads the
 * fields from the game data row and then calls LoadFromSavedData, so saved values are applied
 * last, over the file's. The setters pass the row, a field name and the member to
 * DataField::assign, and the same name is used in both loading passes.
 */
#include "frame/data/ItemData.h"

#include "frame/data/DataField.h"

void ItemData::set_isunlock(bool value) { DataField::assign(*this, "isunlock", isunlock_, value); }
void ItemData::set_money(int value) { DataField::assign(*this, "money", money_, value); }
// The spelling "resouce" is the field's name in the data; it must stay the same here and in both
// loaders.
void ItemData::set_resouce(const std::string& value) { DataField::assign(*this, "resouce", resouce_, value); }
void ItemData::set_icon(const std::string& value) { DataField::assign(*this, "icon", icon_, value); }
void ItemData::set_paintcolor(const engine::Color& value) { DataField::assign(*this, "paintcolor", paintcolor_, value); }
void ItemData::set_unLockItem(const std::shared_ptr<UnLockItemData>& value) { DataField::assign(*this, "unLockItem", unLockItem_, value); }

void ItemData::LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) {
    set_Key(key);
    DataField::from_file(key, row, "isunlock", isunlock_);
    DataField::from_file(key, row, "money", money_);
    DataField::from_file(key, row, "resouce", resouce_);
    DataField::from_file(key, row, "icon", icon_);
    DataField::from_file(key, row, "paintcolor", paintcolor_);
    DataField::from_file(key, row, "unLockItem", unLockItem_);
    LoadFromSavedData(key);
}

void ItemData::LoadFromSavedData(const std::string& key) {
    set_Key(key);
    DataField::from_saved(*this, "isunlock", isunlock_);
    DataField::from_saved(*this, "money", money_);
    DataField::from_saved(*this, "resouce", resouce_);
    DataField::from_saved(*this, "icon", icon_);
    DataField::from_saved(*this, "paintcolor", paintcolor_);
    DataField::from_saved(*this, "unLockItem", unLockItem_);
}
