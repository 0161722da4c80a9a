/*
 * Writes the request records as JSON through to_json overloads, which the JSON library finds by
 * the records' namespace. Records that extend another let the base's overload write its members
 * first and then add their own, so the member names of the common part stand in one place.
 */
#include "services/promotion/PromotRequestBodies.h"

namespace Quenvo {

void PromotRequestBodyResourceType::SetResourceTypesJson(std::vector<std::string>& list,
                                                         const std::vector<PromotResourceType>& types) {
    // Emptying first makes the call replace the list instead of adding to it.
    list.clear();
    for (PromotResourceType t : types) list.push_back(ToNumber(t));
}

PromotRequestBodyGameResource::PromotRequestBodyGameResource(std::string id, const std::vector<PromotResourceType>& types)
    : game_id(std::move(id)) {
    PromotRequestBodyResourceType::SetResourceTypesJson(resource_type, types);
}

void to_json(nlohmann::json& j, const PromotRequestBodyGameKey& b) {
    j = nlohmann::json{{"bundle", b.bundle}, {"platform", b.platform}};
}
void to_json(nlohmann::json& j, const PromotRequestBodyResourceType& b) {
    // The cast selects the base's overload; without it the call would pick this function again and
    // recurse without end. It has to come first because the base assigns the whole object and
    // would wipe members added earlier.
    to_json(j, static_cast<const PromotRequestBodyGameKey&>(b));
    j["resource_type"] = b.resource_type;
}
void to_json(nlohmann::json& j, const PromotRequestBodyResourceTypeAndPage& b) {
    to_json(j, static_cast<const PromotRequestBodyResourceType&>(b));
    j["page"] = b.page;
}
void to_json(nlohmann::json& j, const PromotRequestBodyGameResource& b) {
    j = nlohmann::json{{"game_id", b.game_id}, {"resource_type", b.resource_type}};
}
void to_json(nlohmann::json& j, const PromotRequestBodyGameResourceList& b) {
    j = nlohmann::json::object();
    // Setting up the array beforehand makes an empty list travel as [] instead of leaving the
    // member out.
    j["game_ids"] = nlohmann::json::array();
    for (const auto& g : b.game_ids) j["game_ids"].push_back(g);
}
void to_json(nlohmann::json& j, const PromotEventBodyClientDevice& b) {
    to_json(j, static_cast<const PromotRequestBodyGameKey&>(b));
    j["device_id"] = b.device_id;
}
void to_json(nlohmann::json& j, const PromotEventBodyPromotIDs& b) {
    j = nlohmann::json{{"game_id", b.game_id}, {"resource_ids", b.resource_ids}};
}
void to_json(nlohmann::json& j, const PromotEventBodyDeviceAndPromotIds& b) {
    j = nlohmann::json::object();
    j["device_id"] = b.device_id;
    j["info"] = nlohmann::json::array();
    for (const auto& i : b.info) j["info"].push_back(i);
}
void to_json(nlohmann::json& j, const PromotRequestBodyExample& b) {
    j = nlohmann::json{{"id1", b.id1}, {"id2", b.id2}};
}

} // namespace Quenvo
