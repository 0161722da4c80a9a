#pragma once
// The shipped "Garage" scene on a fresh engine: content registered, the clock
// on a fixed day, and helpers to press paths, read the vehicle rows and the
// previews' surfaces.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "garage/Garage.h"
#include "garage/Quildo.h"
#include "support/EngineTest.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetManager.h"

namespace garage_test {

class GarageFixture : public testing_support::EngineTest {
protected:
    GarageFixture() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
        engine().clock().set(2026, 4, 10, 9);  // day 100
    }
    // Opens the garage and lets its start dialog come up.
    Garage* Open() {
        engine().scenes().load_scene("Garage");
        run_frames(20);
        return Garage::_instance.get();
    }
    bool Click(const std::string& path) { return engine::UiTestDriver::click(path); }
    std::shared_ptr<UserDataData> User() { return Main::Sington()->GetUserData(); }
    static std::shared_ptr<CarData> Car(const std::string& key) { return DataExtensions::TryGetCustom<CarData>(key); }
    Orvane::Widget::WidgetName Top() {
        auto* manager = Orvane::Widget::WidgetManager::Instance();
        auto* top = manager ? manager->GetTopWidget() : nullptr;
        return top ? top->Id() : Orvane::Widget::WidgetName::None;
    }
    void PopAll() {
        auto* manager = Orvane::Widget::WidgetManager::Instance();
        while (manager && manager->nowStackSize() > 0) manager->Pop();
        run_frames(20);
    }
    // The texture name a preview's material shows.
    static std::string Shows(const std::shared_ptr<engine::Material>& m) {
        auto t = m ? m->get_texture("_MainTex") : nullptr;
        return t ? t->name() : "";
    }
    Quildo* Preview(Garage* g, int index) {
        auto& show = g->carShows[static_cast<std::size_t>(index)];
        return show ? show->get_component<Quildo>() : nullptr;
    }
};

} // namespace garage_test
