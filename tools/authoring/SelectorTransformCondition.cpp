/*
 * Culls a selector's components by comparing one number from their transform with targetValue.
 * Each public Cull method supplies a small getter to the shared Cull template, which removes the
 * components that fail CompareFloat. The removals act on the selector's current result, so calling
 * several methods in turn narrows it step by step.
 */
#include "tools/authoring/SelectorTransformCondition.h"

#include "engine/core/Transform.h"

ENGINE_CLASS(SelectorTransformCondition, SelectorCondition, "SelectorTransformCondition") {
    c.method("CullTranformLocalPositionX", &SelectorTransformCondition::CullTranformLocalPositionX);
    c.method("CullTranformLocalScaleZ", &SelectorTransformCondition::CullTranformLocalScaleZ);
    c.field("targetValue", &SelectorTransformCondition::targetValue);
    c.field("flag", &SelectorTransformCondition::flag);
}

// Equality is exact, so a computed 0.30000001 does not match 0.3. A flag other than 0, 1 or -1
// matches nothing, which makes Cull remove every component it tests.
bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
    switch (flag) {
        case 0: return a == b;
        case 1: return a > b;
        case -1: return a < b;
        default: return false;
    }
}

template <typename Get>
void SelectorTransformCondition::Cull(Get value) {
    if (!targetSelector) return;
    // The predicate says what to drop, hence the negated comparison. With targetValue 2 and flag
    // 1, x = 3 stays and x = 2 goes. The alive() test must come first, so that a dead component's
    // transform is not read.
    Remove<engine::Component>([&](engine::Component* c) {
        return !c->alive() || !CompareFloat(value(c->transform()), targetValue, flag);
    });
}

void SelectorTransformCondition::CullTranformLocalPositionX() { Cull([](engine::Transform* t) { return t->local_position().x; }); }
void SelectorTransformCondition::CullTranformLocalPositionY() { Cull([](engine::Transform* t) { return t->local_position().y; }); }
void SelectorTransformCondition::CullTranformLocalPositionZ() { Cull([](engine::Transform* t) { return t->local_position().z; }); }
void SelectorTransformCondition::CullTranformLocalRotationX() { Cull([](engine::Transform* t) { return t->euler_angles().x; }); }
void SelectorTransformCondition::CullTranformLocalRotationY() { Cull([](engine::Transform* t) { return t->euler_angles().y; }); }
void SelectorTransformCondition::CullTranformLocalRotationZ() { Cull([](engine::Transform* t) { return t->euler_angles().z; }); }
void SelectorTransformCondition::CullTranformLocalScaleX() { Cull([](engine::Transform* t) { return t->local_scale().x; }); }
void SelectorTransformCondition::CullTranformLocalScaleY() { Cull([](engine::Transform* t) { return t->local_scale().y; }); }
void SelectorTransformCondition::CullTranformLocalScaleZ() { Cull([](engine::Transform* t) { return t->local_scale().z; }); }
