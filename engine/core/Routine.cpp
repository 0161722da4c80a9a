/*
 * Runs coroutines as cooperative routines: an await records in the routine's state what it waits
 * for, and the scheduler resumes the body once that holds. Starting a routine runs it at once up
 * to its first wait; later the frame, end-of-frame and fixed-step passes each check their own
 * kinds of wait. A routine that awaits another is woken by finish, not by a pass. Stopping a
 * routine while its body is running only marks it, and the coroutine is destroyed once control
 * returns to resume.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

namespace {
TimeState& clocks() { return Engine::current().time(); }
// Clock values built from many small steps can fall a hair short of a deadline; without this
// margin the wait would last one more frame.
constexpr double kTimeTolerance = 1e-9;
} // namespace

bool RoutineHandle::done() const { return !state_ || state_->done(); }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

RoutineState::~RoutineState() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing gives access to the exception's type. Once it is logged the coroutine ends as
        // usual, so resume finishes it and its waiters carry on.
        throw;
    } catch (const std::exception& e) {
        log_exception(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        log_exception("Routine stopped by an unknown exception");
    }
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<>) noexcept { return true; }

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) {
    state->wait_ = WaitKind::NextFrame;
    // ready compares this with the current frame, so the wait cannot end in the frame that began
    // it.
    state->wait_frame_ = clocks().frame_count();
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    state->wait_ = WaitKind::EndOfFrame;
    state->wait_frame_ = clocks().frame_count();
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    state->wait_ = WaitKind::FixedStep;
    // run_fixed_step_waits raises the counter before it tests, so a wait begun at count 4 ends in
    // the pass that makes it 5.
    state->wait_step_ = state->scheduler_->fixed_steps();
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    state->wait_ = WaitKind::ScaledSeconds;
    state->wait_frame_ = clocks().frame_count();
    // At time 2.0 a wait of 0.5 ends in the first later frame whose time reaches 2.5; a wait of 0
    // still takes one frame.
    state->wait_until_ = clocks().time() + w.seconds;
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    state->wait_ = WaitKind::RealSeconds;
    state->wait_frame_ = clocks().frame_count();
    state->wait_until_ = clocks().realtime_since_startup() + w.seconds;
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    state->wait_ = WaitKind::Until;
    state->wait_frame_ = clocks().frame_count();
    state->predicate_ = std::move(w.predicate);
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    state->wait_ = WaitKind::While;
    state->wait_frame_ = clocks().frame_count();
    state->predicate_ = std::move(w.predicate);
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    state->wait_ = WaitKind::Async;
    state->wait_frame_ = clocks().frame_count();
    state->op_ = std::move(op);
    return {this};
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) { return {nested.release()}; }

Routine::HandleAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    return {other.state()};
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
    RoutineState* p = parent.promise().state;
    // The child runs its first step inside this call, while the parent still counts as running, so
    // a child that ends at once cannot resume the parent from finish.
    auto child_state = p->scheduler_->start_nested(p, child);
    // The child's state owns the coroutine now; clearing the handle here leaves it a single owner.
    child = {};
    if (child_state->done()) return false;  // finished in its first step: carry on
    p->wait_ = WaitKind::Routine;
    // Holding the child here ties it to the parent: finish stops it when the parent ends. Awaiting
    // a RoutineHandle sets only waiting_on_, so that target outlives a stopped waiter.
    p->child_ = child_state;
    p->waiting_on_ = child_state.get();
    return true;
}

bool Routine::HandleAwaiter::await_ready() const noexcept { return !target || target->done(); }

bool Routine::HandleAwaiter::await_suspend(Handle parent) {
    RoutineState* p = parent.promise().state;
    target->waiters_.push_back(p->scheduler_->shared_of(p));
    p->wait_ = WaitKind::Routine;
    p->waiting_on_ = target.get();
    return true;
}

// --- scheduler ---------------------------------------------------------------

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle_ = h;
    s->scheduler_ = this;
    s->owner_ = owner;
    // Has to be set before the first resume, because each await writes its wait through this
    // pointer.
    h.promise().state = s.get();
    // Listed before it runs, because an await in the first step looks the routine up in active_
    // through shared_of.
    active_.push_back(s);
    resume(s);
    return RoutineHandle(s);
}

std::shared_ptr<RoutineState> RoutineScheduler::start_nested(RoutineState* parent, Routine::Handle child) {
    auto s = std::make_shared<RoutineState>();
    s->handle_ = child;
    s->scheduler_ = this;
    s->owner_ = parent->owner_;
    s->nested_ = true;
    child.promise().state = s.get();
    s->waiters_.push_back(shared_of(parent));
    active_.push_back(s);
    resume(s);
    return s;
}

std::shared_ptr<RoutineState> RoutineScheduler::shared_of(RoutineState* s) const {
    for (const auto& a : active_)
        if (a.get() == s) return a;
    return {};
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& s) {
    // The running_ test prevents re-entry: resuming a coroutine that is not suspended is undefined
    // behaviour.
    if (s->done_ || s->stopped_ || s->running_) return;
    // The old wait is cleared before resuming, since the body records its next one during the
    // call.
    s->wait_ = WaitKind::None;
    s->predicate_ = nullptr;
    s->op_.reset();
    s->child_.reset();
    s->waiting_on_ = nullptr;
    s->running_ = true;
    s->handle_.resume();
    s->running_ = false;
    // A stop issued from within the body takes effect here, once the coroutine is suspended and
    // can be destroyed.
    if (s->stopped_ || s->handle_.done()) finish(s);
}

void RoutineScheduler::finish(const std::shared_ptr<RoutineState>& s) {
    if (s->done_) return;
    // Set before the child is finished: the child's own finish tries to resume this routine as its
    // waiter, and done_ makes that a no-op.
    s->done_ = true;
    s->stopped_ = true;
    if (s->child_) {
        auto child = s->child_;
        s->child_.reset();
        if (!child->done_) {
            child->stopped_ = true;
            // A child whose body is running cannot be destroyed yet; its own resume call finishes
            // it later.
            if (!child->running_) finish(child);
        }
    }
    if (s->handle_) {
        s->handle_.destroy();
        s->handle_ = {};
    }
    dirty_ = true;
    auto waiters = std::move(s->waiters_);
    // A waiter may have ended or moved on to another wait since it registered, so it is resumed
    // only if it still waits on this very routine.
    for (auto& w : waiters)
        if (auto waiter = w.lock())
            if (waiter->wait_ == WaitKind::Routine && waiter->waiting_on_ == s.get()) resume(waiter);
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
    auto s = handle.state();
    if (!s || s->done_) return;
    // Whoever awaits the stopped routine is resumed through finish, just as after a normal end.
    s->stopped_ = true;
    if (!s->running_) finish(s);
}

void RoutineScheduler::stop_all(const Component* owner) {
    // Finishing a routine can resume waiters that start new ones and grow active_, so the loop
    // walks a copy. Routines started meanwhile are not in it and keep running.
    auto snapshot = active_;
    for (auto& s : snapshot) {
        if (s->done_ || !s->owner_.refers_to(owner)) continue;
        s->stopped_ = true;
        if (!s->running_) finish(s);
    }
}

int RoutineScheduler::count(const Component* owner) const {
    int n = 0;
    for (const auto& s : active_)
        if (!s->done_ && s->owner_.refers_to(owner)) ++n;
    return n;
}

bool RoutineScheduler::ready(const RoutineState& s) const {
    const TimeState& t = clocks();
    bool later_frame = t.frame_count() > s.wait_frame_;
    switch (s.wait_) {
    case WaitKind::NextFrame: return later_frame;
    case WaitKind::ScaledSeconds: return later_frame && t.time() + kTimeTolerance >= s.wait_until_;
    case WaitKind::RealSeconds: return later_frame && t.realtime_since_startup() + kTimeTolerance >= s.wait_until_;
    // With an empty predicate Until never becomes ready, while While goes on in the next frame.
    case WaitKind::Until: return later_frame && s.predicate_ && s.predicate_();
    case WaitKind::While: return later_frame && !(s.predicate_ && s.predicate_());
    // There is no later-frame condition here, so a finished operation lets the routine go on even
    // in the frame that began the wait.
    case WaitKind::Async: return !s.op_ || s.op_->is_done();
    // End-of-frame and fixed-step waits have their own passes, and finish wakes routines waiting
    // on another.
    default: return false;
    }
}

// Each pass visits the routines that were active when it began (by index: the
// list only grows during a pass, and finished routines leave it in prune), and
// copies a handle only for a routine it resumes.
template <class Ready>
void RoutineScheduler::run_pass(Ready&& is_ready) {
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *active_[i];
        if (s.done_ || s.running_ || !is_ready(s)) continue;
        // The body may start routines and reallocate active_, which would leave a reference to the
        // element dangling during resume.
        auto keep = active_[i];
        resume(keep);
    }
    // Erasing only after the loop keeps the indices valid.
    prune();
}

void RoutineScheduler::run_frame_waits() {
    run_pass([this](const RoutineState& s) { return ready(s); });
}

void RoutineScheduler::run_end_of_frame_waits() {
    std::int64_t frame = clocks().frame_count();
    // Unlike NextFrame, the same frame is enough: a wait begun in frame 7 can end in frame 7.
    run_pass([frame](const RoutineState& s) { return s.wait_ == WaitKind::EndOfFrame && frame >= s.wait_frame_; });
}

void RoutineScheduler::run_fixed_step_waits() {
    ++fixed_steps_;
    run_pass([this](const RoutineState& s) { return s.wait_ == WaitKind::FixedStep && fixed_steps_ > s.wait_step_; });
}

void RoutineScheduler::stop_everything() {
    auto snapshot = active_;
    for (auto& s : snapshot) {
        // Dropping the waiters first keeps this routine's finish from resuming them during the
        // shutdown.
        s->waiters_.clear();
        s->stopped_ = true;
        if (!s->running_) finish(s);
    }
    active_.clear();
}

void RoutineScheduler::prune() {
    // finish sets dirty_, so passes in which nothing ended skip the scan.
    if (!dirty_) return;
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](const auto& s) { return s->done_; }),
                  active_.end());
    dirty_ = false;
}

} // namespace engine
