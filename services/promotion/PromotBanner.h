#pragma once
// The house banner: a promotion item laid out against the top or bottom edge
// of its canvas, sized by the preset of its type for the current orientation.

#include <optional>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "services/promotion/PromotBannerShowOptions.h"
#include "services/promotion/PromotItem.h"

namespace Quenvo {

struct PromotBannerSizePreset {
    PromotBannerType type = PromotBannerType::Banner;
    float lengthRation = 0.6f;
    float heightPreset = 100;

    static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                       PromotBannerType type);
    engine::Vector2 GetBannerSize(float canvasWidth) const;
};

class PromotBanner : public PromotItem {
    ENGINE_COMPONENT(PromotBanner)
public:
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    PromotBannerType nowType = PromotBannerType::Banner;
    PromotBannerPosition nowPosition = PromotBannerPosition::Top;
    std::vector<PromotBannerSizePreset> bannerSizeLandscapePreset, bannerSizePortraitPreset;

    bool IsPromotInfoReady() override;
    PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) override;
    const std::vector<PromotBannerSizePreset>& bannerSizePreset() const;
    void FreshLayout();
    void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
    static PromotBanner* Load(engine::Ref<PromotBanner>& banner, PromotBannerType type, PromotBannerPosition position);
};

} // namespace Quenvo
