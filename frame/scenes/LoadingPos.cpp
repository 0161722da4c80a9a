/*
 * Shows a Loading component's progress as a moving marker and a filling bar. update passes the
 * value to SetPos, which treats the two as independent, so either may be absent.
 */
#include "frame/scenes/LoadingPos.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/scenes/Loading.h"

ENGINE_CLASS(LoadingPos, engine::Behaviour, "LoadingPos") {
    c.field("MaxPos", &LoadingPos::MaxPos);
    c.field("MinPos", &LoadingPos::MinPos);
    c.method("SetPos", &LoadingPos::SetPos);
    c.method("GetCurrentPos", &LoadingPos::GetCurrentPos);
    c.method("GetCurrentPos2", &LoadingPos::GetCurrentPos2);
}

void LoadingPos::update() {
    if (loadvulae) SetPos(loadvulae->value);
}

void LoadingPos::SetPos(float value) {
    if (rectpos) {
        engine::Vector2 p = rectpos->anchored_position();
        // Plain interpolation without clamping: from -300 to 300, a value of 0.25 gives -150. Only
        // x changes; y is written back as read.
        p.x = MinPos + (MaxPos - MinPos) * value;
        rectpos->set_anchored_position(p);
    }
    if (schledule) schledule->set_fill_amount(value);
}

void LoadingPos::GetCurrentPos() {
    if (rectpos) MinPos = rectpos->anchored_position().x;
}

void LoadingPos::GetCurrentPos2() {
    if (rectpos) MaxPos = rectpos->anchored_position().x;
}
