#pragma once
// The reply records of the cross-promotion service, read from its JSON by
// member name (JsonCustom), and the game and resource records they carry.
// Game and resource records are shared: one record may stand in several of the
// manager's lists at once.

#include <memory>
#include <string>
#include <vector>

#include "services/promotion/PromotTypes.h"

namespace Quenvo {

struct PromotResponseBodyResourceInfo {
    std::string resource_id;
    PromotResourceType resource_type = PromotResourceType::Icon;
    std::string name;
    std::string size;
    std::string md5;
    std::string url;

    // Type number, "_", id and the extension of `name`; "" when the id or the
    // extension holds anything but A-Z a-z 0-9 . _ - or a ".." (see PromotCache).
    std::string GetCacheFileName() const;
    std::string ToString() const;
    std::string Info() const;
};
using PromotResourceRef = std::shared_ptr<PromotResponseBodyResourceInfo>;

struct PromotResponseBodyGameInfo {
    std::string name;
    std::string game_id;
    std::string price;
    std::string url;
    bool interstitial = false;
    std::string install;
    double rating_value = 0;
    std::string rating_count;

    std::string GetRatingValueShowString() const;
    std::string GetRatingCountShowString() const;
    std::string GetInstallCountShowString() const;
    bool IsFreeDownload() const { return price.empty(); }
    std::string ToString() const;
};

struct PromotResponseBodyGameInfoAndResource : PromotResponseBodyGameInfo {
    std::vector<PromotResourceRef> resources;

    // The first resource of that type, or none (logged as the rule says).
    PromotResourceRef GetResource(PromotResourceType type, bool logTargetTypeError) const;
    std::string ToString() const;
    void CheckAndFixNullError();
};
using PromotGameRef = std::shared_ptr<PromotResponseBodyGameInfoAndResource>;
using PromotGameList = std::vector<PromotGameRef>;

struct PromotResponseBodyMessage {
    static std::string TypeName() { return "PromotResponseBodyMessage"; }
    std::string code;
    std::string msg;
    virtual ~PromotResponseBodyMessage() = default;
    std::string ResponeState() const { return "{" + code + "," + msg + "}"; }
    virtual std::string ToString() const { return ResponeState(); }
    virtual void CheckAndFixNullError() {}
};

struct PromotResponseBodyPromotFlag : PromotResponseBodyMessage {
    static std::string TypeName() { return "PromotResponseBodyPromotFlag"; }
    bool enable_promote_other = false;
    std::string account_url;
    std::string game_url;
};

struct PromotResponseBodyOnPromotGames : PromotResponseBodyMessage {
    static std::string TypeName() { return "PromotResponseBodyOnPromotGames"; }
    PromotGameList inner_games;
    PromotGameList ext_games;
    void CheckAndFixNullError() override;
};

struct PromotResponseBodyUnPromotGames : PromotResponseBodyMessage {
    static std::string TypeName() { return "PromotResponseBodyUnPromotGames"; }
    PromotGameList games;
    void CheckAndFixNullError() override;
};

struct PromotResponseBodyAdditionPromotGames : PromotResponseBodyMessage {
    static std::string TypeName() { return "PromotResponseBodyAdditionPromotGames"; }
    PromotGameList results;
    void CheckAndFixNullError() override;
};

// Repairs every game of a list (names with "&amp;", absent resource lists).
void CheckAndFixNullErrorList(PromotGameList& list);

} // namespace Quenvo
