/*
 * Models the bodies of requests and events as plain records whose constructors turn enums and
 * integers into text at once, so that to_json can copy the fields as they are. The records for a
 * game's key, its resource types and a page extend one another by inheritance; those for lists
 * nest further records instead.
 */
#pragma once
// The request records sent to the cross-promotion service, each written as one
// compact JSON object whose members carry the field names (numbers travel as
// decimal texts).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/promotion/PromotTypes.h"

namespace Quenvo {

struct PromotRequestBodyGameKey {
    std::string bundle;
    std::string platform;
    PromotRequestBodyGameKey() = default;
    // The platform travels as the enum's number in text form: a platform whose value is 2 becomes
    // "2".
    PromotRequestBodyGameKey(std::string bundle_, PromotPlatformType platform_)
        : bundle(std::move(bundle_)), platform(std::to_string(static_cast<int>(platform_))) {}
};

struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
    std::vector<std::string> resource_type;
    PromotRequestBodyResourceType() = default;
    PromotRequestBodyResourceType(std::string bundle_, PromotPlatformType platform_,
                                  const std::vector<PromotResourceType>& types)
        : PromotRequestBodyGameKey(std::move(bundle_), platform_) {
        SetResourceTypesJson(resource_type, types);
    }
    // Static and working on a list passed in, so that PromotRequestBodyGameResource, which does
    // not derive from this record, can use the same conversion. Earlier content of the list is
    // replaced.
    static void SetResourceTypesJson(std::vector<std::string>& list, const std::vector<PromotResourceType>& types);
};

struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
    std::string page;
    PromotRequestBodyResourceTypeAndPage(std::string bundle_, PromotPlatformType platform_, int page_,
                                         const std::vector<PromotResourceType>& types)
        : PromotRequestBodyResourceType(std::move(bundle_), platform_, types), page(std::to_string(page_)) {}
};

struct PromotRequestBodyGameResource {
    std::string game_id;
    std::vector<std::string> resource_type;
    // Converts the types to their number texts; the overload below takes texts that are converted
    // already.
    PromotRequestBodyGameResource(std::string id, const std::vector<PromotResourceType>& types);
    PromotRequestBodyGameResource(std::string id, std::vector<std::string> types)
        : game_id(std::move(id)), resource_type(std::move(types)) {}
};

struct PromotRequestBodyGameResourceList {
    std::vector<PromotRequestBodyGameResource> game_ids;
};

struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
    std::string device_id;
    // The device id comes first here, before the bundle; both are strings, so the compiler does
    // not notice a swap.
    PromotEventBodyClientDevice(std::string device, std::string bundle_, PromotPlatformType platform_)
        : PromotRequestBodyGameKey(std::move(bundle_), platform_), device_id(std::move(device)) {}
};

struct PromotEventBodyPromotIDs {
    std::string game_id;
    std::vector<std::string> resource_ids;
};

struct PromotEventBodyDeviceAndPromotIds {
    std::string device_id;
    std::vector<PromotEventBodyPromotIDs> info;
};

// A sample record that no request uses.
struct PromotRequestBodyExample {
    std::string id1;
    std::string id2;
};

// A derived record needs its own overload: without one, the base's would accept it and silently
// leave out the added members, such as page.
void to_json(nlohmann::json& j, const PromotRequestBodyGameKey& b);
void to_json(nlohmann::json& j, const PromotRequestBodyResourceType& b);
void to_json(nlohmann::json& j, const PromotRequestBodyResourceTypeAndPage& b);
void to_json(nlohmann::json& j, const PromotRequestBodyGameResource& b);
void to_json(nlohmann::json& j, const PromotRequestBodyGameResourceList& b);
void to_json(nlohmann::json& j, const PromotEventBodyClientDevice& b);
void to_json(nlohmann::json& j, const PromotEventBodyPromotIDs& b);
void to_json(nlohmann::json& j, const PromotEventBodyDeviceAndPromotIds& b);
void to_json(nlohmann::json& j, const PromotRequestBodyExample& b);

} // namespace Quenvo
