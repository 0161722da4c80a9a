/*
 * Moves the minimap window between a small state that follows the player and a big one that can be
 * dragged. Markers come in through AddPoint and blocks through AddMapKuai; update lays the markers
 * out each frame from the current `scale`, so the tweens need only animate `scale`, the window and
 * `center`. Opening and closing share `inTweening`, which refuses a new call until OpenOver or
 * CloseBigMapOver clears it. CloseBigMap restores values that OpenBigMap saved, so an open has to
 * come first. awake must run before both, as it records the small window's layout.
 */
#include "world/minimap/MiniMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "frame/time/TimeManager.h"
#include "world/minimap/MiniMapKuai.h"
#include "world/minimap/MiniMapPoint.h"

ENGINE_CLASS(MiniMap, engine::Behaviour, "MiniMap") {
    c.field("scale", &MiniMap::scale);
    c.field("closeMapScale", &MiniMap::closeMapScale);
    c.field("openMapScale", &MiniMap::openMapScale);
    c.field("followPlayer", &MiniMap::followPlayer);
    c.field("isAngleFollowPlayer", &MiniMap::isAngleFollowPlayer);
    c.field("tweenDuration", &MiniMap::tweenDuration);
    c.field("setTimeScale", &MiniMap::setTimeScale);
    c.field("useRange", &MiniMap::useRange);
    c.field("isOpen", &MiniMap::isOpen);
    c.method("OpenBigMap", &MiniMap::OpenBigMap);
    c.method("CloseBigMap", &MiniMap::CloseBigMap);
    c.method("OnClose", &MiniMap::OnClose);
}

engine::Ref<MiniMap> MiniMap::single;

namespace {
engine::StaticReset reset_single([] { MiniMap::single.reset(); });

using engine::Vector3;

float Yaw(const engine::Transform* t) { return t->euler_angles().y; }

// Null for an empty reference, for a marker not yet registered and for one whose icon is gone, so
// callers need a single check.
engine::RectTransform* IconRect(const MiniMapPoint* p) {
    engine::Image* icon = p ? p->inMiniMapUI.get() : nullptr;
    return icon ? icon->game_object()->get_component<engine::RectTransform>() : nullptr;
}

// A new image object under `parent`, its size in map units and scale 1.
engine::Image* NewImage(const std::string& name, engine::RectTransform* parent, std::shared_ptr<engine::Sprite> sprite,
                        engine::Color color, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::create(name, parent->transform());
    auto* rect = go->add_component<engine::RectTransform>();
    rect->set_size_delta(size);
    rect->set_local_scale({1, 1, 1});
    auto* image = go->add_component<engine::Image>();
    image->set_sprite(std::move(sprite));
    image->set_color(color);
    // Map images take no presses, so they cannot keep a tap from reaching what lies beneath them.
    image->set_raycast_target(false);
    return image;
}
} // namespace

void MiniMap::awake() {
    single = this;
    if (drager) drager->set_enabled(false);
    if (engine::Button* close = closeButton.get()) {
        // The listener holds a checked reference instead of `this`, so a click after the map's
        // destruction does nothing.
        engine::Ref<MiniMap> self(this);
        close->on_click.add_listener([self] {
            if (self) self->OnClose();
        });
        close->game_object()->set_active(false);
    }
    if (auto* window = game_object()->get_component<engine::RectTransform>()) {
        // The laid-out size and position replace the defaults of these fields; CloseBigMap shrinks
        // the window back to exactly these values.
        closeMapSize = window->size_delta();
        closeMapAnchorPosition = window->anchored_position();
    }
    scale = closeMapScale;
}

void MiniMap::start() {
    RefreshRange();
    SetContentSize();
    ToggleCloseFlag(false);
    ToggleOpenFlag(true);
}

void MiniMap::RefreshRange() {
    // The radius is the height of `rangePoint` above the window's own position, in the same space
    // as the icon positions that ClampIcon limits.
    if (useRange && rangePoint) range = rangePoint->position().y - transform()->position().y;
}

void MiniMap::SetContentSize() {
    // The map's rectangle grows with the scale while the picture root keeps its own size and is
    // scaled as a transform in update. Multiplying from the root's unscaled size keeps the result
    // from building up over frames.
    if (map && mapImageRoot) map->set_size_delta(mapImageRoot->size_delta() * scale);
}

