/*
 * Keeps preferences in an SQLite file with a full copy in memory. The constructor opens the file
 * and loads its rows into cache_; if access is denied it tries again read-only, and if the
 * contents are damaged it rescues what it can into a new file. After that, reads are answered from
 * cache_ alone, while writes go to the file in one transaction and reach cache_ after the commit.
 * A work budget, work_left_, is refilled for a load, a recovery or a write and stops statements
 * that run too long. Remarks made while loading collect in notes_ until they are taken.
 */
#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <algorithm>
#include <limits>

namespace engine {

namespace {
// How long a statement waits for a lock held by another connection before it gives up as busy.
constexpr int kBusyMilliseconds = 2000;
// Rows looked up one by one past the last rowid seen when a file is damaged,
// and the most lookups made in all (a damaged file may claim any rowid).
constexpr long long kProbeBeyond = 1000;
constexpr long long kMostProbes = 100000;
// A save game holds a few hundred short rows. A file far larger, a value far
// longer, or a read that runs the database's machine for longer than any save
// needs is a damaged or hostile file: it is read no further than these.
constexpr std::uintmax_t kMostFileBytes = 16u << 20;
constexpr int kMostValueBytes = 1 << 20;
constexpr int kStepsPerCheck = 1000;
constexpr long long kMostChecks = 50000;  // 50 million machine steps a load, a recovery or a write

// Extended result codes keep the primary code in their low byte, so the mask brings the variants
// together: SQLITE_BUSY_SNAPSHOT is 517 = 2 * 256 + 5 and becomes 5, SQLITE_BUSY.
bool busy_code(int code) {
    code &= 0xFF;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// The file is there but may not be touched as asked (read-only file or folder).
bool denied_code(int code) {
    code &= 0xFF;
    return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_IOERR ||
           code == SQLITE_AUTH;
}

// A file: URI of the path with a query ("mode=ro", "immutable=1").
std::string uri_of(const std::string& path, const char* query) {
    std::string out = "file:";
    // Bytes outside the plain set become %XX, a space %20 for example, so that a '?' or '#' in a
    // folder name cannot end the path early. The unsigned type matters: isalnum is undefined for
    // negative values other than EOF.
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out + "?" + query;
}

// Exact to the second only, so two calls can give the same stamp; recover_and_replace adds a
// number when the name is taken.
std::string utc_stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// The text is fetched before its length, because fetching may convert the value and the length
// must be that of the converted text. Using the length keeps zero bytes inside a string. NULL
// gives an empty string, so read_rows tests the column type first where the two must differ.
std::string text_of(sqlite3_stmt* st, int col) {
    const unsigned char* t = sqlite3_column_text(st, col);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(st, col)))
             : std::string();
}
} // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::string& path) : path_(path) {
    // Asked before opening, since opening with the create flag can make the file.
    std::error_code exists_ec;
    const bool existed = std::filesystem::exists(path_, exists_ec);
    try {
        open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path_);
        if (!existed) create_table_of_new_file();
    } catch (const PrefsWriteError&) {
        std::error_code ec;
        // With no regular file at the path there is nothing to read, and the error goes on to the
        // caller. That is also the way out once create_table_of_new_file has removed the file it
        // could not fill.
        if (!std::filesystem::is_regular_file(path, ec)) throw;
        // A file that cannot be opened for writing may still be read.
        open(SQLITE_OPEN_READONLY, path_);
    }
    try {
        Read r = load();
        // A save in a folder that cannot be written (its journal files cannot
        // be made): read-only, then as a file nothing else changes.
        for (const char* query : {"mode=ro", "immutable=1"}) {
            if (r != Read::Denied) break;
            close();
            // Rows of the failed attempt must go: read_rows keeps the first value it meets for a
            // key, so old ones would win over the next read.
            cache_.clear();
            open(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, uri_of(path_, query));
            r = load();
        }
        // Busy and denied say nothing about the contents, so they throw and leave the file where
        // it is. Only Damaged allows it to be replaced.
        if (r == Read::Denied) fail("read");
        if (r == Read::Busy) fail("read (locked by another program)");
        if (r == Read::Damaged) recover_and_replace();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        close();
        throw;
    }
}

