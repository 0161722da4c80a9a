/*
 * Loads the single field of an item type row from the game data first and from the save second,
 * and sends changes to it through DataField::assign.
 */
#include "frame/data/ItemTypeData.h"

#include "frame/data/DataField.h"

void ItemTypeData::set_TypeName(const std::string& value) { DataField::assign(*this, "TypeName", TypeName_, value); }

void ItemTypeData::LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) {
    set_Key(key);
    DataField::from_file(key, row, "TypeName", TypeName_);
    LoadFromSavedData(key);
}

void ItemTypeData::LoadFromSavedData(const std::string& key) {
    set_Key(key);
    DataField::from_saved(*this, "TypeName", TypeName_);
}
