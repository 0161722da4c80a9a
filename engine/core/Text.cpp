/*
 * Turns values into text and text into values. format walks a pattern and hands each placeholder
 * to FormatArg::render, which passes numbers with a form on to format_number. That picks a
 * standard F, D or N form or falls back to custom_pattern; the F, N and custom routes all round
 * through fixed. Parsing goes through trim_view and one from_chars template. No state is kept
 * between calls, and case handling changes ASCII letters alone, leaving other UTF-8 bytes as they
 * are.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::text {

std::string to_text(bool v) { return v ? "True" : "False"; }

namespace {
// Shortest round-trip digits, written without an exponent for everyday magnitudes.
template <class F>
std::string shortest(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, r.ptr);
    auto e = sci.find('e');
    int exponent = std::atoi(sci.c_str() + e + 1);
    // Exponents from -5 to 14 print in plain digits, so 0.00001 stays as it is, while 1.5e20
    // splits into mantissa "1.5" and exponent 20 and becomes "1.5E+20". At least two exponent
    // digits are printed: 1e-7 gives "1E-07".
    if (exponent < -5 || exponent >= 15) {
        // "1.5E+20" style, as the game's logs print very large and very small values.
        std::string mantissa = sci.substr(0, e);
        char sign = exponent < 0 ? '-' : '+';
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", sign, std::abs(exponent));
        return mantissa + ebuf;
    }
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}
} // namespace

std::string to_text(float v) { return shortest(v); }
std::string to_text(double v) { return shortest(v); }
std::string to_text(int v) { return std::to_string(v); }
std::string to_text(long v) { return std::to_string(v); }
std::string to_text(long long v) { return std::to_string(v); }
std::string to_text(unsigned v) { return std::to_string(v); }
std::string to_text(unsigned long v) { return std::to_string(v); }
std::string to_text(unsigned long long v) { return std::to_string(v); }

std::string fixed(double v, int decimals) {
    if (decimals < 0) decimals = 0;
    double scale = std::pow(10.0, decimals);
    // Rounding sees the stored binary value: 1.005 * 100 comes out just under 100.5, so two
    // decimals give 1.00, while 0.125 * 100 is exactly 12.5 and gives 0.13.
    double rounded = std::round(v * scale) / scale;  // half away from zero
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    std::string s(buf);
    // A small negative value that rounds away, such as -0.001 at two decimals, would print as
    // "-0.00"; the minus is dropped when nothing but zeros and the point follow it.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

namespace {
std::string group_thousands(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        int left = n - 1 - i;
        // A comma goes in where the digits still to come are a multiple of three: in "1234567"
        // after 1 (six left) and after 4 (three left), giving "1,234,567".
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Custom patterns of '0', '#', '.' and ',' (and literal text around them).
std::string custom_pattern(double v, std::string_view form) {
    auto dot = form.find('.');
    std::string_view int_part = form.substr(0, dot);
    std::string_view frac_part = dot == std::string_view::npos ? std::string_view() : form.substr(dot + 1);
    int min_int = 0;
    bool grouping = false;
    // Each '0' left of the point demands a digit, and a comma there turns on grouping. Right of
    // the point '0' and '#' both allow a digit, but only '0' keeps a trailing zero.
    for (char c : int_part) {
        if (c == '0') ++min_int;
        if (c == ',') grouping = true;
    }
    int min_frac = 0, max_frac = 0;
    for (char c : frac_part) {
        if (c == '0') { ++min_frac; ++max_frac; }
        else if (c == '#') ++max_frac;
    }
    std::string s = fixed(std::fabs(v), max_frac);
    // The sign survives only if a nonzero digit does, so -0.04 with "0.0" prints "0.0".
    bool negative = v < 0 && s.find_first_not_of("0.") != std::string::npos;
    auto p = s.find('.');
    std::string ip = s.substr(0, p);
    std::string fp = p == std::string::npos ? "" : s.substr(p + 1);
    while (static_cast<int>(fp.size()) > min_frac && !fp.empty() && fp.back() == '0') fp.pop_back();
    // Without a '0' before the point a zero integer part vanishes: 0.5 with "#.##" gives ".5".
    if (ip == "0" && min_int == 0) ip.clear();
    while (static_cast<int>(ip.size()) < min_int) ip = "0" + ip;
    // Grouping comes after padding so that added zeros take commas too: 5 with "0,000" is padded
    // to "0005" and printed as "0,005".
    if (grouping) ip = group_thousands(ip);
    std::string out = negative ? "-" : "";
    out += ip;
    if (!fp.empty()) out += "." + fp;
    if (out.empty() || out == "-") out += "0";
    return out;
}
} // namespace

std::string format_number(double v, bool is_integer, std::string_view form) {
    if (form.empty() || form == "G" || form == "g") {
        return is_integer ? std::to_string(static_cast<long long>(v)) : to_text(v);
    }
    char kind = form[0];
    std::string_view digits = form.substr(1);
    bool standard = (kind == 'F' || kind == 'f' || kind == 'D' || kind == 'd' || kind == 'N' || kind == 'n') &&
                    digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (standard) {
        // -1 marks an absent count: F and N then use two decimals, and D adds no zeros.
        int n = digits.empty() ? -1 : std::atoi(std::string(digits).c_str());
        switch (kind) {
        case 'F':
        case 'f': return fixed(v, n < 0 ? 2 : n);
        case 'D':
        case 'd': {
            long long iv = static_cast<long long>(v);
            // The sign is set aside so that padding counts digits alone: -5 with "D3" gives
            // "-005".
            std::string s = std::to_string(iv < 0 ? -iv : iv);
            while (n > 0 && static_cast<int>(s.size()) < n) s = "0" + s;
            return (iv < 0 ? "-" : "") + s;
        }
        case 'N':
        case 'n': {
            std::string s = fixed(std::fabs(v), n < 0 ? 2 : n);
            auto p = s.find('.');
            std::string ip = group_thousands(s.substr(0, p));
            std::string rest = p == std::string::npos ? "" : s.substr(p);
            return (v < 0 ? "-" : "") + ip + rest;
        }
        }
    }
    return custom_pattern(v, form);
}

std::string FormatArg::render(std::string_view form) const {
    switch (kind_) {
    case Kind::Bool: return to_text(i_ != 0);
    case Kind::Int: return form.empty() ? std::to_string(i_) : format_number(static_cast<double>(i_), true, form);
    // Without a form the float itself is printed, because its double copy would need more digits
    // to round-trip: 0.1f prints "0.1", its copy 0.10000000149011612.
    case Kind::Float: return form.empty() ? to_text(f_) : format_number(d_, false, form);
    case Kind::Double: return form.empty() ? to_text(d_) : format_number(d_, false, form);
    case Kind::Text: return s_;
    }
    return {};
}

std::string format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    const FormatArg* list = args.begin();
    std::size_t n = args.size();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{') {
            // Checked before looking for a placeholder, so "{{0}}" prints "{0}" and takes no
            // argument.
            if (i + 1 < pattern.size() && pattern[i + 1] == '{') { out += '{'; ++i; continue; }
            auto close = pattern.find('}', i);
            if (close == std::string_view::npos) { out += pattern.substr(i); break; }
            std::string_view inner = pattern.substr(i + 1, close - i - 1);
            auto colon = inner.find(':');
            std::string_view index_text = inner.substr(0, colon);
            std::string_view form = colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
            int index = -1;
            if (parse_int(index_text, index) && index >= 0 && static_cast<std::size_t>(index) < n) {
                out += list[index].render(form);
            } else {
                out += pattern.substr(i, close - i + 1);
            }
            i = close;
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {
std::string_view trim_view(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
// Integers and floating point alike, through from_chars.
template <class T>
bool parse_number(std::string_view s, T& out) {
    s = trim_view(s);
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    T v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up, so "12px" fails, as do values out of range. out is written
    // after this check and keeps its old value on failure.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = v;
    return true;
}
} // namespace

bool parse_int(std::string_view s, int& out) { return parse_number(s, out); }
bool parse_long(std::string_view s, long long& out) { return parse_number(s, out); }
bool parse_float(std::string_view s, float& out) { return parse_number(s, out); }
bool parse_double(std::string_view s, double& out) { return parse_number(s, out); }

bool parse_bool(std::string_view s, bool& out) {
    std::string t = to_lower(trim_view(s));
    if (t == "true") { out = true; return true; }
    if (t == "false") { out = false; return true; }
    return false;
}

int utf16_length(std::string_view s) {
    int units = 0;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte alone gives the sequence length; a stray continuation byte counts as one
        // unit and one step, so the loop always advances. Four-byte sequences lie above U+FFFF and
        // need a surrogate pair, hence two units.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

std::string to_upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string to_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string trim(std::string_view s) { return std::string(trim_view(s)); }

std::vector<std::string> split(std::string_view s, std::string_view sep) {
    std::vector<std::string> out;
    // An empty separator would match at the same place forever, so the text comes back whole.
    if (sep.empty()) { out.emplace_back(s); return out; }
    std::size_t start = 0;
    for (;;) {
        auto p = s.find(sep, start);
        // Empty pieces are kept: "a,,b" gives "a", "" and "b", and a trailing separator adds an
        // empty last piece.
        if (p == std::string_view::npos) { out.emplace_back(s.substr(start)); break; }
        out.emplace_back(s.substr(start, p - start));
        start = p + sep.size();
    }
    return out;
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    if (from.empty()) return s;
    std::size_t p = 0;
    while ((p = s.find(from, p)) != std::string::npos) {
        s.replace(p, from.size(), to);
        // Continues behind the inserted text, so replacing "a" with "aa" ends instead of matching
        // its own output.
        p += to.size();
    }
    return s;
}

bool contains(std::string_view s, std::string_view fragment) { return s.find(fragment) != std::string_view::npos; }

int compare_culture(std::string_view a, std::string_view b) {
    auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int fa = fold(static_cast<unsigned char>(a[i])), fb = fold(static_cast<unsigned char>(b[i]));
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Reached when the texts match apart from case; the first position where just one side is
    // lower-case decides, so "anna" precedes "Anna".
    for (std::size_t i = 0; i < n; ++i) {
        bool la = a[i] >= 'a' && a[i] <= 'z', lb = b[i] >= 'a' && b[i] <= 'z';
        if (la != lb) return la ? -1 : 1;
    }
    return 0;
}

} // namespace engine::text
