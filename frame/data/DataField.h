#pragma once
// How a field of a data row is read from the game-data file, saved in the
// preferences store and read back. The row classes call these for each field.
//
// Saved entries, under the row's Key + "_" + field name:
//   int     integer entry
//   float   float entry
//   bool    integer entry 1 or 0; reads true only when the entry holds 1
//   string  text entry
//   colour  text entry: Base64 of 17 bytes, a 0 (kind code of a float list),
//           then r, g, b, a as little-endian 32-bit floats, each clamped to
//           0..1 and cut down to whole 255ths; read back the same way, and a
//           colour from the file is cut down on every load too
//   row     text entry with the referenced row's key (an empty key for none);
//           followed when it differs from the key of the reference from the file
//   list    never saved; always the list of the file

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/IData.h"

class DataField {
public:
    // Key + "_" + field name.
    static std::string saved_key(const IData& row, const char* field);

    // --- from the game-data file (row data of the row `key`)
    static void from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field, int& out);
    static void from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field, float& out);
    static void from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field, bool& out);
    static void from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field,
                          std::string& out);
    static void from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field,
                          engine::Color& out);
    // A reference: the row of the key named by the member (the row of the empty key when missing).
    template <class T>
    static void from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field,
                          std::shared_ptr<T>& out) {
        out = DataExtensions::TryGetCustom<T>(reference_key(key, row, field));
    }
    // A list: one row per key of the member's array, in array order.
    template <class T>
    static void from_file(const std::string& key, const nlohmann::ordered_json& row, const char* field,
                          std::vector<std::shared_ptr<T>>& out) {
        out.clear();
        for (const std::string& k : list_keys(key, row, field))
            if (auto element = DataExtensions::TryGetCustom<T>(k)) out.push_back(std::move(element));
    }

    // --- saved values laid over the held ones
    // A saved int or float of the other kind, or text that reads as a number,
    // is taken (rounded to a whole number for an int) with a log line; a value
    // that does not read as a number is skipped with one.
    static void from_saved(const IData& row, const char* field, int& held);
    static void from_saved(const IData& row, const char* field, float& held);
    static void from_saved(const IData& row, const char* field, bool& held);
    static void from_saved(const IData& row, const char* field, std::string& held);
    static void from_saved(const IData& row, const char* field, engine::Color& held);
    // A saved key different from the held reference's replaces it with the row
    // of the saved key; a row without a reference (not in the file) keeps none.
    template <class T>
    static void from_saved(const IData& row, const char* field, std::shared_ptr<T>& held) {
        if (!held) return;
        auto saved = saved_reference_key(row, field);
        if (!saved || *saved == held->Key()) return;
        if (auto other = DataExtensions::TryGetCustom<T>(*saved)) held = std::move(other);
    }

    // A held value outside lo..hi (from the file or the save) is set to the
    // nearer end, with a log line naming the row and field; nothing is saved.
    static void clamp(const IData& row, const char* field, int& held, int lo, int hi);
    static void clamp(const IData& row, const char* field, float& held, float lo, float hi);

    // --- assigning: store and save when the value differs from the held one
    static void assign(const IData& row, const char* field, int& held, int value);
    static void assign(const IData& row, const char* field, float& held, float value);
    static void assign(const IData& row, const char* field, bool& held, bool value);
    static void assign(const IData& row, const char* field, std::string& held, const std::string& value);
    static void assign(const IData& row, const char* field, engine::Color& held, const engine::Color& value);
    // References compare by identity: another object of the same row is a change.
    template <class T>
    static void assign(const IData& row, const char* field, std::shared_ptr<T>& held,
                       const std::shared_ptr<T>& value) {
        if (held.get() == value.get()) return;
        held = value;
        save_reference(row, field, held ? held->Key() : std::string());
    }

    // --- the colour format
    // Each channel clamped to 0..1 (NaN to 0) and cut down to whole 255ths.
    static engine::Color quantise(const engine::Color& c);
    static std::vector<std::uint8_t> color_bytes(const engine::Color& c);
    static std::string encode_color(const engine::Color& c);
    // None when the text is not Base64 of a float list; fewer than four floats read as black.
    static std::optional<engine::Color> decode_color(const std::string& text);

private:
    static std::string reference_key(const std::string& key, const nlohmann::ordered_json& row, const char* field);
    static std::vector<std::string> list_keys(const std::string& key, const nlohmann::ordered_json& row,
                                              const char* field);
    static std::optional<std::string> saved_reference_key(const IData& row, const char* field);
    static void save_reference(const IData& row, const char* field, const std::string& referenced_key);
};
