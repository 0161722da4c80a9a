/*
 * Pays one random coin gift per opening, then leads back to the garage on timers. GetReward draws
 * and pays the amount at once; after animationTime it pops the top widget and pushes the reward
 * tip, and 3 s later it closes. Both ways of closing end in CloseGift, which tells the garage, if
 * there is one, and pops the top widget.
 */
#include "garage/GiftPanel.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/UserDataData.h"
#include "garage/Garage.h"
#include "garage/ItemsTipW.h"
#include "garage/UnlockTypePanel.h"
#include "ui/widget/UITween.h"
#include "ui/widget/WidgetManager.h"

ENGINE_CLASS(GiftPanel, Orvane::Widget::Widget, "GiftPanel") {
    c.field("minReward", &GiftPanel::minReward);
    c.field("maxReward", &GiftPanel::maxReward);
    c.field("animationTime", &GiftPanel::animationTime);
    c.field("getRewrd", &GiftPanel::getRewrd);
    c.method("GetReward", &GiftPanel::GetReward);
    c.method("Close", &GiftPanel::Close);
}

bool GiftPanel::FirstEnter = true;

namespace {
engine::StaticReset reset_gift([] { GiftPanel::FirstEnter = true; });
}

void GiftPanel::GetReward() {
    // One gift per opening: a second tap while it opens pays nothing more.
    if (opened_) return;
    opened_ = true;
    // The saved lower bound is read within 0 .. maxReward: a gift never takes coins.
    const int top = std::max(0, maxReward);
    int lower = engine::prefs().get_int(LastGetReward, minReward);
    if (lower < 0 || lower > top) {
        // With maxReward 500, a saved -20 is read as 0 and a saved 700 as 500.
        const int to = std::clamp(lower, 0, top);
        engine::log_warning("GiftPanel: the saved lower bound \"" + LastGetReward + "\" " + std::to_string(lower) +
                                " is out of range 0.." + std::to_string(top) + "; it is read as " + std::to_string(to),
                            this);
        lower = to;
    }
    getRewrd = engine::Engine::current().random().range(std::min(lower, top), top);
    {
        MoneyReason why("gift");
        // Paid before the animation starts, so the coins do not depend on the timers. The text and
        // the tip show the value PayReward returns, which replaces the drawn one.
        getRewrd = Main::PayReward(getRewrd, false);
    }
    if (getText) getText->set_text(std::to_string(getRewrd));

    Orvane::Widget::UITween::ShowTween("GetGift");
    if (animation) animation->set_active(true);
    engine::AudioManager::play_sound("OpenGift");
    engine::Ref<GiftPanel> self(this);
    // Copied because the panel may be gone when the timer fires, while the tip still needs the
    // number.
    const int amount = getRewrd;
    engine::tween::delayed_call(animationTime, [self, amount] {
        auto* manager = Orvane::Widget::WidgetManager::Instance();
        if (!manager) return;
        manager->Pop(true);
        using Orvane::Widget::WidgetName;
        if (auto* tip = dynamic_cast<ItemsTipW*>(manager->Push(WidgetName::OutletsTipPanel, true, true, false, false, true))) {
            tip->SetText(std::to_string(amount));
            tip->SetIcons(false, {UnlockTypePanel::GetIcon("Icon/CashPack/cash3")});
        }
        engine::tween::delayed_call(1.0f, [] { engine::AudioManager::play_sound("GetGift"); }, true);
        // The Pop above may have destroyed the panel, so the static CloseGift can finish without
        // it. With animationTime 1 this runs 4 s after the tap.
        engine::tween::delayed_call(3.0f, [self] {
            if (self) self->Close();
            else CloseGift();
        }, true);
    }, true);
}

void GiftPanel::Close() {
    // Each CloseGift pops a widget, so a repeated Close on this panel must not reach it again.
    if (closed_) return;
    closed_ = true;
    CloseGift();
}

void GiftPanel::CloseGift() {
    if (Garage::_instance) Garage::_instance->CloseClaimDiaglog();
    if (auto* manager = Orvane::Widget::WidgetManager::Instance()) manager->Pop(true);
}
