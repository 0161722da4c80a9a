#pragma once
// The fuel of free ride: a persistent singleton ("OilAdderSington") over the
// user row's gameOil. While draining is on (the accelerator held in free
// ride) it burns MaxOil / oilUseEmptyTime a second of game time; an empty
// tank posts "OnBuyOil" (the gauge opens the refuel dialog), takes the
// player's car control away for 20 s of real time and stops the car. Outside
// the level scene "ingame" the tank refills by one unit every
// oilAddTime / MaxOil seconds of the device clock, across restarts through
// the stamp "lastRemainTime_Oil" (see RefillStamp).

#include <string>

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class Scene;
class Text;
}

class OilAdder : public SDKComponent {
    ENGINE_COMPONENT(OilAdder)
public:
    static engine::Ref<OilAdder> sington;

    float remainAddoilTime = 0;
    double lastLifeTime = 0;
    float oneLifeWaitTime = 0;
    float decreaseTime = 0;
    std::string lastRemainTime_Oil = "lastRemainTime_Oil";
    bool postOnBuyOil = true;
    bool decreaseOil = false;
    float waitTimeToCheckDecreaseOil = 1;

    // The instance, created (and kept across scenes) on first use.
    static OilAdder* GetSington();

    // Fuel in percent of the tank.
    float OilPesent() const;
    bool OilIsFull() const;
    // Adds fuel up to the tank's capacity (nothing when full).
    void WatchADsdPlayerLife(float amount);
    // The refill step: the same, outside the level scene only.
    void AddPlayerLife(float amount);
    static bool CanAddOil();
    bool CanUpdateOil() const;
    // One drain tick; an empty tank starts the empty sequence once while armed.
    void DecreasePLayerLife(float amount);
    // The empty sequence: "OnBuyOil", draining off, the car stopped and held for 20 s.
    void DelayPost();
    // The countdown text ("mm:ss", from an hour on "hh:mm:ss").
    static void SetTime(engine::Text* text, float seconds);

    void awake() override;
    void start() override;
    void update() override;

private:
    void Refill();
    void ResetStamp();
    bool started_ = false;
    float drainClock_ = 0;
    engine::Scene* scene_ = nullptr;
};
