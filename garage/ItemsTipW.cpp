/*
 * Runs a reward tip from start to close without input: start chains three delayed calls, each of
 * which schedules the next. PlayItemAnim and PlayItemAnimFinish are virtual, so a derived tip can
 * change either step and keep the timeline. CloseTip can also be called directly and takes effect
 * once.
 */
#include "garage/ItemsTipW.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/GetRewardAnim.h"
#include "ui/animation/UiAnimation.h"
#include "ui/tween/UITween.h"
#include "ui/widget/WidgetManager.h"

ENGINE_CLASS(ItemsTipW, Orvane::Widget::Widget, "ItemsTipW") {
    c.field("infoShowDuration", &ItemsTipW::infoShowDuration);
    c.field("itemAnimDelay", &ItemsTipW::itemAnimDelay);
    c.field("itemAnimDuration", &ItemsTipW::itemAnimDuration);
    c.field("hideItemTweenName", &ItemsTipW::hideItemTweenName);
    c.method("CloseTip", &ItemsTipW::CloseTip);
    c.method("PlayItemAnim", &ItemsTipW::PlayItemAnim);
    c.method("PlayItemAnimFinish", &ItemsTipW::PlayItemAnimFinish);
}

// A missing icon slot still uses up its sprite, so the later sprites keep their positions.
void ItemsTipW::SetIcons(bool setNativeSize, const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    for (std::size_t i = 0; i < sprites.size() && i < icons.size(); ++i) {
        if (!icons[i]) continue;
        icons[i]->set_sprite(sprites[i]);
        if (setNativeSize) icons[i]->set_native_size();
    }
}

void ItemsTipW::SetText(const std::string& description, std::function<void()> action) {
    if (!description.empty() && infoText) infoText->set_text(description);
    // An empty function leaves an action given earlier in place.
    if (action) backAction = std::move(action);
}

void ItemsTipW::start() {
    // The calls can fire after the tip is gone, so they hold a Ref and test it instead of using
    // this.
    engine::Ref<ItemsTipW> self(this);
    // Each duration is read when the previous step fires. With the defaults the steps fall at 0.5
    // s, 4.5 s and 6.5 s.
    engine::tween::delayed_call(itemAnimDelay, [self] {
        if (!self) return;
        if (self->uiAnimation) self->uiAnimation->StartPlay();
        engine::tween::delayed_call(self->infoShowDuration, [self] {
            if (!self) return;
            self->PlayItemAnim();
            engine::tween::delayed_call(self->itemAnimDuration, [self] {
                if (self) self->PlayItemAnimFinish();
            }, true);
        }, true);
    }, true);
}

void ItemsTipW::PlayItemAnim() {
    const std::string name = game_object()->name();
    for (std::size_t i = 0; i < anims.size(); ++i) {
        // A missing entry is logged and passed over, so one gap does not keep the others from
        // playing.
        if (!anims[i]) {
            engine::log_error(name + " hase Null Amis At " + std::to_string(i), this);
            continue;
        }
        // PlayAnim is called while the object is still active; only then is the object switched
        // off.
        anims[i]->PlayAnim();
        anims[i]->game_object()->set_active(false);
    }
    for (std::size_t i = 0; i < particl.size(); ++i) {
        if (!particl[i]) {
            engine::log_error(name + " hase Null particl At " + std::to_string(i), this);
            continue;
        }
        particl[i]->set_active(false);
    }
    if (!hideItemTweenName.empty()) UITween::HideTween(hideItemTweenName);
}

void ItemsTipW::PlayItemAnimFinish() {
    // The action is copied first because closing can destroy this tip; after CloseTip no member is
    // touched.
    auto action = backAction;
    CloseTip();
    if (action) action();
}

void ItemsTipW::CloseTip() {
    if (closed_) return;
    // Set before the stack is changed, so a call that comes back here during the pop returns at
    // once.
    closed_ = true;
    auto* manager = Orvane::Widget::WidgetManager::Instance();
    // Only this tip leaves, and only while it is on the stack: should another
    // widget have come on top, it stays.
    if (!manager || manager->GetWidget(m_id) != this) return;
    if (manager->GetTopWidget() == this) manager->Pop();
    else manager->Pop(m_id);
}
