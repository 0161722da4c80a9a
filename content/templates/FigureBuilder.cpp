/*
 * Assembles a jointed figure out of boxes and sets up the animator that moves it. build() picks
 * one of two proportion tables, hangs a tree of game objects on the root and sizes it at the hips,
 * while mesh_of() and paint() keep caches so that figures share meshes and materials.
 * add_animator() turns a list of states into one layer, fetches their clips from FigureClips and
 * names the limb chains for IK. The object names given in build() must agree with the path
 * constants of FigureBuilder, because the clip tracks and the IK limbs refer to parts by those
 * paths.
 */
#include "content/templates/FigureBuilder.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "content/templates/FigureClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Vector3;

// Lengths of the parts in metres, and the width of the build.
struct Build {
    // Girth multiplies the widths and depths of the body and limbs but not the limb lengths, and
    // of the head only the neck. It also multiplies shoulder and hip, the sideways distances of
    // the joints from the middle: 0.17 * 0.75 puts a child's arm about 0.13 m out.
    float thigh, shin, torso, head, upper_arm, forearm, shoulder, hip, girth;
    float foot_height() const { return 0.06f; }
    // Puts the soles at the root's y = 0. For an adult this is 0.44 + 0.42 + 0.03 + 0.03 = 0.92,
    // and the last 0.03 pays for the drop of the leg joints below the hips in build(), so the two
    // must change together.
    float hip_height() const { return thigh + shin + foot_height() * 0.5f + 0.03f; }
    // The unscaled height that build() divides by: 0.92 + 0.06 + 0.48 + 0.03 + 0.27 = 1.76 for an
    // adult, about 1.28 for a child. The factor 1.08 allows for the hair standing above the head.
    float standing_height() const { return hip_height() + 0.06f + torso + 0.03f + head * 1.08f; }
};

constexpr Build kAdult{0.44f, 0.42f, 0.48f, 0.25f, 0.30f, 0.26f, 0.24f, 0.10f, 1.0f};
// Not an adult made smaller: the head is about 18% of the height here against 14% for an adult,
// which scaling alone could not give.
constexpr Build kChild{0.28f, 0.26f, 0.34f, 0.23f, 0.20f, 0.18f, 0.17f, 0.07f, 0.75f};

// There are no sides here, because the left and right limbs share one mesh. The value is also half
// of the cache key in mesh_of().
enum class Piece { Pelvis, Torso, Head, Hair, UpperArm, Forearm, Hand, Thigh, Shin, Foot, Count };

// A box whose top (or bottom, for `up`) face sits on the part's joint.
std::shared_ptr<engine::Mesh> hanging(const std::string& name, const Vector3& size, const Vector3& centre) {
    // The mesh origin is the joint the part turns about, and `centre` places the box around it. A
    // y of minus half the length hangs a limb below its joint, plus half stands the torso on it.
    auto mesh = std::make_shared<engine::Mesh>(name);
    engine::MeshBuilder::append(*mesh, *engine::MeshBuilder::box(size), centre);
    return mesh;
}

