// What the UI framework uses of the garage: its instance and the check that
// puts back the owned paint and wheels.

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/notify/NotificationCenter.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "garage/Garage.h"
#include "support/EngineTest.h"

namespace {

// Stands in for a car preview: it counts the refresh notifications that come from a Garage, and
// one from any other sender leaves the count alone.
class PreviewWatcher : public engine::Behaviour {
    ENGINE_COMPONENT(PreviewWatcher)
public:
    int refreshes = 0;
    void FreashQuildoSurface(const engine::Notification& n) {
        if (n.sender_as<Garage>()) ++refreshes;
    }
};

} // namespace

// The observer is added by method name, so the text registered here has to match the one given to
// add_observer below.
ENGINE_CLASS(PreviewWatcher, engine::Behaviour, "PreviewWatcher") {
    c.method("FreashQuildoSurface", &PreviewWatcher::FreashQuildoSurface);
}

namespace {

class GarageTest : public testing_support::EngineTest {};

TEST_F(GarageTest, TheInstanceIsTheLiveGarage) {
    EXPECT_FALSE(Garage::_instance);
    auto* garage = engine::GameObject::create("Garage")->add_component<Garage>();
    EXPECT_EQ(Garage::_instance.get(), garage);
    ASSERT_NE(garage->GetNowCar(), nullptr);
    EXPECT_EQ(garage->GetNowCar()->Key(), Main::Sington()->GetUserData()->nowcar());
    // The step after destroy lets the removal take effect before the instance is checked again.
    engine::destroy(garage->game_object());
    step();
    EXPECT_FALSE(Garage::_instance);
}

TEST_F(GarageTest, CheckCarSurfacePutsBackALockedPreviewAndTellsThePreviews) {
    // Called for its effect alone, ahead of the data lookups; the result is dropped.
    Main::Sington();
    auto car = DataExtensions::TryGetCustom<CarData>("car1");
    ASSERT_TRUE(car);
    auto locked_paint = DataExtensions::TryGetCustom<ItemData>("car1_Paint2");
    // The paint has to be locked on this save, or there would be nothing to put back.
    ASSERT_FALSE(locked_paint->isunlock());
    car->set_temppaint(locked_paint);
    auto owned_wheel = DataExtensions::TryGetCustom<ItemData>("car1_Wheel1");
    car->set_tempwheel(owned_wheel);

    auto* watcher = engine::GameObject::create("Preview")->add_component<PreviewWatcher>();
    // The watcher must be listening before the check runs, or its count would stay 0.
    engine::notifications().add_observer(watcher, "FreashQuildoSurface");
    auto* garage = engine::GameObject::create("Garage")->add_component<Garage>();
    ASSERT_EQ(garage->GetNowCar()->Key(), "car1");
    garage->CheckCarSurface();

    // The row is looked up afresh, so the check reads what a later caller would get. The locked
    // car1_Paint2 has given way to car1_Paint1, while the owned wheel stays.
    auto after = DataExtensions::TryGetCustom<CarData>("car1");
    EXPECT_EQ(after->temppaint()->Key(), "car1_Paint1");
    EXPECT_EQ(after->tempwheel()->Key(), "car1_Wheel1");
    EXPECT_EQ(watcher->refreshes, 1);
}

} // namespace