SqlitePrefsStore::~SqlitePrefsStore() { close(); }

void SqlitePrefsStore::create_table_of_new_file() {
    if (sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr,
                     nullptr, nullptr) == SQLITE_OK)
        return;
    // A new save that cannot even hold its table (a full disk): nothing of it
    // is left behind, and the caller is told (the game then keeps the progress
    // in memory and says so).
    const std::string msg = sqlite3_errmsg(db_);
    // The message was copied above because it belongs to the connection that ends here. The files
    // are removed only after that.
    close();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ec;
        std::filesystem::remove(path_ + suffix, ec);
    }
    throw PrefsWriteError("The save game " + path_ + " cannot be created: " + msg);
}

void SqlitePrefsStore::open(int flags, const std::string& name) {
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the message and has to be
        // closed; it is null when there was no memory for it.
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        close();
        throw PrefsWriteError("cannot open the preferences database " + path_ + ": " + msg);
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    sqlite3_extended_result_codes(db_, 1);
    // The file is the player's, so it is read as outside input: no code of
    // its own (views, triggers, functions in its schema), no schema writes,
    // bounded lengths, and a bounded amount of work for every statement.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, kMostValueBytes);
    sqlite3_limit(db_, SQLITE_LIMIT_SQL_LENGTH, 1 << 16);
    sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);
    // SQLite calls this about once per kStepsPerCheck machine steps, and a nonzero answer stops
    // the running statement with SQLITE_INTERRUPT. Statements share the budget until it is
    // refilled. The handler keeps `this`, so the object must stay at its address while the
    // connection is open.
    sqlite3_progress_handler(
        db_, kStepsPerCheck,
        [](void* self) -> int { return --static_cast<SqlitePrefsStore*>(self)->work_left_ < 0 ? 1 : 0; }, this);
    // Filled here too, because create_table_of_new_file runs a statement before load sets the
    // budget.
    work_left_ = kMostChecks;
}

// Statements are finalized first, as sqlite3_close refuses while one is left. These calls accept
// null, so closing twice or after a failed open does no harm. The cleared pointers make
// prepare_writes prepare again on the next connection.
void SqlitePrefsStore::close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    upsert_ = delete_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

