/*
 * Runs a window with tabs, of which one is current and the others are parked at hide positions.
 * InitTapWindows connects the buttons and places the first tab without movement; later clicks go
 * through OnTapClick to ChangeToTap, which slides the old window out and the new one in.
 * currentTap is an index into taps, and the running slides are kept in two lists, inTweeningTweens
 * and tweenIds_, whose entries match by position. FinishWindowTweening brings those slides to
 * their end before a new change begins.
 */
#include "services/promotion/PromotMoregames.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/PromotDetailFillItem.h"

namespace Quenvo {

ENGINE_CLASS(PromotMoregameTapButton, engine::Behaviour, "PromotMoregameTapButton") {
    c.method("InvokeClickEvent", &PromotMoregameTapButton::InvokeClickEvent);
}

ENGINE_CLASS(PromotMoregames, engine::Behaviour, "PromotMoregames") {
    c.field("destroyToClose", &PromotMoregames::destroyToClose);
    c.field("tweenDuration", &PromotMoregames::tweenDuration);
    c.field("currentTap", &PromotMoregames::currentTap);
    c.method("Close", &PromotMoregames::Close);
    c.method("CaculateScrollContentSize", &PromotMoregames::CaculateScrollContentSize);
    c.method("FinishWindowTweening", &PromotMoregames::FinishWindowTweening);
}

void PromotMoregameTapButton::SetButtonStateView(bool flag) {
    if (stateImage) stateImage->set_sprite(flag ? onStateSprite : offStateSprite);
    if (stateLable) stateLable->set_color(flag ? onStateLableColor : offStateLableColor);
}

// The result points into the given vector, so it holds only until that vector is resized. When
// several tabs share a button the first one wins.
PromotMoregamesTap* PromotMoregamesTap::GetTapByButton(std::vector<PromotMoregamesTap>& taps,
                                                       const PromotMoregameTapButton* button) {
    if (!button) return nullptr;
    for (auto& t : taps)
        if (t.tapButton.get() == button) return &t;
    return nullptr;
}

namespace {
// A marker that is not set counts as position (0, 0).
engine::Vector2 position_of(const engine::Ref<engine::RectTransform>& marker) {
    return marker ? marker->anchored_position() : engine::Vector2(0, 0);
}
} // namespace

engine::Vector2 PromotMoregames::leftSideHidePosition() const { return position_of(leftSideHideTransform); }
engine::Vector2 PromotMoregames::centerShowPosition() const { return position_of(centerShowTransform); }
engine::Vector2 PromotMoregames::rightSideHidePosition() const { return position_of(rightSideHideTransform); }

void PromotMoregames::InitTapWindows() {
    if (taps.empty()) {
        PromotDebug::LogError("Error Tap Window Count", game_object());
        return;
    }
    // Tab buttons without listeners switch to their tab.
    engine::Ref<PromotMoregames> self(this);
    // Only buttons without a listener get one, so running this again does not make a click count
    // twice, and a listener added elsewhere replaces the default switch.
    for (auto& t : taps)
        if (t.tapButton && t.tapButton->onClickEvent.listener_count() == 0)
            t.tapButton->onClickEvent.add_listener([self](PromotMoregameTapButton* b) {
                if (self) self->OnTapClick(b);
            });
    PromotMoregamesTap* first = &taps.front();
    // Reopening keeps the tab that was current, if it has a button; otherwise the first tab is
    // chosen.
    if (PromotMoregamesTap* c = current(); c && c->tapButton) first = PromotMoregamesTap::GetTapByButton(taps, c->tapButton.get());
    // Clears the current tab so that ChangeToTap does not take the chosen one for already shown
    // and return before placing it.
    currentTap = -1;
    for (auto& t : taps) {
        if (&t == first || !t.tapWindow) continue;
        t.tapWindow->set_anchored_position(leftSideHidePosition());
        if (t.disactiveInHide) PromotDetailFillItem::SetActive(t.tapWindow->game_object(), false);
    }
    ChangeToTap(first, true);
}

void PromotMoregames::OnTapClick(PromotMoregameTapButton* button) {
    PromotMoregamesTap* tap = PromotMoregamesTap::GetTapByButton(taps, button);
    if (!tap) {
        PromotDebug::LogError("Cann't Find Target TapWindow", game_object());
        return;
    }
    ChangeToTap(tap, false);
}

void PromotMoregames::ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween) {
    if (!nextTap) return;
    nextTap->CaculateScrollContentSize();
    PromotMoregamesTap* previous = current();
    // The index is the distance from the start of taps, so nextTap must point into that vector:
    // its third element gives 2.
    currentTap = static_cast<int>(nextTap - taps.data());
    if (nextTap == previous) return;
    for (auto& t : taps) t.SetButtonStateView(t.tapButton && t.tapButton.get() == nextTap->tapButton.get());
    // Slides still running must end before the new window is activated. After a quick switch from
    // one tab to another and back, the first window's hiding slide would otherwise deactivate it
    // after it had been shown again.
    FinishWindowTweening();
    if (nextTap->tapWindow) {
        nextTap->tapWindow->set_as_last_sibling();
        PromotDetailFillItem::SetActive(nextTap->tapWindow->game_object(), true);
    }
    if (withoutTween) {
        if (previous && previous->tapWindow) {
            previous->tapWindow->set_anchored_position(leftSideHidePosition());
            if (previous->disactiveInHide) PromotDetailFillItem::SetActive(previous->tapWindow->game_object(), false);
        }
        if (nextTap->tapWindow) nextTap->tapWindow->set_anchored_position(centerShowPosition());
        return;
    }
    // Direction follows tapIndex: from 0 to 2 the old window leaves to the left and the new one
    // enters from the right, and from 2 to 0 both go the other way. With no previous tab the move
    // counts as forward.
    const bool forward = !previous || nextTap->tapIndex >= previous->tapIndex;
    if (previous)
        TweenTap(previous, centerShowPosition(), forward ? leftSideHidePosition() : rightSideHidePosition(),
                 hideTweenType, previous->disactiveInHide);
    TweenTap(nextTap, forward ? rightSideHidePosition() : leftSideHidePosition(), centerShowPosition(), showTweenType,
             false);
}