void MiniMap::update() {
    SetContentSize();
    if (mapImageRoot) mapImageRoot->set_local_scale({scale, scale, scale});
    for (std::size_t i = 0; i < points.size(); ++i) {
        MiniMapPoint* p = points[i].get();
        engine::RectTransform* icon = IconRect(p);
        if (!icon) continue;
        // Positions are recomputed from the world every frame because `scale` changes during the
        // tweens as well as when objects move.
        const Vector3 at = WorldToMapPosition(p->transform()->position());
        icon->set_anchored_position({at.x, at.y});
        icon->set_local_euler_angles({0, 0, -Yaw(p->transform())});
        if (p->alwaysShow) icon->set_position(ClampIcon(icon->position()));
        // Moving the map by the opposite of the player's icon position brings the player to the
        // map's anchor point: an icon at (40, -25) puts the map at (-40, 25).
        if (followPlayer && p->type == MiniPointType::Player && map) map->set_anchored_position(-icon->anchored_position());
        // `center` gets the inverse of the icon's turn, so the two cancel: with a yaw of 90 the
        // icon stands at -90 and `center` at +90. The big map is left out and keeps a fixed
        // orientation.
        if (isAngleFollowPlayer && !isOpen && p->type == MiniPointType::Player && center)
            center->set_local_rotation(glm::inverse(icon->local_rotation()));
    }
}

// Limits an icon to the four edges when the map is open or has no range, otherwise to a circle
// around `center`. An edge without a reference does not limit. Positions here are transform
// positions, not map points.
Vector3 MiniMap::ClampIcon(Vector3 p) {
    if (isOpen || !useRange) {
        if (limits[0] && p.y > limits[0]->position().y) p.y = limits[0]->position().y;
        if (limits[1] && p.y < limits[1]->position().y) p.y = limits[1]->position().y;
        if (limits[2] && p.x < limits[2]->position().x) p.x = limits[2]->position().x;
        if (limits[3] && p.x > limits[3]->position().x) p.x = limits[3]->position().x;
        return p;
    }
    // Measured again for each icon, since the distance changes when the window is moved or
    // resized.
    RefreshRange();
    if (!center) return p;
    const Vector3 c = center->position();
    const Vector3 d = p - c;
    const float distance = glm::length(d);
    // The offset is shortened to the radius with its direction kept: an icon at (30, 40) from the
    // centre is 50 away, and with a range of 25 it lands at (15, 20). The test for a distance
    // above 0 prevents a division by zero if the range is negative.
    if (distance > range && distance > 0) p = c + d / distance * range;
    return p;
}

// For example, world (10, 5, 20) with offset (2, -4) and scale 0.5 gives (6, 8). MiniMapCamera
// inverts this formula, so the two must change together.
Vector3 MiniMap::WorldToMapPosition(const Vector3& position) const {
    return {(position.x + centeroffset.x) * scale, (position.z + centeroffset.y) * scale, 0};
}

// The transform itself serves to turn the direction into a yaw: it is pointed along the direction,
// read, then given its final flat rotation. A zero direction has no heading and cannot be
// normalized, so the image keeps its previous turn.
void MiniMap::WorldForwardToMapUp(engine::Transform* target, const Vector3& worldforward) const {
    if (!target || glm::length(worldforward) <= 0) return;
    target->set_forward(glm::normalize(worldforward));
    const float yaw = Yaw(target);
    target->set_local_euler_angles({0, 0, -yaw});
}

Vector3 MiniMap::WorldForwardToMapUp(engine::Transform* target) const {
    if (!target) return {0, 0, 0};
    const Vector3 previous = target->euler_angles();
    target->set_local_euler_angles({0, 0, -previous.y});
    return previous;
}

void MiniMap::AddPoint(MiniMapPoint* miniPoint) {
    if (!miniPoint || !map) return;
    // A marker registers from both on_enable and start; this search keeps the second call from
    // making a second icon.
    for (const auto& p : points)
        if (p.get() == miniPoint) return;
    engine::Image* icon = NewImage(miniPoint->game_object()->name(), map.get(), miniPoint->pointSptite,
                                   miniPoint->uiColor, {miniPoint->width, miniPoint->height});
    miniPoint->inMiniMapUI = icon;
    points.emplace_back(miniPoint);
}

