/*
 * Moves a highlight frame over the prizes as a chain of callbacks. ExcuteAction sets a start and a
 * target counter; Hop then advances the counter, fades the frame out, moves it, fades it in, waits
 * and calls itself again. Once the target is reached or passed, the frame fades out and Finish
 * ends the movement. The counters run on past the number of prizes, and wrap turns them into an
 * index. The delayed steps hold a Ref to the control and check it before use.
 */
#include "garage/lottery/LotteryFrameMoveControl.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

ENGINE_CLASS(LotteryFrameMoveControl, LotteryBaseControl, "LotteryFrameMoveControl") {
    c.field("clockwise", &LotteryFrameMoveControl::clockwise);
    c.field("additionRoundCount", &LotteryFrameMoveControl::additionRoundCount);
    c.field("preValue", &LotteryFrameMoveControl::preValue);
    c.field("targetValue", &LotteryFrameMoveControl::targetValue);
    c.method("GetItemPositions", &LotteryFrameMoveControl::GetItemPositions);
    c.method("ApplyLayout", &LotteryFrameMoveControl::ApplyLayout);
}

namespace {
// The added n brings negative remainders into range: wrap(-11, 8) is (-3 + 8) % 8 = 5. An n of 0
// gives 0 instead of a division by zero.
int wrap(int value, int n) { return n > 0 ? ((value % n) + n) % n : 0; }
} // namespace

// The order of the parents, then of their children, decides which prize stands on which slot, as
// ApplyLayout pairs the two lists by index.
void LotteryFrameMoveControl::GetItemPositions() {
    itemPositions.clear();
    for (const auto& parent : itemPositionParents)
        if (parent)
            for (engine::Transform* child : parent->children()) itemPositions.emplace_back(child);
}

void LotteryFrameMoveControl::OnStart() {
    for (const auto& parent : itemPositionParents)
        if (parent) parent->game_object()->set_active(false);
    if (frameCanvasGroup) frameCanvasGroup->set_alpha(0);
}

void LotteryFrameMoveControl::ApplyLayout() {
    // Stops at the shorter list, so a prize without a slot keeps its place.
    for (std::size_t i = 0; i < items.size() && i < itemPositions.size(); ++i) {
        if (!items[i] || !itemPositions[i]) continue;
        items[i]->transform()->set_position(itemPositions[i]->position());
        items[i]->transform()->set_rotation(itemPositions[i]->rotation());
    }
}

int LotteryFrameMoveControl::GetCurrentPointElementIndex() {
    if (!frameCanvasGroup) return -1;
    const engine::Vector3 at = frameCanvasGroup->transform()->position();
    int best = -1;
    float distance = std::numeric_limits<float>::max();
    // Views beyond the records are spares that CreateViews has hidden, so they must not count as
    // the nearest prize.
    for (std::size_t i = 0; i < items.size() && i < viewDatas.size(); ++i) {
        if (!items[i]) continue;
        const float d = engine::math::distance(items[i]->transform()->position(), at);
        // The strict comparison lets the lower index win when two prizes are equally near.
        if (d < distance) {
            distance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void LotteryFrameMoveControl::ExcuteAction() {
    // The base part runs first; targetElementIndex is read only after it.
    LotteryBaseControl::ExcuteAction();
    const int n = static_cast<int>(viewDatas.size());
    if (n == 0 || !frameCanvasGroup) {
        Finish();
        return;
    }
    hops = 0;
    // With no view to measure against, the index is -1 and the spin starts from 0.
    preValue = std::max(0, GetCurrentPointElementIndex());
    // Whole rounds are added in the direction of travel. For prize 5 of 8 with 2 extra rounds the
    // target is 21 clockwise and -11 backwards, and both wrap to 5.
    targetValue = targetElementIndex + additionRoundCount * n * moveDirection();
    // Hop follows at once and its fade stops this one, so the call serves mainly to place the
    // frame on the starting prize.
    ShowFrame(wrap(preValue, n), {});
    Hop();
}

void LotteryFrameMoveControl::Hop() {
    const int n = static_cast<int>(viewDatas.size());
    const int d = moveDirection();
    // Multiplying by the direction makes one test serve both ways. It is not a test for equality
    // because a skip adds two steps at once and can pass the target.
    if ((targetValue - preValue) * d <= 0) {
        engine::Ref<LotteryFrameMoveControl> self(this);
        HideFrame([self] {
            if (self) self->Finish();
        });
        return;
    }
    preValue += d;
    int index = wrap(preValue, n);
    // The index comes from the number of records, so items must hold at least that many entries.
    if (skipUnavailableItems && items[static_cast<std::size_t>(index)] && !items[static_cast<std::size_t>(index)]->isAvailable) {
        preValue += d;
        index = wrap(preValue, n);
    }
    ++hops;
    // A target of 0 would divide by zero and counts as full progress.
    const float progress = targetValue != 0 ? static_cast<float>(preValue) / static_cast<float>(targetValue) : 1.0f;
    // This is the pause after one hop, so duration scales each pause and is not the length of the
    // spin. Clockwise with target 21, counter 7 reads the curve at 1/3.
    tempDuration = duration * tweenAnimationCurve.evaluate(progress);
    engine::Ref<LotteryFrameMoveControl> self(this);
    HideFrame([self, index] {
        if (!self) return;
        self->ShowFrame(index, [self] {
            if (!self) return;
            engine::tween::delayed_call(self->tempDuration, [self] {
                if (self) self->Hop();
            }, true).set_target(self.get());
        });
    });
}

void LotteryFrameMoveControl::ShowFrame(int index, std::function<void()> callback) {
    const int n = static_cast<int>(items.size());
    // The callback runs even if there is nothing to show; otherwise the chain of hops would stop
    // here and the spin would not reach Finish.
    if (!frameCanvasGroup || index < 0 || index >= n || !items[static_cast<std::size_t>(index)]) {
        if (callback) callback();
        return;
    }
    engine::Transform* frame = frameCanvasGroup->transform();
    engine::Transform* item = items[static_cast<std::size_t>(index)]->transform();
    frame->set_position(item->position());
    frame->set_rotation(item->rotation());
    const int before = wrap(index - moveDirection(), n);
    if (items[static_cast<std::size_t>(before)]) items[static_cast<std::size_t>(before)]->SetChoose(false);
    items[static_cast<std::size_t>(index)]->SetChoose(true);
    Fade(1, frameShowTweenDuration, std::move(callback));
}

void LotteryFrameMoveControl::HideFrame(std::function<void()> callback) { Fade(0, frameHideTweenDuration, std::move(callback)); }

void LotteryFrameMoveControl::Fade(float alpha, float time, std::function<void()> callback) {
    // A running fade stops where it is; its callback does not run.
    fade_.kill(false);
    // Here the callback is dropped, which is why ExcuteAction checks for the frame and calls
    // Finish itself.
    if (!frameCanvasGroup) return;
    // With no fade time the callback runs inside this call, not in a later frame.
    if (time <= 0) {
        frameCanvasGroup->set_alpha(alpha);
        if (callback) callback();
        return;
    }
    engine::Ref<engine::CanvasGroup> group(frameCanvasGroup);
    fade_ = engine::tween::to<float>([group] { return group ? group->alpha() : 0.0f; },
                                     [group](float v) {
                                         if (group) group->set_alpha(v);
                                     },
                                     alpha, time);
    fade_.set_target(this);
    if (callback) fade_.on_complete(std::move(callback));
}
