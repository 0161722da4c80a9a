#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

std::optional<PrefValue> MemoryPrefsStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsStore::set(const std::string& key, const PrefValue& value) {
    if (fail_writes) throw PrefsWriteError("the preferences store refused to write \"" + key + "\"");
    values_[key] = value;
    ++writes;
}

void MemoryPrefsStore::remove(const std::string& key) {
    if (fail_writes) throw PrefsWriteError("the preferences store refused to delete \"" + key + "\"");
    values_.erase(key);
}

void MemoryPrefsStore::clear() {
    if (fail_writes) throw PrefsWriteError("the preferences store refused to delete everything");
    values_.clear();
}

std::vector<std::string> MemoryPrefsStore::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

} // namespace engine
