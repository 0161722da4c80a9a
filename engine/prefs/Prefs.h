#pragma once
// The preferences store the game saves into: int, float and string values by
// key. A key holds one kind; reading it as another kind answers the default.
// Writes go to the store at once; a store that cannot write throws
// PrefsWriteError (the game's data rows catch and log it).

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class Prefs {
public:
    explicit Prefs(std::unique_ptr<PrefsStore> store);

    int get_int(const std::string& key, int default_value = 0) const;
    float get_float(const std::string& key, float default_value = 0.0f) const;
    std::string get_string(const std::string& key, const std::string& default_value = "") const;
    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);
    bool has_key(const std::string& key) const;
    void delete_key(const std::string& key);
    void delete_all();

    PrefsStore& store() { return *store_; }
    // Swaps the store (the app opens the database once it knows the data folder).
    void set_store(std::unique_ptr<PrefsStore> store) { store_ = std::move(store); }

private:
    std::unique_ptr<PrefsStore> store_;
};

// The current engine's preferences.
Prefs& prefs();

} // namespace engine
