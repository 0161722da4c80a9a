/*
 * Chooses a rendering resolution from the designed size and the current screen, then hands it to
 * the engine. Set picks the method from setType, and awake calls it when autoSet is on. The mobile
 * method keeps its result in scaleWidth and scaleHeight, which later calls reuse.
 */
#include "frame/screen/SetScreen.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/os/Screen.h"

ENGINE_CLASS(SetScreen, engine::Behaviour, "SetScreen") {
    c.field("designedWidth", &SetScreen::designedWidth);
    c.field("designedHight", &SetScreen::designedHight);
    c.field("autoSet", &SetScreen::autoSet);
    c.field("scaleWidth", &SetScreen::scaleWidth);
    c.field("scaleHeight", &SetScreen::scaleHeight);
    c.method("Set", &SetScreen::Set);
    c.method("SetMobileResolutionScale", &SetScreen::SetMobileResolutionScale);
    c.method("SetDesignResolutionScale", &SetScreen::SetDesignResolutionScale);
}

void SetScreen::awake() {
    if (autoSet) Set();
}

void SetScreen::Set() {
    switch (setType) {
    case SetScreenType::SetMobileResolutionScale: SetMobileResolutionScale(); break;
    case SetScreenType::SetDesignResolutionScale: SetDesignResolutionScale(); break;
    default: engine::log_info("Don't Set Screen Resolution!", this); break;
    }
}

void SetScreen::SetMobileResolutionScale() {
    engine::Screen& screen = engine::screen();
    // A width that is already set skips the calculation. A height without a width is refused.
    if (scaleWidth == 0) {
        if (scaleHeight != 0) return;
        float W = static_cast<float>(screen.width()), H = static_cast<float>(screen.height());
        if (W <= 0 || H <= 0) return;
        float r = W / H;
        int w = designedWidth, h = designedHight;
        float design = static_cast<float>(w) / static_cast<float>(h);
        // On a 1920 by 1080 screen r is about 1.778 and the 1280 by 768 design about 1.667, so the
        // width becomes floor(1.778 * 768) = 1365 and the height stays 768.
        if (design < r)
            w = static_cast<int>(std::floor(r * static_cast<float>(h)));
        else if (design > r)
            h = static_cast<int>(std::floor(static_cast<float>(w) / r));
        // A result as wide as the screen or wider is not stored, so the fields stay 0 and the
        // check below returns.
        if (static_cast<float>(w) / W < 1.0f) {
            scaleWidth = w;
            scaleHeight = h;
        }
    }
    if (scaleWidth < 1 || scaleHeight < 1) return;
    // An odd 1365 becomes 1364; a second call turns 1364 back into 1365.
    scaleWidth += scaleWidth % 2 == 0 ? 1 : -1;
    engine::log_info("SetMobileResolutionScale:" + engine::text::to_text(scaleWidth) + ":" +
                         engine::text::to_text(scaleHeight),
                     this);
    screen.set_resolution(scaleWidth, scaleHeight, true);
}

void SetScreen::SetDesignResolutionScale() {
    engine::Screen& screen = engine::screen();
    int H = screen.height();
    // A height of 1080 gives a width of 1800.
    screen.set_resolution(static_cast<int>(static_cast<float>(H) * 1.66667f), H, false);
    if (screen.width() > designedWidth) screen.set_resolution(designedWidth, designedHight, true);
}
