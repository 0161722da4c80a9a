/*
 * Keeps preferences in a map and lets a caller make writes fail on purpose. A changing call first
 * passes through check, then alters the map, then raises the write count, so a refused write
 * leaves both the values and the count as they were.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

void MemoryPrefsStore::check(const std::string& what) {
    // The switch is cleared before the throw, so a retry goes through: with fail_once_at = 2 the
    // third write is refused, writes stays 2, and the next try succeeds.
    if (fail_once_at >= 0 && writes == fail_once_at) {
        fail_once_at = -1;
        throw PrefsWriteError("the preferences store refused once to " + what);
    }
    if (fail_writes || (fail_after >= 0 && writes >= fail_after))
        throw PrefsWriteError("the preferences store refused to " + what);
}

std::optional<PrefValue> MemoryPrefsStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsStore::set(const std::string& key, const PrefValue& value) {
    check("write \"" + key + "\"");
    values_[key] = value;
    ++writes;
}

void MemoryPrefsStore::remove(const std::string& key) {
    check("delete \"" + key + "\"");
    values_.erase(key);
    ++writes;
}

void MemoryPrefsStore::clear() {
    check("delete everything");
    values_.clear();
    ++writes;
}

void MemoryPrefsStore::write(const std::vector<PrefChange>& changes) {
    check("write " + std::to_string(changes.size()) + " values");
    for (const PrefChange& c : changes) {
        if (c.value) values_[c.key] = *c.value;
        else values_.erase(c.key);
    }
    ++writes;
}

std::vector<std::string> MemoryPrefsStore::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

} // namespace engine
