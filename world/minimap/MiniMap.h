#pragma once
// The minimap window of the level HUD: the player's vehicle, mission points
// and blocks on a top-down map picture. Tapping the small map opens the big
// map, which the player can drag around (optionally pausing the game); its
// close button shrinks it back. One window per scene (`single`).
//
// Map coordinates: a world position (x, y, z) is shown at the map point
// ((x + centeroffset.x) * scale, (z + centeroffset.y) * scale) inside `map`
// (the height is ignored; one world unit is one map unit at scale 1); a world
// heading (yaw, degrees) is shown turned by -yaw about the screen axis.
//
// Drawing on the map from elsewhere (the route): make images under `map` with
// AddMapImage, then place them with PlaceOnMap (a point with a heading) or
// PlaceSegmentOnMap (a line between two world points); their sizes are map
// units, so multiply widths by `scale` as it changes. WorldToMapPosition and
// WorldForwardToMapUp are the two conversions underneath.
//
// The open and close animations run on real time, so the map also opens
// while the game is paused. Opening with setTimeScale pauses the game;
// closing sets the time scale back to 1, unless the game was already paused
// when the map opened (then it stays paused).
//
// `bigMapCanvas`, a canvas on the window, lifts the window to its own sorting
// order from the moment the big map opens until it has shrunk back, so the
// big map draws and takes presses above the controls it covers.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine

class MiniMapKuai;
class MiniMapPoint;

class MiniMap : public engine::Behaviour, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(MiniMap)
public:
    MiniMap() = default;

    static engine::Ref<MiniMap> single;

    std::vector<engine::Ref<MiniMapPoint>> points;
    // Edge references for clamping: [0] top, [1] bottom, [2] left, [3] right.
    std::array<engine::Ref<engine::Transform>, 4> limits;
    engine::Ref<engine::RectTransform> mapImageRoot;
    engine::Ref<engine::RectTransform> map;
    engine::Ref<engine::RectTransform> center;
    engine::Ref<engine::ScrollRect> drager;
    float scale = 1;
    float closeMapScale = 0.5f;
    engine::Vector2 closeMapSize{160, 160};
    engine::Vector2 closeMapAnchorPosition{90, -90};
    float openMapScale = 1;
    engine::Vector2 openMapSize{600, 350};
    engine::Vector2 openMapAnchorPosition{400, -240};
    engine::Vector2 centeroffset{0, 0};
    bool followPlayer = false;
    bool isAngleFollowPlayer = false;
    bool oldAngleFollowPlayer = false;
    float tweenDuration = 0.5f;
    bool inTweening = false;
    bool setTimeScale = false;
    bool useRange = false;
    float range = 1;
    engine::Ref<engine::Transform> rangePoint;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::GameObject>> closeFlags;
    engine::Ref<engine::GameObject> openButton;
    engine::Ref<engine::Canvas> bigMapCanvas;
    std::vector<engine::Ref<engine::GameObject>> openFlags;
    bool isOpen = false;

    void awake() override;
    void start() override;
    void update() override;
    void on_pointer_down(engine::PointerEventData& data) override;

    engine::Vector3 WorldToMapPosition(const engine::Vector3& position) const;
    // Turns a map image to show a world direction.
    void WorldForwardToMapUp(engine::Transform* target, const engine::Vector3& worldforward) const;
    // The same from the image's own heading; answers its previous world Euler angles.
    engine::Vector3 WorldForwardToMapUp(engine::Transform* target) const;

    void AddPoint(MiniMapPoint* miniPoint);
    void RemovePoint(MiniMapPoint* miniPoint);
    void AddMapKuai(MiniMapKuai* miniMapKuai);

    void OpenBigMap();
    void CloseBigMap();
    void OnClose() { CloseBigMap(); }
    void OpenOver();
    void CloseBigMapOver();
    void ToggleMapState(bool openStateFalg);
    void ToggleCloseFlag(bool flag);
    void ToggleOpenFlag(bool flag);
    static void ToggleButton(engine::GameObject* target, bool flag);

    // Route drawing: a new image under `map` (above the blocks), of that size in map units.
    engine::Image* AddMapImage(const std::string& name, std::shared_ptr<engine::Sprite> sprite, engine::Color color,
                               engine::Vector2 size);
    // Puts a map image at a world position, turned to a world direction.
    void PlaceOnMap(engine::RectTransform* image, const engine::Vector3& worldPosition,
                    const engine::Vector3& worldForward) const;
    // Stretches a map image into a line of that width (map units) from one world point to another.
    void PlaceSegmentOnMap(engine::RectTransform* image, const engine::Vector3& from, const engine::Vector3& to,
                           float width) const;

private:
    void RefreshRange();
    void SetContentSize();
    void StopTweens();
    engine::Vector3 ClampIcon(engine::Vector3 p);
    std::vector<engine::tween::Tween> tweens_;
    bool pausedBeforeOpen_ = false;
};
