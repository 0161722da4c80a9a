// The demo test scenes: in the build list, reached from the developer console
// (OpenTestScene <n>) or `--test-scene NAME`, never from the player's menus.
//   TestDebugOverlays  frame-rate readout, snow switcher, a mover driving the
//                      city's roads, a self-destroying object, a type search

#include <string>

#include "content/Registry.h"
#include "content/scenes/CityLayout.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneLoading.h"
#include "tools/debug/DelayDistroy.h"
#include "tools/debug/DemoScript1.h"
#include "tools/debug/ShowTestInfo.h"
#include "tools/debug/SimpleMoveDemo.h"
#include "tools/debug/Snow.h"
#include "world/route/GridRoadBuilder.h"

namespace {
namespace t = content::title;
using engine::GameObject;
using engine::Vector2;

GameObject* DemoPanel(const char* title) {
    GameObject* canvas = t::make_canvas("Canvas");
    t::make_text("Title", canvas, {0, 320}, title);
    t::make_label(t::make_button("Back", canvas, {520, 300}, {200, 70}, [] { SceneLoading::LoadLevel("Cover"); })
                      ->game_object(),
                  "Back");
    return canvas;
}

engine::Text* DemoLine(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    engine::RectTransform* rt = t::make_rect(name, parent, at, size);
    auto* text = rt->game_object()->add_component<engine::Text>();
    text->set_font_size(22);
    text->set_color(engine::Color(1, 1, 1, 1));
    text->set_raycast_target(false);
    return text;
}

void BuildTestDebugOverlays(engine::Scene&) {
    GameObject* canvas = DemoPanel("Debug overlays");
    GameObject* holder = GameObject::create("TestDebugOverlays");
    holder->add_component<ShowTestInfo>()->info = DemoLine(canvas, "Fps", {-500, 300}, {200, 40});

    GameObject* effects = GameObject::create("SnowEffects");
    auto* snow = effects->add_component<Snow>();
    snow->Blizzard = GameObject::create("Blizzard", effects->transform());
    snow->FastSnow = GameObject::create("FastSnow", effects->transform());
    snow->FluffySnow = GameObject::create("FluffySnow", effects->transform());

    GameObject* city = GameObject::create("City");
    GridRoadBuilder::Options options;
    options.cellSize = content::kCityCell;
    options.pointSpacing = 30;
    const auto network = GridRoadBuilder::Build(*city, content::CityGrid(), options);
    GameObject* mover = GameObject::create("Mover");
    auto* move = mover->add_component<SimpleMoveDemo>();
    move->speed = 12;
    if (!network.roads.empty()) {
        engine::SplineControlPoint* start = network.roads.front()->first_control_point();
        mover->transform()->set_position(start->world_position());
        move->SetTargetPoint(start);
    }

    GameObject* shortLived = GameObject::create("ShortLived");
    shortLived->add_component<DelayDistroy>();

    auto* search = canvas->add_component<DemoScript1>();
    search->targetTypeName = "Text";
    search->includeInactive = true;
}

} // namespace

CONTENT_SETUP(demo_test_scenes) {
    engine.scenes().add_to_build_list("TestDebugOverlays", BuildTestDebugOverlays);
}
