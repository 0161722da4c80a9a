#pragma once
// Preferences in the SQLite database file prefs.db, one table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)
// with kind "int", "float" or "string", so that a save can be read with the
// sqlite3 tool. Every write is its own committed transaction; reads come from
// a copy held in memory, loaded when the file is opened.

#include <map>
#include <string>

#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore : public PrefsStore {
public:
    // Opens (or creates) the database; throws PrefsWriteError when it cannot.
    explicit SqlitePrefsStore(const std::string& path);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;

    std::optional<PrefValue> get(const std::string& key) const override;
    void set(const std::string& key, const PrefValue& value) override;
    void remove(const std::string& key) override;
    void clear() override;
    std::vector<std::string> keys() const override;
    const std::string& path() const { return path_; }

private:
    void exec(const char* sql);
    [[noreturn]] void fail(const std::string& what) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::map<std::string, PrefValue> cache_;
};

} // namespace engine
