/*
 * Carries each field of a data row between the game-data JSON, the preferences store and the
 * variable held in the row object. A load runs from_file first, which sets the output even when
 * the member is missing, and then from_saved, which replaces it where a usable entry exists; that
 * order lets the player's value win. assign goes the other way, changing the held value before it
 * writes the entry. Both directions meet in saved_key, and the colour helpers at the end define
 * the text that assign writes and from_saved reads.
 */
#include "frame/data/DataField.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/data/Base64.h"
#include "engine/data/DataTable.h"
#include "engine/prefs/Prefs.h"

namespace {

// Writes one entry; a store that cannot write is logged and nothing else happens.
template <class F>
void save(F&& write) {
    // The held value has already changed when this runs, so after a failed write the object still
    // has the new value.
    try {
        write();
    } catch (const std::exception& e) {
        engine::log_exception(e.what());
    }
}

std::optional<engine::PrefValue> saved_entry(const IData& row, const char* field) {
    return engine::prefs().get(DataField::saved_key(row, field));
}

// The member, none when missing; a member of the wrong kind is reported and reads as missing.
template <class Accept>
const nlohmann::ordered_json* member(const std::string& key, const nlohmann::ordered_json& row, const char* field,
                                     const char* expected, Accept&& accept) {
    // On a row that is not a JSON object find gives end(), so it reads as a row without members
    // and nothing is reported.
    auto it = row.find(field);
    if (it == row.end()) return nullptr;
    if (!accept(*it)) {
        engine::data_table().report_unreadable(key, field, expected);
        return nullptr;
    }
    return &*it;
}

// Accepts a number that fits an int without loss: 3 and 3.0 pass, 3.5 and 3000000000 do not.
// from_file casts the accepted value to int with no further test.
bool is_whole_int(const nlohmann::ordered_json& v) {
    // Unsigned comes first because is_number_integer is also true for unsigned values, and
    // 18446744073709551615 read as int64 would turn into -1 and pass.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        return std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<int>::min() &&
               d <= std::numeric_limits<int>::max();
    }
    return false;
}

// Truncates rather than rounds: 0.5 gives 127.5, cut to 127, so the result is 127/255, about
// 0.498.
float channel(float c) {
    // The negated test catches NaN, which fails every ordered comparison; c <= 0 would let it
    // through to the integer cast.
    if (!(c > 0.0f)) return 0.0f;  // negative or NaN
    if (c > 1.0f) c = 1.0f;
    return static_cast<float>(static_cast<int>(c * 255.0f)) / 255.0f;
}

// The shifts put the lowest byte first on any host: 1.0f has the bits 0x3F800000 and becomes 00 00
// 80 3F.
void put_float(std::vector<std::uint8_t>& out, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF));
}

// Reverses put_float. The four bytes from at onwards must exist, as the index is not checked;
// decode_color tests the size first.
float get_float(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

constexpr std::uint8_t kFloatListKind = 0;

} // namespace

// Key "car" and field "hp" give "car_hp", so renaming a row key or a field leaves values saved
// under the old name unread.
std::string DataField::saved_key(const IData& row, const char* field) { return row.Key() + "_" + field; }

// --- from the file -------------------------------------------------------------------

void DataField::from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field, int& out) {
    auto* v = member(key, row, field, "a whole number", is_whole_int);
    out = !v ? 0 : v->is_number_float() ? static_cast<int>(v->get<double>()) : static_cast<int>(v->get<std::int64_t>());
}

void DataField::from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field, float& out) {
    auto* v = member(key, row, field, "a number", [](const auto& j) { return j.is_number(); });
    out = v ? static_cast<float>(v->get<double>()) : 0.0f;
}

void DataField::from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field, bool& out) {
    // A JSON 0 or 1 is reported and reads as false, although saved entries hold bools as 0 or 1.
    auto* v = member(key, row, field, "true or false", [](const auto& j) { return j.is_boolean(); });
    out = v ? v->get<bool>() : false;
}

void DataField::from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field,
                          std::string& out) {
    auto* v = member(key, row, field, "a text", [](const auto& j) { return j.is_string(); });
    out = v ? v->get<std::string>() : std::string();
}

void DataField::from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field,
                          engine::Color& out) {
    // Requiring all four channels lets the at() calls below run without throwing. One missing
    // channel rejects the whole colour.
    auto is_color = [](const nlohmann::ordered_json& j) {
        if (!j.is_object()) return false;
        for (const char* c : {"r", "g", "b", "a"}) {
            auto it = j.find(c);
            if (it == j.end() || !it->is_number()) return false;
        }
        return true;
    };
    auto* v = member(key, row, field, "a colour {r, g, b, a}", is_color);
    out = v ? engine::Color(v->at("r").get<float>(), v->at("g").get<float>(), v->at("b").get<float>(),
                            v->at("a").get<float>())
            : engine::Color();
}

