/*
 * Converts component fields to text entries and back. For baking, GetExData overrides call the
 * RegisterValue overloads, which append name, tag and text to dataList. For building, SetExData
 * looks up each entry's field and lets ApplyEntry parse the text by its tag and store the result.
 * The tag picks the parser and the field's type must then agree, so a bad entry costs only itself.
 */
#include "missions/nodes/EasyTemplateExData.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"

ENGINE_CLASS(EasyTemplateExData, engine::Behaviour, "EasyTemplateExData") {}

std::string EasyTemplatesStringData::ToString() const { return "(" + Name + "," + type + ", " + value + ")"; }

namespace exdata {

std::string ToText(bool v) { return v ? "True" : "False"; }

std::string ToText(std::int32_t v) { return std::to_string(v); }

std::string ToText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which would otherwise come out as "-0".
    if (v == 0.0f) return "0";
    char buf[32];
    // Seven significant digits: 12345678 becomes "1.234568e+07" and then "1.234568E+07". The
    // longest result is far shorter than the buffer, so the error code needs no check.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    std::string out(buf, r.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

bool Parse(std::string_view text, bool& out) { return engine::text::parse_bool(text, out); }
bool Parse(std::string_view text, std::int32_t& out) { return engine::text::parse_int(text, out); }
bool Parse(std::string_view text, float& out) { return engine::text::parse_float(text, out); }

} // namespace exdata

// Clearing here keeps a second bake from doubling the entries.
void EasyTemplateExData::GetExData() { dataList.clear(); }

void EasyTemplateExData::RegisterValue(bool value, std::string name) {
    dataList.push_back({std::move(name), std::string(exdata::kBoolean), exdata::ToText(value)});
}

void EasyTemplateExData::RegisterValue(std::int32_t value, std::string name) {
    dataList.push_back({std::move(name), std::string(exdata::kInt32), exdata::ToText(value)});
}

void EasyTemplateExData::RegisterValue(float value, std::string name) {
    dataList.push_back({std::move(name), std::string(exdata::kSingle), exdata::ToText(value)});
}

void EasyTemplateExData::RegisterValue(std::string value, std::string name) {
    dataList.push_back({std::move(name), std::string(exdata::kString), std::move(value)});
}

namespace {

template <class T>
bool ReadScalar(std::string_view text, engine::FieldValue& out) {
    T v{};
    // A failed parse leaves out alone, so the caller must rely on the return value.
    if (!exdata::Parse(text, v)) return false;
    out = v;
    return true;
}

template <class T>
bool ReadList(std::string_view text, engine::FieldValue& out) {
    std::vector<T> items;
    // The overloaded Parse needs this lambda to pick the version for T.
    EasyTemplateExData::ParseMethod<T> parse = [](std::string_view t, T& v) { return exdata::Parse(t, v); };
    if (!EasyTemplateExData::StringToList<T>(text, parse, items)) return false;
    out = std::move(items);
    return true;
}

// These give tags such as "List.System.Boolean", in the form RegisterListValue writes.
const std::string kListBoolean = std::string(exdata::kListPrefix) + std::string(exdata::kBoolean);
const std::string kListSingle = std::string(exdata::kListPrefix) + std::string(exdata::kSingle);
const std::string kListInt32 = std::string(exdata::kListPrefix) + std::string(exdata::kInt32);

} // namespace

// Parses first and checks the field second. An entry tagged "System.Int32" with text "5" parses,
// yet is refused for a float field because the wanted type is Int.
bool EasyTemplateExData::ApplyEntry(const engine::FieldInfo& field, const EasyTemplatesStringData& entry,
                                    bool& known) {
    using engine::FieldType;
    known = true;
    engine::FieldValue value;
    FieldType wanted = FieldType::Bool;
    bool read = false;
    if (entry.type == exdata::kBoolean) {
        wanted = FieldType::Bool;
        read = ReadScalar<bool>(entry.value, value);
    } else if (entry.type == exdata::kSingle) {
        wanted = FieldType::Float;
        read = ReadScalar<float>(entry.value, value);
    } else if (entry.type == exdata::kInt32) {
        wanted = FieldType::Int;
        read = ReadScalar<std::int32_t>(entry.value, value);
    } else if (entry.type == exdata::kString) {
        wanted = FieldType::String;
        // Text is taken as it stands, blanks included, and cannot fail to parse.
        value = entry.value;
        read = true;
    } else if (entry.type == kListBoolean) {
        wanted = FieldType::BoolList;
        read = ReadList<bool>(entry.value, value);
    } else if (entry.type == kListSingle) {
        wanted = FieldType::FloatList;
        read = ReadList<float>(entry.value, value);
    } else if (entry.type == kListInt32) {
        wanted = FieldType::IntList;
        read = ReadList<std::int32_t>(entry.value, value);
    } else {
        // Lets SetExData tell an unsupported tag, which it passes over silently, from a bad value,
        // which it logs.
        known = false;
        return false;
    }
    // Nothing is written unless the parse, the type match and the setter all hold, so a refused
    // entry keeps the field's earlier value.
    if (!read || field.type != wanted || !field.set) return false;
    field.set(*this, value);
    return true;
}

void EasyTemplateExData::SetExData(const std::vector<EasyTemplatesStringData>& list) {
    const engine::ClassInfo& info = class_info();
    for (const EasyTemplatesStringData& entry : list) {
        const engine::FieldInfo* field = info.find_field(entry.Name);
        if (!field) {
            // A name without a field is logged only as information and the remaining entries still
            // apply.
            engine::log_info(object_name() + " didn't have a field :(" + entry.Name + ")", game_object());
            continue;
        }
        bool known = true;
        if (!ApplyEntry(*field, entry, known) && known)
            engine::log_error(object_name() + " -> Field Name " + entry.Name + " Set Value Error  -> type " +
                                  entry.type + " ->value  " + entry.value,
                              game_object());
    }
}
