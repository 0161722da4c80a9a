/*
 * Turns a reply text into typed records in two stages: Parse builds the JSON document and guards
 * the whole reading, and the Read overloads copy members out of it through small typed helpers.
 * The helpers report a wrong type by throwing, and Parse turns that into one log line and a false
 * result. Game lists draw on a limited room that is passed by reference. The text converters
 * further down stand apart from this path and have their own fallbacks.
 */
#include "services/promotion/JsonCustom.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/StaticReset.h"
#include "services/promotion/PromotDebug.h"

namespace Quenvo {

using nlohmann::json;

bool JsonCustom::needRegisterCustomImporter = true;

namespace {

engine::StaticReset reset_json_custom([] { JsonCustom::needRegisterCustomImporter = true; });

// Absent and null members both give nullptr, which is how the callers leave a default untouched.
// The pointer leads into the document and is valid only as long as the document is.
const json* member(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

void text(const json& j, const char* name, std::string& out) {
    if (const json* m = member(j, name)) {
        // Nothing is converted: a price sent as the number 5 instead of "5" throws, and the
        // exception ends the reading of the whole reply, not just of this game.
        if (!m->is_string()) throw std::runtime_error(std::string(name) + " is not a text");
        out = m->get<std::string>();
    }
}

void flag(const json& j, const char* name, bool& out) {
    if (const json* m = member(j, name)) {
        if (!m->is_boolean()) throw std::runtime_error(std::string(name) + " is not true or false");
        out = m->get<bool>();
    }
}

void number(const json& j, const char* name, double& out) {
    if (const json* m = member(j, name)) {
        if (!m->is_number()) throw std::runtime_error(std::string(name) + " is not a number");
        out = m->get<double>();
    }
}

PromotResourceRef read_resource(const json& j) {
    if (!j.is_object()) throw std::runtime_error("a resource is not an object");
    auto r = std::make_shared<PromotResponseBodyResourceInfo>();
    text(j, "resource_id", r->resource_id);
    if (const json* m = member(j, "resource_type")) {
        if (!m->is_number_integer()) throw std::runtime_error("resource_type is not a whole number");
        auto v = m->get<long long>();
        // The range is tested on the wide value, before the cast. It does not test for a known
        // type: 7 is stored here as it stands, while ImporterFunc_PromotResourceType(7) throws.
        if (v < -1000000 || v > 1000000) throw std::runtime_error("resource_type is out of range");
        r->resource_type = static_cast<PromotResourceType>(v);
    }
    text(j, "name", r->name);
    text(j, "size", r->size);
    text(j, "md5", r->md5);
    text(j, "url", r->url);
    return r;
}

PromotGameRef read_game(const json& j) {
    if (!j.is_object()) throw std::runtime_error("a game is not an object");
    auto g = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    text(j, "name", g->name);
    text(j, "game_id", g->game_id);
    text(j, "price", g->price);
    text(j, "url", g->url);
    flag(j, "interstitial", g->interstitial);
    text(j, "install", g->install);
    number(j, "rating_value", g->rating_value);
    text(j, "rating_count", g->rating_count);
    if (const json* m = member(j, "resources")) {
        if (!m->is_array()) throw std::runtime_error("resources is not a list");
        for (const json& r : *m) {
            // The test comes before the read, so entries past the limit are not looked at: of 12
            // resources the first 8 are kept, and a malformed ninth cannot fail the reply. Leaving
            // the loop also limits the message to one per game.
            if (g->resources.size() == JsonCustom::kMaxResourcesPerGame) {
                PromotDebug::LogError("The game " + PromotDebug::Excerpt(g->game_id) + " lists " +
                                      std::to_string(m->size()) + " resources; the first " +
                                      std::to_string(JsonCustom::kMaxResourcesPerGame) + " are kept");
                break;
            }
            g->resources.push_back(read_resource(r));
        }
    }
    return g;
}

// The games of the list `name`, while the reply's `room` for games lasts.
void games(const json& j, const char* name, PromotGameList& out, std::size_t& room) {
    if (const json* m = member(j, name)) {
        if (!m->is_array()) throw std::runtime_error(std::string(name) + " is not a list");
        // Counts the games taken from this list alone, for the message; `room` may already have
        // been reduced by an earlier list.
        std::size_t read = 0;
        for (const json& g : *m) {
            // With 30 inner and 30 outer games, the first list leaves room for 20, so the second
            // keeps 20 and logs that. Exactly 50 games log nothing, because the loop ends before
            // this test runs again.
            if (room == 0) {
                PromotDebug::LogError("The reply's list " + std::string(name) + " has " + std::to_string(m->size()) +
                                      " games; " + std::to_string(read) + " are kept, at most " +
                                      std::to_string(JsonCustom::kMaxGamesInReply) + " a reply");
                break;
            }
            out.push_back(read_game(g));
            ++read;
            --room;
        }
    }
}

void games(const json& j, const char* name, PromotGameList& out) {
    // A reply with a single list gets the full room to itself.
    std::size_t room = JsonCustom::kMaxGamesInReply;
    games(j, name, out, room);
}

// The untyped pointer keeps the JSON library out of the header. It must point to a json object of
// that library, as the one Parse hands to `fill` does.
const json& as_json(const void* p) { return *static_cast<const json*>(p); }

} // namespace

bool JsonCustom::Parse(const std::string& text_, const std::string& type_name,
                       const std::function<void(const void*)>& fill) {
    try {
        // The document lives only inside this block, so `fill` has to copy what it needs.
        // Malformed text throws here and ends in the handler below.
        json j = json::parse(text_);
        if (!j.is_object()) throw std::runtime_error("the reply is not a JSON object");
        fill(&j);
        // Reached only when `fill` has finished. A throw halfway leaves the record partly filled,
        // and ToObject then drops it.
        return true;
    } catch (const std::exception& e) {
        PromotDebug::LogError("JsonTo " + type_name + " Error:" + PromotDebug::Excerpt(text_) + " -> Exception:" + e.what());
        return false;
    }
}

void JsonCustom::Read(const void* p, PromotResponseBodyMessage& out) {
    text(as_json(p), "code", out.code);
    text(as_json(p), "msg", out.msg);
}

void JsonCustom::Read(const void* p, PromotResponseBodyPromotFlag& out) {
    // The cast selects the overload for the base record; without it the call would choose this
    // same function and recurse without end.
    Read(p, static_cast<PromotResponseBodyMessage&>(out));
    flag(as_json(p), "enable_promote_other", out.enable_promote_other);
    text(as_json(p), "account_url", out.account_url);
    text(as_json(p), "game_url", out.game_url);
}

void JsonCustom::Read(const void* p, PromotResponseBodyOnPromotGames& out) {
    Read(p, static_cast<PromotResponseBodyMessage&>(out));
    // Both lists share one room and the order matters: inner games are served first, and 50 of
    // them leave no place for outer ones.
    std::size_t room = kMaxGamesInReply;
    games(as_json(p), "inner_games", out.inner_games, room);
    games(as_json(p), "ext_games", out.ext_games, room);
}

void JsonCustom::Read(const void* p, PromotResponseBodyUnPromotGames& out) {
    Read(p, static_cast<PromotResponseBodyMessage&>(out));
    games(as_json(p), "games", out.games);
}

void JsonCustom::Read(const void* p, PromotResponseBodyAdditionPromotGames& out) {
    Read(p, static_cast<PromotResponseBodyMessage&>(out));
    games(as_json(p), "results", out.results);
}

std::vector<std::string> JsonCustom::EnumIntToString(const std::vector<PromotResourceType>& types) {
    // The result keeps the order and any duplicates of the input.
    std::vector<std::string> out;
    for (PromotResourceType t : types) out.push_back(ToNumber(t));
    return out;
}

namespace {
// Drops every double quote, not just an enclosing pair, so a quoted "1" reads as 1.
std::string unquote(std::string s) {
    std::string out;
    for (char c : s)
        if (c != '"') out.push_back(c);
    return out;
}
} // namespace

bool JsonCustom::ImporterFunc_Bool(const std::string& t) {
    // Empty text is false without a log line, unlike text that cannot be read.
    if (t.empty()) return false;
    std::string v = unquote(t);
    try {
        std::size_t used = 0;
        long n = std::stol(v, &used);
        // The conversion stops at the first foreign character, so "1x" would pass as 1; comparing
        // the used length rejects it. A valid number other than 1, such as "2", is false without a
        // message.
        if (used != v.size()) throw std::invalid_argument("not a whole number");
        return n == 1;
    } catch (const std::exception& e) {
        PromotDebug::LogError("String (" + t + ") To Bool, Except:" + e.what());
        return false;
    }
}

double JsonCustom::ImporterFunc_Float(const std::string& t) {
    if (t.empty()) return 0;
    std::string v = unquote(t);
    try {
        std::size_t used = 0;
        double d = std::stod(v, &used);
        // Same whole-text rule: "4.5" gives 4.5, while "4.5x" is logged and gives 0.
        if (used != v.size()) throw std::invalid_argument("not a number");
        return d;
    } catch (const std::exception& e) {
        PromotDebug::LogError("String (" + t + ") To double, Except:" + e.what());
        return 0;
    }
}

PromotResourceType JsonCustom::ImporterFunc_PromotResourceType(const std::string& t) {
    if (t.empty()) return PromotResourceType::Icon;
    std::string v = unquote(t);
    int n = 0;
    try {
        std::size_t used = 0;
        n = std::stoi(v, &used);
        if (used != v.size()) throw std::invalid_argument("not a whole number");
    } catch (const std::exception& e) {
        PromotDebug::LogError("String (" + t + ") To PromotResourceType, Except:" + e.what());
        return PromotResourceType::Icon;
    }
    // This call stands outside the try block on purpose of its result: "abc" falls back to Icon,
    // but "9" is a valid number without a type and throws to the caller.
    return ImporterFunc_PromotResourceType(n);
}

PromotResourceType JsonCustom::ImporterFunc_PromotResourceType(int value) {
    // The bounds must match the values of the enum; a type added after 4 would be refused until
    // they are widened.
    if (value < 0 || value > 4) throw std::invalid_argument("Error value " + std::to_string(value) + " for PromotResourceType type");
    return static_cast<PromotResourceType>(value);
}

} // namespace Quenvo
