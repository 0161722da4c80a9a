#pragma once
// The surface of a vehicle model, both a garage preview and the bus driven in
// a level: it names its vehicle row and applies that row's owned paint and
// wheel textures ("CarTex/" + the item's resource, as the materials' "_MainTex")
// and, on a model that carries the vehicle controller, the upgraded top speed
// and steering lock. In the garage it also shows a paint or wheel under
// preview. It hears the garage only through three notifications:
// "FreashQuildoSurface" (owned look), "FreashQuildoSurface_Temp_Color" and
// "FreashQuildoSurface_Temp_Wheel" (previews, only while canFresh).

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Notification;
}
class CarData;

class Quildo : public engine::Behaviour {
    ENGINE_COMPONENT(Quildo)
public:
    std::shared_ptr<engine::Material> body;
    std::shared_ptr<engine::Material> wheel;
    std::string CarName = "car1";
    bool canFresh = true;
    // The trailer body joined to this vehicle; kept for the level's nodes.
    engine::Ref<engine::GameObject> nowConnetBody;
    // The row found at the last owned refresh.
    std::shared_ptr<CarData> cardata;

    void awake() override;
    void on_destroy() override;

    void FreashQuildoSurface();
    void FreashQuildoSurface_Temp_Color();
    void FreashQuildoSurface_Temp_Wheel();

    // The values the drive train takes at an upgrade level.
    static float MaxSpeedAt(const CarData& car, int level);
    static float SteerAngleAt(const CarData& car, int level);
    // The texture of an item's resource ("CarTex/" + resource).
    static std::string TexturePath(const std::string& resouce) { return "CarTex/" + resouce; }

};
