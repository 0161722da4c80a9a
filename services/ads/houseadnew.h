#pragma once
// A house-advert banner on an image in menu scenes. When created it asks the
// house-advert service (HouseAdSettings; HTTPS with verified certificates) for
// an advert, downloads the advert's picture into its image and, on a tap,
// asks the service for the advert's link and opens it (only http and https
// links are opened). Every address the game fetches (the advert, its picture
// and its click address) must be https: a reply naming any other is refused
// with a logged error. A show gate with counters in the preferences makes the
// banner visible only on some starts. The SDK hub's house-advert switch turns
// it off.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class Image;
class Texture2D;
} // namespace engine

class houseadnew : public SDKComponent {
    ENGINE_COMPONENT(houseadnew)
public:
    // This game's site at the house-advert service.
    static constexpr const char* kSiteId = "BG-20261228-01";

    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    std::string bannerid = kSiteId;
    std::string banneridIos = kSiteId;
    std::shared_ptr<engine::Texture2D> bannerimg;
    std::string bannerurl;
    float showChangce = 1;
    std::vector<int> showCount;
    std::string saveKey = "Ad";

    void OnClick();
    void FreashData() override;

    // The advert request's address (without the service's address when `hidden_token`: the token masked).
    std::string RequestUrl(bool hidden_token = false) const;
    // The reply split on "-qx-", empty parts kept.
    static std::vector<std::string> SplitReply(const std::string& reply);
    // An http or https address without blanks or control characters.
    static bool IsOpenableLink(const std::string& link);
    // An https address without blanks or control characters: what the banner fetches.
    static bool IsFetchableLink(const std::string& link);
    std::string TimesKey() const { return bannerid + saveKey + "Timse"; }
    std::string IndexKey() const { return bannerid + saveKey + "Index"; }

    void awake() override;

private:
    engine::Routine loadbanner();
    engine::Routine makeclick();
    void ApplyShowGate();
    engine::Image* image() const;
    engine::RoutineHandle click_;
};
