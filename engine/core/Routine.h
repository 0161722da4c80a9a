#pragma once
// Routines: C++20 coroutines owned by a behaviour. A member function returning
// engine::Routine is started with Behaviour::start_routine; its first step runs
// at once, inside that call, up to the first wait:
//
//   engine::Routine Splash::play() {
//       co_await engine::WaitForSeconds{1.0f};        // scaled seconds
//       co_await engine::NextFrame{};
//       co_await engine::WaitUntil{[this] { return ready; }};
//       co_await fade_out();                          // a nested routine, waited for
//   }
//
// Waits resume at fixed points of the frame (see Engine.h): next frame, scaled
// and real seconds, conditions, other routines and asynchronous operations after
// the each-frame step; end of frame after the GUI pass; fixed step after each
// physics step. All routines of a behaviour stop when its object is deactivated
// or destroyed; disabling the behaviour alone leaves them running.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class AsyncOperation;
class RoutineState;
class RoutineScheduler;

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// A started routine; empty when the start failed. Stopping through it is safe
// at any time, also after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool valid() const { return state_ != nullptr; }
    bool done() const;
    explicit operator bool() const { return valid(); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    std::shared_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        promise_type* promise;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
    };
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    struct HandleAwaiter {
        std::shared_ptr<RoutineState> target;
        bool await_ready() const noexcept;
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(std::shared_ptr<AsyncOperation> op);
        NestedAwaiter await_transform(Routine&& nested);
        HandleAwaiter await_transform(const RoutineHandle& other);
        // `co_await nullptr` waits for the next frame.
        Awaiter await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Until, While, Routine, Async };

class RoutineState {
public:
    ~RoutineState();
    bool done() const { return done_; }

private:
    friend class RoutineScheduler;
    friend class Routine;
    friend struct Routine::promise_type;
    Routine::Handle handle_;
    RoutineScheduler* scheduler_ = nullptr;
    Ref<Component> owner_;
    WaitKind wait_ = WaitKind::None;
    double wait_until_ = 0;
    std::int64_t wait_frame_ = 0;
    std::int64_t wait_step_ = 0;
    std::function<bool()> predicate_;
    std::shared_ptr<AsyncOperation> op_;
    std::shared_ptr<RoutineState> child_;  // a nested routine this one waits for (stopped with it)
    RoutineState* waiting_on_ = nullptr;    // the routine this one waits for, nested or not
    std::vector<std::weak_ptr<RoutineState>> waiters_;  // routines waiting for this one
    bool nested_ = false;
    bool running_ = false;
    bool stopped_ = false;
    bool done_ = false;
};

// Runs the routines of the current engine. Owned by the engine.
class RoutineScheduler {
public:
    // Starts a routine owned by a component (its first step runs now).
    RoutineHandle start(Component* owner, Routine routine);
    void stop(const RoutineHandle& handle);
    void stop_all(const Component* owner);
    int count(const Component* owner) const;
    std::size_t active_count() const { return active_.size(); }

    // --- called by the frame loop
    void run_frame_waits();
    void run_end_of_frame_waits();
    void run_fixed_step_waits();
    void stop_everything();

    // --- used by the awaiters
    std::int64_t fixed_steps() const { return fixed_steps_; }
    std::shared_ptr<RoutineState> start_nested(RoutineState* parent, Routine::Handle child);
    std::shared_ptr<RoutineState> shared_of(RoutineState* s) const;

private:
    void resume(const std::shared_ptr<RoutineState>& s);
    void finish(const std::shared_ptr<RoutineState>& s);
    bool ready(const RoutineState& s) const;
    void prune();
    template <class Ready>
    void run_pass(Ready&& is_ready);

    std::vector<std::shared_ptr<RoutineState>> active_;
    std::int64_t fixed_steps_ = 0;
    bool dirty_ = false;
};

} // namespace engine
