#pragma once
// The game's people: low-poly articulated figures shared by the passengers,
// the pedestrians, the parents at the stops and the bus driver.
//
//   <root>
//     Hips                      pelvis; its scale sizes the whole figure
//       Torso
//         Head (Hair)
//         UpperArmL / LowerArmL / HandL
//         UpperArmR / LowerArmR / HandR
//       UpperLegL / LowerLegL / FootL
//       UpperLegR / LowerLegR / FootR
//
// The figure faces +z, its arms hang down and its legs stand straight at
// rest; the part meshes (one set for adults, one for children) and the
// materials of each colour are made once and shared by every figure.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Animator.h"

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace content {

// A state of a figure's animator and the clip it plays (FigureClips names).
struct FigureState {
    std::string state;
    std::string clip;
    std::vector<engine::AnimationEvent> events = {};  // messages at times into the clip
    bool mirrored = false;                             // the clip played with the other side
};

struct FigureLook {
    bool child = false;
    float height = 1.75f;  // metres, head to toe
    engine::Color shirt{0.3f, 0.4f, 0.7f, 1};
    engine::Color trousers{0.2f, 0.2f, 0.25f, 1};
    engine::Color skin{0.95f, 0.8f, 0.65f, 1};
    engine::Color hair{0.25f, 0.15f, 0.1f, 1};
};

class FigureBuilder {
public:
    // Part paths below the figure's root.
    static constexpr const char* kHips = "Hips";
    static constexpr const char* kTorso = "Hips/Torso";
    static constexpr const char* kHead = "Hips/Torso/Head";
    static constexpr const char* kUpperArmL = "Hips/Torso/UpperArmL";
    static constexpr const char* kLowerArmL = "Hips/Torso/UpperArmL/LowerArmL";
    static constexpr const char* kHandL = "Hips/Torso/UpperArmL/LowerArmL/HandL";
    static constexpr const char* kUpperArmR = "Hips/Torso/UpperArmR";
    static constexpr const char* kLowerArmR = "Hips/Torso/UpperArmR/LowerArmR";
    static constexpr const char* kHandR = "Hips/Torso/UpperArmR/LowerArmR/HandR";
    static constexpr const char* kUpperLegL = "Hips/UpperLegL";
    static constexpr const char* kLowerLegL = "Hips/UpperLegL/LowerLegL";
    static constexpr const char* kFootL = "Hips/UpperLegL/LowerLegL/FootL";
    static constexpr const char* kUpperLegR = "Hips/UpperLegR";
    static constexpr const char* kLowerLegR = "Hips/UpperLegR/LowerLegR";
    static constexpr const char* kFootR = "Hips/UpperLegR/LowerLegR/FootR";

    // Builds the figure's parts under `root` (which keeps its own pose).
    static void build(engine::GameObject& root, const FigureLook& look);

    // Adds the figure's animator to `root`: one layer of the states (the
    // first is the default) with its transitions, each state playing its
    // clip (a clip FigureClips does not know leaves its state still), the
    // limbs of the IK goals, and culling beyond `cull_distance` metres (0: never).
    static engine::Animator* add_animator(engine::GameObject& root, const FigureLook& look,
                                          const std::vector<FigureState>& states,
                                          std::vector<engine::AnimatorTransition> transitions = {},
                                          bool ik_pass = false, float cull_distance = 60.0f);

    // The shared material of a colour (made once).
    static std::shared_ptr<engine::Material> paint(const engine::Color& color);

    // The looks the game picks among: adults and children in their clothes.
    static const std::vector<FigureLook>& adult_looks();
    static const std::vector<FigureLook>& child_looks();
};

} // namespace content
