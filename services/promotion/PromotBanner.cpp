/*
 * Supplies the promotion item with banner games from the manager and lays the banner out. Load
 * displays the item first, then stores the type and edge and computes the layout from them. The
 * size comes from the preset list of the current orientation and the reference width of the parent
 * canvas scaler.
 */
#include "services/promotion/PromotBanner.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "services/promotion/PromotCanvasOrientation.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/QuenvoManagers.h"

namespace Quenvo {

ENGINE_CLASS(PromotBanner, PromotItem, "PromotBanner") { c.method("FreshLayout", &PromotBanner::FreshLayout); }

const PromotBannerSizePreset* PromotBannerSizePreset::GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                                    PromotBannerType type) {
    // The first preset of a type wins, so a later duplicate has no effect. The result points into
    // the given list and must not outlive it or a change to it.
    for (const auto& p : list)
        if (p.type == type) return &p;
    return nullptr;
}

engine::Vector2 PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
    // Only the width follows the canvas, and it is cut to whole units: ratio 0.6 on a width of
    // 1080.9 gives 648. The height is taken from the preset as it is.
    return {std::trunc(lengthRation * std::trunc(canvasWidth)), heightPreset};
}

bool PromotBanner::IsPromotInfoReady() {
    QuenvoManagers* m = QuenvoManagers::Instance();
    return m && m->IsPromotBannerReady();
}

PromotGameRef PromotBanner::GetPromotInfo(const PromotGameRef& cullItem) {
    QuenvoManagers* m = QuenvoManagers::Instance();
    // Without a manager there is no game to show, and the result is null.
    return m ? m->GetPromotBannerInfo(true, cullItem) : nullptr;
}

const std::vector<PromotBannerSizePreset>& PromotBanner::bannerSizePreset() const {
    return PromotCanvasOrientation::IsLandscape() ? bannerSizeLandscapePreset : bannerSizePortraitPreset;
}

void PromotBanner::FreshLayout() {
    const PromotBannerSizePreset* preset = PromotBannerSizePreset::GetSizePreset(bannerSizePreset(), nowType);
    PromotDebug::Log(std::string("Type ") + PromotBannerTypeName(nowType) + ", Position " +
                     PromotBannerPositionName(nowPosition));
    // A type without a preset for this orientation keeps the previous size and position, although
    // the new type is already stored.
    if (!preset) {
        PromotDebug::Log(std::string("Not Such Type Banner:") + PromotBannerTypeName(nowType));
        return;
    }
    // The scaler is looked up once and kept, and searched again only while there is none. Without
    // one the width counts as 0, which gives a banner of no width.
    if (!_canvasScaler) _canvasScaler = game_object()->get_component_in_parent<engine::CanvasScaler>(true);
    const float width = _canvasScaler ? _canvasScaler->reference_resolution().x : 0;
    const engine::Vector2 size = preset->GetBannerSize(width);
    auto* rect = detailItem ? detailItem->game_object()->get_component<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const bool top = nowPosition == PromotBannerPosition::Top;
    const engine::Vector2 anchor{0.5f, top ? 1.0f : 0.0f};
    rect->set_anchors(anchor, anchor);  // first, so that the size holds whatever the template's anchors
    rect->set_pivot({0.5f, 0.5f});
    rect->set_size_with_current_anchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->set_size_with_current_anchors(engine::RectTransform::Axis::Vertical, size.y);
    PromotDebug::Log(rect->game_object()->name() + " -> banner size :" + std::to_string(size.x) + "," +
                     std::to_string(size.y));
    // The pivot is at the centre, so half the height brings the outer edge to the canvas edge: a
    // height of 100 gives -50 at the top and 50 at the bottom.
    rect->set_anchored_position({0, top ? -size.y / 2 : size.y / 2});
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
    // Both values must be stored before the layout, which reads them from the fields.
    nowType = type;
    nowPosition = position;
    FreshLayout();
}

PromotBanner* PromotBanner::Load(engine::Ref<PromotBanner>& banner, PromotBannerType type,
                                 PromotBannerPosition position) {
    PromotBanner* shown = Display(banner, "PromotBanner");
    // The layout is applied on each successful call, so loading again with another type or edge
    // moves the banner; when nothing is displayed the caller gets null.
    if (shown) shown->SetToTargetLayout(type, position);
    return shown;
}

} // namespace Quenvo
