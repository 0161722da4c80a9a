#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

namespace engine {

SqlitePrefsStore::SqlitePrefsStore(const std::string& path) : path_(path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw PrefsWriteError("cannot open the preferences database " + path + ": " + msg);
    }
    sqlite3_busy_timeout(db_, 2000);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
    if (sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) != SQLITE_OK)
        fail("prepare");

    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &all, nullptr) != SQLITE_OK) fail("read");
    while (sqlite3_step(all) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
        PrefValue v;
        if (kind == "int") v = PrefValue::of_int(sqlite3_column_int(all, 2));
        else if (kind == "float") v = PrefValue::of_float(static_cast<float>(sqlite3_column_double(all, 2)));
        else {
            const unsigned char* t = sqlite3_column_text(all, 2);
            v = PrefValue::of_string(t ? reinterpret_cast<const char*>(t) : "");
        }
        cache_[key] = std::move(v);
    }
    sqlite3_finalize(all);
}

SqlitePrefsStore::~SqlitePrefsStore() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
}

void SqlitePrefsStore::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "error";
        sqlite3_free(err);
        throw PrefsWriteError(std::string("preferences database: ") + msg);
    }
}

void SqlitePrefsStore::fail(const std::string& what) const {
    throw PrefsWriteError("preferences database " + path_ + " (" + what + "): " + sqlite3_errmsg(db_));
}

std::optional<PrefValue> SqlitePrefsStore::get(const std::string& key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    return it->second;
}

void SqlitePrefsStore::set(const std::string& key, const PrefValue& value) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    switch (value.kind) {
    case PrefValue::Kind::Int:
        sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 3, value.i);
        break;
    case PrefValue::Kind::Float:
        sqlite3_bind_text(upsert_, 2, "float", -1, SQLITE_STATIC);
        sqlite3_bind_double(upsert_, 3, value.f);
        break;
    case PrefValue::Kind::String:
        sqlite3_bind_text(upsert_, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 3, value.s.c_str(), static_cast<int>(value.s.size()), SQLITE_TRANSIENT);
        break;
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) fail("write \"" + key + "\"");
    cache_[key] = value;
}

void SqlitePrefsStore::remove(const std::string& key) {
    sqlite3_reset(delete_);
    sqlite3_bind_text(delete_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(delete_) != SQLITE_DONE) fail("delete \"" + key + "\"");
    cache_.erase(key);
}

void SqlitePrefsStore::clear() {
    exec("DELETE FROM prefs");
    cache_.clear();
}

std::vector<std::string> SqlitePrefsStore::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : cache_) out.push_back(k);
    return out;
}

} // namespace engine
