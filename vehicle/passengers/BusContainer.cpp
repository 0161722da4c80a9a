/*
 * Keeps one shared container per scene and deals out random passengers from its list. Either awake
 * or GetSington fills the static reference, and a static reset clears it.
 */
#include "vehicle/passengers/BusContainer.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/PathInfo.h"
#include "vehicle/passengers/PeopleTemplateLoader.h"

ENGINE_CLASS(BusContainer, engine::Behaviour, "BusContainer") {}

engine::Ref<BusContainer> BusContainer::sington;

namespace {
engine::StaticReset reset_container([] { BusContainer::sington.reset(); });
} // namespace

void BusContainer::awake() {
    // A second container destroys its whole object, so the first one stays registered.
    if (sington && sington.get() != this) {
        engine::destroy(game_object());
        return;
    }
    sington = this;
}

BusContainer* BusContainer::GetSington() {
    if (sington) return sington.get();
    engine::GameObject* go = engine::GameObject::create("BusContainerSington");
    auto* made = go->add_component<BusContainer>();
    sington = made;
    return made;
}

DancePeople* BusContainer::GetRandomInBusPerson() {
    // Destroyed passengers go first, so the pick falls on live entries; a negative index means
    // there was nobody to pick.
    std::erase_if(inbusPersons, [](const auto& p) { return !p; });
    const int i = passengers::UniformPick(static_cast<int>(inbusPersons.size()));
    if (i < 0) return nullptr;
    DancePeople* p = inbusPersons[static_cast<std::size_t>(i)].get();
    inbusPersons.erase(inbusPersons.begin() + i);
    return p;
}
