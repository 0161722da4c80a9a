// The loading scene "Loading" (build index 2): every change between the main
// scenes passes through it. A progress bar with a bus marker running along it
// follows the load of the next scene; a tip line below changes every few
// seconds.

#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/ChangeText.h"
#include "frame/scenes/Loading.h"
#include "frame/scenes/LoadingPos.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// This width also sets the marker's travel: half of it to either side of the bar's middle, so -400
// to 400.
constexpr float kBarWidth = 800;
constexpr float kBarHeight = 24;

// Both anchors sit on one point, so `size` is the rect's real size and `anchored` is the offset of
// its middle from that point of the parent. The bar, for instance, hangs on the canvas's bottom
// middle with its centre 120 above the edge.
RectTransform* make_rect(const char* name, GameObject* parent, Vector2 anchor, Vector2 anchored, Vector2 size) {
    GameObject* go = GameObject::create(name, parent->transform());
    auto* rt = go->add_component<RectTransform>();
    rt->set_anchors(anchor, anchor);
    rt->set_pivot({0.5f, 0.5f});
    rt->set_size_delta(size);
    rt->set_anchored_position(anchored);
    return rt;
}

// The offsets are measured from the anchors, so the anchors go first. Zero offsets then make the
// rect match its parent, whatever size and position make_rect gave it.
void stretch(RectTransform* rt) {
    rt->set_anchors({0, 0}, {1, 1});
    rt->set_offset_min({0, 0});
    rt->set_offset_max({0, 0});
}

} // namespace

CONTENT_SCENE(2, "Loading") {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->add_component<RectTransform>();
    canvas->add_component<engine::Canvas>();
    auto* scaler = canvas->add_component<engine::CanvasScaler>();
    scaler->set_ui_scale_mode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({1280, 720});
    scaler->set_screen_match_mode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas->add_component<engine::GraphicRaycaster>();

    // Made before the other canvas children so that they draw over it. The zero size is only a
    // start, since stretch replaces it.
    RectTransform* background = make_rect("Background", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    stretch(background);
    background->game_object()->add_component<engine::Image>()->set_color({0.10f, 0.14f, 0.20f, 1});

    RectTransform* bar = make_rect("ProgressBar", canvas, {0.5f, 0.0f}, {0, 120}, {kBarWidth, kBarHeight});
    bar->game_object()->add_component<engine::Image>()->set_color({0.25f, 0.28f, 0.32f, 1});
    RectTransform* fill_rect = make_rect("Fill", bar->game_object(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    stretch(fill_rect);
    auto* fill = fill_rect->game_object()->add_component<engine::Image>();
    fill->set_color({0.98f, 0.76f, 0.18f, 1});
    // A filled image keeps its full rect and draws only the share given by the fill amount, so
    // progress never has to resize the bar.
    fill->set_type(engine::Image::Type::Filled);
    fill->set_fill_method(engine::Image::FillMethod::Horizontal);
    fill->set_fill_origin(static_cast<int>(engine::Image::OriginHorizontal::Left));
    fill->set_fill_amount(0);

    // The bus marker drives along the top of the bar, from its left end to its right end.
    RectTransform* marker = make_rect("Marker", bar->game_object(), {0.5f, 1.0f}, {-kBarWidth / 2, 28}, {64, 32});
    marker->game_object()->add_component<engine::Image>()->set_color({1, 1, 1, 1});

    RectTransform* tips_rect = make_rect("Tips", canvas, {0.5f, 0.0f}, {0, 60}, {1000, 40});
    auto* tips_text = tips_rect->game_object()->add_component<engine::Text>();
    tips_text->set_font_size(26);
    tips_text->set_alignment(engine::TextAnchor::MiddleCenter);
    auto* tips = tips_rect->game_object()->add_component<ChangeText>();
    tips->changetime = 3;
    tips->strs = {
        "Use the indicators before you pull away from a stop.",
        "Park inside the marked bay: every wheel must be between the lines.",
        "Open the doors only once the bus has stopped.",
        "A clean run with no hits earns all three stars.",
        "Free ride has a day and night clock: switch the lights on at dusk.",
        "Upgrade the brakes in the garage for shorter stops.",
    };

    // The controllers sit on an object outside the canvas. Loading and LoadingPos are handed the
    // same fill image, which ties the marker to the bar's progress.
    GameObject* holder = GameObject::create("Loading");
    auto* loading = holder->add_component<Loading>();
    loading->isAsync = true;
    loading->LoadingImage = fill;
    auto* pos = holder->add_component<LoadingPos>();
    pos->loadvulae = loading;
    pos->schledule = fill;
    pos->rectpos = marker;
    // Measured from the marker's anchor, the top middle of the bar. The lower end, -400, is where
    // the marker was placed above, so it does not jump when the load begins.
    pos->MinPos = -kBarWidth / 2;
    pos->MaxPos = kBarWidth / 2;
}
