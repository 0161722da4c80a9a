/*
 * Keeps a row of life cells in step with a stored number by polling it in update instead of
 * waiting for a change. The enabled flag of the cell images is the real state: SetPesent counts
 * the lit cells, compares, and asks AddLife for one step up or down. The countdown reads the wait
 * time held by PPAdder, and its text format is shared with the fuel display.
 */
#include "garage/LifeSlider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "garage/OilAdder.h"
#include "garage/PPAdder.h"

ENGINE_CLASS(LifeSlider, engine::Behaviour, "LifeSlider") {
    c.field("oldLifeNumber", &LifeSlider::oldLifeNumber);
    // start registers only the name "OnBuy" and no function, so this entry has to carry the same
    // name.
    c.method("OnBuy", &LifeSlider::OnBuy);
    c.method("SetPesent", &LifeSlider::SetPesent);
    c.method("AddLife", &LifeSlider::AddLife);
}

void LifeSlider::start() { engine::notifications().add_observer(this, "OnBuy"); }

void LifeSlider::on_destroy() { engine::notifications().remove_observer(this); }

void LifeSlider::update() {
    PPAdder* lives = PPAdder::GetSington();
    SetPesent(engine::prefs().get_int("playerLife", 0));
    auto user = Main::Sington()->GetUserData();
    if (!timeText) return;
    // Missing user data is treated like a full set of lives.
    if (!user || user->gamePP() >= user->maxPP()) timeText->set_text("00:00");
    else SetTime(timeText.get(), lives->nowLifeWaitTime);
}

void LifeSlider::SetTime(engine::Text* text, float seconds) { OilAdder::SetTime(text, seconds); }

// The count is taken afresh on each call. With 5 cells lit and a target of 3, two calls are
// needed.
void LifeSlider::SetPesent(int pecent) {
    oldLifeNumber = 0;
    for (const auto& cell : cells)
        if (cell && cell->enabled()) ++oldLifeNumber;
    if (oldLifeNumber < pecent) AddLife(1);
    else if (oldLifeNumber > pecent) AddLife(-1);
}

// Only the sign of step matters: a positive value lights the first dark cell, anything else puts
// out one cell, whatever the size.
void LifeSlider::AddLife(int step) {
    if (step > 0) {
        for (const auto& cell : cells) {
            if (!cell || cell->enabled()) continue;
            cell->set_enabled(true);
            engine::tween::scale(cell->game_object()->transform(), {1, 1, 1}, 1.0f);
            engine::notifications().post("CheckBuyState", this);
            return;
        }
        return;
    }
    if (cells.empty()) return;
    engine::Image* hide = nullptr;
    // Cells are lit from the front, so the last lit one is either the final cell or the one just
    // before the first dark cell. With 3 of 5 lit, cell 3 is the first dark one and cell 2 goes
    // out.
    if (cells.back() && cells.back()->enabled()) {
        hide = cells.back().get();
    } else {
        // Starting at 1 keeps i - 1 in range.
        for (std::size_t i = 1; i < cells.size(); ++i)
            if (cells[i] && !cells[i]->enabled()) {
                if (cells[i - 1] && cells[i - 1]->enabled()) hide = cells[i - 1].get();
                break;
            }
    }
    if (!hide) return;
    engine::tween::scale(hide->game_object()->transform(), {0, 0, 0}, 1.0f);
    // Disabled at once, so the next count already sees it dark, while the scale runs to zero and
    // leaves the cell ready to grow again.
    hide->set_enabled(false);
    engine::notifications().post("CheckBuyState", this);
}

void LifeSlider::OnBuy() {
    engine::Engine& e = engine::Engine::current();
    if (engine::GameObject* original = e.resources().load_template("PPAddCanvas")) engine::instantiate(*original);
    else engine::log_error("No lives dialog template PPAddCanvas", this);
}
