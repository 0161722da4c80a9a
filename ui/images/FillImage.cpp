/*
 * Drives a bar by setting the fill of the image in maskImage, which Reset looks up on the same
 * object.
 */
#include "ui/images/FillImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

ENGINE_CLASS(FillImage, engine::Behaviour, "FillImage") {
    c.field("offsetMul", &FillImage::offsetMul);
    c.field("targetProcess", &FillImage::targetProcess);
    c.method("ChangeValue", &FillImage::ChangeValue);
    c.method("Reset", &FillImage::Reset);
}

void FillImage::ChangeValue(float value) {
    // With offsetMul at 0.8, a value of 0.5 fills 0.4.
    if (maskImage) maskImage->set_fill_amount(offsetMul * value);
}

void FillImage::Reset() {
    mask = get_component<engine::Mask>();
    maskImage = get_component<engine::Image>();
}
