/*
 * Pays extra coins and shows the amount. LevelRewardMultiply reads the level's coins from the
 * running game rule, sends the two counters to their raised figures and then passes the same
 * amount to RewardMoney.
 */
#include "garage/RewardMoneyScript.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/UserDataData.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/ui/CarParkUICtrl.h"
#include "ui/animation/TextChangeAnimation.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(RewardMoneyScript, engine::Behaviour, "RewardMoneyScript") {
    c.method("RewardMoney", &RewardMoneyScript::RewardMoney);
    c.method("LevelRewardMultiply", &RewardMoneyScript::LevelRewardMultiply);
}

void RewardMoneyScript::RewardMoney(int num) {
    engine::AudioManager::play_sound("Buy");
    MoneyReason why("extra reward");
    Main::AdjustMoney(num, false);  // stops at the int range
    if (!showMoney) return;
    showMoney->set_text("+" + std::to_string(num));
    showMoney->game_object()->set_active(true);
    for (UITween* tween : showMoney->game_object()->get_components<UITween>()) {
        tween->SetShow();
        engine::Ref<UITween> t(tween);
        // The delayed call holds a Ref, because the tween may be destroyed within the 0.1 s.
        engine::tween::delayed_call(0.1f, [t] {
            if (t) t->Show();
        }, true);
    }
}

void RewardMoneyScript::LevelRewardMultiply() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    // Without a rule or its UI the amount is 0, and the steps below still run.
    const int num = rule && rule->uiCtrl ? rule->uiCtrl->nowGameGetMoney : 0;
    if (Oextrat) {
        // With 100 shown and 50 earned, the counter goes to 150.
        const int to = Oextrat->GetNume() + num;
        Oextrat->ChangeNum(to);
        engine::log_info("额外奖励1：" + std::to_string(to), this);
    }
    if (Totaltext) {
        const int to = Totaltext->GetNume() + num;
        Totaltext->ChangeNum(to);
        engine::log_info("额外奖励2：" + std::to_string(to), this);
    }
    RewardMoney(num);
    // Scaling to zero makes the button vanish while its object stays active.
    game_object()->transform()->set_local_scale({0, 0, 0});
}
