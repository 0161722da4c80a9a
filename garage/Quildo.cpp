/*
 * Dresses a vehicle model from its data row and passes the row's upgraded figures to the vehicle
 * controller. awake applies the owned look once and then subscribes, so later refreshes arrive as
 * notifications. Each refresh looks the row up again by CarName, and the preview refreshes change
 * one texture without touching the controller.
 */
#include "garage/Quildo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "frame/data/Main.h"
#include "vehicle/controller/VantorCarControllerV2.h"

ENGINE_CLASS(Quildo, engine::Behaviour, "Quildo") {
    c.field("CarName", &Quildo::CarName);
    c.field("canFresh", &Quildo::canFresh);
    c.method("FreashQuildoSurface", &Quildo::FreashQuildoSurface);
    c.method("FreashQuildoSurface_Temp_Color", &Quildo::FreashQuildoSurface_Temp_Color);
    c.method("FreashQuildoSurface_Temp_Wheel", &Quildo::FreashQuildoSurface_Temp_Wheel);
}

namespace {
void apply_texture(const std::shared_ptr<engine::Material>& material, const std::shared_ptr<ItemData>& item) {
    // A missing item leaves the present texture in place, so a preview with nothing chosen changes
    // nothing.
    if (!material || !item) return;
    material->set_texture("_MainTex",
                          engine::Engine::current().resources().load<engine::Texture2D>(Quildo::TexturePath(item->resouce())));
}

std::shared_ptr<CarData> row_of(const std::string& key) {
    // The returned value is unused; Main is fetched first so that it exists before the row is
    // looked up.
    Main::Sington();
    return DataExtensions::TryGetCustom<CarData>(key);
}
} // namespace

// Level 0 gives the base speed; a speed of 100 with 5 per level gives 115 at level 3.
float Quildo::MaxSpeedAt(const CarData& car, int level) { return car.speed() + car.speedAdd() * static_cast<float>(level); }

float Quildo::SteerAngleAt(const CarData& car, int level) { return car.handl() + car.handlAdd() * static_cast<float>(level); }

void Quildo::awake() {
    FreashQuildoSurface();
    // Observers are registered by name alone, so these strings have to match the methods bound in
    // the class registration above.
    for (const char* name : {"FreashQuildoSurface", "FreashQuildoSurface_Temp_Color", "FreashQuildoSurface_Temp_Wheel"})
        engine::notifications().add_observer(this, name);
}

void Quildo::on_destroy() { engine::notifications().remove_observer(this); }

// This refresh ignores canFresh. If no row is found, cardata becomes null while the textures and
// controller keep their last values.
void Quildo::FreashQuildoSurface() {
    cardata = row_of(CarName);
    if (!cardata) return;
    apply_texture(body, cardata->nowpaint());
    apply_texture(wheel, cardata->nowwheel());
    // The controller is optional: a model without one still gets its textures.
    if (auto* controller = game_object()->get_component<VantorCarControllerV2>()) {
        controller->steerAngle = SteerAngleAt(*cardata, cardata->nowLevel());
        controller->maxspeed = MaxSpeedAt(*cardata, cardata->nowLevel());
    }
}

// The row is held locally, so a preview leaves cardata as the last owned refresh set it.
void Quildo::FreashQuildoSurface_Temp_Color() {
    if (!canFresh) return;
    if (auto car = row_of(CarName)) apply_texture(body, car->temppaint());
}

void Quildo::FreashQuildoSurface_Temp_Wheel() {
    if (!canFresh) return;
    if (auto car = row_of(CarName)) apply_texture(wheel, car->tempwheel());
}
