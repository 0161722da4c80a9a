#pragma once
// An animation state machine: it knows its layers and their state names,
// keeps what the game asks of it (the current and the next state of each
// layer, parameters, triggers) and poses the parts below its object from the
// states' clips, headless as in a window (the pose is plain transform state).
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
// Poses: a clip may carry keyframed tracks (rotation and position keys in
// seconds on parts named by their path below the animator's object). Each
// frame the animator samples every layer's current state at its normalized
// time (wrapped for a looping clip, held at its end for one that does not),
// blends it with the next state over the cross-fade, and lays the layers over
// one another by their weights (the first layer always counts whole): a part
// no clip of a layer moves keeps the pose beneath. A part that some clip moves
// starts each frame from the pose it had when first animated (its rest pose).
//
// Parameters choose states too: a layer's transitions cross-fade to their
// state when their condition holds (a bool of that value, or a trigger, which
// the transition uses up), from the named state or, with no `from`, from any.
//
// Inverse kinematics: each frame, in its update step, the animator runs the IK
// pass of every layer that has ik_pass set: its object receives the message
// "OnAnimatorIK" with the layer's index, and the receivers set the goals and
// hints below. The values are kept as set (they persist until changed). After
// the pass, every goal with a weight above 0 whose limb the avatar names
// (upper, lower and end part) is solved as a two-bone chain: the end moves
// toward the goal by the position weight, the joint bends toward the hint by
// the hint's weight (else the way it bends already), and the end turns toward
// the goal's rotation by the rotation weight.
//
// Culling: with cull_distance above 0 a figure the main camera cannot see, or
// one farther from it than the distance, keeps its last pose (its clips still
// run and their events still fire).

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

struct AnimatorTransition {
    std::string from;       // "" = from any state
    std::string to;
    std::string parameter;  // a bool, or a trigger when `trigger`
    bool value = true;
    bool trigger = false;
    float duration = 0.2f;  // seconds of cross-fade
};

struct AnimatorLayer {
    std::string name;
    std::vector<std::string> states;
    std::string default_state = {};  // "" = the first state
    bool ik_pass = false;
    float weight = 1.0f;  // over the layers beneath (the first layer counts whole)
    std::vector<AnimatorTransition> transitions = {};
};

// A part's keys, times in seconds into the clip.
struct AnimationTrack {
    std::string part;  // path below the animator's object, "" for the object itself
    std::vector<std::pair<float, Quaternion>> rotations;  // local rotations
    std::vector<std::pair<float, Vector3>> positions;     // offsets from the part's rest position
};
using AnimationTracks = std::vector<AnimationTrack>;

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
};

struct AnimatorClip {
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<AnimationEvent> events;
    std::shared_ptr<const AnimationTracks> tracks = {};  // shared by every figure playing it
};

// The limbs the IK goals move: for each goal (in AvatarIKGoal order) the
// paths of its upper part, lower part and end; a goal whose limb has an empty
// path is not solved.
struct AnimatorAvatar {
    std::array<std::array<std::string, 3>, 4> limbs;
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
    float cull_distance = 0.0f;  // metres; 0 poses the figure wherever it stands

    // Sets the controller's layers; every layer goes to its default state.
    void set_layers(std::vector<AnimatorLayer> layers);
    int layer_count() const { return static_cast<int>(layers_.size()); }
    bool has_state(int layer, std::string_view state) const;
    // Gives a state its clip (all layers' states of that name).
    void set_clip(std::string_view state, AnimatorClip clip);
    void set_avatar(AnimatorAvatar avatar);
    void set_layer_weight(int layer, float weight);
    float get_layer_weight(int layer) const;
    // Whether the last update posed the figure (false when culled or with no tracks).
    bool posed_last_frame() const { return posed_; }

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
        float fade_length = 0;
    };
    struct Bone {
        std::string path;
        Ref<Transform> transform;
        bool bound = false;
        Vector3 rest_position{0, 0, 0};
        Quaternion rest_rotation{1, 0, 0, 0};
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        // The stamp of the layer pass that last set it, for blending.
        int stamp = -1;
        Vector3 current_position{0, 0, 0}, next_position{0, 0, 0};
        Quaternion current_rotation{1, 0, 0, 0}, next_rotation{1, 0, 0, 0};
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
    void run_transitions();
    int bone_of(const std::string& path);
    const std::vector<int>& bones_of(const std::string& state);
    bool bind_bones();
    bool should_pose() const;
    void pose();
    void sample(const AnimatorStateInfo& state, bool next, int stamp);
    void solve_ik();
    std::vector<AnimatorLayer> layers_;
    AnimatorAvatar avatar_;
    std::vector<Bone> bones_;
    std::map<std::string, int, std::less<>> bone_index_;
    std::map<std::string, std::vector<int>, std::less<>> clip_bones_;
    std::vector<int> touched_;
    int stamp_ = 0;
    bool posed_ = false;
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
