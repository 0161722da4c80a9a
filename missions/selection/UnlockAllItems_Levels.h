#pragma once
// The level list's offer to unlock every level of the current mode; the list
// redraws through the success message "UnlockAllLevels".

#include "engine/core/Ref.h"
#include "frame/data/LevelDataData.h"
#include "garage/UnlockAllItems_Base.h"

class LevelSelect;

class UnlockAllItems_Levels : public UnlockAllItems_Base<LevelDataData> {
    ENGINE_COMPONENT(UnlockAllItems_Levels)
public:
    engine::Ref<LevelSelect> levelSelect;
};
