/*
 * Parses the game-data JSON, indexes its rows by key and by schema, and serves lookups from those
 * indexes. DataTable loads the text through the engine's resources and owns the one DataDictionary
 * that parse builds. Text that is not a JSON object yields no dictionary, while a faulty row is
 * only logged and left out of the schema lists.
 */
#include "engine/data/DataTable.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
constexpr std::string_view kSchemaDefinitionPrefix = "_schema_";
constexpr const char* kSchemaMember = "_schema";
} // namespace

std::unique_ptr<DataDictionary> DataDictionary::parse(std::string_view text, const std::string& source) {
    auto dict = std::make_unique<DataDictionary>();
    try {
        dict->root_ = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        log_error("Game data \"" + source + "\" is not JSON: " + e.what());
        return nullptr;
    }
    if (!dict->root_.is_object()) {
        log_error("Game data \"" + source + "\" is not a JSON object");
        return nullptr;
    }
    dict->keys_.reserve(dict->root_.size());
    dict->index_.reserve(dict->root_.size());
    for (const auto& [key, value] : dict->root_.items()) {
        if (std::string_view(key).substr(0, kSchemaDefinitionPrefix.size()) == kSchemaDefinitionPrefix) continue;
        // The index holds pointers into root_, so root_ must not be changed or replaced once this
        // loop has run.
        dict->index_.emplace(key, &value);
        dict->keys_.push_back(key);
        // By now the key is in index_ and keys_, so an entry that is not an object can still be
        // found and counted.
        if (!value.is_object()) {
            log_error("Game data \"" + source + "\": \"" + key + "\" is not a row object");
            continue;
        }
        auto schema = value.find(kSchemaMember);
        if (schema == value.end() || !schema->is_string()) {
            log_error("Game data \"" + source + "\": row \"" + key + "\" names no schema in \"_schema\"");
            continue;
        }
        const std::string& name = schema->get_ref<const std::string&>();
        auto it = dict->schemas_.find(name);
        if (it == dict->schemas_.end()) it = dict->schemas_.emplace(name, std::vector<std::string>{}).first;
        it->second.push_back(key);
    }
    return dict;
}

const nlohmann::ordered_json* DataDictionary::find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
}

const std::vector<std::string>& DataDictionary::keys_of_schema(std::string_view schema) const {
    // A static empty list lets the function return a reference that outlives the call.
    static const std::vector<std::string> none;
    auto it = schemas_.find(schema);
    return it == schemas_.end() ? none : it->second;
}

DataTable::DataTable(Engine& engine) : engine_(engine) {}

bool DataTable::initialise(const std::string& resource_path) {
    // Once loaded, the path is not looked at: a call with another path also answers true and keeps
    // the first data.
    if (dictionary_) return true;
    auto text = engine_.resources().load_text(resource_path);
    if (!text) {
        log_error("Game data \"" + resource_path + "\" not found");
        return false;
    }
    dictionary_ = DataDictionary::parse(text->text(), resource_path);
    return dictionary_ != nullptr;
}

void DataTable::report_unreadable(const std::string& key, std::string_view member, std::string_view expected) {
    // emplace gives false in second when the pair is already in the set, so repeats end here.
    if (!reported_.emplace(key, std::string(member)).second) return;
    log_error("Game data row \"" + key + "\": \"" + std::string(member) + "\" is not " + std::string(expected) +
              "; the default is used");
}

DataTable& data_table() { return Engine::current().service<DataTable>(); }

} // namespace engine