// Fills cache_ and reports database trouble by its result instead of throwing. Busy and Denied
// mean that access was refused; Damaged means that the contents cannot be used as they are, and a
// note then tells why. Rows read before damage was met stay in cache_, and recover_and_replace
// starts from them.
SqlitePrefsStore::Read SqlitePrefsStore::load() {
    work_left_ = kMostChecks;
    std::error_code size_ec;
    const std::uintmax_t bytes = std::filesystem::file_size(path_, size_ec);
    // If the size cannot be found out, the test is skipped and the database calls decide.
    if (!size_ec && bytes > kMostFileBytes) {
        note(true, "The save game " + path_ + " is damaged: " + std::to_string(bytes) +
                       " bytes is far more than a save game holds");
        return Read::Damaged;
    }
    // Journal mode and table are set up when the file lets us; a file that
    // cannot be written is read as it stands.
    int rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (busy_code(rc)) return Read::Busy;
    // A connection that is itself read-only may be refused WAL mode, and the load goes on. A
    // refusal on a writable one answers Denied, which makes the constructor reopen the file
    // read-only.
    if (denied_code(rc) && sqlite3_db_readonly(db_, "main") != 1) return Read::Denied;
    if ((rc & 0xFF) == SQLITE_NOTADB || (rc & 0xFF) == SQLITE_CORRUPT) {
        note(true, "The save game " + path_ + " is damaged: " + sqlite3_errmsg(db_));
        return Read::Damaged;
    }
    // In WAL mode, FULL syncs the log at each commit. With NORMAL, a power cut could lose the
    // latest commits although write had returned.
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // Does nothing when the table exists. Failures other than busy are left to the SELECT below,
    // which cannot be prepared without the table.
    rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (busy_code(rc)) return Read::Busy;

    sqlite3_stmt* all = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT rowid, key, kind, value FROM prefs", -1, &all, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(all);
        if (busy_code(rc)) return Read::Busy;
        if (denied_code(rc)) return Read::Denied;
        // A read-only file without the table is a save with nothing in it yet.
        std::error_code ec;
        // An empty file is a valid database without tables, so size zero tells this case from a
        // schema that cannot be read.
        if (sqlite3_db_readonly(db_, "main") == 1 && std::filesystem::file_size(path_, ec) == 0) return Read::Ok;
        note(true, "The save game " + path_ + " cannot be read: " + sqlite3_errmsg(db_));
        return Read::Damaged;
    }
    int bad = SQLITE_OK;
    bool ok = read_rows(all, cache_, nullptr, &bad);
    sqlite3_finalize(all);
    if (!ok) {
        if (busy_code(bad)) return Read::Busy;
        if (denied_code(bad)) return Read::Denied;
        note(true, "The save game " + path_ + " is damaged: " +
                       ((bad & 0xFF) == SQLITE_INTERRUPT ? std::string("it takes far longer to read than a save game")
                                                         : std::string(sqlite3_errstr(bad))));
        return Read::Damaged;
    }

    // Damaged pages the scan did not touch (the key index).
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK) {
        rc = sqlite3_step(check);
        // quick_check gives the single row "ok" or rows that describe problems, of which the first
        // is enough. If the step itself fails, its error text becomes the verdict and counts as
        // damage, once busy and denied are ruled out.
        std::string verdict = rc == SQLITE_ROW ? text_of(check, 0) : std::string(sqlite3_errstr(rc));
        sqlite3_finalize(check);
        if (busy_code(rc)) return Read::Busy;
        if (denied_code(rc)) return Read::Denied;
        if (verdict != "ok") {
            note(true, "The save game " + path_ + " is damaged: " + verdict);
            return Read::Damaged;
        }
    } else {
        sqlite3_finalize(check);
    }
    // A read-only save is accepted before its table's shape is looked at, because the shape
    // matters only to writes.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        note(false, "The save game " + path_ + " is read-only: the progress is loaded but cannot be saved");
        return Read::Ok;
    }
    if (std::string shape = table_shape_fault(); !shape.empty()) {
        note(true, "The save game " + path_ + " has a preferences table of another shape (" + shape +
                       "); it is rebuilt from what can be read");
        return Read::Damaged;
    }
    return Read::Ok;
}

// Returns a description of the fault, or an empty string when the table fits or its layout cannot
// be queried. The upsert's ON CONFLICT(key) is why this matters: SQLite rejects that clause unless
// the column alone is unique.
std::string SqlitePrefsStore::table_shape_fault() {
    // The writes need "key" as the table's primary key (one row a key), and the three columns.
    sqlite3_stmt* info = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &info, nullptr) != SQLITE_OK) {
        sqlite3_finalize(info);
        return {};
    }
    bool key = false, key_primary = false, kind = false, value = false;
    int primary_columns = 0;
    while (sqlite3_step(info) == SQLITE_ROW) {
        const std::string name = text_of(info, 1);
        // Column 5 of table_info is the column's place in the primary key, counted from 1, and 0
        // for a column outside it.
        const bool pk = sqlite3_column_int(info, 5) != 0;
        if (pk) ++primary_columns;
        if (name == "key") {
            key = true;
            key_primary = pk;
        }
        kind = kind || name == "kind";
        value = value || name == "value";
    }
    sqlite3_finalize(info);
    if (!key || !kind || !value) return "a column is missing";
    // A key made of both "key" and "kind" gives primary_columns = 2 and is turned down, since it
    // would allow two rows for one key.
    if (!key_primary || primary_columns != 1) return "\"key\" is not its primary key";
    return {};
}

