// The passengers: simple characters (a body and a head on the passenger's
// own animator with its walking, standing, seated, uphill, waving, flinch and
// dance states; the walks step in time, and the steps through the bus door
// sound) in four kinds, students, teachers, mothers and fathers, as
// "People/<Kind><n>", and the template source "peopleTemplateLoader" that
// hands them out.

#include <memory>
#include <string>

#include "content/Registry.h"
#include "content/templates/PassengerStepSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/PeopleTemplateLoader.h"

namespace content {

namespace {

struct Kind {
    const char* name;
    int count;
    float height;   // metres
    float speed;    // walking, units a second
    engine::Color shirt;
};

const Kind kKinds[] = {
    {"Student", 4, 1.5f, 1.4f, {0.2f, 0.4f, 0.9f, 1}},
    {"Teacher", 2, 1.75f, 1.2f, {0.5f, 0.5f, 0.5f, 1}},
    {"Mother", 2, 1.65f, 1.2f, {0.8f, 0.3f, 0.5f, 1}},
    {"Father", 2, 1.8f, 1.2f, {0.3f, 0.5f, 0.3f, 1}},
};

std::shared_ptr<engine::Mesh> Block(const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->set_vertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f},
                        {-0.5f, 1, -0.5f}, {0.5f, 1, -0.5f}, {0.5f, 1, 0.5f}, {-0.5f, 1, 0.5f}});
    mesh->set_triangles({0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                         1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0});
    return mesh;
}

void Part(engine::GameObject& root, const char* name, const engine::Vector3& at, const engine::Vector3& size,
          const std::shared_ptr<engine::Material>& paint) {
    engine::GameObject* go = engine::GameObject::create(name, root.transform());
    go->transform()->set_local_position(at);
    go->transform()->set_local_scale(size);
    go->add_component<engine::MeshFilter>()->set_shared_mesh(Block(std::string("People") + name));
    go->add_component<engine::MeshRenderer>()->set_shared_materials({paint});
}

void BuildPerson(engine::GameObject& root, const Kind& kind, int index) {
    auto* animator = root.add_component<engine::Animator>();
    animator->set_layers({{"Base", {"IdleStand", "IdleWalk", "VehicleHit", "Seated", "UphillWalk", "HandUp", "dance"}}});
    // The walks step twice a second; each footfall tells the step sounds.
    for (const char* walk : {"IdleWalk", "UphillWalk"})
        animator->set_clip(walk, {1.0f, true, {{0.25f, "OnFootstep"}, {0.75f, "OnFootstep"}}});
    auto shirt = std::make_shared<engine::Material>(std::string(kind.name) + "Shirt" + std::to_string(index));
    const float tint = 0.85f + 0.05f * static_cast<float>(index);
    shirt->set_color(engine::Color(kind.shirt.r * tint, kind.shirt.g * tint, kind.shirt.b * tint, 1));
    auto skin = std::make_shared<engine::Material>("PeopleSkin");
    skin->set_color(engine::Color(0.95f, 0.8f, 0.65f, 1));
    const float h = kind.height;
    Part(root, "Legs", {0, 0, 0}, {0.35f, h * 0.45f, 0.25f}, shirt);
    Part(root, "Body", {0, h * 0.45f, 0}, {0.45f, h * 0.38f, 0.28f}, shirt);
    Part(root, "Head", {0, h * 0.83f, 0}, {0.22f, h * 0.17f, 0.22f}, skin);

    auto* person = root.add_component<DancePeople>();
    person->walkForwardSpeed = kind.speed;
    person->groundLayer = 1;  // the Default layer: streets, pavements and the bus's floor
    person->helloAudio = {"PeopleHello1", "PeopleHello2"};
    person->byeAudio = {"PeopleBye1", "PeopleBye2"};
    root.add_component<PassengerStepSounds>();
}

// Registers "People/<Kind><n>" for every kind.
const SetupRegistrar kPeople([](engine::Engine& engine) {
    for (const Kind& kind : kKinds)
        for (int i = 1; i <= kind.count; ++i) {
            const Kind* k = &kind;
            engine.resources().register_template("People/" + std::string(kind.name) + std::to_string(i),
                                                 [k, i](engine::GameObject& root) { BuildPerson(root, *k, i); });
        }
});

} // namespace

CONTENT_TEMPLATE("peopleTemplateLoader") {
    engine::Resources& res = engine::Engine::current().resources();
    auto* loader = root.add_component<PeopleTemplateLoader>();
    auto pool = [&](const char* kind, int count, std::vector<engine::Ref<engine::GameObject>>& list) {
        for (int i = 1; i <= count; ++i)
            if (engine::GameObject* t = res.load_template("People/" + std::string(kind) + std::to_string(i)))
                list.emplace_back(t);
    };
    pool("Student", 4, loader->dancePeopleTemplateList_Student);
    pool("Teacher", 2, loader->dancePeopleTemplateList_Teacher);
    pool("Mother", 2, loader->dancePeopleTemplateList_Mother);
    pool("Father", 2, loader->dancePeopleTemplateList_Father);
}

} // namespace content