// The part meshes of a build, made the first time a figure of it is built.
const std::shared_ptr<engine::Mesh>& mesh_of(bool child, Piece piece) {
    // Keyed by build and piece, so at most one mesh exists for each pair. Figures of different
    // heights still share it, since height is applied as a scale on the hips.
    static std::map<std::pair<bool, Piece>, std::shared_ptr<engine::Mesh>> meshes;
    auto key = std::make_pair(child, piece);
    if (auto it = meshes.find(key); it != meshes.end()) return it->second;
    const Build& b = child ? kChild : kAdult;
    const float g = b.girth;
    const std::string prefix = child ? "FigureChild" : "Figure";
    std::shared_ptr<engine::Mesh> mesh;
    switch (piece) {
    // Centred on its joint, unlike the limbs, so it overlaps the tops of the thighs and the bottom
    // of the torso.
    case Piece::Pelvis: mesh = hanging(prefix + "Pelvis", {0.34f * g, 0.16f, 0.2f * g}, {0, 0.0f, 0}); break;
    case Piece::Torso: mesh = hanging(prefix + "Torso", {0.4f * g, b.torso, 0.22f * g}, {0, b.torso * 0.5f, 0}); break;
    case Piece::Head:
        // The head starts 0.03 above its joint, and the neck box below, reaching from -0.03 to
        // 0.03, closes that gap.
        mesh = hanging(prefix + "Head", {b.head * 0.8f, b.head, b.head * 0.88f}, {0, 0.03f + b.head * 0.5f, 0});
        // The nose shows which way the figure looks.
        engine::MeshBuilder::append(*mesh, *engine::MeshBuilder::box({0.04f, 0.05f, 0.04f}),
                                    {0, 0.03f + b.head * 0.45f, b.head * 0.44f + 0.015f});
        // The neck.
        engine::MeshBuilder::append(*mesh, *engine::MeshBuilder::box({0.08f * g, 0.06f, 0.08f * g}), {0, 0.0f, 0});
        break;
    case Piece::Hair:
        // A cap and a panel down the back, both wider than the head so that their sides do not
        // coincide with its faces. The cap's front ends just behind the face, at 0.1075 against
        // 0.11 for an adult.
        mesh = hanging(prefix + "Hair", {b.head * 0.86f, b.head * 0.3f, b.head * 0.94f},
                       {0, 0.03f + b.head * 0.9f, -0.01f});
        engine::MeshBuilder::append(*mesh, *engine::MeshBuilder::box({b.head * 0.86f, b.head * 0.6f, b.head * 0.2f}),
                                    {0, 0.03f + b.head * 0.6f, -b.head * 0.4f});
        break;
    case Piece::UpperArm:
        mesh = hanging(prefix + "UpperArm", {0.1f * g, b.upper_arm, 0.1f * g}, {0, -b.upper_arm * 0.5f, 0});
        break;
    case Piece::Forearm:
        mesh = hanging(prefix + "Forearm", {0.085f * g, b.forearm, 0.085f * g}, {0, -b.forearm * 0.5f, 0});
        break;
    case Piece::Hand: mesh = hanging(prefix + "Hand", {0.075f * g, 0.1f * g, 0.05f * g}, {0, -0.05f * g, 0}); break;
    case Piece::Thigh: mesh = hanging(prefix + "Thigh", {0.15f * g, b.thigh, 0.16f * g}, {0, -b.thigh * 0.5f, 0}); break;
    case Piece::Shin: mesh = hanging(prefix + "Shin", {0.11f * g, b.shin, 0.12f * g}, {0, -b.shin * 0.5f, 0}); break;
    case Piece::Foot:
        // Shifted forward so that the toes reach further from the ankle than the heel: 0.185
        // against 0.065 for an adult.
        mesh = hanging(prefix + "Foot", {0.1f * g, b.foot_height(), 0.25f * g}, {0, 0, 0.06f * g});
        break;
    case Piece::Count: break;
    }
    // The reference stays valid because a std::map does not move its elements when others are
    // added, and nothing is erased.
    return meshes.emplace(key, std::move(mesh)).first->second;
}

engine::GameObject* part(engine::GameObject& parent, const char* name, const Vector3& at, bool child, Piece piece,
                         const engine::Color& color) {
    engine::GameObject* go = engine::GameObject::create(name, parent.transform());
    // The layer is copied from the parent once, at creation, so the root needs its final layer
    // before build() is called.
    go->set_layer(parent.layer());
    go->transform()->set_local_position(at);
    go->add_component<engine::MeshFilter>()->set_shared_mesh(mesh_of(child, piece));
    go->add_component<engine::MeshRenderer>()->set_shared_materials({FigureBuilder::paint(color)});
    return go;
}

} // namespace