// Expects the columns rowid, key, kind and value in that order, and adds the usable rows to
// `into`. A row that cannot be used is noted and skipped without ending the scan. A failed step
// ends it with false, but the rows gathered so far stay.
bool SqlitePrefsStore::read_rows(sqlite3_stmt* st, std::map<std::string, PrefValue>& into, long long* max_rowid,
                                 int* bad_code) {
    for (;;) {
        int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) {
            if (bad_code) *bad_code = rc;
            return false;
        }
        long long rowid = sqlite3_column_int64(st, 0);
        // Taken before the row is judged, so skipped rows also widen the range that recovery looks
        // up.
        if (max_rowid && rowid > *max_rowid) *max_rowid = rowid;
        if (sqlite3_column_type(st, 1) == SQLITE_NULL) {
            note(false, "A saved value without a key (row " + std::to_string(rowid) + ") is skipped");
            continue;
        }
        std::string key = text_of(st, 1);
        // The first value read for a key stays, which lets recovery run overlapping scans into one
        // map.
        if (into.count(key)) continue;
        const std::string where = "Saved value \"" + key + "\"";
        if (sqlite3_column_type(st, 2) == SQLITE_NULL) {
            note(false, where + " has no kind; it is skipped");
            continue;
        }
        const std::string kind = text_of(st, 2);
        const int type = sqlite3_column_type(st, 3);
        PrefValue v;
        if (kind == "int") {
            long long n = 0;
            if (type == SQLITE_INTEGER) {
                n = sqlite3_column_int64(st, 3);
            } else if (type == SQLITE_FLOAT) {
                double d = sqlite3_column_double(st, 3);
                if (!std::isfinite(d)) {
                    note(false, where + " is not a whole number; it is skipped");
                    continue;
                }
                // The bounds lie a little inside the range of long long (about 9.22e18), because
                // casting a double beyond it is undefined. A fraction is cut off, 3.7 to 3, while
                // 1e30 becomes the largest long long and is clamped to int below.
                n = d >= 9.2e18 ? std::numeric_limits<long long>::max()
                    : d <= -9.2e18 ? std::numeric_limits<long long>::min()
                                   : static_cast<long long>(d);
            } else {
                note(false, where + " is not a whole number; it is skipped");
                continue;
            }
            constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
            // Whole numbers are clamped, not dropped: 3000000000 is read as 2147483647.
            if (n < lo || n > hi) {
                long long c = n < lo ? lo : hi;
                note(false, where + " " + std::to_string(n) + " is out of range; it is read as " + std::to_string(c));
                n = c;
            }
            v = PrefValue::of_int(static_cast<int>(n));
        } else if (kind == "float") {
            if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
                note(false, where + " is not a number; it is skipped");
                continue;
            }
            double d = sqlite3_column_double(st, 3);
            constexpr double fmax = std::numeric_limits<float>::max();
            // Tested before the cast, since converting a double beyond float's range is undefined.
            // Unlike an int, such a value is skipped: 1e39 is not turned into the largest float.
            if (!std::isfinite(d) || d > fmax || d < -fmax) {
                note(false, where + " is out of range; it is skipped");
                continue;
            }
            v = PrefValue::of_float(static_cast<float>(d));
        } else if (kind == "string") {
            if (type == SQLITE_NULL) {
                note(false, where + " has no text; it is skipped");
                continue;
            }
            v = PrefValue::of_string(text_of(st, 3));
        } else {
            note(false, where + " has the unknown kind \"" + kind + "\"; it is skipped");
            continue;
        }
        into.emplace(std::move(key), std::move(v));
    }
}

