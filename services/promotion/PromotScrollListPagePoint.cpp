/*
 * Keeps a row of dots in step with a paged view, one per page, and marks the current page by
 * sprite, colour or both. A refresh first makes sure enough dots exist and are placed, then sets
 * the look of each one against the current page. Dots are pooled copies of a template, which
 * start() can build from the "on" sprite if none is set. The ignorePreState flag passes through
 * the whole chain and forces the work even where nothing seems to have changed.
 */
#include "services/promotion/PromotScrollListPagePoint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/promotion/PromotDetailFillItem.h"

namespace Quenvo {

ENGINE_CLASS(PromotScrollListPagePoint, engine::Behaviour, "PromotScrollListPagePoint") {
    // The cast picks the overload without arguments, as the bare name would be ambiguous.
    c.method("FreshPointIndex", static_cast<void (PromotScrollListPagePoint::*)()>(&PromotScrollListPagePoint::FreshPointIndex));
}

void PromotScrollListPagePoint::start() {
    // A template can be built here only if sprites are in use at their native size, since nothing
    // else would give the dot a picture and a size. It hangs under this object, so MakePoints
    // hides it after copying.
    if (!pointTemplate && spriteChangeState && useNativeSize) {
        engine::GameObject* go = engine::GameObject::create("Point");
        go->add_component<engine::RectTransform>();
        go->transform()->set_parent(game_object()->transform(), false);
        auto* image = go->add_component<engine::Image>();
        image->set_sprite(spriteOn);
        image->set_native_size();
        pointTemplate = image;
    }
    if (!pointParent) pointParent = game_object()->get_component<engine::RectTransform>();
    // Forced, so that the first pass creates, places and paints the dots whatever state they start
    // in.
    FreshPointIndex(true);
}

void PromotScrollListPagePoint::update() {
    // Both refreshes are optional per frame; unforced, the first changes only dots whose sprite or
    // colour differs.
    if (alwayFreshPointState) FreshPointIndex(false);
    if (alwaySetPointPosition) FreshPositions();
}

int PromotScrollListPagePoint::activePointCount() const {
    int n = 0;
    for (const auto& p : pointList)
        if (p && p->game_object()->active_self()) ++n;
    return n;
}

void PromotScrollListPagePoint::FreshPointIndex(bool ignorePreState) {
    if (!scrollPageSelect) return;
    CheckPointCount(ignorePreState);
    bool destroyed = false;
    for (int i = 0; i < static_cast<int>(pointList.size()); ++i) {
        if (!pointList[i]) {
            destroyed = true;
            continue;
        }
        // Pages count from 0, like the dots: page 0 lights pointList[0].
        SetPointState(pointList[i].get(), i == scrollPageSelect->nowPage(), ignorePreState);
    }
    if (destroyed) CheckPointCount(true);
}

void PromotScrollListPagePoint::CheckPointCount(bool ignorePreState) {
    const int maxPage = scrollPageSelect ? scrollPageSelect->maxPage() : 1;
    // A single page needs no dots, so the count drops to 0 instead of showing one lone dot.
    const int needed = maxPage == 1 ? 0 : maxPage;
    if (ignorePreState || static_cast<int>(pointList.size()) < needed ||
        std::any_of(pointList.begin(), pointList.end(), [](const auto& p) { return !p; })) {
        MakePoints(needed);
        FreshPositions();
    }
}

void PromotScrollListPagePoint::MakePoints(int count) {
    // Destroyed dots are removed first, so that the count below is of live ones and missing dots
    // get replaced.
    std::erase_if(pointList, [](const engine::Ref<engine::Image>& r) { return !r; });
    if (!pointTemplate) return;
    engine::GameObject* t = pointTemplate->game_object();
    if (static_cast<int>(pointList.size()) < count) {
        if (!t->active_self()) t->set_active(true);
        while (static_cast<int>(pointList.size()) < count) {
            engine::GameObject* copy = engine::instantiate(*t, pointParent ? pointParent.get() : nullptr);
            copy->transform()->set_local_scale(t->transform()->local_scale());
            pointList.emplace_back(copy->get_component<engine::Image>());
        }
    }
    if (t->transform()->parent() && t->active_self()) t->set_active(false);
    for (int i = 0; i < static_cast<int>(pointList.size()); ++i)
        PromotDetailFillItem::SetActive(pointList[i]->game_object(), i < count);
}

void PromotScrollListPagePoint::FreshPositions() {
    if (!scrollPageSelect || !setPointPosiiton) return;
    // The distance from first to last dot; n pages have n - 1 gaps.
    const engine::Vector2 span = pointOffset * static_cast<float>(scrollPageSelect->maxPage() - 1);
    // The alignment splits into row and column of a 3 by 3 grid. The default 4 gives 1 and 1, the
    // centre: 5 pages at offset 50 span 200, so x starts at -100 and the dots stand at -100, -50,
    // 0, 50 and 100. Column 0 puts the first dot on the anchor, column 2 the last.
    // pointInitPosition is overwritten on each call, so a value set from outside doesn't last.
    const int row = positionAlignment / 3, column = positionAlignment % 3;
    pointInitPosition.y = row == 0 ? -span.y : row == 1 ? -span.y / 2 : 0;
    pointInitPosition.x = column == 0 ? 0 : column == 1 ? -span.x / 2 : -span.x;
    for (int i = 0; i < static_cast<int>(pointList.size()); ++i) {
        if (!pointList[i]) continue;
        if (auto* rect = pointList[i]->game_object()->get_component<engine::RectTransform>())
            rect->set_anchored_position(pointInitPosition + pointOffset * static_cast<float>(i));
    }
}

// Sprite and colour are handled independently, so either or both can mark the page. Without
// ignorePreState a matching dot is left untouched, which keeps per-frame refreshes cheap.
void PromotScrollListPagePoint::SetPointState(engine::Image* dot, bool on, bool ignorePreState) {
    if (!dot) return;
    if (spriteChangeState) {
        const auto& sprite = on ? spriteOn : spriteOff;
        if (ignorePreState || dot->sprite() != sprite) {
            dot->set_sprite(sprite);
            // The two sprites may differ in size, so the dot is resized after each sprite change.
            if (useNativeSize) dot->set_native_size();
        }
    }
    if (colorChangeState) {
        const engine::Color& c = on ? colorOn : colorOff;
        if (ignorePreState || !(dot->color() == c)) dot->set_color(c);
    }
}

} // namespace Quenvo
