/*
 * Puts a layer of pending changes in front of a preferences store. Setters and deletes go through
 * stage, which drops a change that alters nothing, records the others in pending_ and flushes
 * unless a transaction is open. flush hands the whole set to the store as one batch and empties it
 * only once the store has accepted, so a refused batch is still there for reads and for the next
 * try.
 */
#include "engine/prefs/Prefs.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

// Without a store the values live in memory only, so store_ can be used without a null check.
Prefs::Prefs(std::unique_ptr<PrefsStore> store)
    : store_(store ? std::move(store) : std::make_unique<MemoryPrefsStore>()) {}

Prefs::~Prefs() {
    // The last try; the engine may be half gone, so no log lines (the app
    // reports what its own flush at exit could not save).
    closing_ = true;
    flush();
}

std::optional<PrefValue> Prefs::get(const std::string& key) const {
    // A pending deletion is an entry that holds none; it answers none here and hides the value the
    // store still has.
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    return store_->get(key);
}

int Prefs::get_int(const std::string& key, int default_value) const {
    auto v = get(key);
    return v && v->kind == PrefValue::Kind::Int ? v->i : default_value;
}

float Prefs::get_float(const std::string& key, float default_value) const {
    auto v = get(key);
    return v && v->kind == PrefValue::Kind::Float ? v->f : default_value;
}

std::string Prefs::get_string(const std::string& key, const std::string& default_value) const {
    auto v = get(key);
    return v && v->kind == PrefValue::Kind::String ? v->s : default_value;
}

void Prefs::set_int(const std::string& key, int value) { stage(key, PrefValue::of_int(value)); }
void Prefs::set_float(const std::string& key, float value) { stage(key, PrefValue::of_float(value)); }
void Prefs::set_string(const std::string& key, const std::string& value) { stage(key, PrefValue::of_string(value)); }
bool Prefs::has_key(const std::string& key) const { return get(key).has_value(); }
void Prefs::delete_key(const std::string& key) { stage(key, std::nullopt); }

void Prefs::delete_all() {
    Transaction all(*this);
    for (const std::string& k : store_->keys()) pending_[k] = std::nullopt;
    // Keys the store has not taken yet are missing from its own list, so they are turned into
    // deletions as well.
    for (auto& [k, v] : pending_) v = std::nullopt;
}

namespace {
bool same(const std::optional<PrefValue>& a, const std::optional<PrefValue>& b) {
    // Two absent values count as equal, so deleting a key that is not set stages nothing.
    if (!a || !b) return !a && !b;
    if (a->kind != b->kind) return false;
    switch (a->kind) {
    case PrefValue::Kind::Int: return a->i == b->i;
    case PrefValue::Kind::Float: return a->f == b->f;
    case PrefValue::Kind::String: return a->s == b->s;
    }
    return false;
}
} // namespace

void Prefs::stage(const std::string& key, std::optional<PrefValue> value) {
    // A value the save already holds is not written again (settings set each frame cost nothing).
    if (same(get(key), value)) return;
    pending_[key] = std::move(value);
    if (transaction_depth_ == 0) flush();
}

bool Prefs::flush() {
    if (pending_.empty()) return true;
    std::vector<PrefChange> changes;
    changes.reserve(pending_.size());
    for (const auto& [k, v] : pending_) changes.push_back({k, v});
    try {
        store_->write(changes);
    } catch (const PrefsWriteError& e) {
        last_error_ = e.what();
        if (!failing_ && !closing_) {
            failing_ = true;
            log_error(std::string("Progress is not being saved: ") + e.what() +
                      "; the game keeps it and tries again with the next save");
        }
        notice_raised_ = true;
        return false;
    }
    pending_.clear();
    if (failing_) {
        failing_ = false;
        if (!closing_) log_info("Progress is being saved again");
    }
    last_error_.clear();
    return true;
}

bool Prefs::take_unsaved_notice() {
    if (!notice_raised_ || notice_taken_) return false;
    notice_taken_ = true;
    return true;
}

void Prefs::set_store(std::unique_ptr<PrefsStore> store) {
    // A null store is ignored, which keeps store_ usable. Pending changes stay and go to the new
    // store at the next flush.
    if (store) store_ = std::move(store);
}

Prefs::Transaction::Transaction(Prefs& prefs) : prefs_(prefs) { ++prefs_.transaction_depth_; }

Prefs::Transaction::~Transaction() {
    // With two nested transactions the depth goes 2, 1, 0, and only the step to 0 flushes.
    if (--prefs_.transaction_depth_ == 0) prefs_.flush();
}

Prefs& prefs() { return Engine::current().prefs(); }

} // namespace engine
