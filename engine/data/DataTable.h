#pragma once
// The data-table package: the read-only game-data file held as a dictionary
// from row key to row data, plus one key list per schema in file order.
//
// The file is a JSON object. A member whose name begins with "_schema_" is a
// schema definition and is skipped; every other member is a row entry, and
// an entry that is an object naming its schema in "_schema" (a string) is
// listed under that schema. Member order is kept as it stands in the file.
//
// The table is per engine (a Service) and loads once: after a successful
// initialise later calls do nothing; after a failure nothing is loaded and a
// later call tries again. What the rows make of their members is the game's
// business; report_unreadable lets it log a member of the wrong kind once.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace engine {

class DataDictionary {
public:
    // Parses game-data text; logs what is wrong and answers none when the
    // text is not a JSON object. `source` names the text in the log lines.
    static std::unique_ptr<DataDictionary> parse(std::string_view text, const std::string& source);

    // The entry of a key (usually a row object), none when the file has no such member.
    const nlohmann::ordered_json* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    // Every entry key in file order.
    const std::vector<std::string>& keys() const { return keys_; }
    std::size_t size() const { return keys_.size(); }
    // The keys of the rows of a schema in file order; an empty list for a schema without rows.
    const std::vector<std::string>& keys_of_schema(std::string_view schema) const;

private:
    nlohmann::ordered_json root_;
    std::unordered_map<std::string, const nlohmann::ordered_json*> index_;
    std::map<std::string, std::vector<std::string>, std::less<>> schemas_;
    std::vector<std::string> keys_;
};

class DataTable : public Service {
public:
    explicit DataTable(Engine& engine);

    // Loads the game data from a text resource. True when the data is loaded
    // (now or before). A missing resource or text that is not a JSON object
    // logs the error and answers false, leaving no dictionary.
    bool initialise(const std::string& resource_path);
    bool loaded() const { return dictionary_ != nullptr; }
    // The dictionary, none until loaded.
    const DataDictionary* dictionary() const { return dictionary_.get(); }

    // Logs, once per row and member, that a member cannot be read as `expected`.
    void report_unreadable(const std::string& key, std::string_view member, std::string_view expected);

private:
    Engine& engine_;
    std::unique_ptr<DataDictionary> dictionary_;
    std::set<std::pair<std::string, std::string>> reported_;
};

// The current engine's data table.
DataTable& data_table();

} // namespace engine
