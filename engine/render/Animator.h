#pragma once
// An animation state machine stand-in: it knows its layers and their state
// names, and records what the game asks of it (the current and the next state
// of each layer, parameters, triggers). Nothing is animated headless.
//
// play(state) makes the state current at once (next none). cross_fade(state,
// duration) makes it the next state; it becomes current after `duration`
// seconds of game time times speed (at once for 0 or less). A layer of -1
// means the first layer that has the state. An unknown state logs a warning
// and changes nothing. Parameters are kept by name whether or not the
// controller declares them, so that setting an unknown name is harmless.
//
// Clips and animation events: a state may be given its clip (set_clip: its
// length in seconds, whether it loops, and events at times into the clip).
// The current and the next state of a layer with a clip advance their
// normalized time by the game time times speed over the length each frame (a
// looping clip's whole part counts its loops; a state without a clip keeps the
// time it was started at), and every event whose time the clip passed in that
// frame (from its start, inclusive) sends the event's function name as a
// message to the animator's object, once a loop for a looping clip, once for
// one that does not loop. Restarting the state starts its events again.
//
// Inverse kinematics: each frame, in its update step, the animator runs the IK
// pass of every layer that has ik_pass set: its object receives the message
// "OnAnimatorIK" with the layer's index, and the receivers set the goals and
// hints below. The values are kept as set (they persist until changed).

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct AnimatorLayer {
    std::string name;
    std::vector<std::string> states;
    std::string default_state = {};  // "" = the first state
    bool ik_pass = false;
};

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
};

struct AnimatorClip {
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<AnimationEvent> events;
};

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class AvatarIKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

struct AnimatorStateInfo {
    std::string name;  // "" when there is no such state (no next state)
    float normalized_time = 0.0f;
    bool is_name(std::string_view state) const { return !name.empty() && name == state; }
};

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    Animator() = default;
    // A copy takes the layers, parameters and speed and starts in the default states.
    Animator(const Animator& other);

    float speed = 1.0f;

    // Sets the controller's layers; every layer goes to its default state.
    void set_layers(std::vector<AnimatorLayer> layers);
    int layer_count() const { return static_cast<int>(layers_.size()); }
    bool has_state(int layer, std::string_view state) const;
    // Gives a state its clip (all layers' states of that name).
    void set_clip(std::string_view state, AnimatorClip clip);

    void play(std::string_view state, int layer = -1, float normalized_time = 0.0f);
    void cross_fade(std::string_view state, float duration, int layer = -1, float normalized_time = 0.0f);
    AnimatorStateInfo current_state_info(int layer) const;
    AnimatorStateInfo next_state_info(int layer) const;
    bool is_in_transition(int layer) const;

    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    bool get_trigger(std::string_view name) const;
    void set_bool(std::string_view name, bool v);
    bool get_bool(std::string_view name) const;
    void set_float(std::string_view name, float v);
    float get_float(std::string_view name) const;
    void set_integer(std::string_view name, int v);
    int get_integer(std::string_view name) const;

    static constexpr const char* kIKPassMessage = "OnAnimatorIK";
    void set_ik_position_weight(AvatarIKGoal goal, float weight);
    float get_ik_position_weight(AvatarIKGoal goal) const;
    void set_ik_rotation_weight(AvatarIKGoal goal, float weight);
    float get_ik_rotation_weight(AvatarIKGoal goal) const;
    void set_ik_position(AvatarIKGoal goal, const Vector3& position);
    Vector3 get_ik_position(AvatarIKGoal goal) const;
    void set_ik_rotation(AvatarIKGoal goal, const Quaternion& rotation);
    Quaternion get_ik_rotation(AvatarIKGoal goal) const;
    void set_ik_hint_position(AvatarIKHint hint, const Vector3& position);
    Vector3 get_ik_hint_position(AvatarIKHint hint) const;
    void set_ik_hint_position_weight(AvatarIKHint hint, float weight);
    float get_ik_hint_position_weight(AvatarIKHint hint) const;

    // Every play and cross-fade asked for, in order.
    struct Request {
        std::string state;
        int layer;
        float normalized_time;
        float fade;  // < 0 for play
    };
    const std::vector<Request>& requests() const { return requests_; }

    void update() override;

private:
    struct LayerState {
        AnimatorStateInfo current;
        AnimatorStateInfo next;
        float fade_left = 0;
    };
    struct Goal {
        float position_weight = 0, rotation_weight = 0;
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
    };
    struct Hint {
        float weight = 0;
        Vector3 position{0, 0, 0};
    };
    int resolve_layer(std::string_view state, int layer) const;
    // Advances a state's clip by dt seconds; adds the events passed to `fired`.
    void advance(AnimatorStateInfo& state, float dt, std::vector<std::string>& fired) const;
    std::map<std::string, AnimatorClip, std::less<>> clips_;
    void reset_states();
    std::vector<AnimatorLayer> layers_;
    std::vector<LayerState> states_;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::vector<Request> requests_;
    std::array<Goal, 4> goals_{};
    std::array<Hint, 4> hints_{};
};

} // namespace engine