std::shared_ptr<engine::Material> FigureBuilder::paint(const engine::Color& c) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Material>> paints;
    // The key is the exact float values, alpha included. The material is shared, so changing its
    // colour later would recolour the other figures that use it and leave the key out of step.
    auto key = std::make_tuple(c.r, c.g, c.b, c.a);
    if (auto it = paints.find(key); it != paints.end()) return it->second;
    char name[64];
    // The name is only a label: it truncates each channel (0.5 becomes 7F) and leaves alpha out,
    // so two different materials may carry the same name.
    std::snprintf(name, sizeof name, "Figure%02X%02X%02X", static_cast<unsigned>(c.r * 255) & 0xff,
                  static_cast<unsigned>(c.g * 255) & 0xff, static_cast<unsigned>(c.b * 255) & 0xff);
    auto m = std::make_shared<engine::Material>(name);
    m->set_color(c);
    return paints.emplace(key, std::move(m)).first->second;
}

void FigureBuilder::build(engine::GameObject& root, const FigureLook& look) {
    const bool child = look.child;
    const Build& b = child ? kChild : kAdult;
    // A height of zero or less means the natural size of the build. Otherwise an adult of 1.78 m
    // gets 1.78 / 1.76, about 1.011.
    const float scale = look.height > 0 ? look.height / b.standing_height() : 1.0f;
    // The hips' position is in the root's space, which their own scale does not affect, so it is
    // multiplied here. The offsets of the parts below are left unscaled because they inherit the
    // scale from the hips.
    engine::GameObject* hips = part(root, "Hips", {0, b.hip_height() * scale, 0}, child, Piece::Pelvis, look.trousers);
    hips->transform()->set_local_scale({scale, scale, scale});
    engine::GameObject* torso = part(*hips, "Torso", {0, 0.06f, 0}, child, Piece::Torso, look.shirt);
    engine::GameObject* head = part(*torso, "Head", {0, b.torso + 0.01f, 0}, child, Piece::Head, look.skin);
    part(*head, "Hair", {0, 0, 0}, child, Piece::Hair, look.hair);
    // The figure faces +z with its left side at -x, so -1 builds the left limbs and 1 the right.
    for (int side : {-1, 1}) {
        const bool left = side < 0;
        const float x = static_cast<float>(side);
        engine::GameObject* upper = part(*torso, left ? "UpperArmL" : "UpperArmR",
                                         {x * b.shoulder * b.girth, b.torso - 0.04f, 0}, child, Piece::UpperArm, look.shirt);
        engine::GameObject* fore = part(*upper, left ? "LowerArmL" : "LowerArmR", {0, -b.upper_arm, 0}, child,
                                        Piece::Forearm, look.skin);
        part(*fore, left ? "HandL" : "HandR", {0, -b.forearm, 0}, child, Piece::Hand, look.skin);
        engine::GameObject* thigh = part(*hips, left ? "UpperLegL" : "UpperLegR", {x * b.hip * b.girth, -0.03f, 0},
                                         child, Piece::Thigh, look.trousers);
        engine::GameObject* shin = part(*thigh, left ? "LowerLegL" : "LowerLegR", {0, -b.thigh, 0}, child,
                                        Piece::Shin, look.trousers);
        part(*shin, left ? "FootL" : "FootR", {0, -b.shin, 0}, child, Piece::Foot, engine::Color(0.12f, 0.1f, 0.1f, 1));
    }
}

