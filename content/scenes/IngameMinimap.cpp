#include "content/scenes/IngameMinimap.h"

#include <memory>
#include <string>

#include "content/scenes/ModalPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "missions/nodes/MissionArrow.h"
#include "missions/nodes/MissionTargetList.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "missions/nodes/HideUiSprite.h"
#include "world/minimap/MiniMap.h"
#include "world/minimap/MiniMapCamera.h"
#include "world/minimap/MiniMapKuai.h"
#include "world/minimap/MiniMapPoint.h"
#include "world/minimap/MiniMapRouteMap.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The city's extent in world units: the picture's size at scale 1.
constexpr float kCitySize = 240;

// Puts the bus and the arrow's target on the map once they exist (their
// icons above the route's line; a target whose bay or waypoint has a marker
// of its own shows that one, yellow or red), gives the kept city's blocks their images
// again in each new level, and keeps the blocks lined up with the picture as
// the map's scale changes.
class MiniMapSceneLinks : public engine::Behaviour {
    ENGINE_INLINE_COMPONENT(MiniMapSceneLinks, engine::Behaviour)
public:
    engine::Ref<MiniMap> minimap;
    engine::Ref<GameObject> target;

    // A target with a marker of its own on the map (a bay, a waypoint) needs no other.
    static bool OnTheMap(engine::Transform& look) {
        for (MiniMapPoint* p : look.game_object()->get_components_in_children<MiniMapPoint>())
            if (p->inMiniMapUI) return true;
        return false;
    }

    void update() override {
        MiniMap* m = minimap.get();
        if (!m) return;
        CarParkGameRule* rule = CarParkGameRule::single.get();
        if (VantorCarControllerV2* bus = rule ? rule->userCar.get() : nullptr)
            if (!bus->game_object()->get_component<MiniMapPoint>()) {
                auto* marker = bus->game_object()->add_component<MiniMapPoint>();
                marker->type = MiniPointType::Player;
                marker->uiColor = Color(1, 1, 1, 1);  // red marks secondary targets
                marker->width = 14;
                marker->height = 22;
                // Registered as it was added: again, with its own colour and size. Its
                // icon is renamed, so that the bus's name still finds the bus.
                m->RemovePoint(marker);
                m->AddPoint(marker);
                if (engine::Image* icon = marker->inMiniMapUI.get()) icon->game_object()->set_name("BusIcon");
            }
        if (GameObject* t = target.get()) {
            engine::Transform* look = rule && rule->arrow ? rule->arrow->lookTarget.get() : nullptr;
            auto* marker = t->get_component<MiniMapPoint>();
            if (look) t->transform()->set_position(look->position());
            // The arrow lets go of a reached target up to a second later; its marker goes at once.
            GameObject* aim = look ? look->game_object() : nullptr;
            const bool listed = aim && (mission_targets::Has(aim, false) || mission_targets::Has(aim, true));
            const bool show = listed && !OnTheMap(*look);
            if (marker && marker->enabled() != show) marker->set_enabled(show);
        }
        // The route's line goes onto the map as it is drawn: the markers stay above it.
        for (const auto& point : m->points)
            if (MiniMapPoint* p = point.get())
                if (engine::Image* icon = p->inMiniMapUI.get()) icon->transform()->set_as_last_sibling();
        for (MiniMapKuai* block : engine::Engine::current().find_objects_of_type<MiniMapKuai>()) {
            if (!block->inMiniMapUI) m->AddMapKuai(block);
            if (engine::Image* image = block->inMiniMapUI.get()) {
                auto* rect = image->game_object()->get_component<RectTransform>();
                const engine::Vector3 w = block->transform()->position();
                rect->set_local_position({(w.x + m->centeroffset.x) * m->scale, (w.z + m->centeroffset.y) * m->scale, 0});
                rect->set_local_scale({m->scale, m->scale, 1});
            }
        }
    }
};

RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::create(name, parent->transform());
    auto* r = go->add_component<RectTransform>();
    r->set_anchored_position(at);
    r->set_size_delta(size);
    return r;
}

RectTransform* Stretch(const std::string& name, GameObject* parent) {
    RectTransform* r = Rect(name, parent, {0, 0}, {0, 0});
    r->set_anchors({0, 0}, {1, 1});
    return r;
}

engine::Text* Caption(GameObject* parent, const std::string& text, int size) {
    auto* label = Stretch("Label", parent)->game_object()->add_component<engine::Text>();
    label->set_text(text);
    label->set_font_size(size);
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    label->set_color(Color(1, 1, 1, 1));
    label->set_raycast_target(false);
    return label;
}

} // namespace

