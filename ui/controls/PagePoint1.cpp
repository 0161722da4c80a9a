/*
 * Builds a row of dot images for a page selector and repaints it every frame. The delayed build
 * fills the shared list of dots, and painting and placing both walk that list, so they do nothing
 * until it is filled. The index in the list is the page number, which ties a dot to its place and
 * to the selector's current page.
 */
#include "ui/controls/PagePoint1.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/PageSelect.h"

ENGINE_CLASS(PagePoint1, engine::Behaviour, "PagePoint1") {
    c.field("xDistance", &PagePoint1::xDistance);
    c.field("yDistance", &PagePoint1::yDistance);
    c.field("freashPositionInRuntime", &PagePoint1::freashPositionInRuntime);
    c.method("Creat", &PagePoint1::Creat);
    c.method("FreashPosition", &PagePoint1::FreashPosition);
    c.method("FreashPoint", &PagePoint1::FreashPoint);
}

void PagePoint1::start() {
    points.clear();
    // The call goes by name, so the string must match the method name registered above.
    invoke("Creat", 0.1f);
}

void PagePoint1::Creat() {
    // Running this again replaces the old dots instead of adding a second set; dots already
    // destroyed are skipped.
    for (auto& point : points)
        if (engine::Image* image = point.get()) engine::destroy(image->game_object());
    points.clear();
    PageSelect* pages = selector.get();
    if (!pages) {
        engine::log_error("PagePoint1: no page selector is set; there are no dots", this);
        return;
    }
    for (int i = 0; i < pages->maxPage; ++i) {
        engine::GameObject* dot = engine::GameObject::create("point" + std::to_string(i));
        auto* rect = dot->add_component<engine::RectTransform>();
        auto* image = dot->add_component<engine::Image>();
        // A dot has no size until FreashPoint gives it a sprite and that sprite's native size.
        rect->set_size_delta({0, 0});
        rect->set_parent(transform(), true);
        rect->set_local_scale({1, 1, 1});
        points.emplace_back(image);
    }
    FreashPosition();
}

void PagePoint1::FreashPosition() {
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::Image* image = points[i].get();
        // A destroyed dot leaves a gap, since the others keep their index. With xDistance 10 and
        // an offset of (5, 0), dot 2 stands at (25, 0).
        if (!image) continue;
        float n = static_cast<float>(i);
        image->get_component<engine::RectTransform>()->set_anchored_position(
            engine::Vector2(xDistance * n, yDistance * n) + positionOffset);
    }
}

void PagePoint1::FreashPoint() {
    if (points.empty()) return;
    for (auto& point : points) {
        if (engine::Image* image = point.get()) {
            image->set_sprite(noChoosePoint);
            image->set_native_size();
        }
    }
    PageSelect* pages = selector.get();
    // The page count can change after the dots are made, so the page is checked against the dots
    // that exist, not against maxPage.
    if (!pages || pages->nowPage < 0 || pages->nowPage >= static_cast<int>(points.size())) return;
    if (engine::Image* image = points[static_cast<std::size_t>(pages->nowPage)].get()) {
        image->set_sprite(choosePoint);
        image->set_native_size();
    }
}

void PagePoint1::update() {
    if (freashPositionInRuntime) FreashPosition();
    FreashPoint();
}
