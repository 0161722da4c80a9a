/*
 * Plays tweens, intervals and callbacks as one timeline. The Sequence methods forward to a
 * SequenceCore, which checks each addition and files tweens and callbacks as items sorted by start
 * time. When played, progress turns a loop number and a place in the pass into a timeline position
 * and closes the old pass if the loop changed; render_to then moves the items to that position.
 * cursor_, rendered_loop_ and each item's local and touched remember what has been shown, so that
 * a step moves just the items it must.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

namespace {

// The timeline of a sequence. Its items are kept in order of start time; each
// remembers where on its own time it was last put (or -1: before its start).
class SequenceCore final : public detail::Core, public std::enable_shared_from_this<SequenceCore> {
public:
    // full is taken when the item is placed and not read again. touched stays set until
    // reset_items, even when local goes back to -1.
    struct Item {
        std::shared_ptr<detail::Core> core;
        double start = 0;
        double full = 0;
        double local = -1;
        bool touched = false;
    };

    bool can_add(const char* what) const {
        if (killed) return false;
        // The parent copied this sequence's length when it placed it, so later growth would go
        // unseen there.
        if (nested) {
            log_warning(std::string("A sequence inside another cannot take more ") + what);
            return false;
        }
        if (started || ticked) {
            log_warning(std::string("A sequence that has started cannot take ") + what);
            return false;
        }
        return true;
    }

    void place(std::shared_ptr<detail::Core> core, double start) {
        double full = core->full_duration();
        // upper_bound puts an item after those with the same start, so of two tweens joined at one
        // time the one added later is applied later going forward.
        auto at = std::upper_bound(items_.begin(), items_.end(), start,
                                   [](double s, const Item& it) { return s < it.start; });
        items_.insert(at, Item{std::move(core), start, full});
        duration = std::max(duration, start + full);
        last_start_ = start;
    }

    void add_tween(const std::shared_ptr<detail::Core>& core, double start) {
        if (!can_add("tweens")) return;
        if (!core || core->killed) {
            log_warning("A sequence cannot take an empty or killed tween");
            return;
        }
        if (core.get() == this) {
            log_warning("A sequence cannot hold itself");
            return;
        }
        if (core->nested) {
            log_warning("A tween can be in one sequence only");
            return;
        }
        if (core->started || core->ticked) {
            log_warning("A sequence cannot take a tween that has started");
            return;
        }
        if (core->endless()) {
            log_warning("A tween with endless loops plays once inside a sequence");
            // Must come before place reads full_duration, so that the item's length is that of one
            // pass.
            core->loops = 1;
        }
        core->nested = true;
        // The sequence owns its items through shared_ptr, so the link back is weak; two owning
        // links would keep both alive for good.
        core->parent = weak_from_this();
        place(core, std::max(0.0, start));
    }

    void add_callback(std::function<void()> callback, double at) {
        if (!can_add("callbacks")) return;
        auto core = std::make_shared<detail::CallbackCore>();
        core->action = std::move(callback);
        core->nested = true;
        core->parent = weak_from_this();
        place(core, std::max(0.0, at));
    }

    void append_interval(double seconds) {
        if (!can_add("intervals") || seconds <= 0) return;
        // A join after an interval starts with the gap: after a tween of 1 s and an interval of
        // 0.5 s, join places at 1 and append at 1.5.
        last_start_ = duration;
        duration += seconds;
    }

    void prepend_interval(double seconds) {
        if (!can_add("intervals") || seconds <= 0) return;
        // The same shift for all items keeps them sorted.
        for (auto& it : items_) it.start += seconds;
        duration += seconds;
        last_start_ += seconds;
    }

    double last_start() const { return last_start_; }

protected:
    // Odd Yoyo passes run mirrored: with a duration of 4, place 1 in pass 1 becomes fraction 0.75
    // and, under a linear ease, position 3.
    void progress(int loop, double place, bool forward) override {
        const bool yoyo = loop_type == LoopType::Yoyo;
        double p = 0;
        if (duration > 0) {
            float fraction = static_cast<float>(place / duration);
            if (yoyo && (loop & 1)) fraction = 1.0f - fraction;
            p = eased(fraction) * duration;
        }
        // A step may cross a loop border, and without this the items near the end of the old pass
        // would be missed. rendered_loop_ is -1 before the first step, when there is no pass to
        // close.
        if (rendered_loop_ >= 0 && loop != rendered_loop_) {
            auto odd = [](int l) { return (l & 1) != 0; };
            if (loop > rendered_loop_) {
                // Finish the pass we were in as it ends, then begin the next one.
                render_to(yoyo && odd(rendered_loop_) ? 0.0 : duration, forward);
                if (!yoyo) reset_items();
            } else {
                // Playing backwards into the previous pass.
                render_to(yoyo && odd(rendered_loop_) ? duration : 0.0, false);
                // Going back enters the earlier pass at its end, so the items are first brought
                // there with callbacks off, for the last render_to to walk back from.
                if (!yoyo) render_to(duration, false);
            }
        }
        rendered_loop_ = loop;
        render_to(p, forward);
    }

    void rewind_values() override {
        reset_items();
        // Otherwise the next step could look like a loop change and close a pass that was already
        // rewound.
        rendered_loop_ = -1;
    }

    void on_killed() override {
        for (auto& it : items_) it.core->kill_silently();
    }

private:
    // Moves the timeline to p; items are told in start order going forward and
    // in reverse order going back, so the last one to touch a property wins.
    void render_to(double p, bool fire_callbacks) {
        if (p >= cursor_) {
            for (auto& it : items_) {
                // Moving an item may run a callback that kills this sequence, so this is asked
                // again before each one.
                if (killed) return;
                double offset = p - it.start;
                if (offset < 0) break;
                double local = std::min(offset, it.full);
                // An item that has reached its end is left alone, so it does not overwrite a newer
                // tween on the same property.
                if (it.touched && local <= it.local) continue;
                it.touched = true;
                it.local = local;
                it.core->go_to(local, fire_callbacks);
            }
        } else {
            for (auto i = items_.rbegin(); i != items_.rend(); ++i) {
                if (killed) return;
                auto& it = *i;
                if (!it.touched) continue;
                double offset = p - it.start;
                // -1 marks a position before the item's start. With p = 0.5 an item starting at 1
                // is rewound, and it runs again when the timeline next reaches 1.
                double local = offset < 0 ? -1.0 : std::min(offset, it.full);
                if (local >= it.local) continue;
                it.local = local;
                if (local < 0) it.core->rewind_state();
                else it.core->go_to(local, false);
            }
        }
        cursor_ = p;
    }

    // Every item back to its start values, in reverse order, as before the first step.
    void reset_items() {
        // Order matters for tweens sharing a property: with A from 0 to 1 and then B from 1 to 2,
        // B restores 1 first and A restores 0 last.
        for (auto i = items_.rbegin(); i != items_.rend(); ++i) {
            if (i->touched) i->core->rewind_state();
            i->touched = false;
            i->local = -1;
        }
        cursor_ = -1;
    }

    std::vector<Item> items_;
    double cursor_ = -1;
    int rendered_loop_ = -1;
    double last_start_ = 0;
};

// The unchecked cast holds because a Sequence gets its core from sequence(), which makes a
// SequenceCore.
SequenceCore* as_sequence(const std::shared_ptr<detail::Core>& core) { return static_cast<SequenceCore*>(core.get()); }

} // namespace

Sequence& Sequence::append(const Tween& tween) {
    if (core_) as_sequence(core_)->add_tween(tween.core_, core_->duration);
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    if (core_) as_sequence(core_)->add_tween(tween.core_, as_sequence(core_)->last_start());
    return *this;
}

Sequence& Sequence::insert(float at, const Tween& tween) {
    if (core_) as_sequence(core_)->add_tween(tween.core_, at);
    return *this;
}

Sequence& Sequence::append_interval(float seconds) {
    if (core_) as_sequence(core_)->append_interval(seconds);
    return *this;
}

Sequence& Sequence::prepend_interval(float seconds) {
    if (core_) as_sequence(core_)->prepend_interval(seconds);
    return *this;
}

Sequence& Sequence::append_callback(std::function<void()> callback) {
    if (core_) as_sequence(core_)->add_callback(std::move(callback), core_->duration);
    return *this;
}

Sequence& Sequence::insert_callback(float at, std::function<void()> callback) {
    if (core_) as_sequence(core_)->add_callback(std::move(callback), at);
    return *this;
}

Sequence sequence() {
    auto core = std::make_shared<SequenceCore>();
    // The ease bends the whole timeline, so Linear is what keeps items at the seconds they were
    // placed at.
    core->ease = Ease::Linear;
    Engine::current().service<TweenManager>().add(core);
    return Sequence(core);
}

} // namespace engine::tween
