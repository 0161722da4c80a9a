#pragma once
// A hint object of the level list that stays visible only in the career while
// the level after the current one exists, has a positive time and is locked.

#include "engine/core/Behaviour.h"

class NextLevelIsUnlock : public engine::Behaviour {
    ENGINE_COMPONENT(NextLevelIsUnlock)
public:
    NextLevelIsUnlock() = default;

    void start() override { CheckShow(); }
    void CheckShow();
};
