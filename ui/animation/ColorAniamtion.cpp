/*
 * Runs a number through a tween and paints a UI graphic with the gradient's colour at that number.
 * StartTween first ends the earlier run, so restarting does not leave two tweens writing
 * currentValue.
 */
#include "ui/animation/ColorAniamtion.h"

#include "engine/ui/Graphic.h"

namespace tw = engine::tween;

ENGINE_CLASS(ColorAniamtion, engine::Behaviour, "ColorAniamtion") {
    c.field("delay", &ColorAniamtion::delay);
    c.field("duration", &ColorAniamtion::duration);
    c.field("currentValue", &ColorAniamtion::currentValue);
    c.field("startValue", &ColorAniamtion::startValue);
    c.field("endValue", &ColorAniamtion::endValue);
    c.field("loopCount", &ColorAniamtion::loopCount);
    c.method("StartTween", &ColorAniamtion::StartTween);
    c.method("EndTween", &ColorAniamtion::EndTween);
    c.method("FreshColor", &ColorAniamtion::FreshColor);
}

void ColorAniamtion::start() { StartTween(); }

void ColorAniamtion::StartTween() {
    EndTween();
    currentValue = startValue;
    // Painted at once, so the starting colour shows during the delay too.
    FreshColor();
    // The callbacks use this component through a bare pointer, so the tween must not outlive it.
    tw::to<float>([this] { return currentValue; },
                  [this](float v) {
                      currentValue = v;
                      FreshColor();
                  },
                  endValue, duration)
        .set_target(this)
        .set_id(tw::TweenId(static_cast<const engine::Object*>(this)))
        .set_loops(loopCount, loopType)
        .set_update(true)
        .set_ease(easeType)
        .set_delay(delay);
}

// The id is built exactly as in StartTween; the two must stay alike or the tween would not be
// found.
void ColorAniamtion::EndTween() { tw::kill_by_id(tw::TweenId(static_cast<const engine::Object*>(this))); }

void ColorAniamtion::FreshColor() {
    // Without a graphic the number still runs, unseen.
    if (engine::Graphic* g = item.get()) g->set_color(colorGradient.evaluate(currentValue));
}