std::string DataField::reference_key(const std::string& key, const nlohmann::ordered_json& row, const char* field) {
    auto* v = member(key, row, field, "a row key", [](const auto& j) { return j.is_string(); });
    return v ? v->get<std::string>() : std::string();
}

std::vector<std::string> DataField::list_keys(const std::string& key, const nlohmann::ordered_json& row,
                                              const char* field) {
    std::vector<std::string> keys;
    auto* v = member(key, row, field, "a list of row keys", [](const auto& j) { return j.is_array(); });
    if (!v) return keys;
    keys.reserve(v->size());
    for (const auto& element : *v) {
        if (element.is_string()) {
            keys.push_back(element.get<std::string>());
        } else {
            engine::data_table().report_unreadable(key, field, "a list of row keys");
            // The empty key keeps later keys at their array positions: ["a", 5, "b"] gives "a",
            // "", "b".
            keys.emplace_back();
        }
    }
    return keys;
}

// --- saved values --------------------------------------------------------------------

namespace {
// A saved number of the wrong kind: its value when it reads as a finite
// number (a log line says so), else none (a log line says it is skipped).
std::optional<double> number_of_other_kind(const IData& row, const char* field, const engine::PrefValue& e,
                                           const char* wanted) {
    double v = 0;
    bool ok = false;
    // Each kind is brought to a double, which holds any int exactly. Infinities and NaN are
    // refused because the callers clamp and cast the result.
    switch (e.kind) {
    case engine::PrefValue::Kind::Int: v = e.i; ok = true; break;
    case engine::PrefValue::Kind::Float: v = e.f; ok = std::isfinite(v); break;
    case engine::PrefValue::Kind::String: ok = engine::text::parse_double(e.s, v) && std::isfinite(v); break;
    }
    const std::string key = DataField::saved_key(row, field);
    if (!ok) {
        engine::log_warning("Saved value \"" + key + "\" is not " + wanted + "; it is skipped");
        return std::nullopt;
    }
    engine::log_warning("Saved value \"" + key + "\" is of another kind than " + wanted + "; it is read as " +
                        engine::text::to_text(v));
    return v;
}
} // namespace

void DataField::from_saved(const IData& row, const char* field, int& held) {
    auto e = saved_entry(row, field);
    if (!e) return;
    if (e->kind == engine::PrefValue::Kind::Int) {
        held = e->i;
    } else if (auto v = number_of_other_kind(row, field, *e, "a whole number")) {
        constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        // Halves round away from zero, and the clamp comes before the cast: 2.5 gives 3, and 1e12
        // gives 2147483647 where a bare cast would be undefined.
        held = static_cast<int>(std::clamp(std::round(*v), lo, hi));
    }
}

void DataField::from_saved(const IData& row, const char* field, float& held) {
    auto e = saved_entry(row, field);
    if (!e) return;
    if (e->kind == engine::PrefValue::Kind::Float) {
        held = e->f;
    } else if (auto v = number_of_other_kind(row, field, *e, "a number")) {
        constexpr double hi = std::numeric_limits<float>::max();
        held = static_cast<float>(std::clamp(*v, -hi, hi));
    }
}

void DataField::from_saved(const IData& row, const char* field, bool& held) {
    auto e = saved_entry(row, field);
    // Any entry overrides the file: an integer 2 or a text entry turns a held true into false.
    // Without an entry the held value stays.
    if (e) held = e->kind == engine::PrefValue::Kind::Int && e->i == 1;
}

void DataField::from_saved(const IData& row, const char* field, std::string& held) {
    auto e = saved_entry(row, field);
    if (e && e->kind == engine::PrefValue::Kind::String) held = e->s;
}

void DataField::from_saved(const IData& row, const char* field, engine::Color& held) {
    if (auto e = saved_entry(row, field)) {
        std::optional<engine::Color> saved;
        // An entry that is not text leaves saved empty and so takes the same error path as text
        // that fails to decode.
        if (e->kind == engine::PrefValue::Kind::String) saved = decode_color(e->s);
        if (saved) held = *saved;
        else engine::log_error("Saved colour \"" + saved_key(row, field) + "\" cannot be read; the game data's colour is used");
    }
    // Runs with or without an entry, so a file colour channel of 0.5 is also held as 127/255 after
    // a load.
    held = quantise(held);
}

