#pragma once
// What the cross-promotion library knows of app stores: reading a store
// address of a game or a publisher (its kind and id), rebuilding it in the
// form the device wants (the store's own scheme on a device, its web pages in
// the authoring tool), opening it, and telling whether a promoted game is
// installed. Addresses come from the service, so only addresses of the stores'
// own schemes and of http(s) are handed to the operating system.

#include <string>
#include <vector>

#include "services/promotion/PromotResponseBodies.h"

namespace Quenvo {

class PromotPlatForm {
public:
    static constexpr const char* androidStoreWebHost = "play.google.com";
    static constexpr const char* iosStoreWebHost = "apps.apple.com";

    struct PromotUrlKeys {
        PromotPlatformType platformType;
        std::string appUrlIdHeader;
        std::string publisherUrlIdHeader;
        std::string publisherAppStoreUrlNameHeader;
        std::string publisherBrowerUrlNameHeader;
        std::string appStoreUrlStart;
        std::string browerUrlStart;

        static std::vector<PromotUrlKeys> urlKeys;
        static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platformType);
        static void CheckPlatformUrlKeys();

        bool GetTargetId(const std::string& appOrPublisherUrl, bool& isApp, bool& isPublisherName,
                         bool& isPublisherId, std::string& resultId) const;
        std::string GetTargetId(const std::string& appOrPublisherUrl) const;
        std::string CheckTargetUrl(const std::string& appOrPublisherUrl, bool requireBrowerUrl) const;
        std::string CheckTargetUrl(const std::string& appOrPublisherUrl) const;
        static bool ContainHeaderAndTrim(const std::string& url, std::string& resultId, std::size_t& index, bool& flag,
                                         const std::string& idHeader);
        std::string ToString() const;
    };

    static PromotPlatformType GetTargetPromotPlatform();
    static bool OpenMarketPage(const std::string& url);
    static std::string OpenMarketPage(const std::string& url, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType,
                                      bool requireBrowerUrl);
    static std::string GetTargetId(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
    static bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo);

    // Whether an address may be handed to the operating system: http(s) and the stores' schemes.
    static bool IsOpenableScheme(const std::string& url);
};

} // namespace Quenvo
