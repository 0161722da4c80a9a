/*
 * Hands out random student and teacher templates from one shared loader. Both random methods pass
 * Draw a pool and its used list; Draw moves its pick from the first to the second, and refills the
 * pool from the used list once it is empty. GetSington supplies the loader even when awake has not
 * yet registered one.
 */
#include "vehicle/passengers/PeopleTemplateLoader.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/resources/Resources.h"
#include "vehicle/passengers/PathInfo.h"

ENGINE_CLASS(PeopleTemplateLoader, engine::Behaviour, "PeopleTemplateLoader") {}

engine::Ref<PeopleTemplateLoader> PeopleTemplateLoader::sington;

namespace {
engine::StaticReset reset_loader([] { PeopleTemplateLoader::sington.reset(); });

engine::GameObject* Draw(std::vector<engine::Ref<engine::GameObject>>& pool,
                         std::vector<engine::Ref<engine::GameObject>>& used) {
    // With three live templates, three draws give three different ones; the fourth finds the pool
    // empty, moves all three back and may repeat the last one.
    if (pool.empty()) {
        for (auto& t : used) pool.push_back(t);
        used.clear();
    }
    // Destroyed templates go before the pool is counted, so the pick cannot land on an empty ref.
    std::erase_if(pool, [](const engine::Ref<engine::GameObject>& t) { return !t; });
    const int i = passengers::UniformPick(static_cast<int>(pool.size()));
    if (i < 0) {
        engine::log_error("PeopleTemplateLoader has no passenger templates to hand out");
        return nullptr;
    }
    // Copied before the erase, which shifts later entries into this slot.
    engine::Ref<engine::GameObject> picked = pool[static_cast<std::size_t>(i)];
    pool.erase(pool.begin() + i);
    used.push_back(picked);
    return picked.get();
}
} // namespace

void PeopleTemplateLoader::awake() {
    if (sington && sington.get() != this) {
        engine::destroy(game_object());
        return;
    }
    sington = this;
}

PeopleTemplateLoader* PeopleTemplateLoader::GetSington() {
    if (sington) return sington.get();
    // Registering the find here lets later calls return at the first test without searching the
    // scene again.
    if (auto* found = engine::find_object_of_type<PeopleTemplateLoader>()) {
        sington = found;
        return found;
    }
    if (engine::GameObject* made = engine::Engine::current().resources().instantiate("peopleTemplateLoader")) {
        if (auto* loader = made->get_component<PeopleTemplateLoader>()) {
            sington = loader;
            return loader;
        }
    }
    engine::log_error("No passenger template loader in the scene nor as the resource peopleTemplateLoader");
    return nullptr;
}

engine::GameObject* PeopleTemplateLoader::RandomDancePeopleTemplate() {
    return Draw(dancePeopleTemplateList_Student, usedDancePeopleTemplateList);
}

engine::GameObject* PeopleTemplateLoader::RandomTeacherTemplate() {
    return Draw(dancePeopleTemplateList_Teacher, usedTeacherTemplateList);
}