// None means no usable entry, and the reference from the file stays; an empty string is a real
// result, saved when a reference was set to null.
std::optional<std::string> DataField::saved_reference_key(const IData& row, const char* field) {
    auto e = saved_entry(row, field);
    if (!e || e->kind != engine::PrefValue::Kind::String) return std::nullopt;
    return e->s;
}

void DataField::clamp(const IData& row, const char* field, float& held, float lo, float hi) {
    if (held >= lo && held <= hi) return;
    const float to = held > hi ? hi : lo;  // not a number: the low end
    engine::log_warning("\"" + saved_key(row, field) + "\" " + engine::text::to_text(held) + " is out of range " +
                        engine::text::to_text(lo) + ".." + engine::text::to_text(hi) + "; it is read as " +
                        engine::text::to_text(to));
    held = to;
}

void DataField::clamp(const IData& row, const char* field, int& held, int lo, int hi) {
    if (held >= lo && held <= hi) return;
    // The value is now known to be below lo or above hi, so one comparison picks the end: 12 in
    // 0..10 gives 10.
    const int to = held < lo ? lo : hi;
    engine::log_warning("\"" + saved_key(row, field) + "\" " + std::to_string(held) + " is out of range " +
                        std::to_string(lo) + ".." + std::to_string(hi) + "; it is read as " + std::to_string(to));
    held = to;
}

// --- assigning -----------------------------------------------------------------------

void DataField::assign(const IData& row, const char* field, int& held, int value) {
    if (held == value) return;
    held = value;
    save([&] { engine::prefs().set_int(saved_key(row, field), value); });
}

void DataField::assign(const IData& row, const char* field, float& held, float value) {
    // 0.0 and -0.0 compare equal, so a change of sign on zero alone is not saved.
    if (held == value) return;  // NaN never equals NaN: assigning NaN always saves
    held = value;
    save([&] { engine::prefs().set_float(saved_key(row, field), value); });
}

void DataField::assign(const IData& row, const char* field, bool& held, bool value) {
    if (held == value) return;
    held = value;
    save([&] { engine::prefs().set_int(saved_key(row, field), value ? 1 : 0); });
}

void DataField::assign(const IData& row, const char* field, std::string& held, const std::string& value) {
    if (held == value) return;
    held = value;
    save([&] { engine::prefs().set_string(saved_key(row, field), held); });
}

void DataField::assign(const IData& row, const char* field, engine::Color& held, const engine::Color& value) {
    double dr = double(held.r) - value.r, dg = double(held.g) - value.g, db = double(held.b) - value.b,
           da = double(held.a) - value.a;
    // The limit is on the squared distance, so it stands for a length of 0.00001: one channel
    // moved by 0.000005 gives 2.5e-11 and is dropped, while one 255th gives about 1.5e-5 and is
    // saved. A NaN channel makes the test false, so the colour is saved.
    if (dr * dr + dg * dg + db * db + da * da < 1e-10) return;
    held = value;  // the object keeps the exact colour; only the entry is cut down
    save([&] { engine::prefs().set_string(saved_key(row, field), encode_color(held)); });
}

// Writes without comparing, since the assign template has already found the change and updated the
// held pointer.
void DataField::save_reference(const IData& row, const char* field, const std::string& referenced_key) {
    save([&] { engine::prefs().set_string(saved_key(row, field), referenced_key); });
}

// --- colours -------------------------------------------------------------------------

engine::Color DataField::quantise(const engine::Color& c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::vector<std::uint8_t> DataField::color_bytes(const engine::Color& c) {
    engine::Color q = quantise(c);
    // Braces make one element holding the kind byte; parentheses would take the constant as a
    // size.
    std::vector<std::uint8_t> bytes{kFloatListKind};
    bytes.reserve(17);
    for (float f : {q.r, q.g, q.b, q.a}) put_float(bytes, f);
    return bytes;
}

std::string DataField::encode_color(const engine::Color& c) { return engine::base64::encode(color_bytes(c)); }

std::optional<engine::Color> DataField::decode_color(const std::string& text) {
    auto bytes = engine::base64::decode(text);
    // Emptiness is tested before the byte access and size() - 1, which both need at least one
    // byte. 17 bytes leave 16, which is four floats; 18 leave 17 and are refused.
    if (!bytes || bytes->empty() || (*bytes)[0] != kFloatListKind || (bytes->size() - 1) % 4 != 0)
        return std::nullopt;
    if ((bytes->size() - 1) / 4 < 4) return engine::Color::black();
    // Floats start after the kind byte, four bytes apart. Any past the fourth are ignored, and the
    // values are not clamped here; from_saved does that through quantise.
    return engine::Color(get_float(*bytes, 1), get_float(*bytes, 5), get_float(*bytes, 9), get_float(*bytes, 13));
}
