/*
 * Draws one value per axis between the two bounds, stores it in adjustValue and applies it at once
 * through Adjust, so each further call adjusts the object again.
 */
#include "tools/authoring/TransformAdjustRandom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

ENGINE_CLASS(TransformAdjustRandom, TransformAdjust, "TransformAdjustRandom") {}

void TransformAdjustRandom::RandomValue() {
    engine::Random& r = engine::Engine::current().random();
    float x = r.range(randomStartValue.x, randomEndValue.x);
    float y = r.range(randomStartValue.y, randomEndValue.y);
    float z = r.range(randomStartValue.z, randomEndValue.z);
    adjustValue = engine::Vector3(x, y, z);
    Adjust();
}
