#pragma once
// Text helpers for the lines and labels the game prints: booleans as
// "True"/"False", floats in their shortest round-trip form ("0.5", "1",
// "52.5"), "{0}"-style positional formats with the usual number formats
// ("{0:f2}", "{0:D2}", "{0:0.0}"), whole-string number parsing, and UTF-16
// lengths of UTF-8 text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::text {

std::string to_text(bool v);
std::string to_text(float v);
std::string to_text(double v);
std::string to_text(int v);
std::string to_text(long v);
std::string to_text(long long v);
std::string to_text(unsigned v);
std::string to_text(unsigned long v);
std::string to_text(unsigned long long v);
inline std::string to_text(const char* v) { return v ? v : ""; }
inline std::string to_text(std::string_view v) { return std::string(v); }
inline std::string to_text(const std::string& v) { return v; }

// Fixed decimals ("f2"): 1.005 -> "1.00", 2 -> "2.00". Rounds half away from zero.
std::string fixed(double v, int decimals);
// Applies a number format: "F2"/"f2", "D3"/"d3", "N0", "0.0", "00", "#.##", "G".
std::string format_number(double v, bool is_integer, std::string_view form);

// One argument of format(): a number, a boolean or text.
class FormatArg {
public:
    FormatArg(bool v) : kind_(Kind::Bool), i_(v) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : kind_(Kind::Int), i_(static_cast<long long>(v)) {}
    FormatArg(float v) : kind_(Kind::Float), d_(v), f_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), s_(v ? v : "") {}
    FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}
    std::string render(std::string_view form) const;

private:
    enum class Kind { Bool, Int, Float, Double, Text } kind_;
    long long i_ = 0;
    double d_ = 0;
    float f_ = 0;
    std::string s_;
};

// "{0} --> {1}" with positional arguments; "{{" and "}}" are literal braces.
// A missing argument leaves the placeholder as it stands.
std::string format(std::string_view pattern, std::initializer_list<FormatArg> args);
template <class... A>
std::string fmt(std::string_view pattern, const A&... args) {
    return format(pattern, {FormatArg(args)...});
}

// Whole-string parses (blanks around are allowed, anything else fails).
bool parse_int(std::string_view s, int& out);
bool parse_long(std::string_view s, long long& out);
bool parse_float(std::string_view s, float& out);
bool parse_double(std::string_view s, double& out);
// "True"/"False" in any case, blanks trimmed.
bool parse_bool(std::string_view s, bool& out);

// Code units the text takes in UTF-16.
int utf16_length(std::string_view utf8);
std::string to_upper(std::string_view s);
std::string to_lower(std::string_view s);
std::string trim(std::string_view s);
std::vector<std::string> split(std::string_view s, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
std::string replace_all(std::string s, std::string_view from, std::string_view to);
bool contains(std::string_view s, std::string_view fragment);
// The order of names in lists the player sees: letters compared without case
// first, and of two names that differ only in case the lower-case one first.
// Negative, 0 or positive.
int compare_culture(std::string_view a, std::string_view b);

} // namespace engine::text
