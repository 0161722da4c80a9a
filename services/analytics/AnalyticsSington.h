#pragma once
// The analytics start-up object: one per run, kept across scene loads. When it
// starts it asks the SDK to check its dependencies; once they are available it
// switches collection on and sets the user property, the user id and the
// engagement settings.

#include "engine/core/Behaviour.h"

class AnalyticsSington : public engine::Behaviour {
    ENGINE_COMPONENT(AnalyticsSington)
public:
    static engine::Ref<AnalyticsSington> _sington;
    int dependencyStatus = 7;  // the SDK's "unavailable for another reason"; 0 = available
    bool analyticsInitialized = false;

    // The object, created on a new persistent object on first use.
    static AnalyticsSington* Sington();
    void InitializeAnalytics();

    void start() override;
    void update() override;
};
