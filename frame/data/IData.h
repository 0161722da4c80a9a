#pragma once
// Base of the data rows. A row object holds the typed fields of one row of the
// game-data file with the player's saved values laid over them:
//  - reading a field returns the value held in the object and never touches
//    the preferences store;
//  - assigning a different value stores it in the object and saves that one
//    field at once under Key + "_" + field name (the schema is not part of the
//    key); assigning the value already held writes nothing;
//  - a row reference is saved as the referenced row's key; lists are never saved.
// Rows are snapshots: every lookup (DataExtensions::TryGetCustom) builds new
// objects, references and list elements included, so a change made through one
// object is seen by objects built later and not by those built before.
// Rows are held by std::shared_ptr; a reference is compared by identity.

#include <string>

#include <nlohmann/json_fwd.hpp>

class IData {
public:
    // An empty key; nothing is loaded.
    IData() = default;
    // Sets the key and nothing else; nothing is loaded.
    explicit IData(const std::string& key) : key_(key) {}
    virtual ~IData() = default;

    const std::string& Key() const { return key_; }
    void set_Key(const std::string& key) { key_ = key; }

    // Sets the key, reads every field from the row data of the file (members
    // missing or of the wrong kind give the type's default), then lays the
    // saved values over them (LoadFromSavedData).
    virtual void LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) = 0;
    // Sets the key and replaces every field that has a saved value.
    virtual void LoadFromSavedData(const std::string& key) = 0;

private:
    std::string key_;
};