void MiniMap::RemovePoint(MiniMapPoint* miniPoint) {
    if (!miniPoint) return;
    const auto before = points.size();
    // Entries whose marker no longer exists are swept out in the same pass.
    std::erase_if(points, [miniPoint](const engine::Ref<MiniMapPoint>& p) { return p.get() == miniPoint || !p; });
    if (points.size() == before) return;
    if (engine::Image* icon = miniPoint->inMiniMapUI.get()) engine::destroy(icon->game_object());
    miniPoint->inMiniMapUI.reset();
}

void MiniMap::AddMapKuai(MiniMapKuai* kuai) {
    if (!kuai || !map) return;
    engine::Image* block =
        NewImage(kuai->game_object()->name(), map.get(), kuai->mapSprite, kuai->uiColor, {kuai->size, kuai->size});
    const Vector3 world = kuai->transform()->position();
    auto* rect = block->game_object()->get_component<engine::RectTransform>();
    // Placed once and not revisited by update. As a child of `map`, the block still moves with it.
    rect->set_local_position({world.x, world.z, 0});
    rect->set_local_euler_angles({0, 0, -Yaw(kuai->transform())});
    // First among the siblings means drawn first, so markers and route images stay on top. A later
    // block also goes under the earlier ones.
    rect->transform()->set_as_first_sibling();
    kuai->inMiniMapUI = block;
}

void MiniMap::StopTweens() {
    for (auto& t : tweens_) t.kill();
    tweens_.clear();
}

// Starts the growth to the big map and pauses the game if `setTimeScale` is set. The tweens ignore
// the time scale, otherwise that pause would freeze them halfway. `followPlayer` stays on until
// OpenOver, so the player remains centred while the window grows.
void MiniMap::OpenBigMap() {
    if (inTweening) return;
    inTweening = true;
    StopTweens();
    engine::Ref<MiniMap> self(this);
    tweens_.push_back(engine::tween::to<float>([self] { return self ? self->scale : 0.0f; },
                                               [self](float v) {
                                                   if (self) self->scale = v;
                                               },
                                               openMapScale, tweenDuration)
                          .set_target(this)
                          .set_update(true));
    // Saved before the flag is cleared below, so that CloseBigMap can bring the heading-up mode
    // back.
    oldAngleFollowPlayer = isAngleFollowPlayer;
    isOpen = true;
    isAngleFollowPlayer = false;
    if (map) map->set_anchored_position({0, 0});
    if (center) {
        center->set_anchored_position({0, 0});
        tweens_.push_back(engine::tween::local_rotate(center.get(), {0, 0, 0}, tweenDuration).set_update(true));
    }
    if (drager) drager->set_enabled(true);
    if (auto* window = game_object()->get_component<engine::RectTransform>()) {
        tweens_.push_back(engine::tween::size_delta(window, openMapSize, tweenDuration).set_update(true));
        tweens_.push_back(engine::tween::anchor_move(window, openMapAnchorPosition, tweenDuration)
                              .set_update(true)
                              .on_complete([self] {
                                  if (self) self->OpenOver();
                              }));
    } else {
        OpenOver();
    }
    if (bigMapCanvas) bigMapCanvas->set_override_sorting(true);
    // Must be read before the next line can set the scale to 0, or closing would mistake the map's
    // own pause for an earlier one.
    pausedBeforeOpen_ = TimeManager::scale() == 0;
    if (setTimeScale) TimeManager::set_scale(0);
    ToggleCloseFlag(true);
    ToggleOpenFlag(false);
}

// Ends the opening: closing is allowed from here, and following stops so that update no longer
// overrides the player's dragging. The pause is set again in case the time scale changed during
// the animation.
void MiniMap::OpenOver() {
    inTweening = false;
    followPlayer = false;
    if (closeButton) ToggleButton(closeButton->game_object(), true);
    if (setTimeScale) TimeManager::set_scale(0);
}

