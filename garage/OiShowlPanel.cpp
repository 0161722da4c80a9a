/*
 * Copies the state of the shared OilAdder to the gauge in each update and turns its empty-tank
 * notice into a dialog. The panel changes no fuel itself; its one write to OilAdder is the
 * re-arming of the notice.
 */
#include "garage/OiShowlPanel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/OilAdder.h"
#include "ui/images/FillImage.h"

ENGINE_CLASS(OiShowlPanel, engine::Behaviour, "OiShowlPanel") {
    c.method("FreshData", &OiShowlPanel::FreshData);
    c.method("OnBuyOil", &OiShowlPanel::OnBuyOil);
}

void OiShowlPanel::start() {
    engine::notifications().add_observer(this, "OnBuyOil");
    // GetSington creates the object if there is none, so the gauge works whichever starts first.
    oilsinton = OilAdder::GetSington();
}

void OiShowlPanel::on_destroy() { engine::notifications().remove_observer(this); }

void OiShowlPanel::update() { FreshData(); }

void OiShowlPanel::FreshData() {
    if (!oilsinton) return;
    OilAdder::SetTime(remainText.get(), oilsinton->remainAddoilTime);
    const float percent = oilsinton->OilPesent();
    // Rounded down, so 99.7 reads 99% and 100% appears only with a full tank. The bars take the
    // unrounded share, 0.997.
    if (pesentText) pesentText->set_text(std::to_string(static_cast<int>(std::floor(percent))) + "%");
    if (pesentImage) pesentImage->set_fill_amount(percent / 100.0f);
    if (fillImg) fillImg->ChangeValue(percent / 100.0f);
}

void OiShowlPanel::OnBuyOil() {
    // The panel can be destroyed during the delay, so the callback tests a Ref.
    engine::Ref<OiShowlPanel> self(this);
    engine::tween::delayed_call(0.1f, [self] {
        if (!self) {
            // The level was left in between: nobody shows the dialog, so the
            // empty sequence is armed again.
            if (OilAdder::sington) OilAdder::sington->postOnBuyOil = true;
            return;
        }
        engine::Engine& e = engine::Engine::current();
        if (engine::GameObject* original = e.resources().load_template("OilAddCanvas")) engine::instantiate(*original);
        else engine::log_error("No refuel dialog template OilAddCanvas", self.get());
    }, true);
}
