#pragma once
// The passenger templates of a level scene (students, teachers, mothers,
// fathers), handed out at random without repeating one until its pool is
// used up; also the parent of passengers who have left the bus. One per
// scene: a second one destroys its own object.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PeopleTemplateLoader : public engine::Behaviour {
    ENGINE_COMPONENT(PeopleTemplateLoader)
public:
    PeopleTemplateLoader() = default;

    static engine::Ref<PeopleTemplateLoader> sington;

    std::vector<engine::Ref<engine::GameObject>> dancePeopleTemplateList_Student;
    std::vector<engine::Ref<engine::GameObject>> dancePeopleTemplateList_Mother;
    std::vector<engine::Ref<engine::GameObject>> dancePeopleTemplateList_Father;
    std::vector<engine::Ref<engine::GameObject>> dancePeopleTemplateList_Teacher;
    std::vector<engine::Ref<engine::GameObject>> usedDancePeopleTemplateList;
    std::vector<engine::Ref<engine::GameObject>> usedTeacherTemplateList;

    void awake() override;

    // The live one; else one in the scene; else a copy of the resource "peopleTemplateLoader".
    static PeopleTemplateLoader* GetSington();
    // None (logged) when the pool and its used list are both empty.
    engine::GameObject* RandomDancePeopleTemplate();
    engine::GameObject* RandomTeacherTemplate();
};