void MiniMap::CloseBigMap() {
    if (inTweening) return;
    inTweening = true;
    StopTweens();
    engine::Ref<MiniMap> self(this);
    tweens_.push_back(engine::tween::to<float>([self] { return self ? self->scale : 0.0f; },
                                               [self](float v) {
                                                   if (self) self->scale = v;
                                               },
                                               closeMapScale, tweenDuration)
                          .set_target(this)
                          .set_update(true));
    isAngleFollowPlayer = oldAngleFollowPlayer;
    if (drager) drager->set_enabled(false);
    // Cleared at the start of the shrinking, so icons return to the small map's limits at once. A
    // press during the animation gets past on_pointer_down but is refused by `inTweening`.
    isOpen = false;
    if (auto* window = game_object()->get_component<engine::RectTransform>()) {
        tweens_.push_back(engine::tween::size_delta(window, closeMapSize, tweenDuration).set_update(true));
        tweens_.push_back(engine::tween::anchor_move(window, closeMapAnchorPosition, tweenDuration)
                              .set_update(true)
                              .on_complete([self] {
                                  if (self) self->CloseBigMapOver();
                              }));
    }
    if (map) map->set_anchored_position({0, 0});
    if (center) {
        center->set_anchored_position({0, 0});
        Vector3 turn(0, 0, 0);
        if (isAngleFollowPlayer)
            for (const auto& p : points)
                if (p && p->type == MiniPointType::Player)
                    if (engine::RectTransform* icon = IconRect(p.get())) turn = -icon->local_euler_angles();
        tweens_.push_back(engine::tween::local_rotate(center.get(), turn, tweenDuration).set_update(true));
    }
    followPlayer = true;
    if (closeButton) ToggleButton(closeButton->game_object(), false);
    // The game runs again, unless it was paused before the map opened.
    TimeManager::set_scale(pausedBeforeOpen_ ? 0.0f : 1.0f);
    ToggleCloseFlag(false);
    // Without a window rectangle there is no tween to report completion, and `inTweening` would
    // stay set and block every later opening.
    if (!game_object()->get_component<engine::RectTransform>()) CloseBigMapOver();
}

void MiniMap::CloseBigMapOver() {
    inTweening = false;
    if (bigMapCanvas) bigMapCanvas->set_override_sorting(false);
    ToggleOpenFlag(true);
}

void MiniMap::on_pointer_down(engine::PointerEventData&) {
    if (!isOpen) OpenBigMap();
}

void MiniMap::ToggleMapState(bool openStateFalg) {
    ToggleCloseFlag(openStateFalg);
    ToggleOpenFlag(!openStateFalg);
}

void MiniMap::ToggleCloseFlag(bool flag) {
    if (closeButton) ToggleButton(closeButton->game_object(), flag);
    for (auto& f : closeFlags) ToggleButton(f.get(), flag);
}

void MiniMap::ToggleOpenFlag(bool flag) {
    ToggleButton(openButton.get(), flag);
    for (auto& f : openFlags) ToggleButton(f.get(), flag);
}

// Accepts null, so unset buttons and flags may be passed directly, and leaves objects already in
// the wanted state untouched.
void MiniMap::ToggleButton(engine::GameObject* target, bool flag) {
    if (target && target->active_self() != flag) target->set_active(flag);
}

// Answers null while `map` is unset, so callers must check before using the image.
engine::Image* MiniMap::AddMapImage(const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                    engine::Color color, engine::Vector2 size) {
    if (!map) return nullptr;
    return NewImage(name, map.get(), std::move(sprite), color, size);
}

void MiniMap::PlaceOnMap(engine::RectTransform* image, const Vector3& worldPosition, const Vector3& worldForward) const {
    if (!image) return;
    const Vector3 at = WorldToMapPosition(worldPosition);
    image->set_anchored_position({at.x, at.y});
    WorldForwardToMapUp(image->transform(), worldForward);
}

// Height differences are ignored. From (0, 0, 0) to (30, 5, 40) the flat length is 50, so at scale
// 0.5 the image is 25 long and, without an offset, centred on map point (7.5, 10). Only the length
// is scaled here; the width is used as given. Equal end points give length 0 and keep the previous
// turn.
void MiniMap::PlaceSegmentOnMap(engine::RectTransform* image, const Vector3& from, const Vector3& to,
                                float width) const {
    if (!image) return;
    const Vector3 d(to.x - from.x, 0, to.z - from.z);
    image->set_size_delta({width, glm::length(d) * scale});
    PlaceOnMap(image, (from + to) * 0.5f, d);
}