// Gathers the readable rows, moves the file aside and writes them to a new one at the same path.
// The order matters: the rows must be in memory before the connection closes, and the old file
// must be gone from the path before the new one is opened.
void SqlitePrefsStore::recover_and_replace() {
    std::map<std::string, PrefValue> rows = std::move(cache_);
    // A moved-from map may still hold entries; clearing it makes it surely empty.
    cache_.clear();
    long long max_rowid = 0;
    // A damaged file can answer "busy" for good: no waiting on it.
    sqlite3_busy_timeout(db_, 0);
    // One budget covers the four scans and the single lookups together.
    work_left_ = kMostChecks;
    auto harvest = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        // The result is not needed: a scan that breaks off has already left its rows in the map.
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK) read_rows(st, rows, &max_rowid, nullptr);
        sqlite3_finalize(st);
    };
    // Each order reaches the rows through other pages; a damaged page stops
    // only the scans that cross it.
    harvest("SELECT rowid, key, kind, value FROM prefs");
    harvest("SELECT rowid, key, kind, value FROM prefs ORDER BY rowid DESC");
    harvest("SELECT rowid, key, kind, value FROM prefs ORDER BY key");
    harvest("SELECT rowid, key, kind, value FROM prefs ORDER BY key DESC");
    sqlite3_stmt* one = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT rowid, key, kind, value FROM prefs WHERE rowid = ?1", -1, &one, nullptr) ==
        SQLITE_OK) {
        // With 250 as the highest rowid seen, ids 1 to 1250 are tried; with a claimed rowid of a
        // billion, 1 to 100000. Taking the minimum before adding also keeps the sum from
        // overflowing.
        const long long last = std::min(max_rowid, kMostProbes - kProbeBeyond) + kProbeBeyond;
        // A lookup goes down the table's tree on its own, so a damaged page costs only the ids
        // that lead through it, and the loop carries on.
        for (long long id = 1; id <= last && work_left_ > 0; ++id) {
            // A statement has to be reset before it takes a new binding.
            sqlite3_reset(one);
            sqlite3_bind_int64(one, 1, id);
            read_rows(one, rows, &max_rowid, nullptr);
        }
    }
    sqlite3_finalize(one);
    close();

    // The damaged file and its journal files move aside under one dated name.
    namespace fs = std::filesystem;
    std::string aside = path_ + ".damaged-" + utc_stamp();
    std::error_code ec;
    // A rename can replace a file that already has the target name, so -1, -2 and so on are tried
    // until the name is free and an earlier copy survives.
    for (int n = 1; fs::exists(aside, ec); ++n) aside = path_ + ".damaged-" + utc_stamp() + "-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec) {
        note(true, "The damaged save game cannot be moved aside (" + ec.message() + "); " +
                       std::to_string(rows.size()) + " saved values were read from it and it is left as it is");
        open(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, uri_of(path_, "immutable=1"));
        // The file still occupies its path, so no new one is made. Reads answer from the recovered
        // rows, and the read-only connection refuses writes.
        cache_ = std::move(rows);
        return;
    }
    // A -wal file left behind could be taken for the log of the new database, and the copy set
    // aside would lack the changes in it.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code e2;
        if (fs::exists(path_ + suffix, e2)) fs::rename(path_ + suffix, aside + suffix, e2);
    }
    damaged_copy_ = aside;
    open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path_);
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("create");
    std::vector<PrefChange> changes;
    for (const auto& [k, v] : rows) changes.push_back({k, v});
    std::size_t count = changes.size();
    try {
        write(changes);
    } catch (const PrefsWriteError& e) {
        // write fills cache_ only after a commit, so the rows are put there directly and can still
        // be read in this run.
        cache_ = std::move(rows);
        note(true, std::string("The values recovered from the damaged save game cannot be written: ") + e.what());
    }
    note(true, "The damaged save game is kept as " + aside + "; " + std::to_string(count) +
                   " saved values were recovered into a new " + path_);
}

// The swap empties the list, so a note is handed out once.
std::vector<SqlitePrefsStore::LoadNote> SqlitePrefsStore::take_load_notes() {
    std::vector<LoadNote> out;
    out.swap(notes_);
    return out;
}

