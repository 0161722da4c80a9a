#pragma once
// The preferences store the game saves into: int, float and string values by
// key. A key holds one kind; reading it as another kind answers the default.
//
// Writing the value a key already holds does nothing. Writes never throw. A write goes to the store at once; one the store refuses
// (a lock, a full or read-only disk) is logged once with the reason, kept in
// memory (reads answer it) and written again with the next write, at flush()
// and when the preferences close. The first refusal of a run also raises a
// notice for the player (take_unsaved_notice).
//
// A Transaction groups writes: they reach the store together when the
// outermost transaction ends, all or none.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class Prefs {
public:
    explicit Prefs(std::unique_ptr<PrefsStore> store);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int get_int(const std::string& key, int default_value = 0) const;
    float get_float(const std::string& key, float default_value = 0.0f) const;
    std::string get_string(const std::string& key, const std::string& default_value = "") const;
    // The value of a key of any kind, none when not set.
    std::optional<PrefValue> get(const std::string& key) const;
    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);
    bool has_key(const std::string& key) const;
    void delete_key(const std::string& key);
    void delete_all();

    // Groups the writes of its lifetime into one batch (nesting joins the outer one).
    class Transaction {
    public:
        explicit Transaction(Prefs& prefs);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        Prefs& prefs_;
    };

    // Writes what is kept in memory; true when nothing is left unsaved.
    bool flush();
    // Changes the store has not taken yet.
    std::size_t unsaved_count() const { return pending_.size(); }
    // The reason of the last refused write ("" after a write that went through).
    const std::string& last_error() const { return last_error_; }
    // True once per run, after the first refused write: the game tells the player.
    bool take_unsaved_notice();

    PrefsStore& store() { return *store_; }
    // Swaps the store (the app opens the database once it knows the data folder).
    void set_store(std::unique_ptr<PrefsStore> store);

private:
    void stage(const std::string& key, std::optional<PrefValue> value);

    std::unique_ptr<PrefsStore> store_;
    std::map<std::string, std::optional<PrefValue>> pending_;  // none: deleted
    int transaction_depth_ = 0;
    std::string last_error_;
    bool failing_ = false;      // the last write was refused (logged once until one goes through)
    bool notice_raised_ = false;
    bool notice_taken_ = false;
    bool closing_ = false;
};

// The current engine's preferences.
Prefs& prefs();

} // namespace engine
