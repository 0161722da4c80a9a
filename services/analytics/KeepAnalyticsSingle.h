#pragma once
// Keeps one analytics holder object at a time: the newest holder survives and
// the one before it is renamed "<name>_Destroyed" and destroyed.

#include "engine/core/Behaviour.h"

class KeepAnalyticsSingle : public engine::Behaviour {
    ENGINE_COMPONENT(KeepAnalyticsSingle)
public:
    static engine::Ref<KeepAnalyticsSingle> KeepAnalyticsSingleInstance;
    static int count;
    engine::Ref<KeepAnalyticsSingle> nowInstance;

    void awake() override;
    void update() override;
};