engine::Animator* FigureBuilder::add_animator(engine::GameObject& root, const FigureLook& look,
                                              const std::vector<FigureState>& states,
                                              std::vector<engine::AnimatorTransition> transitions, bool ik_pass,
                                              float cull_distance) {
    auto* animator = root.add_component<engine::Animator>();
    engine::AnimatorLayer layer;
    layer.name = "Base";
    // The order of the caller's list is kept, as the first state is the default one.
    for (const FigureState& s : states) layer.states.push_back(s.state);
    layer.ik_pass = ik_pass;
    layer.transitions = std::move(transitions);
    animator->set_layers({layer});
    for (const FigureState& s : states) {
        if (auto clip = FigureClips::clip(s.clip, look.child, s.mirrored)) {
            // The clip is this animator's own copy and only its tracks are shared, so setting
            // events here does not reach other figures.
            clip->events = s.events;
            animator->set_clip(s.state, std::move(*clip));
        } else {
            // The state stays in the layer without a clip, so transitions that name it still have
            // their target.
            engine::log_warning("Figure has no clip \"" + s.clip + "\" for its state \"" + s.state + "\"");
        }
    }
    engine::AnimatorAvatar avatar;
    // Each limb lists its upper joint, its middle joint and its end, in that order, as paths below
    // the root.
    avatar.limbs[static_cast<std::size_t>(engine::AvatarIKGoal::LeftFoot)] = {kUpperLegL, kLowerLegL, kFootL};
    avatar.limbs[static_cast<std::size_t>(engine::AvatarIKGoal::RightFoot)] = {kUpperLegR, kLowerLegR, kFootR};
    avatar.limbs[static_cast<std::size_t>(engine::AvatarIKGoal::LeftHand)] = {kUpperArmL, kLowerArmL, kHandL};
    avatar.limbs[static_cast<std::size_t>(engine::AvatarIKGoal::RightHand)] = {kUpperArmR, kLowerArmR, kHandR};
    animator->set_avatar(std::move(avatar));
    animator->cull_distance = cull_distance;
    return animator;
}

const std::vector<FigureLook>& FigureBuilder::adult_looks() {
    // The values follow the order of FigureLook's fields: child, height, shirt, trousers, skin,
    // hair.
    static const std::vector<FigureLook> looks = {
        {false, 1.78f, {0.25f, 0.35f, 0.65f, 1}, {0.2f, 0.2f, 0.25f, 1}, {0.95f, 0.8f, 0.65f, 1}, {0.2f, 0.12f, 0.08f, 1}},
        {false, 1.66f, {0.75f, 0.25f, 0.4f, 1}, {0.25f, 0.25f, 0.35f, 1}, {0.85f, 0.65f, 0.5f, 1}, {0.1f, 0.08f, 0.06f, 1}},
        {false, 1.82f, {0.3f, 0.5f, 0.3f, 1}, {0.35f, 0.3f, 0.2f, 1}, {0.6f, 0.42f, 0.3f, 1}, {0.05f, 0.05f, 0.05f, 1}},
        {false, 1.7f, {0.85f, 0.7f, 0.2f, 1}, {0.15f, 0.2f, 0.4f, 1}, {0.98f, 0.86f, 0.74f, 1}, {0.75f, 0.6f, 0.3f, 1}},
        {false, 1.74f, {0.5f, 0.5f, 0.52f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.45f, 0.3f, 0.2f, 1}, {0.08f, 0.06f, 0.05f, 1}},
        {false, 1.62f, {0.6f, 0.2f, 0.2f, 1}, {0.3f, 0.3f, 0.3f, 1}, {0.9f, 0.75f, 0.6f, 1}, {0.55f, 0.55f, 0.55f, 1}},
    };
    return looks;
}

const std::vector<FigureLook>& FigureBuilder::child_looks() {
    // The child flag must be true in these entries, since it selects both the proportions in
    // build() and the sitting depth in the clips.
    static const std::vector<FigureLook> looks = {
        {true, 1.25f, {0.2f, 0.45f, 0.9f, 1}, {0.2f, 0.2f, 0.45f, 1}, {0.95f, 0.8f, 0.65f, 1}, {0.3f, 0.18f, 0.1f, 1}},
        {true, 1.35f, {0.9f, 0.5f, 0.15f, 1}, {0.25f, 0.25f, 0.3f, 1}, {0.8f, 0.6f, 0.45f, 1}, {0.1f, 0.08f, 0.06f, 1}},
        {true, 1.18f, {0.35f, 0.7f, 0.4f, 1}, {0.3f, 0.25f, 0.2f, 1}, {0.55f, 0.38f, 0.26f, 1}, {0.05f, 0.05f, 0.05f, 1}},
        {true, 1.3f, {0.8f, 0.3f, 0.6f, 1}, {0.2f, 0.3f, 0.5f, 1}, {0.98f, 0.85f, 0.72f, 1}, {0.8f, 0.65f, 0.3f, 1}},
    };
    return looks;
}

} // namespace content
