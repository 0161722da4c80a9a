/*
 * Sets the `_Exposure` of the sky material, from 1.73 for normal weather down to 0.83 for heavy
 * snow. Unset references are skipped one by one, so a scene without a sky still gets its snow.
 */
#include "world/daytime/WeatherCtrl.h"

ENGINE_CLASS(WeatherCtrl, engine::Behaviour, "WeatherCtrl") {
    c.method("SetNormal", &WeatherCtrl::SetNormal);
    c.method("SetSmallSnow", &WeatherCtrl::SetSmallSnow);
    c.method("SetBigSnow", &WeatherCtrl::SetBigSnow);
}

void WeatherCtrl::SetNormal() {
    if (sky) sky->set_float("_Exposure", 1.73f);
}

void WeatherCtrl::SetSmallSnow() {
    if (sky) sky->set_float("_Exposure", 1.15f);
    if (snow1) snow1->set_active(true);
}

void WeatherCtrl::SetBigSnow() {
    if (sky) sky->set_float("_Exposure", 0.83f);
    if (snow2) snow2->set_active(true);
}
