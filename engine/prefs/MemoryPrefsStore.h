#pragma once
// Preferences held in memory (tests). fail_writes makes every write throw, as
// a full or read-only disk would.

#include <map>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class MemoryPrefsStore : public PrefsStore {
public:
    std::optional<PrefValue> get(const std::string& key) const override;
    void set(const std::string& key, const PrefValue& value) override;
    void remove(const std::string& key) override;
    void clear() override;
    std::vector<std::string> keys() const override;

    bool fail_writes = false;
    int writes = 0;  // successful writes so far

private:
    std::map<std::string, PrefValue> values_;
};

} // namespace engine
