#pragma once
// The library's JSON reading: a reply text into a typed record by member name.
// Members keep their JSON types (texts as strings, `resource_type` and
// `rating_value` as numbers, the flags as true/false); a member of another type,
// or a text that is no JSON object, fails the reading with the "JsonTo " error
// line and gives no record. Absent members keep their defaults. A reply's
// lists of games hold at most kMaxGamesInReply games together, each with at
// most kMaxResourcesPerGame resources: the rest is left unread (logged).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/promotion/PromotResponseBodies.h"

namespace Quenvo {

class JsonCustom {
public:
    static constexpr std::size_t kMaxGamesInReply = 50;
    static constexpr std::size_t kMaxResourcesPerGame = 8;

    static bool needRegisterCustomImporter;

    template <class T>
    static std::unique_ptr<T> ToObject(const std::string& json) {
        bool ok = false;
        return ToObject<T>(json, ok);
    }
    template <class T>
    static std::unique_ptr<T> ToObject(const std::string& json, bool& successFlag);

    static std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& types);
    static void RegisterCustomImporter() { needRegisterCustomImporter = false; }

    // Lenient converters (not used by the reader).
    static bool ImporterFunc_Bool(const std::string& text);
    static bool ImporterFunc_Bool(int value) { return value == 1; }
    static double ImporterFunc_Float(const std::string& text);
    // A resource type from a text or a number; a number that names no type throws std::invalid_argument.
    static PromotResourceType ImporterFunc_PromotResourceType(const std::string& text);
    static PromotResourceType ImporterFunc_PromotResourceType(int value);

    // Fills one record from a parsed object (throws on a member of the wrong type).
    static void Read(const void* json, PromotResponseBodyMessage& out);
    static void Read(const void* json, PromotResponseBodyPromotFlag& out);
    static void Read(const void* json, PromotResponseBodyOnPromotGames& out);
    static void Read(const void* json, PromotResponseBodyUnPromotGames& out);
    static void Read(const void* json, PromotResponseBodyAdditionPromotGames& out);

private:
    static bool Parse(const std::string& json, const std::string& type_name,
                      const std::function<void(const void*)>& fill);
};

template <class T>
std::unique_ptr<T> JsonCustom::ToObject(const std::string& json, bool& successFlag) {
    auto record = std::make_unique<T>();
    successFlag = Parse(json, T::TypeName(), [&](const void* j) { Read(j, *record); });
    if (!successFlag) return nullptr;
    return record;
}

} // namespace Quenvo
