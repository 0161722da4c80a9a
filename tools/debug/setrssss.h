#pragma once
// A leftover demo-scene component; its start and frame hooks are empty. Its initialiser, which nothing calls, would open the scene named "1".

#include "engine/core/Behaviour.h"

class setrssss : public engine::Behaviour {
    ENGINE_COMPONENT(setrssss)
public:

private:
    void Init();
};
