#pragma once
// The HUD of a level and the owner of its panels: the running timer and its
// bar, the passenger counter, the big info message, the pause, win, fail and
// result panels, the reward tables of the win and result panels with their
// advert comparison, and the buttons at the end of a level. The level rule
// drives it through CarParkGameRule::uiCtrl; it reads the rule's timer.
//
// Level coins are paid from the total shown in a reward table, read back from
// its label as a 32-bit integer, so that what the player sees is what is
// paid. A total label that is missing or does not hold such a number logs an
// error and pays nothing.
//
// The pause panel is on from the start, waiting out of sight; it slides in
// and out and is switched off 1 s (real time) after it slid out, unless it
// was opened again meanwhile. Opening it again within that second keeps it on.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "missions/ui/RewardInfo.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class CarParkGameRule;
class FillImage;
class MissionInfoUI;
class TwoStateButton;

class CarParkUICtrl : public engine::Behaviour {
    ENGINE_COMPONENT(CarParkUICtrl)
public:
    engine::Ref<CarParkGameRule> gameRule;
    engine::Ref<MissionInfoUI> missionInfoUI;
    // The level timer as "mm:ss".
    engine::Ref<engine::Text> gameTimeText;
    // The big info message ("Accident!", "Time Out!").
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> pause;
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> fail;
    // The result panel of a free ride.
    engine::Ref<engine::GameObject> result;
    // Win panel tables: base reward, advert reward, reward received.
    RewardInfo rewardBase;
    RewardInfo rewardAdd;
    RewardInfo rewardGet;
    // The same three tables of the result panel.
    RewardInfo rewardBaseCareer;
    RewardInfo rewardAddCareer;
    RewardInfo rewardGetCareer;
    // Multiplier of the advert reward.
    std::int32_t multipleNum = 1;
    // Coins added to every value of the advert reward.
    std::int32_t addExtra = 0;
    // Win panel: comparison view (base against advert reward), received view, watch-advert item.
    engine::Ref<engine::GameObject> compareRootLevel;
    engine::Ref<engine::GameObject> rewardRootLevel;
    engine::Ref<engine::GameObject> watchAdItemLevel;
    // The same for the result panel.
    engine::Ref<engine::GameObject> compareRootCareer;
    engine::Ref<engine::GameObject> rewardRootCareer;
    engine::Ref<engine::GameObject> watchAdItemCareer;
    // Up to this level number only the next-level button is offered.
    std::int32_t onlyNextButtonLevelLimit = -1;
    engine::Ref<engine::GameObject> nextlevelButton;
    engine::Ref<engine::GameObject> garageButton;
    engine::Ref<engine::GameObject> levelSelectButton;
    // Coin figures of the win info.
    engine::Ref<engine::Text> starBonue;
    engine::Ref<engine::Text> timeBonus;
    engine::Ref<engine::Text> goodsBonus;
    engine::Ref<engine::Text> totalBonus;
    // Count figures of the win info; the first child of each holds a second label.
    engine::Ref<engine::Text> starInfo;
    engine::Ref<engine::Text> timeInfo;
    engine::Ref<engine::Text> goodInfo;
    // The next star time as "mm:ss".
    engine::Ref<engine::Text> bestTime;
    // The passenger counter (optional).
    engine::Ref<engine::Text> peopleCountText;
    // Cover removed 0.5 s after start.
    engine::Ref<engine::GameObject> blackmask;
    bool isShowFail = false;
    // Camera view buttons; index 3 is the rear-view button.
    std::vector<engine::Ref<TwoStateButton>> cameraButtons;
    // HUD objects hidden during cut-scenes; other HUD elements add themselves when they start.
    std::vector<engine::Ref<engine::GameObject>> gameUIControl;
    // Objects shown only in career, respectively only in free ride.
    std::vector<engine::Ref<engine::GameObject>> ObjectInPromode;
    std::vector<engine::Ref<engine::GameObject>> ObjectInFreeMode;
    // The skip button (optional).
    engine::Ref<engine::Button> skipWalkingAnimationButton;
    engine::Ref<FillImage> timeFillImg;
    // Reference time of the timer bar (seconds): the level row's Time.
    float doubleTime = 0.0f;
    // The time bonus last shown by SetWinInfo.
    std::int32_t nowGameGetMoney = 0;
    // Second copy of the info message on the over panel.
    engine::Ref<engine::Text> OverInfo;

    void start() override;
    void update() override;

    void ShowInfo(const std::string& info);
    void UpdatePeopleCountInfo(const std::string& countInfo);
    void OpenPause();
    void ClosePause();
    // Opens the fail panel the first time only.
    void OpenFail();
    void OpenWin();
    void OpenResult();
    // Posts "FreashCtrl" for the control-scheme UI.
    void FreashCtrl();
    void ShowMissionInfo(const std::string& info, bool issuccess);
    void ShowGameUI();
    void HideGameUI();
    // Each item that exists and whose on/off state differs from flag is switched to flag.
    static void ToggleItems(bool flag, const std::vector<engine::Ref<engine::GameObject>>& items);
    void SetMode(bool freeModeFlag);
    // "mm:ss" with at least two digits each: 75.9 gives 01:15, 6000 gives 100:00.
    static std::string GetTimeString(float mtime);
    // The win info figures; the info strings have the form "x" + a + ",x" + b.
    void SetWinInfo(int starB, int timeB, const std::string& starsinfoB, const std::string& timeinfoB,
                    int Personbonus);
    void SetGoodInfo(int goodNumber_, const std::string& goodInfo_);
    // Fills the win panel's tables; pays the base reward at once unless a
    // rewarded advert is ready and showCompare asks for the player's choice.
    void SetRewardInfo(int good1Price, int good1Num, int good2Price, int good2Num, int good3Price, int good3Num,
                       float delayTweenTime, bool showCompare);
    // The same on the result panel, with two rows.
    void SetCareerRewardInfo(int good1Price, int good1Num, int good2Price, int good2Num, float delayTweenTime,
                             bool showCompare);
    // The player's choice in the win panel's comparison view: the advert reward or the base reward.
    void GetReward(bool isAdd);
    // The same on the result panel.
    void GetCareerReward(bool isAdd);
    // Pays the base reward of a win or result panel left before its reward was chosen.
    void PayUntakenReward();

private:
    // The user row's money grows by the integer shown in the table's total label.
    void PayTotal(const RewardInfo& table, const char* tableName);
    void RateOverOfRule();
    static void ShowFromStart(const std::string& tweenId);
    void ChooseReward(bool isAdd, const RewardInfo& base, const RewardInfo& add, RewardInfo& get,
                      const engine::Ref<engine::GameObject>& compareRoot,
                      const engine::Ref<engine::GameObject>& rewardRoot,
                      const engine::Ref<engine::GameObject>& watchAdItem);
    static bool RewardAdReady();

    // The pending switch-off of the pause panel.
    engine::tween::Tween pauseOff_;
};
