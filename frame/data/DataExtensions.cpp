/*
 * Loads the game data on first use and answers lookups from it. The dictionary, key and row
 * functions all go through GetDataDictionary, which triggers the initialisation, so callers need
 * no set-up call. Failures are logged and come back as null, false or an empty list.
 */
#include "frame/data/DataExtensions.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/data/DataTable.h"

namespace {
constexpr const char* kGameData = "game_data";
// Sets the flag back to true on a reset, so the next lookup initialises the table again.
engine::StaticReset reset_data_extensions([] { DataExtensions::initDataFlag = true; });
} // namespace

bool DataExtensions::initDataFlag = true;

void DataExtensions::InitDataManager() {
    if (!initDataFlag) return;
    // Cleared before the attempt, so a failed load is not repeated by each later lookup.
    initDataFlag = false;
    if (!engine::data_table().initialise(kGameData)) engine::log_error("Error initializing!");
}

const engine::DataDictionary* DataExtensions::GetDataDictionary() {
    InitDataManager();
    return engine::data_table().dictionary();
}

const std::vector<std::string>& DataExtensions::GetKeysList(const std::string& schema) {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::vector<std::string> none;
    const auto* dict = GetDataDictionary();
    return dict ? dict->keys_of_schema(schema) : none;
}

bool DataExtensions::Load(IData& row, const std::string& key) {
    const auto* dict = GetDataDictionary();
    if (!dict) return false;
    try {
        // A key that is absent, or whose value is not an object, still gives a row, filled from
        // saved data.
        const auto* data = dict->find(key);
        if (data && data->is_object()) row.LoadFromDict(key, *data);
        else row.LoadFromSavedData(key);
    } catch (const std::exception& e) {
        // An exception while loading ends here, and TryGetCustom then returns no row.
        engine::log_exception("Loading the row \"" + key + "\" failed: " + e.what());
        return false;
    }
    return true;
}

bool DataExtensions::ExistKey(const std::string& key) {
    const auto* dict = GetDataDictionary();
    if (dict && dict->contains(key)) return true;
    // Also reached when there is no dictionary at all.
    engine::log_error("Null Item Of Target Key:" + key);
    return false;
}

void DataExtensions::LogNullKey() { engine::log_error("Data Key is null"); }

void DataExtensions::LogNullList(const std::string& key) {
    engine::log_error(engine::text::fmt("Error data of {0} is null!", key));
}

void DataExtensions::LogNullElement(int index) {
    engine::log_error("Error : list[" + std::to_string(index) + "] is null!");
}