void build_ingame_minimap(engine::GameObject& canvas) {
    engine::Transform* hud_transform = canvas.transform()->find("HUD");
    GameObject* hud = hud_transform ? hud_transform->game_object() : &canvas;

    // The big map's shade: over the whole screen while the big map shows, so
    // nothing behind takes a press; the back key closes the map.
    // On the level's canvas just before the HUD, so the map window in the HUD draws above it.
    GameObject* shade = Rect("BigMap", &canvas, {0, 0}, {1280, 720})->game_object();
    if (hud != &canvas) shade->transform()->set_sibling_index(hud->transform()->get_sibling_index());
    shade->add_component<engine::Image>()->set_color(Color(0, 0, 0, 0.5f));
    shade->set_active(false);
    GameObject* window = Rect("MiniMap", hud, {-450, 55}, {180, 180})->game_object();
    window->set_active(false);
    window->add_component<HideUiSprite>();  // hidden with the HUD in cut-scenes
    window->add_component<engine::Image>()->set_color(Color(0.05f, 0.07f, 0.08f, 0.85f));
    window->add_component<engine::RectMask2D>();
    auto* minimap = window->add_component<MiniMap>();
    // The route guidance draws its line onto this map.
    window->add_component<MiniMapRouteMap>();

    auto texture = std::make_shared<engine::RenderTexture>("MiniMapPicture", 512, 512);
    auto* picture = Stretch("Picture", window)->game_object()->add_component<engine::RawImage>();
    picture->set_texture(texture);
    picture->set_raycast_target(false);

    minimap->center = Stretch("Center", window);
    minimap->map = Rect("Map", minimap->center->game_object(), {0, 0}, {kCitySize, kCitySize});
    minimap->mapImageRoot = Rect("CityBounds", minimap->map->game_object(), {0, 0}, {kCitySize, kCitySize});
    const Vector2 anchors[4] = {{0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f}};
    const Vector2 insets[4] = {{0, -10}, {0, 10}, {10, 0}, {-10, 0}};
    const char* names[4] = {"LimitTop", "LimitBottom", "LimitLeft", "LimitRight"};
    for (int i = 0; i < 4; ++i) {
        RectTransform* limit = Rect(names[i], window, insets[i], {1, 1});
        limit->set_anchors(anchors[i], anchors[i]);
        limit->set_anchored_position(insets[i]);
        minimap->limits[static_cast<std::size_t>(i)] = limit->transform();
    }

    auto* drag = window->add_component<engine::ScrollRect>();
    drag->set_content(minimap->map.get());
    minimap->drager = drag;

    RectTransform* close = Rect("Close", window, {-24, -24}, {40, 40});
    close->set_anchors({1, 1}, {1, 1});
    close->set_anchored_position({-24, -24});
    close->game_object()->add_component<engine::Image>()->set_color(Color(0.75f, 0.2f, 0.15f, 1));
    Caption(close->game_object(), "X", 24);
    minimap->closeButton = close->game_object()->add_component<engine::Button>();
    make_modal(shade, {minimap->closeButton});
    minimap->closeFlags.emplace_back(shade);
    auto* lifted = window->add_component<engine::Canvas>();
    lifted->set_sorting_order(kModalSortingOrder);
    minimap->bigMapCanvas = lifted;
    RectTransform* hint = Rect("MapLabel", window, {0, 12}, {80, 22});
    hint->set_anchors({0.5f, 0}, {0.5f, 0});
    hint->set_anchored_position({0, 12});
    // A dark strip under the caption, so it reads over the light roofs.
    hint->game_object()->add_component<engine::Image>()->set_color(Color(0.1f, 0.12f, 0.1f, 0.75f));
    Caption(hint->game_object(), "MAP", 16);
    minimap->openButton = hint->game_object();

    minimap->closeMapScale = 0.6f;
    minimap->openMapScale = 1.4f;
    minimap->openMapSize = {560, 330};
    minimap->openMapAnchorPosition = {-140, -40};
    minimap->followPlayer = true;
    minimap->setTimeScale = true;
    minimap->useRange = false;

    GameObject* camera_object = GameObject::create("MiniMapCamera");
    auto* camera = camera_object->add_component<engine::Camera>();
    camera->target_texture = texture;
    camera->clear_flags = engine::CameraClearFlags::SolidColor;
    camera->background_color = Color(0.16f, 0.2f, 0.16f, 1);
    camera->depth = -10;
    // A map a few hundred pixels across over the HUD: twenty pictures a second are plenty.
    camera->render_interval = 3;
    auto* follow = camera_object->add_component<MiniMapCamera>();
    follow->minimap = minimap;
    follow->picture = picture;

    GameObject* target = GameObject::create("MissionTargetMarker");
    auto* target_marker = target->add_component<MiniMapPoint>();
    target_marker->uiColor = Color(1, 0.85f, 0.1f, 1);
    target_marker->width = 16;
    target_marker->height = 16;
    target_marker->set_enabled(false);

    auto* links = GameObject::create("MiniMapLinks")->add_component<MiniMapSceneLinks>();
    links->minimap = minimap;
    links->target = target;
    window->set_active(true);
}

} // namespace content
