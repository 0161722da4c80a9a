/*
 * Fills a car row and routes changes to its fields. Loading takes the values of the file's row
 * first and the saved values second, writing straight into the members, while the setters pass
 * through DataField::assign with the row and the field's name. The same name strings appear in the
 * setters and both loaders, so a new field needs its line in each place with identical spelling.
 */
#include "frame/data/CarData.h"

#include "frame/data/DataField.h"

// Each setter hands over the row itself, the field's name, the member and the new value; the
// member is not written here directly. Code that changes a field should therefore call the setter.
void CarData::set_number(int value) { DataField::assign(*this, "number", number_, value); }
void CarData::set_isunlock(bool value) { DataField::assign(*this, "isunlock", isunlock_, value); }
void CarData::set_money(int value) { DataField::assign(*this, "money", money_, value); }
void CarData::set_nowLanLevel(int value) { DataField::assign(*this, "nowLanLevel", nowLanLevel_, value); }
void CarData::set_nowLevel(int value) { DataField::assign(*this, "nowLevel", nowLevel_, value); }
void CarData::set_upDateMoney(int value) { DataField::assign(*this, "upDateMoney", upDateMoney_, value); }
void CarData::set_speed(float value) { DataField::assign(*this, "speed", speed_, value); }
void CarData::set_handl(float value) { DataField::assign(*this, "handl", handl_, value); }
void CarData::set_speedAdd(float value) { DataField::assign(*this, "speedAdd", speedAdd_, value); }
void CarData::set_handlAdd(float value) { DataField::assign(*this, "handlAdd", handlAdd_, value); }
void CarData::set_icon(const std::string& value) { DataField::assign(*this, "icon", icon_, value); }
void CarData::set_toshow(const std::string& value) { DataField::assign(*this, "toshow", toshow_, value); }
void CarData::set_fullUpdatekey(const std::string& value) { DataField::assign(*this, "fullUpdatekey", fullUpdatekey_, value); }
void CarData::set_unLockItem(const std::shared_ptr<UnLockItemData>& value) { DataField::assign(*this, "unLockItem", unLockItem_, value); }
void CarData::set_nowpaint(const std::shared_ptr<ItemData>& value) { DataField::assign(*this, "nowpaint", nowpaint_, value); }
void CarData::set_temppaint(const std::shared_ptr<ItemData>& value) { DataField::assign(*this, "temppaint", temppaint_, value); }
void CarData::set_nowwheel(const std::shared_ptr<ItemData>& value) { DataField::assign(*this, "nowwheel", nowwheel_, value); }
void CarData::set_tempwheel(const std::shared_ptr<ItemData>& value) { DataField::assign(*this, "tempwheel", tempwheel_, value); }

// Used when the game data holds an object for the key. For example, with money 500 in the file and
// 300 saved, money_ is 500 after the first pass and 300 after the last call.
void CarData::LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) {
    set_Key(key);
    DataField::from_file(key, row, "number", number_);
    DataField::from_file(key, row, "isunlock", isunlock_);
    DataField::from_file(key, row, "money", money_);
    DataField::from_file(key, row, "nowLanLevel", nowLanLevel_);
    DataField::from_file(key, row, "nowLevel", nowLevel_);
    DataField::from_file(key, row, "upDateMoney", upDateMoney_);
    DataField::from_file(key, row, "speed", speed_);
    DataField::from_file(key, row, "handl", handl_);
    DataField::from_file(key, row, "speedAdd", speedAdd_);
    DataField::from_file(key, row, "handlAdd", handlAdd_);
    DataField::from_file(key, row, "icon", icon_);
    DataField::from_file(key, row, "toshow", toshow_);
    DataField::from_file(key, row, "fullUpdatekey", fullUpdatekey_);
    DataField::from_file(key, row, "unLockItem", unLockItem_);
    DataField::from_file(key, row, "nowpaint", nowpaint_);
    DataField::from_file(key, row, "temppaint", temppaint_);
    DataField::from_file(key, row, "nowwheel", nowwheel_);
    DataField::from_file(key, row, "tempwheel", tempwheel_);
    // The three lists are read from the file alone; LoadFromSavedData has no lines for them.
    DataField::from_file(key, row, "paint_list", paint_list_);
    DataField::from_file(key, row, "wheel_list", wheel_list_);
    DataField::from_file(key, row, "borad_list", borad_list_);
    // Has to stay last, since the file's values would otherwise overwrite the saved ones.
    LoadFromSavedData(key);
}

// Also called on its own by DataExtensions::Load when the file has no object for the key. The
// fields without a saved value then keep their defaults and the lists stay empty.
void CarData::LoadFromSavedData(const std::string& key) {
    // from_saved receives the row and not the key, so the key has to be set before the first read.
    // After LoadFromDict this repeats the same key, but a direct call depends on it.
    set_Key(key);
    DataField::from_saved(*this, "number", number_);
    DataField::from_saved(*this, "isunlock", isunlock_);
    DataField::from_saved(*this, "money", money_);
    DataField::from_saved(*this, "nowLanLevel", nowLanLevel_);
    DataField::from_saved(*this, "nowLevel", nowLevel_);
    DataField::from_saved(*this, "upDateMoney", upDateMoney_);
    DataField::from_saved(*this, "speed", speed_);
    DataField::from_saved(*this, "handl", handl_);
    DataField::from_saved(*this, "speedAdd", speedAdd_);
    DataField::from_saved(*this, "handlAdd", handlAdd_);
    DataField::from_saved(*this, "icon", icon_);
    DataField::from_saved(*this, "toshow", toshow_);
    DataField::from_saved(*this, "fullUpdatekey", fullUpdatekey_);
    DataField::from_saved(*this, "unLockItem", unLockItem_);
    DataField::from_saved(*this, "nowpaint", nowpaint_);
    DataField::from_saved(*this, "temppaint", temppaint_);
    DataField::from_saved(*this, "nowwheel", nowwheel_);
    DataField::from_saved(*this, "tempwheel", tempwheel_);
}
