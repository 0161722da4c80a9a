#include "world/daytime/LampCull.h"

ENGINE_CLASS(LampCull, engine::Behaviour, "LampCull") {
    c.method("OnBecameVisible", &LampCull::OnBecameVisible);
    c.method("OnBecameInvisible", &LampCull::OnBecameInvisible);
}

void LampCull::start() {
    if (light) light->set_enabled(false);
}

void LampCull::OnBecameVisible() {
    if (light) light->set_enabled(true);
}

void LampCull::OnBecameInvisible() {
    if (light) light->set_enabled(false);
}
