#include "garage/Garage.h"

#include "engine/core/StaticReset.h"
#include "engine/notify/NotificationCenter.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"

ENGINE_CLASS(Garage, engine::Behaviour, "Garage") { c.method("CheckCarSurface", &Garage::CheckCarSurface); }

engine::Ref<Garage> Garage::_instance;

namespace {
engine::StaticReset reset_garage([] { Garage::_instance = nullptr; });
} // namespace

void Garage::awake() {
    _instance = this;
    auto user = Main::Sington()->GetUserData();
    cars = DataExtensions::GetDataList<CarData>();
    for (std::size_t i = 0; user && i < cars.size(); ++i)
        if (cars[i]->Key() == user->nowcar()) nowCar = static_cast<int>(i);
}

std::shared_ptr<CarData> Garage::GetNowCar() const {
    if (nowCar < 0 || nowCar >= static_cast<int>(cars.size())) return nullptr;
    return cars[static_cast<std::size_t>(nowCar)];
}

void Garage::CheckCarSurface() {
    if (auto car = GetNowCar()) {
        if (car->temppaint() && !car->temppaint()->isunlock()) car->set_temppaint(car->nowpaint());
        if (car->tempwheel() && !car->tempwheel()->isunlock()) car->set_tempwheel(car->nowwheel());
    }
    engine::notifications().post("FreashQuildoSurface", this);
}
