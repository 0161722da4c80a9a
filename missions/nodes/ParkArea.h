#pragma once
// A parking bay: a centre volume and four side volumes (ParkTriger). The bay
// succeeds once the vehicle's contact box has stood in the centre, clear of
// every side, slower than 0.1 units per second (and, with needDir, facing
// within 45 degrees of the bay's forward direction) for completeTime seconds
// without a break. While it holds, a progress bar made from parkinfo shows
// the previous frame's progress; leaving the centre removes the bar and the hold time, touching
// a side or moving starts the hold again from 0, and facing the wrong way
// pauses it. On success the bay sends the message "ParkOK" (with the contact
// box's object) to its own object, then posts ParkCompleteSendMessge (unless
// empty); a bay succeeds once and then never checks again.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ParkInfo;
class ParkTriger;

class ParkArea : public engine::Behaviour {
    ENGINE_COMPONENT(ParkArea)
public:
    ParkArea() = default;

    // Entries 0 to 3 are the sides.
    std::vector<engine::Ref<ParkTriger>> Sides;
    engine::Ref<ParkTriger> center;
    float angle = 0.0f;
    float time = 0.0f;
    float completeTime = 2.0f;
    float progress = 0.0f;
    bool succeed = false;
    // The progress bar's template.
    engine::Ref<engine::GameObject> parkinfo;
    std::string ParkCompleteSendMessge = "ParkComplete";
    bool needDir = false;
    float targetSpeed = 0.0f;
    engine::Ref<engine::GameObject> directionTip;
    // The bar while one shows.
    engine::Ref<ParkInfo> bar;

    void start() override;
    void update() override;

    void SetDirectionTipState(bool flag);
    void SendParkOK();

private:
    void DestroyBar();
};
