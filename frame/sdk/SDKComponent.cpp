/*
 * Registers the four result callbacks by name; their base bodies do nothing until a derived class
 * overrides them.
 */
#include "frame/sdk/SDKComponent.h"

ENGINE_CLASS(SDKComponent, engine::Behaviour, "SDKComponent") {
    c.method("FreashData", &SDKComponent::FreashData);
    c.method("TwPostSucceeded", &SDKComponent::TwPostSucceeded);
    c.method("FBPostSucceeded", &SDKComponent::FBPostSucceeded);
    c.method("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);
}
