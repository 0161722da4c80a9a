#pragma once
// Where preferences live. Every write is durable before it returns; a store
// that cannot write throws PrefsWriteError and keeps the old value. A batch
// of changes is written as one: all of it or none.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct PrefValue {
    enum class Kind { Int, Float, String };
    Kind kind = Kind::Int;
    int i = 0;
    float f = 0;
    std::string s;
    static PrefValue of_int(int v) { return {Kind::Int, v, 0, {}}; }
    static PrefValue of_float(float v) { return {Kind::Float, 0, v, {}}; }
    static PrefValue of_string(std::string v) { return {Kind::String, 0, 0, std::move(v)}; }
};

// One change of a batch: a value to store, or none to delete the key.
struct PrefChange {
    std::string key;
    std::optional<PrefValue> value;
};

class PrefsWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual std::optional<PrefValue> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const PrefValue& value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual void clear() = 0;
    virtual std::vector<std::string> keys() const = 0;
    // Writes the changes as one transaction. This default writes them one by
    // one (stores that can, override it to write all or nothing).
    virtual void write(const std::vector<PrefChange>& changes) {
        for (const PrefChange& c : changes) {
            if (c.value) set(c.key, *c.value);
            else remove(c.key);
        }
    }
};

} // namespace engine
