/*
 * Writes and loads the fields of a map row through the DataField helpers. The setters pass the
 * row, the field's name and the member to DataField::assign; loading passes the members themselves
 * to DataField::from_file and then to DataField::from_saved, so of the setters only set_Key runs.
 * A field is thus named in three places, its setter and both loaders, and the name has to be
 * spelled alike in all of them.
 */
#include "frame/data/SceneDataData.h"

#include "frame/data/DataField.h"

// Names the field by the same text that both loaders use; a different spelling here would part
// what is set from what is read back.
void SceneDataData::set_isunlock(bool value) { DataField::assign(*this, "isunlock", isunlock_, value); }
void SceneDataData::set_money(int value) { DataField::assign(*this, "money", money_, value); }
void SceneDataData::set_itemSkin(int value) { DataField::assign(*this, "itemSkin", itemSkin_, value); }
void SceneDataData::set_light(float value) { DataField::assign(*this, "light", light_, value); }
void SceneDataData::set_sceneName(const std::string& value) { DataField::assign(*this, "sceneName", sceneName_, value); }
void SceneDataData::set_viewImage(const std::string& value) { DataField::assign(*this, "viewImage", viewImage_, value); }
void SceneDataData::set_roadTexture(const std::string& value) { DataField::assign(*this, "roadTexture", roadTexture_, value); }
void SceneDataData::set_cliffTexture(const std::string& value) { DataField::assign(*this, "cliffTexture", cliffTexture_, value); }
void SceneDataData::set_groundTexture(const std::string& value) { DataField::assign(*this, "groundTexture", groundTexture_, value); }
void SceneDataData::set_twoTexture(const std::string& value) { DataField::assign(*this, "twoTexture", twoTexture_, value); }
void SceneDataData::set_bottomTexture(const std::string& value) { DataField::assign(*this, "bottomTexture", bottomTexture_, value); }
void SceneDataData::set_skymat(const std::string& value) { DataField::assign(*this, "skymat", skymat_, value); }
void SceneDataData::set_info(const std::string& value) { DataField::assign(*this, "info", info_, value); }
void SceneDataData::set_sceneShowName(const std::string& value) { DataField::assign(*this, "sceneShowName", sceneShowName_, value); }
void SceneDataData::set_lightColor(const engine::Color& value) { DataField::assign(*this, "lightColor", lightColor_, value); }
void SceneDataData::set_skyColor(const engine::Color& value) { DataField::assign(*this, "skyColor", skyColor_, value); }
// The unlock item is a row of its own, held by shared pointer: this changes which item the map
// refers to and leaves the fields of the item itself alone.
void SceneDataData::set_unLockItem(const std::shared_ptr<UnLockItemData>& value) { DataField::assign(*this, "unLockItem", unLockItem_, value); }

// Builds the row in two passes: the game data's values first, then the player's saved ones over
// them.
void SceneDataData::LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) {
    set_Key(key);
    DataField::from_file(key, row, "isunlock", isunlock_);
    DataField::from_file(key, row, "money", money_);
    DataField::from_file(key, row, "itemSkin", itemSkin_);
    DataField::from_file(key, row, "light", light_);
    DataField::from_file(key, row, "sceneName", sceneName_);
    DataField::from_file(key, row, "viewImage", viewImage_);
    DataField::from_file(key, row, "roadTexture", roadTexture_);
    DataField::from_file(key, row, "cliffTexture", cliffTexture_);
    DataField::from_file(key, row, "groundTexture", groundTexture_);
    DataField::from_file(key, row, "twoTexture", twoTexture_);
    DataField::from_file(key, row, "bottomTexture", bottomTexture_);
    DataField::from_file(key, row, "skymat", skymat_);
    DataField::from_file(key, row, "info", info_);
    DataField::from_file(key, row, "sceneShowName", sceneShowName_);
    DataField::from_file(key, row, "lightColor", lightColor_);
    DataField::from_file(key, row, "skyColor", skyColor_);
    DataField::from_file(key, row, "unLockItem", unLockItem_);
    // Has to stay last: run before the from_file calls, the saved values could be overwritten by
    // those of the game data, and a map the player owns could show as locked.
    LoadFromSavedData(key);
}

// Can also be called alone, to read the saved values again over whatever the members hold now.
void SceneDataData::LoadFromSavedData(const std::string& key) {
    // Set before the reads, because from_saved is given the row and no separate key.
    set_Key(key);
    DataField::from_saved(*this, "isunlock", isunlock_);
    DataField::from_saved(*this, "money", money_);
    DataField::from_saved(*this, "itemSkin", itemSkin_);
    DataField::from_saved(*this, "light", light_);
    DataField::from_saved(*this, "sceneName", sceneName_);
    DataField::from_saved(*this, "viewImage", viewImage_);
    DataField::from_saved(*this, "roadTexture", roadTexture_);
    DataField::from_saved(*this, "cliffTexture", cliffTexture_);
    DataField::from_saved(*this, "groundTexture", groundTexture_);
    DataField::from_saved(*this, "twoTexture", twoTexture_);
    DataField::from_saved(*this, "bottomTexture", bottomTexture_);
    DataField::from_saved(*this, "skymat", skymat_);
    DataField::from_saved(*this, "info", info_);
    DataField::from_saved(*this, "sceneShowName", sceneShowName_);
    DataField::from_saved(*this, "lightColor", lightColor_);
    DataField::from_saved(*this, "skyColor", skyColor_);
    DataField::from_saved(*this, "unLockItem", unLockItem_);
}
