#pragma once
// Preferences in the SQLite database file prefs.db, one table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)
// with kind "int", "float" or "string", so that a save can be read with the
// sqlite3 tool. Every write is its own committed transaction (a batch is one
// transaction); reads come from a copy held in memory, loaded when the file
// is opened. A lock is waited for up to 2 s.
//
// Loading keeps what can be kept:
// - a file that cannot be written (read-only file or folder, a lock, a full
//   disk) is read all the same; its writes are refused later;
// - a row with no key, an unknown kind or a value that does not fit its kind
//   is skipped, a whole number past the int range is clamped to it (noted);
// - a damaged file (not a database, damaged pages, another table layout,
//   a prefs table without "key" as its primary key) is
//   noted, moved aside as "prefs.db.damaged-<UTC date>-<time>" (with its
//   -wal and -shm files), and the rows that can still be read are written
//   into a new prefs.db;
// - the file is outside input: its schema runs no code of its own (views and
//   triggers are off), and a file past 16 MiB or a read that takes far more
//   work than a save game needs counts as damaged.
// What loading noted is kept for the log (take_load_notes): the store is
// opened before the engine that logs exists.

#include <map>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore : public PrefsStore {
public:
    struct LoadNote {
        bool error = false;  // else a warning
        std::string text;
    };

    // Opens (or creates) the database; throws PrefsWriteError when it can
    // neither be opened nor read (a missing folder, a lock held past the wait).
    explicit SqlitePrefsStore(const std::string& path);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    std::optional<PrefValue> get(const std::string& key) const override;
    void set(const std::string& key, const PrefValue& value) override;
    void remove(const std::string& key) override;
    void clear() override;
    std::vector<std::string> keys() const override;
    void write(const std::vector<PrefChange>& changes) override;

    const std::string& path() const { return path_; }
    // Where a damaged file was moved to ("" when the file was sound).
    const std::string& damaged_copy() const { return damaged_copy_; }
    std::vector<LoadNote> take_load_notes();

private:
    enum class Read { Ok, Damaged, Busy, Denied };
    void open(int flags, const std::string& name);
    void close();
    Read load();
    void recover_and_replace();
    // Creates the table of a file the open has just made; throws (and removes the file) when it cannot.
    void create_table_of_new_file();
    // What is wrong with the shape of the prefs table ("" when it is as written here).
    std::string table_shape_fault();
    void note(bool error, std::string text) { notes_.push_back({error, std::move(text)}); }
    // Reads rows (rowid, key, kind, value) of a statement into `into`; false when stepping failed.
    bool read_rows(sqlite3_stmt* st, std::map<std::string, PrefValue>& into, long long* max_rowid, int* bad_code);
    void prepare_writes();
    [[noreturn]] void fail(const std::string& what) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::map<std::string, PrefValue> cache_;
    std::vector<LoadNote> notes_;
    std::string damaged_copy_;
    long long work_left_ = 0;  // checks of the database's machine left to the statement under way
};

} // namespace engine
