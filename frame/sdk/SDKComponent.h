#pragma once
// Base of every component that receives results of the SDK hub: the advert
// switches changed (FreashData), a social post finished, or the rewarded video
// this component asked for has paid its reward.

#include "engine/core/Behaviour.h"

class SDKComponent : public engine::Behaviour {
    ENGINE_COMPONENT(SDKComponent)
public:
    virtual void FreashData() {}
    virtual void TwPostSucceeded() {}
    virtual void FBPostSucceeded() {}
    virtual void OnRewardAdCompleted() {}
};
