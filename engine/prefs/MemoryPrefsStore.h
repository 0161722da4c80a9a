#pragma once
// Preferences held in memory (tests). fail_writes makes every write throw, as
// a full or read-only disk would; fail_after makes every write after that many
// successful ones throw, as a store whose process died there would;
// fail_once_at refuses only the write of that number (0 for the first), once.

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
    // All the changes or none; counts as one write.
    void write(const std::vector<PrefChange>& changes) override;

    bool fail_writes = false;
    int fail_after = -1;  // -1: never
    int fail_once_at = -1;
    int writes = 0;       // successful writes so far

private:
    void check(const std::string& what);
    std::map<std::string, PrefValue> values_;
};

} // namespace engine
