/*
 * Connects each promotion item kind to its own ready list in the manager. The base class asks
 * IsPromotInfoReady first and calls GetPromotInfo only after a yes, so the two overrides of a kind
 * have to ask about the same list. Without a manager the answers are "not ready" and a null game,
 * which keeps the item waiting with its root hidden.
 */
#include "services/promotion/PromotItemKinds.h"

namespace Quenvo {

ENGINE_CLASS(PromotInterstital, PromotItem, "PromotInterstital") {}
ENGINE_CLASS(PromotFullScreenInterstital, PromotItem, "PromotFullScreenInterstital") {}
ENGINE_CLASS(PromotVideo, PromotItem, "PromotVideo") {}
ENGINE_CLASS(PromotItem_UnSpecialItem, PromotItem, "PromotItem_UnSpecialItem") {}

namespace {
QuenvoManagers* manager() { return QuenvoManagers::Instance(); }
} // namespace

bool PromotInterstital::IsPromotInfoReady() { return manager() && manager()->IsPromotInterstitialReady(); }
PromotGameRef PromotInterstital::GetPromotInfo(const PromotGameRef& cullItem) {
    return manager() ? manager()->GetPromotInterstitialInfo(true, cullItem) : nullptr;
}

bool PromotFullScreenInterstital::IsPromotInfoReady() {
    return manager() && manager()->IsPromotFullScreenInterstitialReady();
}
PromotGameRef PromotFullScreenInterstital::GetPromotInfo(const PromotGameRef& cullItem) {
    return manager() ? manager()->GetPromotFullScreenInterstitialInfo(true, cullItem) : nullptr;
}

bool PromotVideo::IsPromotInfoReady() { return manager() && manager()->IsPromotVideoReady(); }
PromotGameRef PromotVideo::GetPromotInfo(const PromotGameRef& cullItem) {
    return manager() ? manager()->GetPromotVideoInfo(true, cullItem) : nullptr;
}

// Readiness and the pick both use targetGroup and resourceTypes, so the game comes from the same
// set of resource kinds that was found ready.
bool PromotItem_UnSpecialItem::IsPromotInfoReady() {
    return manager() && manager()->IsPromotResourceReady(targetGroup, resourceTypes);
}
PromotGameRef PromotItem_UnSpecialItem::GetPromotInfo(const PromotGameRef& cullItem) {
    return manager() ? manager()->GetPromotResourceInfo(targetGroup, true, resourceTypes, cullItem) : nullptr;
}

} // namespace Quenvo