// Slides a window between two positions and records the slide under a fresh serial number. The
// completion callback finds its entry by that number, since positions in the lists shift as other
// slides end.
void PromotMoregames::TweenTap(PromotMoregamesTap* tap, engine::Vector2 from, engine::Vector2 to,
                               engine::tween::Ease ease, bool deactivateAtEnd) {
    if (!tap || !tap->tapWindow) return;
    engine::RectTransform* window = tap->tapWindow.get();
    window->set_anchored_position(from);
    engine::Ref<engine::RectTransform> keep(window);
    engine::Ref<PromotMoregames> self(this);
    const int id = ++tweenSerial_;
    engine::tween::Tween tween = engine::tween::anchor_move(window, to, tweenDuration).set_ease(ease).set_update(true);
    tween.on_complete([self, keep, id, deactivateAtEnd] {
        if (PromotMoregames* panel = self.get()) {
            auto& ids = panel->tweenIds_;
            for (std::size_t i = 0; i < ids.size(); ++i)
                if (ids[i] == id) {
                    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
                    // Both lists lose the same position, or the remaining numbers would stand for
                    // the wrong slides.
                    panel->inTweeningTweens.erase(panel->inTweeningTweens.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
        }
        // Stands outside the panel check, so the window is still deactivated when the panel has
        // gone but the window has not.
        if (deactivateAtEnd && keep) PromotDetailFillItem::SetActive(keep->game_object(), false);
    });
    inTweeningTweens.push_back(tween);
    tweenIds_.push_back(id);
}

void PromotMoregames::FinishWindowTweening() {
    // Works on a copy because the completion callback erases entries from inTweeningTweens, which
    // would upset a loop over the list itself.
    const auto running = inTweeningTweens;
    for (auto t : running) t.complete();
    inTweeningTweens.clear();
    tweenIds_.clear();
}

void PromotMoregames::CaculateScrollContentSize() {
    for (auto& t : taps) t.CaculateScrollContentSize();
}

void PromotMoregames::Close() {
    if (destroyToClose)
        engine::destroy(game_object());
    else
        game_object()->set_active(false);
}

} // namespace Quenvo