// Takes the connection's latest error message, so it has to be called straight after the failing
// call and before close.
void SqlitePrefsStore::fail(const std::string& what) const {
    throw PrefsWriteError("preferences database " + path_ + " (" + what + "): " +
                          (db_ ? sqlite3_errmsg(db_) : "not open"));
}

// Prepares the two statements at the first write and keeps them until close. A failed preparation
// leaves its pointer null, so the next write tries again. The upsert changes an existing row in
// place.
void SqlitePrefsStore::prepare_writes() {
    if (!db_) fail("write");
    if (!upsert_ && sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                       -1, &upsert_, nullptr) != SQLITE_OK)
        fail("prepare");
    if (!delete_ && sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) != SQLITE_OK)
        fail("prepare");
}

// Answers from memory without touching the file, so what another program writes after the load is
// not seen.
std::optional<PrefValue> SqlitePrefsStore::get(const std::string& key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    return it->second;
}

// Runs the batch in one transaction and touches cache_ only after the commit, so a refused batch
// changes neither the file nor the cache.
void SqlitePrefsStore::write(const std::vector<PrefChange>& changes) {
    if (changes.empty()) return;
    prepare_writes();
    work_left_ = kMostChecks;
    // IMMEDIATE asks for the write lock at the start, so a lock held elsewhere shows up before a
    // row is changed. There is no transaction to roll back yet, hence fail and not undo.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) fail("begin");
    auto undo = [&](const std::string& what) {
        // Copied before the rollback, which replaces the connection's message with its own result.
        std::string msg = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw PrefsWriteError("preferences database " + path_ + " (" + what + "): " + msg);
    };
    for (const PrefChange& c : changes) {
        sqlite3_stmt* st = c.value ? upsert_ : delete_;
        sqlite3_reset(st);
        // A reset keeps the old bindings, so they are cleared apart from it and nothing of the
        // previous change is carried over.
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, c.key.c_str(), static_cast<int>(c.key.size()), SQLITE_TRANSIENT);
        if (c.value) {
            const PrefValue& v = *c.value;
            switch (v.kind) {
            case PrefValue::Kind::Int:
                sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
                sqlite3_bind_int(st, 3, v.i);
                break;
            case PrefValue::Kind::Float:
                sqlite3_bind_text(st, 2, "float", -1, SQLITE_STATIC);
                // Widening a float to double is exact, so load gets the same float back.
                sqlite3_bind_double(st, 3, v.f);
                break;
            case PrefValue::Kind::String:
                sqlite3_bind_text(st, 2, "string", -1, SQLITE_STATIC);
                sqlite3_bind_text(st, 3, v.s.c_str(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        int rc = sqlite3_step(st);
        // The reset reports the step's error again, so the message is still there for undo.
        // Deleting a key without a row ends in SQLITE_DONE too and is no error.
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) undo((c.value ? "write \"" : "delete \"") + c.key + "\"");
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) undo("commit");
    // Applied in the order of the batch, so for a repeated key the last change wins here as it
    // does in the file.
    for (const PrefChange& c : changes) {
        if (c.value) cache_[c.key] = *c.value;
        else cache_.erase(c.key);
    }
}

// Single changes are batches of one, so they get the same transaction and cache handling.
void SqlitePrefsStore::set(const std::string& key, const PrefValue& value) { write({{key, value}}); }
void SqlitePrefsStore::remove(const std::string& key) { write({{key, std::nullopt}}); }

// Clearing is a batch of deletions, all or none; with nothing in cache_ the batch is empty and
// write returns at once.
void SqlitePrefsStore::clear() {
    std::vector<PrefChange> changes;
    for (const auto& [k, v] : cache_) changes.push_back({k, std::nullopt});
    write(changes);
}

// The keys are copies in the map's sorted order, so the caller may change the store while going
// through them.
std::vector<std::string> SqlitePrefsStore::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : cache_) out.push_back(k);
    return out;
}

} // namespace engine
