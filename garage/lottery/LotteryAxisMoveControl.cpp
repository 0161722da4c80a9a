/*
 * Spins an endless row by sliding axisMoveRoot against the direction in which the items are laid
 * out. ApplyLayout sets the limits and the items' base positions, and Wrap moves items by whole
 * row lengths to keep the window filled. ExcuteAction first brings the root back to a short offset
 * showing the same item, then tweens it to the target, wrapping on each tween update. Finish in
 * the base class ends the spin.
 */
#include "garage/lottery/LotteryAxisMoveControl.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

ENGINE_CLASS(LotteryAxisMoveControl, LotteryBaseControl, "LotteryAxisMoveControl") {
    c.field("elementOffset", &LotteryAxisMoveControl::elementOffset);
    c.field("additionRoundCount", &LotteryAxisMoveControl::additionRoundCount);
    c.field("keepClampItemPosition", &LotteryAxisMoveControl::keepClampItemPosition);
    c.method("ApplyLayout", &LotteryAxisMoveControl::ApplyLayout);
}

int LotteryAxisMoveControl::Axis() const {
    return moveDirection == MoveDirection::LeftToRight || moveDirection == MoveDirection::RightToLeft ? 0 : 1;
}

float LotteryAxisMoveControl::ElementSign() const {
    // Items run along this sign and the root moves along its opposite, so the two cancel at the
    // centre: for RightToLeft with offset 200, item 3 sits at +600 and the root at -600.
    return moveDirection == MoveDirection::RightToLeft || moveDirection == MoveDirection::TopToBottom ? 1.0f : -1.0f;
}

void LotteryAxisMoveControl::Place(engine::Transform* t, float step, bool asRoot) const {
    if (!t) return;
    engine::Vector3 p = t->local_position();
    p[Axis()] = elementOffset * step * (asRoot ? -ElementSign() : ElementSign());
    t->set_local_position(p);
}

void LotteryAxisMoveControl::OnStart() {
    // The helper shares centerPivot's parent so that Wrap can measure one local step in world
    // units under the same scaling.
    if (!tempPivot) {
        engine::GameObject* pivot = engine::GameObject::create("LotteryAxisMoveControl_TempPivot");
        if (centerPivot) pivot->transform()->set_parent(centerPivot->parent(), false);
        tempPivot = pivot->transform();
    }
    Place(tempPivot.get(), 0, true);
}

void LotteryAxisMoveControl::ApplyLayout() {
    const int n = static_cast<int>(viewDatas.size());
    // The division is on integers and truncates: 8 prizes at offset 200 give -7 / 2 = -3, so the
    // limits stand at -600 and 600.
    const float half = std::fabs(elementOffset * static_cast<float>((1 - n) / 2));
    const int a = Axis();
    if (minLimit) {
        engine::Vector3 p = minLimit->local_position();
        p[a] = -half;
        minLimit->set_local_position(p);
    }
    if (maxLimit) {
        engine::Vector3 p = maxLimit->local_position();
        p[a] = half;
        maxLimit->set_local_position(p);
    }
    for (int i = 0; i < n && i < static_cast<int>(items.size()); ++i)
        if (items[static_cast<std::size_t>(i)]) Place(items[static_cast<std::size_t>(i)]->transform(), static_cast<float>(i), false);
    Wrap();
}

void LotteryAxisMoveControl::Wrap() {
    if (!tempPivot || !centerPivot || !minLimit || !maxLimit) return;
    const int a = Axis();
    const int n = static_cast<int>(viewDatas.size());
    if (n == 0) return;
    Place(tempPivot.get(), 1, true);
    // Limits and items are compared in world units but moved in local ones, so the row length is
    // needed in both: W in world, L in local.
    const float step = tempPivot->position()[a] - centerPivot->position()[a];
    const float W = std::fabs(step) * static_cast<float>(n);
    const float L = std::fabs(elementOffset * static_cast<float>(n));
    // A zero offset or scale would otherwise divide by zero below.
    if (W <= 0) return;
    const float min = minLimit->position()[a];
    const float max = maxLimit->position()[a];
    auto move = [a](engine::Transform* t, float by) {
        engine::Vector3 p = t->local_position();
        p[a] += by;
        t->set_local_position(p);
    };
    for (int i = 0; i < n && i < static_cast<int>(items.size()); ++i) {
        engine::Transform* t = items[static_cast<std::size_t>(i)] ? items[static_cast<std::size_t>(i)]->transform() : nullptr;
        if (!t) continue;
        float b = t->position()[a];
        if (b > max) {
            if (b - max > W) {
                move(t, -L * std::floor((b - max) / W));
                b = t->position()[a];
            }
            // An item moves only if it lands inside the far limit, which stops it from jumping
            // back and forth. With W 1600 and limits at -600 and 600, an item at 800 stays, since
            // -800 is outside, while one at 1000 goes to -600.
            if (b - W >= min) move(t, -L);
        } else if (b < min) {
            if (min - b > W) {
                move(t, L * std::floor((min - b) / W));
                b = t->position()[a];
            }
            if (b + W <= max) move(t, L);
        }
    }
}

int LotteryAxisMoveControl::GetCurrentPointElementIndex() {
    if (!centerPivot) return -1;
    int best = -1;
    float distance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < items.size() && i < viewDatas.size(); ++i) {
        if (!items[i]) continue;
        const float d = engine::math::distance(items[i]->transform()->position(), centerPivot->position());
        // The strict comparison gives a tie to the lower index.
        if (d < distance) {
            distance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void LotteryAxisMoveControl::OnUpdate() {
    LotteryBaseControl::OnUpdate();
    if (keepClampItemPosition) Wrap();
}

void LotteryAxisMoveControl::ExcuteAction() {
    // The centred index must be read before the root or items move. This drops the whole rows
    // travelled in the last spin, so the root's offset does not grow from spin to spin.
    Place(axisMoveRoot.get(), static_cast<float>(GetCurrentPointElementIndex()), true);
    ApplyLayout();
    // Marks the spin as running before either path below can reach Finish, which clears that mark.
    LotteryBaseControl::ExcuteAction();
    if (!axisMoveRoot) {
        Finish();
        return;
    }
    const int a = Axis();
    const int n = static_cast<int>(viewDatas.size());
    // With 8 prizes, offset 200, target 3 and 2 extra rounds, RightToLeft ends at -200 * (3 + 16)
    // = -3800, which wraps to the same view as -600.
    const float end = elementOffset * static_cast<float>(targetElementIndex + additionRoundCount * n) * -ElementSign();
    engine::Ref<LotteryAxisMoveControl> self(this);
    engine::Ref<engine::Transform> root(axisMoveRoot);
    auto tween = engine::tween::to<float>(
        [root, a] { return root ? root->local_position()[a] : 0.0f; },
        [root, a](float v) {
            if (!root) return;
            engine::Vector3 p = root->local_position();
            p[a] = v;
            root->set_local_position(p);
        },
        end, duration);
    tween.set_target(this);
    SetEase(tween);
    tween.on_update([self] {
        // Wraps during the spin even when keepClampItemPosition is off.
        if (self) self->Wrap();
    });
    tween.on_complete([self] {
        if (self) self->Finish();
    });
}
