/*
 * Sets and loads the row's one text through DataField, reading the saved value after the game
 * data's so that a saved one wins.
 */
#include "frame/data/UnlockTypeData.h"

#include "frame/data/DataField.h"

void UnlockTypeData::set_TypeName(const std::string& value) { DataField::assign(*this, "TypeName", TypeName_, value); }

void UnlockTypeData::LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) {
    set_Key(key);
    DataField::from_file(key, row, "TypeName", TypeName_);
    LoadFromSavedData(key);
}

void UnlockTypeData::LoadFromSavedData(const std::string& key) {
    set_Key(key);
    DataField::from_saved(*this, "TypeName", TypeName_);
}
