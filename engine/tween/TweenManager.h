#pragma once
// The tween library's state in an engine: every running tween in creation
// order, advanced once per frame at Phase::Tween (see engine/tween/Tween.h for
// the rules the game relies on).

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

class TweenManager : public Service {
public:
    explicit TweenManager(Engine& engine);
    void shutdown() override;

    // Takes a new tween into the update list (after the ones made before it).
    void add(std::shared_ptr<detail::Core> core);

    int kill(const Object* target, bool complete);
    int kill_by_id(const TweenId& id, bool complete);
    int kill_all(bool complete);

    Ease default_ease() const { return default_ease_; }
    void set_default_ease(Ease ease);

    // Top-level tweens, sequences and delayed calls not yet killed.
    int active_count() const;

    // One step of every tween; run by the engine at Phase::Tween.
    void update();

    Engine& engine() { return engine_; }

private:
    template <class Match>
    int kill_matching(Match match, bool complete);

    Engine& engine_;
    std::vector<std::shared_ptr<detail::Core>> tweens_;
    Ease default_ease_ = Ease::OutQuad;
};

} // namespace engine::tween
