#pragma once
// Typed extra data: the name/value settings a level template carries for each
// of its node objects. A node component registers its own settings in a fixed
// order (GetExData, when a level is baked) and has them pushed back into its
// fields by name when the level is built (SetExData).
//
// An entry is three texts: the field's name, a type tag and the value text.
//
//   tag                         field type                 value text
//   "System.Boolean"            bool                       "True" / "False" (read in any case, blanks trimmed)
//   "System.Int32"              std::int32_t               decimal, optional minus
//   "System.Single"             float                      up to 7 significant digits, "." ("5", "0.5", "-2.25", "1E-05")
//   "System.String"             std::string                the text itself
//   "List." + element tag       std::vector<element>       items joined by "," (no blanks); "" is the empty list
//   an enumeration's type name  enumeration                the member's name ("NEXT"); read by the node itself
//
// Fields are found through the component's run-time field table (its class and
// its bases), by exact name. The value must suit the field's own type: nothing
// is converted, a mismatch is reported like a malformed value.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

// One extra-data entry.
struct EasyTemplatesStringData {
    std::string Name;   // the receiving field's name, matched exactly
    std::string type;   // the type tag
    std::string value;  // the value text

    // "(Name,type, value)", as the log shows entries.
    std::string ToString() const;
    friend bool operator==(const EasyTemplatesStringData&, const EasyTemplatesStringData&) = default;
};

// The type tag and member names of an enumeration carried in extra data,
// specialised next to the enumeration:
//   template <> struct ExDataEnum<MissionNode::JumpType> {
//       static constexpr std::string_view tag = "MissionNode+JumpType";
//       static std::span<const std::string_view> names();  // by value, from 0
//   };
template <class E>
struct ExDataEnum;

// The value texts of the extra data.
namespace exdata {

inline constexpr std::string_view kBoolean = "System.Boolean";
inline constexpr std::string_view kInt32 = "System.Int32";
inline constexpr std::string_view kSingle = "System.Single";
inline constexpr std::string_view kString = "System.String";
inline constexpr std::string_view kListPrefix = "List.";

std::string ToText(bool v);
std::string ToText(std::int32_t v);
std::string ToText(float v);
inline std::string ToText(const std::string& v) { return v; }

bool Parse(std::string_view text, bool& out);
bool Parse(std::string_view text, std::int32_t& out);
bool Parse(std::string_view text, float& out);

template <class T>
constexpr std::string_view TagOf() {
    if constexpr (std::is_same_v<T, bool>) return kBoolean;
    else if constexpr (std::is_same_v<T, std::int32_t>) return kInt32;
    else if constexpr (std::is_same_v<T, float>) return kSingle;
    else if constexpr (std::is_same_v<T, std::string>) return kString;
    else static_assert(sizeof(T) == 0, "no extra-data tag for this type");
}

} // namespace exdata

class EasyTemplateExData : public engine::Behaviour {
    ENGINE_COMPONENT(EasyTemplateExData)
public:
    // Reads one list item (text in, element value out); false when it does not parse.
    template <class T>
    using ParseMethod = std::function<bool(std::string_view text, T& value)>;

    EasyTemplateExData() = default;

    // The entries registered by the last GetExData.
    std::vector<EasyTemplatesStringData> dataList;

    // Bakes this component's settings into dataList. The base clears the list;
    // every override calls its base first, then registers its own fields.
    virtual void GetExData();
    // Pushes the entries into this component's fields, in list order (a later
    // entry for the same field wins). A missing field, a malformed value or a
    // value of another type than the field's is logged and skipped; entries of
    // a tag without reading branch (string lists, enumerations) are ignored.
    virtual void SetExData(const std::vector<EasyTemplatesStringData>& list);

    void RegisterValue(bool value, std::string name);
    void RegisterValue(std::int32_t value, std::string name);
    void RegisterValue(float value, std::string name);
    void RegisterValue(std::string value, std::string name);
    void RegisterValue(const char* value, std::string name) { RegisterValue(std::string(value), std::move(name)); }
    template <class E>
        requires std::is_enum_v<E>
    void RegisterValue(E value, std::string name) {
        dataList.push_back({std::move(name), std::string(ExDataEnum<E>::tag), EnumName(value)});
    }
    template <class T>
    void RegisterListValue(const std::vector<T>& list, std::string name) {
        dataList.push_back({std::move(name), std::string(exdata::kListPrefix) + std::string(exdata::TagOf<T>()),
                            ListToString(list)});
    }

    // Item texts joined by ",".
    template <class T>
    static std::string ListToString(const std::vector<T>& list) {
        std::string out;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i) out += ',';
            out += exdata::ToText(static_cast<T>(list[i]));
        }
        return out;
    }
    // A new list from the text split on ",", each item trimmed and parsed; empty
    // text gives the empty list. False (and `out` untouched) when any item fails.
    template <class T>
    static bool StringToList(std::string_view text, const ParseMethod<T>& parse, std::vector<T>& out);

    // The member of that name (case-sensitive); an unknown name logs
    // "Parse Error:" with the reason and answers the enumeration's default.
    template <class E>
    static E GetEnumValue(std::string_view text) {
        auto names = ExDataEnum<E>::names();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == text) return static_cast<E>(i);
        engine::log_error("Parse Error:" + std::string(text) + " is not a member of " +
                          std::string(ExDataEnum<E>::tag));
        return E{};
    }

private:
    template <class E>
    static std::string EnumName(E value) {
        auto names = ExDataEnum<E>::names();
        auto i = static_cast<std::size_t>(value);
        return i < names.size() ? std::string(names[i]) : std::to_string(static_cast<long long>(value));
    }
    // True when stored; false when the value or the field's type does not fit.
    // `known` is false for a tag without reading branch.
    bool ApplyEntry(const engine::FieldInfo& field, const EasyTemplatesStringData& entry, bool& known);
};

template <class T>
bool EasyTemplateExData::StringToList(std::string_view text, const ParseMethod<T>& parse, std::vector<T>& out) {
    std::vector<T> items;
    if (!text.empty()) {
        std::size_t start = 0;
        for (;;) {
            std::size_t comma = text.find(',', start);
            std::string_view itemText =
                text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            auto b = itemText.find_first_not_of(" \t\r\n");
            auto e = itemText.find_last_not_of(" \t\r\n");
            itemText = b == std::string_view::npos ? std::string_view{} : itemText.substr(b, e - b + 1);
            T item{};
            if (!parse(itemText, item)) return false;
            items.push_back(item);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    out = std::move(items);
    return true;
}
