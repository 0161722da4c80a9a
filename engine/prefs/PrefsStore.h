#pragma once
// Where preferences live. Every write is durable before it returns; a store
// that cannot write throws PrefsWriteError and keeps the old value.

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
};

} // namespace engine
