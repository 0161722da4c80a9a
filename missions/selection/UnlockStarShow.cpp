/*
 * Compares the stars gathered with the stars needed and shows the result as an image fill, numbers
 * and a hint. The start step first picks the looks for enough or too few stars, then CalculateStar
 * fills in the figures. ShowHint repeats the comparison when called, so its message follows the
 * current star count.
 */
#include "missions/selection/UnlockStarShow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/selection/GameConfiguration.h"
#include "ui/tween/UITween.h"
#include "ui/window/FreeModHit.h"

ENGINE_CLASS(UnlockStarShow, engine::Behaviour, "UnlockStarShow") {
    c.method("CalculateStar", &UnlockStarShow::CalculateStar);
    c.method("ShowHint", &UnlockStarShow::ShowHint);
    c.field("starInfoFormat", &UnlockStarShow::starInfoFormat);
}

std::string UnlockStarShow::FreeModeNeedStarTipString() {
    return "Free Run Mode won't be unlocked until you get " + engine::text::to_text(GameConfiguration::NeedUnlockStar) +
           " stars";
}

void UnlockStarShow::start() {
    // Once the mode is unlocked the object is switched off and the rest of the set-up is skipped.
    if (GameConfiguration::GetModeUnlockState()) {
        game_object()->set_active(false);
        return;
    }
    // Reaching the exact number counts as enough: the tween plays, and the hint text and star
    // image give way.
    if (GameConfiguration::GetNowUnLockStar() >= GameConfiguration::NeedUnlockStar) {
        if (UITween* tween = game_object()->get_component_in_children<UITween>(true)) tween->Show();
        if (ShowHintInfo) ShowHintInfo->set_text("");
        if (starShow) starShow->game_object()->set_active(false);
    } else {
        if (ShowHintInfo) ShowHintInfo->set_text(FreeModeNeedStarTipString());
        if (starShow) starShow->game_object()->set_active(true);
    }
    CalculateStar();
}

void UnlockStarShow::CalculateStar() {
    const int total = GameConfiguration::GetNowUnLockStar();
    const int need = GameConfiguration::NeedUnlockStar;
    // The cast avoids integer division: 6 of 24 stars fill 0.25 of the image. The clamp holds 30
    // of 24 at 1, and a need of zero counts as full without dividing.
    if (scheduleImage)
        scheduleImage->set_fill_amount(
            need > 0 ? std::clamp(static_cast<float>(total) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f);
    if (starInfo)
        starInfo->set_text(engine::text::format(starInfoFormat, {engine::text::to_text(total), engine::text::to_text(need)}));
    // The slash belongs to this text, so the two number texts read together as "6/" and "24".
    if (nowNum) nowNum->set_text(engine::text::to_text(total) + "/");
    if (needNum) needNum->set_text(engine::text::to_text(need));
}

void UnlockStarShow::ShowHint() {
    const bool unlocked = GameConfiguration::GetNowUnLockStar() >= GameConfiguration::NeedUnlockStar;
    // The second argument is the hint's time in seconds.
    FreeModHit::ShowHit(unlocked ? FreeModeHasUnlockTipString() : FreeModeNeedStarTipString(), 2.0f);
}
