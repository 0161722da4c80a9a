#pragma once
// The lives: a persistent singleton ("PPAdderSington") over the user row's
// gamePP that regenerates one life every ppAddTime seconds of the device
// clock up to maxPP, in every scene and across restarts through the stamp
// "lastRemainTime" (see RefillStamp); "playerLife" mirrors the count.
// Nothing consumes lives; a rewarded advert in the refill dialog adds one.

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

class PPAdder : public SDKComponent {
    ENGINE_COMPONENT(PPAdder)
public:
    static engine::Ref<PPAdder> sington;

    int playerLife = 0;
    float nowLifeWaitTime = 0;
    double lastLifeTime = 0;
    float oneLifeWaitTime = 0;
    bool waitToAddOne = true;

    static PPAdder* GetSington();

    // Adds lives up to the maximum (nothing at it) and mirrors the count.
    void AddPlayerLife(int count);
    void DecreasePLayerLife();

    void awake() override;
    void start() override;
    void update() override;

private:
    void Mirror();
    void ResetStamp();
    bool started_ = false;
};
