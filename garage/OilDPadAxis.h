#pragma once
// A pedal of the on-screen controls that burns fuel: in free ride, holding
// the accelerator switches the fuel drain on and lifting it switches it off;
// with an empty tank a press gives no throttle (but still switches the drain
// on, so the empty sequence runs again). Pads marked isBreak (the brake, the
// hand brake) never drain; outside free ride the pad is a plain pedal.

#include "engine/input/DPadAxis.h"

class OilDPadAxis : public engine::DPadAxis {
    ENGINE_COMPONENT(OilDPadAxis)
public:
    OilDPadAxis() = default;

    bool useOil = false;
    bool isBreak = false;

    void start() override;
    void on_pointer_down(int finger_id) override;
    void on_pointer_up(int finger_id) override;
};
