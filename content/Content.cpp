/*
 * Collects what the content registrars declare while static objects are built, before main, and
 * later hands it to an engine. register_content copies from these lists without emptying them, so
 * another engine can be filled the same way. It adds the indexed scenes first, then the templates,
 * then runs the setups. The two summary functions read the running game instead and build text
 * from whichever objects exist at that moment.
 */
#include "content/Content.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "content/Registry.h"
#include "content/scenes/CityTraffic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/time/TimeState.h"
#include "engine/scene/SceneManager.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "missions/rule/CarParkGameRule.h"
#include "ui/dialogs/DialogReport.h"
#include "ui/images/ButtonLook.h"
#include "missions/tasks/InGameMission.h"
#include "vehicle/controller/BusTripReport.h"
#include "vehicle/passengers/BusRoadInfo.h"

namespace content {

namespace {
// The map keeps scenes in index order whatever order they register in. The first claim on an index
// stays; the name of a later one goes into duplicates, to be logged once an engine is being
// filled.
struct Scenes {
    std::map<int, std::pair<std::string, SceneBuilder>> by_index;
    std::vector<std::string> duplicates;
};
// A function-local static is built on first use, so a registrar in another source file can add to
// it whatever order the files' static objects start in. templates() and setups() rely on the same
// rule.
Scenes& scenes() {
    static Scenes s;
    return s;
}
std::vector<std::pair<std::string, engine::Resources::TemplateBuilder>>& templates() {
    static std::vector<std::pair<std::string, engine::Resources::TemplateBuilder>> t;
    return t;
}
std::vector<Setup>& setups() {
    static std::vector<Setup> s;
    return s;
}
// The task record's counters that the cab feeds, while a level runs.
std::string task_record_details() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    InGameMission* m = rule ? rule->ingameMission.get() : nullptr;
    if (!m) return "";
    char text[256];
    // snprintf cuts the text at 255 characters rather than overrun the buffer. The leading space
    // lets the caller append it directly.
    std::snprintf(text, sizeof text,
                  " tasks left %.1f s right %.1f s hazard %.1f s wiper %.1f s top speed %.1f s distance %.1f m hits %d",
                  m->openLeftFlashTime, m->openRightFlashTime, m->doubleFlashKeepTime, m->swperKeepTime,
                  m->maxSpeedKeepTime, m->totalRunDistance, static_cast<int>(m->totalHitTimes));
    return text;
}

} // namespace

SceneRegistrar::SceneRegistrar(int build_index, const char* name, SceneBuilder builder) {
    auto& s = scenes();
    if (!s.by_index.emplace(build_index, std::make_pair(std::string(name), std::move(builder))).second)
        s.duplicates.push_back(name);
}

TemplateRegistrar::TemplateRegistrar(const char* path, engine::Resources::TemplateBuilder builder) {
    templates().emplace_back(path, std::move(builder));
}

SetupRegistrar::SetupRegistrar(Setup setup) { setups().push_back(std::move(setup)); }

void register_content(engine::Engine& engine) {
    for (const auto& name : scenes().duplicates)
        engine::log_error("Two scenes claim the build index of \"" + name + "\"");
    int expected = 0;
    for (const auto& [index, entry] : scenes().by_index) {
        // With indices 0, 1 and 3, expected is 2 on reaching 3: one error names index 2, and a
        // blank entry is added to bring the count to 3 before the scene goes in.
        if (index != expected)
            engine::log_error("The build list has no scene at index " + std::to_string(expected));
        expected = index + 1;
        while (engine.scenes().build_list_count() < index) engine.scenes().add_to_build_list("", nullptr);
        // Every screen's controls take the game's one look once built.
        SceneBuilder build = [builder = entry.second](engine::Scene& scene) {
            builder(scene);
            const std::vector<engine::GameObject*> roots = scene.root_objects();
            for (engine::GameObject* root : roots) ButtonLook::dress(*root);
        };
        engine.scenes().add_to_build_list(entry.first, build);
    }
    for (const auto& [path, builder] : templates()) engine.resources().register_template(path, builder);
    engine.resources().set_template_finish([](engine::GameObject& root) { ButtonLook::dress(root); });
    // Setups run last, so scenes they add to the build list come after the indexed ones.
    for (const auto& setup : setups()) setup(engine);
}

// Parts whose object is missing are left out, each present part brings its own leading space, and
// without a current engine the result is empty.
std::string summary_details() {
    std::string details;
    if (engine::Engine* engine = engine::Engine::current_or_null())
        if (BusTripReport* bus = engine->find_object_of_type<BusTripReport>()) details += " " + bus->state();
    if (engine::Engine::current_or_null()) details += task_record_details();
    if (engine::Engine::current_or_null()) details += TrafficSummary();
    if (engine::Engine* engine = engine::Engine::current_or_null()) {
        // What the player sees: the game held or running, the level's timer, the dialog on top.
        details += std::string(" paused ") + (engine->time().time_scale() <= 0.0f ? "yes" : "no");
        if (CarParkGameRule* rule = CarParkGameRule::single.get())
            details += " timer " + engine::text::fixed(rule->time, 1) + " s";
        const std::string dialog = DialogReport::Top();
        details += " dialog " + (dialog.empty() ? std::string("none") : dialog);
    }
    if (engine::Engine* engine = engine::Engine::current_or_null())
        if (BusRoadInfo* passengers = engine->find_object_of_type<BusRoadInfo>())
            details += " passengers " + std::to_string(passengers->totalMissionPeopleCount());
    // The engine is checked before Main is asked for the user data, which may itself be null.
    if (engine::Engine::current_or_null())
        if (auto user = Main::Sington()->GetUserData())
            details += " level " + std::to_string(user->nowlevel()) + " coins " + std::to_string(user->money());
    return details;
}

std::string summary_end() {
    std::string end;
    if (engine::Engine::current_or_null())
        if (auto user = Main::Sington()->GetUserData()) end += " fuel " + engine::text::fixed(user->gameOil(), 1);
    return end;
}

} // namespace content
