/*
 * Finds the graphics under a screen point by walking the object tree below a root canvas and
 * numbering the graphics in the order met. The walk hands the raycaster and sorting order in force
 * down to the children, and a nested canvas may replace either. One entry point keeps the hits of
 * a single raycaster, the other covers the root canvases and sorts what it finds.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiCast.h"

namespace engine {

ENGINE_CLASS(GraphicRaycaster, Behaviour, "GraphicRaycaster") {}

namespace {

struct Walk {
    Vector2 point;
    const GraphicRaycaster* only;  // none: every raycaster
    // The place of the root canvas in draw order. Both entry points take it from the same list, so
    // hits gathered by separate raycasters can be sorted together.
    int canvas_rank;
    int depth = 0;
    std::vector<RaycastResult>* out;
};

void walk(GameObject* go, GraphicRaycaster* raycaster, int sorting_order, Walk& w) {
    if (!go->active_in_hierarchy()) return;
    if (Canvas* canvas = first_component<Canvas>(*go)) {
        if (!canvas->enabled()) return;  // nothing below a disabled canvas is drawn
        // A nested canvas that does not override keeps the order passed down from above.
        if (canvas->override_sorting() || canvas->is_root_canvas()) sorting_order = canvas->sorting_order();
        if (GraphicRaycaster* own = first_enabled_component<GraphicRaycaster>(*go)) raycaster = own;
    }
    for (const auto& component : go->components()) {
        auto* g = ui_cast<Graphic>(component.get());
        if (!g || !g->enabled()) continue;
        // Counted before the tests below, so a graphic that cannot be hit still uses up a number.
        // A graphic thus gets the same depth whichever raycaster is asked.
        int depth = w.depth++;
        if (!raycaster || (w.only && raycaster != w.only) || !g->raycast_target()) continue;
        RectTransform* rt = g->rect_transform();
        Vector3 world(0, 0, 0);
        if (!RectTransformUtility::screen_point_to_world_point_in_rectangle(*rt, w.point, world)) continue;
        if (!RectTransformUtility::rectangle_contains_screen_point(*rt, w.point)) continue;
        if (!g->raycast(w.point)) continue;
        RaycastResult r;
        r.game_object = go;
        r.module = raycaster;
        r.sorting_order = sorting_order;
        r.canvas_rank = w.canvas_rank;
        r.depth = depth;
        r.screen_position = w.point;
        r.world_position = world;
        w.out->push_back(std::move(r));
    }
    // Children may be re-ordered by the handlers of later frames, not during a walk.
    for (Transform* child : go->transform()->children()) walk(child->game_object(), raycaster, sorting_order, w);
}

} // namespace

Canvas* GraphicRaycaster::canvas() const { return get_component<Canvas>(); }

void GraphicRaycaster::raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !is_active_and_enabled() || !own->is_active_and_enabled() || !own->is_screen_space()) return;
    Canvas* root = own->root_canvas();
    auto roots = CanvasSystem::current().root_canvases_in_draw_order();
    auto it = std::find(roots.begin(), roots.end(), root);
    if (it == roots.end()) return;
    Walk w{data.position, this, static_cast<int>(it - roots.begin()), 0, &results};
    // Starts at the root even for a nested raycaster, because depth must count from there and the
    // sorting order is inherited on the way down. The walk picks up each raycaster when it reaches
    // its canvas.
    walk(root->game_object(), nullptr, root->sorting_order(), w);
}

std::vector<RaycastResult> GraphicRaycaster::raycast_all(Vector2 screen_point) {
    std::vector<RaycastResult> results;
    auto roots = CanvasSystem::current().root_canvases_in_draw_order();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        Walk w{screen_point, nullptr, static_cast<int>(i), 0, &results};
        walk(roots[i]->game_object(), nullptr, roots[i]->sorting_order(), w);
    }
    sort_results(results);
    return results;
}

void GraphicRaycaster::sort_results(std::vector<RaycastResult>& results) {
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // Larger comes first for all three keys. With order, rank and depth, a hit of 1, 0, 2
        // comes before 0, 1, 5, and that one before 0, 0, 9.
        if (a.sorting_order != b.sorting_order) return a.sorting_order > b.sorting_order;
        if (a.canvas_rank != b.canvas_rank) return a.canvas_rank > b.canvas_rank;
        return a.depth > b.depth;
    });
}

void GraphicRaycaster::awake() {
    // Without a canvas on its own object the raycaster would return no hits.
    if (!canvas()) game_object()->add_component<Canvas>();
}

} // namespace engine
