// The passengers: articulated figures (FigureBuilder) in four kinds,
// students (children), teachers, mothers and fathers, as "People/<Kind><n>",
// each on its own animator whose walking, standing, seated, uphill, hand-up,
// flinch and dance states play the figures' clips (the walks step in time,
// and the steps through the bus door sound), and the template source
// "peopleTemplateLoader" that hands them out.

#include <memory>
#include <string>

#include "content/Registry.h"
#include "content/templates/FigureBuilder.h"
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
    bool child;
    int look;       // the first of the adult looks it takes
};

const Kind kKinds[] = {
    {"Student", 4, 1.25f, 1.4f, {0.2f, 0.4f, 0.9f, 1}, true, 0},
    {"Teacher", 2, 1.75f, 1.2f, {0.5f, 0.5f, 0.5f, 1}, false, 4},
    {"Mother", 2, 1.65f, 1.2f, {0.8f, 0.3f, 0.5f, 1}, false, 1},
    {"Father", 2, 1.8f, 1.2f, {0.3f, 0.5f, 0.3f, 1}, false, 2},
};

void BuildPerson(engine::GameObject& root, const Kind& kind, int index) {
    FigureLook look = kind.child ? FigureBuilder::child_looks()[static_cast<std::size_t>(index - 1) % FigureBuilder::child_looks().size()]
                                 : FigureBuilder::adult_looks()[static_cast<std::size_t>(kind.look + index - 1) %
                                                                FigureBuilder::adult_looks().size()];
    const float tint = 0.85f + 0.05f * static_cast<float>(index);
    look.shirt = engine::Color(kind.shirt.r * tint, kind.shirt.g * tint, kind.shirt.b * tint, 1);
    look.height = kind.height + 0.03f * static_cast<float>(index % 3);
    FigureBuilder::build(root, look);
    // The walks step twice a second; each footfall tells the step sounds.
    const std::vector<engine::AnimationEvent> steps = {{0.25f, "OnFootstep"}, {0.75f, "OnFootstep"}};
    FigureBuilder::add_animator(root, look,
                                {{"IdleStand", "Idle"},
                                 {"IdleWalk", "Walk", steps},
                                 {"VehicleHit", "Flinch"},
                                 {"Seated", "Sit"},
                                 {"UphillWalk", "StepUp", steps},
                                 {"HandUp", "HandUp"},
                                 {"dance", "Dance"}});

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
