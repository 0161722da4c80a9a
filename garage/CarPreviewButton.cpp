/*
 * Shows one vehicle's lock and chosen mark and passes a tap on to the garage. The buttons keep a
 * single mark among them through the "SetUnChoosed" notification, which each one observes from
 * start until on_destroy and which the tapped button posts.
 */
#include "garage/CarPreviewButton.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Image.h"
#include "frame/data/CarData.h"
#include "garage/Garage.h"
#include "ui/animation/UnlockAnimate.h"

ENGINE_CLASS(CarPreviewButton, engine::Behaviour, "CarPreviewButton") {
    c.field("number", &CarPreviewButton::number);
    c.method("OnClick", &CarPreviewButton::OnClick);
    c.method("SetUnChoosed", &CarPreviewButton::SetUnChoosed);
}

void CarPreviewButton::start() { engine::notifications().add_observer(this, "SetUnChoosed"); }

void CarPreviewButton::on_destroy() { engine::notifications().remove_observer(this); }

void CarPreviewButton::SetUnChoosed() {
    if (choosedImage) choosedImage->set_enabled(false);
}

void CarPreviewButton::LoadData(const std::shared_ptr<CarData>& row) {
    data = row;
    // A null row leaves the lock as it was.
    if (lockObj && data) lockObj->set_active(!data->isunlock());
}

void CarPreviewButton::OnClick() {
    if (choosedImage) choosedImage->set_enabled(true);
    engine::AudioManager::play_sound("Menu_Click01");
    if (garage) {
        garage->nowCar = number;
        garage->FreashPage();
    }
    if (data && !data->isunlock())
        if (auto* shake = engine::find_object_of_type<UnlockAnimate>()) shake->shake();
    engine::notifications().post("SetUnChoosed", this);
    // The post above also reaches this button, whose own SetUnChoosed takes the mark away, so it
    // has to be set once more after it.
    if (choosedImage) choosedImage->set_enabled(true);
}
