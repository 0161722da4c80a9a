#pragma once
// A stand-alone start-up script that initialises the advert-mediation SDK
// directly when it is placed in a scene. Its app key and demo user id default
// to the build's advert settings (AdMediationSettings).

#include <string>

#include "engine/core/Behaviour.h"

class MyAppStart : public engine::Behaviour {
    ENGINE_COMPONENT(MyAppStart)
public:
    MyAppStart();
    MyAppStart(const MyAppStart&) = default;

    std::string uniqueUserId;
    std::string appKey;
    bool setAdaptersDebug = false;

    void validateIntegration();
    void start() override;
    void on_application_pause(bool paused) override;
};
