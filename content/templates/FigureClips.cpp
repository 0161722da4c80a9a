/*
 * Generates the keyframes of the figures' named clips from formulas and short key lists.
 * FigureClips::clip() looks the name up among the recipes for its length and looping, then has
 * make() write the poses through a Keys object, which scales the times and swaps sides for a
 * mirrored clip. The finished tracks are cached by name, build and side, and handed out as shared
 * constant data inside a fresh AnimatorClip. A new clip needs both a recipe and a branch in
 * make(): without the recipe the name is unknown, without the branch the tracks are null.
 */
#include "content/templates/FigureClips.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "content/templates/FigureBuilder.h"

namespace content {

namespace {

using engine::Vector3;
using F = FigureBuilder;
constexpr float kTau = 6.2831853f;

// Keys of a clip, times given as fractions of its length and rotations as
// Euler angles in degrees; a mirrored clip swaps the sides.
class Keys {
public:
    // The length is in seconds. The poses are written for the unmirrored figure, and mirroring is
    // applied as keys are added.
    Keys(float length, bool mirrored) : length_(length), mirrored_(mirrored) {}

    // Rotation keys at fractions of the clip.
    void turn(const std::string& part, std::vector<std::pair<float, Vector3>> keys) {
        engine::AnimationTrack& t = track(part);
        for (auto& [at, euler] : keys) {
            // Reflecting left to right keeps a rotation about x and reverses those about y and z.
            // With the side swap in track(), the right arm's roll of 150 in "Wave" becomes -150 on
            // the left arm.
            const Vector3 e = mirrored_ ? Vector3(euler.x, -euler.y, -euler.z) : euler;
            t.rotations.emplace_back(at * length_, engine::math::euler(e));
        }
    }
    // One pose held for the whole clip.
    void hold(const std::string& part, const Vector3& euler) { turn(part, {{0.0f, euler}}); }
    // `samples` + 1 rotation keys of a function of the fraction (0..1).
    void curve(const std::string& part, const std::function<Vector3(float)>& f, int samples = 16) {
        std::vector<std::pair<float, Vector3>> keys;
        // Both ends are included, so 16 samples give 17 keys. A looping clip joins without a jump
        // only if the function has the same value at 0 and 1, hence the whole numbers of cycles in
        // the formulas below.
        for (int i = 0; i <= samples; ++i) {
            const float at = static_cast<float>(i) / static_cast<float>(samples);
            keys.emplace_back(at, f(at));
        }
        turn(part, std::move(keys));
    }
    // Position keys, sampled as in curve(). The clips pass displacements from the rest position,
    // such as a drop of the hips, not heights above the ground.
    void move(const std::string& part, const std::function<Vector3(float)>& f, int samples = 16) {
        engine::AnimationTrack& t = track(part);
        for (int i = 0; i <= samples; ++i) {
            const float at = static_cast<float>(i) / static_cast<float>(samples);
            Vector3 p = f(at);
            if (mirrored_) p.x = -p.x;
            t.positions.emplace_back(at * length_, p);
        }
    }
    // Moves the tracks out, so this must be the last call on the object.
    std::shared_ptr<const engine::AnimationTracks> done() {
        return std::make_shared<const engine::AnimationTracks>(std::move(tracks_));
    }

private:
    // Finds or adds the track of a part, with the sides swapped first if mirrored. The reference
    // points into a vector and may dangle once another track is added, so callers finish with it
    // before asking for the next.
    engine::AnimationTrack& track(std::string part) {
        if (mirrored_)
            for (std::size_t at = part.find('/'); ; at = part.find('/', at + 1)) {
                // Swaps the last letter of each path segment, since a limb's path names the side
                // at every joint: "Hips/Torso/UpperArmL/LowerArmL" becomes
                // "Hips/Torso/UpperArmR/LowerArmR". A part without a side must therefore not end
                // in a capital L or R.
                const std::size_t end = at == std::string::npos ? part.size() : at;
                if (end > 0 && (part[end - 1] == 'L' || part[end - 1] == 'R'))
                    part[end - 1] = part[end - 1] == 'L' ? 'R' : 'L';
                if (at == std::string::npos) break;
            }
        for (auto& t : tracks_)
            if (t.part == part) return t;
        tracks_.push_back({part, {}, {}});
        return tracks_.back();
    }
    float length_;
    bool mirrored_;
    engine::AnimationTracks tracks_;
};

// The phase is added here, so 0.1 runs a tenth of a cycle ahead, whereas bump() subtracts it and
// peaks at that very fraction.
float wave(float at, float phase = 0) { return std::sin(kTau * (at + phase)); }
// 1 at the phase, falling to 0 half a cycle away.
float bump(float at, float phase = 0) {
    // Zero is reached a quarter of a cycle from the peak and lasts for the opposite half cycle. An
    // eighth away the value is 0.707 squared, or 0.5, and squaring lets the curve meet zero
    // without a kink.
    const float c = std::cos(kTau * (at - phase));
    return c > 0 ? c * c : 0.0f;
}

// Arms hanging loosely, the elbows a little bent.
void loose_arms(Keys& k) {
    // Positive roll swings a hanging limb towards +x, so the opposite signs hold both arms away
    // from the body. Negative pitch swings a limb forward.
    k.hold(F::kUpperArmL, {0, 0, -5});
    k.hold(F::kUpperArmR, {0, 0, 5});
    k.hold(F::kLowerArmL, {-10, 0, 0});
    k.hold(F::kLowerArmR, {-10, 0, 0});
}

// How far the hips drop to sit on a seat of a bus.
float sit_drop(bool child) { return child ? -0.25f : -0.47f; }

void seated_legs(Keys& k, bool child, float shin = 90) {
    // The thighs point forward, and a shin angle of 90 cancels their -90 so the shins hang
    // upright. The driver's 70 leaves the feet 20 degrees forward.
    k.hold(F::kUpperLegL, {-90, 0, -3});
    k.hold(F::kUpperLegR, {-90, 0, 3});
    k.hold(F::kLowerLegL, {shin, 0, 0});
    k.hold(F::kLowerLegR, {shin, 0, 0});
    const float drop = sit_drop(child);
    // The drop is constant, so one sample step, giving two equal keys, is enough.
    k.move(F::kHips, [drop](float) { return Vector3(0, drop, -0.12f); }, 1);
}

void walk(Keys& k, float thigh, float lift, float knee, float lean, float bob, float arms) {
    // The legs swing in opposition. The left is furthest forward at 0.25 and the right at 0.75,
    // and `lift` shifts both swings forward: "StepUp" runs from 46 degrees forward to 10 back.
    k.curve(F::kUpperLegL, [=](float t) { return Vector3(-lift - thigh * wave(t), 0, 0); });
    k.curve(F::kUpperLegR, [=](float t) { return Vector3(-lift + thigh * wave(t), 0, 0); });
    // The knee bends most as its leg swings forward past the other, at 0 for the left and 0.5 for
    // the right, so the foot clears the ground. In "Walk" it goes from 6 to 46 degrees.
    k.curve(F::kLowerLegL, [=](float t) { return Vector3(6 + lift * 0.6f + knee * bump(t, 0.0f), 0, 0); });
    k.curve(F::kLowerLegR, [=](float t) { return Vector3(6 + lift * 0.6f + knee * bump(t, 0.5f), 0, 0); });
    // Raises the toes while the leg trails behind, taking back part of the downward tilt it gives
    // the foot.
    k.curve(F::kFootL, [=](float t) { return Vector3(-8 * bump(t, 0.75f), 0, 0); });
    k.curve(F::kFootR, [=](float t) { return Vector3(-8 * bump(t, 0.25f), 0, 0); });
    // The arm swings back while the leg on its side goes forward.
    k.curve(F::kUpperArmL, [=](float t) { return Vector3(arms * wave(t), 0, -5); });
    k.curve(F::kUpperArmR, [=](float t) { return Vector3(-arms * wave(t), 0, 5); });
    k.hold(F::kLowerArmL, {-20, 0, 0});
    k.hold(F::kLowerArmR, {-20, 0, 0});
    k.curve(F::kTorso, [=](float t) { return Vector3(lean, 5 * wave(t), 0); });
    // Two rises in a cycle, one for each step: highest at 0 and 0.5 as the legs pass, back to zero
    // at 0.25 and 0.75 when they are spread and reach less far down.
    k.move(F::kHips, [=](float t) { return Vector3(0, bob * 0.5f * (1 + std::cos(2 * kTau * t)), 0); });
}

std::shared_ptr<const engine::AnimationTracks> make(const std::string& name, float length, bool child, bool mirrored) {
    Keys k(length, mirrored);
    if (name == "Idle") {
        loose_arms(k);
        // Breathing: the torso leans forward from 0 to 3 degrees and back once in the clip.
        k.curve(F::kTorso, [](float t) { return Vector3(1.5f * (1 - std::cos(kTau * t)), 0, 0); }, 8);
        k.turn(F::kHead, {{0, {0, 0, 0}}, {0.4f, {0, 0, 0}}, {0.55f, {0, 18, 0}}, {0.8f, {0, 18, 0}}, {1, {0, 0, 0}}});
    } else if (name == "LookAround") {
        loose_arms(k);
        k.turn(F::kHead, {{0, {0, 0, 0}}, {0.2f, {0, 45, 0}}, {0.35f, {0, 45, 0}}, {0.65f, {-5, -45, 0}},
                          {0.8f, {-5, -45, 0}}, {1, {0, 0, 0}}});
        // Uses the head's key times. The head hangs from the torso, so the turns add up to 55
        // degrees.
        k.turn(F::kTorso, {{0, {0, 0, 0}}, {0.2f, {0, 10, 0}}, {0.35f, {0, 10, 0}}, {0.65f, {0, -10, 0}},
                           {0.8f, {0, -10, 0}}, {1, {0, 0, 0}}});
    } else if (name == "Walk") {
        walk(k, 25, 0, 40, 3, 0.03f, 20);
    } else if (name == "StepUp") {
        walk(k, 28, 18, 55, 12, 0.05f, 15);
    } else if (name == "Sit") {
        seated_legs(k, child);
        k.hold(F::kUpperArmL, {-30, 0, -8});
        k.hold(F::kUpperArmR, {-30, 0, 8});
        k.hold(F::kLowerArmL, {-45, 0, 0});
        k.hold(F::kLowerArmR, {-45, 0, 0});
        k.curve(F::kTorso, [](float t) { return Vector3(-4 + 1.5f * (1 - std::cos(kTau * t)), 0, 0); }, 8);
    } else if (name == "Wave") {
        k.hold(F::kUpperArmL, {0, 0, -5});
        k.hold(F::kLowerArmL, {-10, 0, 0});
        // From hanging, a roll of 150 carries the arm out and up to 30 degrees short of vertical.
        k.curve(F::kUpperArmR, [](float t) { return Vector3(-10, 0, 150 + 4 * wave(t)); });
        k.curve(F::kLowerArmR, [](float t) { return Vector3(-5, 0, 30 * wave(t)); });
        k.curve(F::kHandR, [](float t) { return Vector3(0, 0, 15 * wave(t, 0.1f)); });
        k.hold(F::kTorso, {0, 0, -3});
        k.hold(F::kHead, {0, 0, 4});
    } else if (name == "HandUp") {
        k.hold(F::kUpperArmL, {0, 0, -5});
        k.hold(F::kLowerArmL, {-10, 0, 0});
        k.curve(F::kUpperArmR, [](float t) { return Vector3(-12, 0, 168 + 3 * wave(t)); }, 8);
        k.hold(F::kLowerArmR, {-5, 0, 0});
        k.hold(F::kHead, {-8, 0, 0});
    } else if (name == "Talk") {
        k.hold(F::kUpperArmR, {-25, 0, 30});
        // Folds the forearm back up towards the head.
        k.hold(F::kLowerArmR, {-150, 0, 0});
        k.hold(F::kHandR, {0, 0, -20});
        // The upper arm peaks at 0.3 and the forearm at 0.35, so the gesture runs outwards along
        // the arm.
        k.curve(F::kUpperArmL, [](float t) { return Vector3(-15 - 15 * bump(t, 0.3f), 0, -8); });
        k.curve(F::kLowerArmL, [](float t) { return Vector3(-45 - 30 * bump(t, 0.35f), 0, 0); });
        k.curve(F::kHead, [](float t) { return Vector3(4 * wave(t * 3), 6 * wave(t), 10); });
    } else if (name == "Flinch") {
        // Starts in the pose of loose_arms(), is fully raised at 0.3 (0.24 s) and then settles
        // slightly. The clip does not loop, so it need not return to its start.
        for (auto [part, sign] : {std::pair{F::kUpperArmL, -1.0f}, std::pair{F::kUpperArmR, 1.0f}})
            k.turn(part, {{0, {0, 0, 5 * sign}}, {0.3f, {-110, 0, 25 * sign}}, {1, {-100, 0, 25 * sign}}});
        for (const char* part : {F::kLowerArmL, F::kLowerArmR})
            k.turn(part, {{0, {-10, 0, 0}}, {0.3f, {-70, 0, 0}}, {1, {-65, 0, 0}}});
        k.turn(F::kTorso, {{0, {0, 0, 0}}, {0.3f, {-14, 0, 0}}, {1, {-10, 0, 0}}});
        k.turn(F::kHead, {{0, {0, 0, 0}}, {0.3f, {12, 0, 0}}, {1, {10, 0, 0}}});
    } else if (name == "Dance") {
        // Both arms get the same -30 swing on opposite base angles, so as the left rises to 160
        // the right sinks to 100.
        k.curve(F::kUpperArmL, [](float t) { return Vector3(-10, 0, -130 - 30 * wave(t)); });
        k.curve(F::kUpperArmR, [](float t) { return Vector3(-10, 0, 130 - 30 * wave(t)); });
        k.curve(F::kLowerArmL, [](float t) { return Vector3(0, 0, -30 - 20 * wave(t)); });
        k.curve(F::kLowerArmR, [](float t) { return Vector3(0, 0, 30 - 20 * wave(t)); });
        k.curve(F::kTorso, [](float t) { return Vector3(0, 0, 8 * wave(t)); });
        // Knees, thighs and hips share the doubled rhythm: at 0.125 the knees bend 20 degrees, the
        // thighs 10, and the hips are 0.06 down.
        k.curve(F::kLowerLegL, [](float t) { return Vector3(10 + 10 * wave(2 * t), 0, 0); });
        k.curve(F::kLowerLegR, [](float t) { return Vector3(10 + 10 * wave(2 * t), 0, 0); });
        k.curve(F::kUpperLegL, [](float t) { return Vector3(-5 - 5 * wave(2 * t), 0, 0); });
        k.curve(F::kUpperLegR, [](float t) { return Vector3(-5 - 5 * wave(2 * t), 0, 0); });
        k.move(F::kHips, [](float t) { return Vector3(0.05f * wave(t), -0.03f * (1 + wave(2 * t)), 0); });
    } else if (name == "Drive" || name == "DriveLeft" || name == "DriveRight") {
        // The sign of the turn drives yaw and lean together, so three clips share one branch.
        const float turn = name == "DriveLeft" ? -1.0f : name == "DriveRight" ? 1.0f : 0.0f;
        seated_legs(k, child, 70);
        k.hold(F::kUpperArmL, {-55, 0, -10});
        k.hold(F::kUpperArmR, {-55, 0, 10});
        k.hold(F::kLowerArmL, {-35, 0, 0});
        k.hold(F::kLowerArmR, {-35, 0, 0});
        k.hold(F::kTorso, {-6, 6 * turn, -3 * turn});
        k.curve(F::kHead, [turn](float t) { return Vector3(0, 14 * turn + 4 * wave(t), 0); }, 8);
    } else {
        return nullptr;
    }
    return k.done();
}

struct ClipRecipe {
    float length;
    bool loop;
};

const std::map<std::string, ClipRecipe>& recipes() {
    static const std::map<std::string, ClipRecipe> m = {
        {"Idle", {2.0f, true}},   {"LookAround", {4.0f, true}}, {"Walk", {1.0f, true}},  {"StepUp", {1.0f, true}},
        {"Sit", {2.0f, true}},    {"Wave", {1.0f, true}},       {"HandUp", {1.0f, true}}, {"Talk", {3.0f, true}},
        {"Flinch", {0.8f, false}}, {"Dance", {1.0f, true}},     {"Drive", {2.0f, true}},  {"DriveLeft", {2.0f, true}},
        {"DriveRight", {2.0f, true}},
    };
    return m;
}

} // namespace

std::optional<engine::AnimatorClip> FigureClips::clip(const std::string& name, bool child, bool mirrored) {
    auto recipe = recipes().find(name);
    // Unknown names leave before the cache is touched, so it holds entries for listed names only.
    if (recipe == recipes().end()) return std::nullopt;
    static std::map<std::tuple<std::string, bool, bool>, std::shared_ptr<const engine::AnimationTracks>> made;
    auto key = std::make_tuple(name, child, mirrored);
    auto it = made.find(key);
    // The build is part of the key because the sitting clips drop the hips by a different amount
    // for a child.
    if (it == made.end()) it = made.emplace(key, make(name, recipe->second.length, child, mirrored)).first;
    engine::AnimatorClip clip;
    clip.length = recipe->second.length;
    clip.loop = recipe->second.loop;
    clip.tracks = it->second;
    return clip;
}

} // namespace content
