/*
 * Shows the rule's time on the HUD, opens and closes the level's panels, and fills, displays and
 * pays the reward tables. SetRewardInfo and SetCareerRewardInfo compute a base and an advert
 * table, then either pay the base one at once or show the comparison view and leave payment to
 * GetReward or GetCareerReward, which share ChooseReward. PayTotal works from the table's total
 * label, so a table has to be filled before it is paid. An active comparison view stands for a
 * choice still open, and PayUntakenReward relies on that.
 */
#include "missions/ui/CarParkUICtrl.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/PendingReward.h"
#include "frame/sdk/SDKManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/MissionInfoUI.h"
#include "ui/controls/TwoStateButton.h"
#include "ui/images/FillImage.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(CarParkUICtrl, engine::Behaviour, "CarParkUICtrl") {
    c.field("multipleNum", &CarParkUICtrl::multipleNum);
    c.field("addExtra", &CarParkUICtrl::addExtra);
    c.field("onlyNextButtonLevelLimit", &CarParkUICtrl::onlyNextButtonLevelLimit);
    c.field("isShowFail", &CarParkUICtrl::isShowFail);
    c.field("doubleTime", &CarParkUICtrl::doubleTime);
    c.field("nowGameGetMoney", &CarParkUICtrl::nowGameGetMoney);
    c.method("ShowInfo", &CarParkUICtrl::ShowInfo);
    c.method("UpdatePeopleCountInfo", &CarParkUICtrl::UpdatePeopleCountInfo);
    c.method("OpenPause", &CarParkUICtrl::OpenPause);
    c.method("ClosePause", &CarParkUICtrl::ClosePause);
    c.method("OpenFail", &CarParkUICtrl::OpenFail);
    c.method("OpenWin", &CarParkUICtrl::OpenWin);
    c.method("OpenResult", &CarParkUICtrl::OpenResult);
    c.method("FreashCtrl", &CarParkUICtrl::FreashCtrl);
    c.method("ShowGameUI", &CarParkUICtrl::ShowGameUI);
    c.method("HideGameUI", &CarParkUICtrl::HideGameUI);
    c.method("SetMode", &CarParkUICtrl::SetMode);
    c.method("GetReward", &CarParkUICtrl::GetReward);
    c.method("GetCareerReward", &CarParkUICtrl::GetCareerReward);
}

namespace {
using Int = std::int64_t;
constexpr Int kMax = std::numeric_limits<Int>::max();
constexpr Int kMin = std::numeric_limits<Int>::min();

// Reward figures saturate instead of overflowing: a figure beyond 32 bits
// cannot be read back for payment, and that is reported there.
Int Mul(Int a, Int b) {
    Int out;
    // A product that overflows has no zero factor, so the signs alone tell the direction: unlike
    // signs clamp to the minimum, like signs to the maximum.
    if (__builtin_mul_overflow(a, b, &out)) return (a < 0) != (b < 0) ? kMin : kMax;
    return out;
}
Int Add(Int a, Int b) {
    Int out;
    // A sum can overflow only when both terms have the same sign, so looking at b is enough.
    if (__builtin_add_overflow(a, b, &out)) return b < 0 ? kMin : kMax;
    return out;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->set_active(on);
}

// The text before the first comma, and the rest after it (empty without a comma).
std::pair<std::string, std::string> SplitAtComma(const std::string& s) {
    std::size_t comma = s.find(',');
    if (comma == std::string::npos) return {s, std::string()};
    // "x3,x50" gives "x3" and "x50"; further commas stay in the second part.
    return {s.substr(0, comma), s.substr(comma + 1)};
}

// The text label of the first child of the label's object, or none.
engine::Text* FirstChildLabel(const engine::Text& label) {
    engine::Transform* t = label.transform();
    // Checked first because get_child(0) needs a child to return. The result can still be none
    // when that child carries no text component.
    if (!t || t->child_count() == 0) return nullptr;
    return t->get_child(0)->game_object()->get_component<engine::Text>();
}

// A whole 32-bit number, blanks around it and a leading sign allowed.
bool ParseInt32(const std::string& text, std::int32_t& out) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    std::size_t e = text.find_last_not_of(" \t\r\n") + 1;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    // from_chars accepts a minus sign but not a plus, so the plus is stepped over here; " +25 "
    // reads as 25.
    if (*first == '+') ++first;
    if (first == last) return false;
    auto [ptr, ec] = std::from_chars(first, last, out);
    // Requiring the parse to end at the last character refuses "12a". In that case out already
    // holds 12, so callers may use it only when the result is true.
    return ec == std::errc() && ptr == last;
}

// The 64-bit counterpart of ParseInt32, for totals beyond 32 bits. It takes a leading minus but no
// plus, and like its twin may have written out even when it returns false.
bool ParseInt64(const std::string& text, std::int64_t& out) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    std::size_t e = text.find_last_not_of(" \t\r\n") + 1;
    auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, out);
    return ec == std::errc() && ptr == text.data() + e;
}

// At least two digits, the sign in front.
std::string TwoDigits(long long n) {
    // Negating n is fine for the 32-bit range that TruncateToInt delivers. The sign is added after
    // the padding, so -5 becomes "-05".
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

long long TruncateToInt(float v) {
    // Converting NaN or an out-of-range float to an integer is undefined behaviour, so those cases
    // are settled before the cast; NaN counts as 0.
    if (std::isnan(v)) return 0;
    constexpr float lo = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    constexpr float hi = static_cast<float>(std::numeric_limits<std::int32_t>::max());
    if (v <= lo) return std::numeric_limits<std::int32_t>::min();
    // As a float, hi rounds up to 2147483648, one more than the type can hold, so a value equal to
    // hi has to be clamped too.
    if (v >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<long long>(static_cast<std::int32_t>(v));
}
} // namespace

// --- start and each frame ------------------------------------------------------------------

void CarParkUICtrl::start() {
    if (blackmask) engine::destroy(blackmask.get(), 0.5f);
    FreashCtrl();
    SetActive(pause, true);
    UITween::SetTweenShow("Pause");
}

void CarParkUICtrl::update() {
    // Without a rule the label and the bar keep what they last showed.
    if (!gameRule) return;
    const float time = gameRule->time;
    // A free ride's timer runs from 1000: the player reads the time driven so far.
    if (gameTimeText) gameTimeText->set_text(GetTimeString(gameRule->isFreeMode ? std::max(0.0f, time - 1000.0f) : time));
    if (timeFillImg) {
        // Without a reference time the bar shows full.
        const float fraction = doubleTime != 0.0f ? time / doubleTime : std::numeric_limits<float>::infinity();
        // 45 s against a doubleTime of 60 gives 0.75. Past the reference time the fraction goes
        // above 1 and is handed on unclamped.
        timeFillImg->ChangeValue(fraction);
    }
}

// --- messages and panels -------------------------------------------------------------------

void CarParkUICtrl::ShowInfo(const std::string& info) {
    SetText(infoText, info);
    SetText(OverInfo, info);
    UITween::ShowTween("ShowInfo");
}

void CarParkUICtrl::UpdatePeopleCountInfo(const std::string& countInfo) { SetText(peopleCountText, countInfo); }

void CarParkUICtrl::OpenPause() {
    // A switch-off still pending from ClosePause would otherwise turn off the panel being opened
    // here.
    pauseOff_.kill();
    SetActive(pause, true);
    UITween::ShowTween("Pause");
}

void CarParkUICtrl::ClosePause() {
    FreashCtrl();
    UITween::HideTween("Pause");
    // Closing twice within a second restarts the wait; without this, two timers would run and
    // OpenPause could cancel only the later one.
    pauseOff_.kill();
    // The delayed call captures a Ref to the panel and not this object, so it needs nothing from
    // the controller when it fires.
    engine::Ref<engine::GameObject> panel = pause;
    pauseOff_ = engine::tween::delayed_call(
                    1.0f,
                    [panel] {
                        if (panel) panel->set_active(false);
                    },
                    true)
                    .set_target(this);
}

void CarParkUICtrl::OpenFail() {
    // No method of this class clears the flag, so further calls do nothing unless other code
    // resets it.
    if (isShowFail) return;
    SetActive(fail, true);
    UITween::ShowTween("Fail");
    isShowFail = true;
}

void CarParkUICtrl::OpenWin() {
    SetActive(win, true);
    UITween::ShowTween("win");
}

void CarParkUICtrl::OpenResult() {
    SetActive(result, true);
    ShowFromStart("result");
}

void CarParkUICtrl::FreashCtrl() { engine::notifications().post("FreashCtrl", this); }

void CarParkUICtrl::ShowMissionInfo(const std::string& info, bool issuccess) {
    // The message is lost in this case; it is not kept for a bar that is assigned later.
    if (!missionInfoUI) {
        engine::log_error("CarParkUICtrl has no missionInfoUI for \"" + info + "\"", this);
        return;
    }
    missionInfoUI->ShowInfo(info, issuccess);
}

void CarParkUICtrl::ShowGameUI() { ToggleItems(true, gameUIControl); }
void CarParkUICtrl::HideGameUI() { ToggleItems(false, gameUIControl); }

void CarParkUICtrl::ToggleItems(bool flag, const std::vector<engine::Ref<engine::GameObject>>& items) {
    // The test reads the item's own switch, not its state in the hierarchy, so an item under an
    // inactive parent is still brought to flag.
    for (const auto& item : items)
        if (item && item->active_self() != flag) item->set_active(flag);
}

void CarParkUICtrl::SetMode(bool freeModeFlag) {
    // The two lists get opposite states. An object in both ends up as the second call leaves it,
    // on in a free ride and off in career.
    ToggleItems(!freeModeFlag, ObjectInPromode);
    ToggleItems(freeModeFlag, ObjectInFreeMode);
}

std::string CarParkUICtrl::GetTimeString(float mtime) {
    // For 125.5 the quotient 2.09 gives 2 minutes and the rest 5.5 gives 5 seconds, so "02:05".
    // Fractions are cut, not rounded: 59.9 shows "00:59".
    const long long m = TruncateToInt(mtime / 60.0f);
    const long long s = TruncateToInt(mtime - 60.0f * static_cast<float>(m));
    return TwoDigits(m) + ":" + TwoDigits(s);
}

// --- win info ------------------------------------------------------------------------------

void CarParkUICtrl::SetWinInfo(int starB, int timeB, const std::string& starsinfoB, const std::string& timeinfoB,
                               int Personbonus) {
    nowGameGetMoney = timeB;
    SetText(starBonue, std::to_string(starB));
    SetText(timeBonus, std::to_string(timeB));
    // Widened to 64 bits before adding, so three large 32-bit figures cannot overflow.
    SetText(totalBonus, std::to_string(Int{starB} + Int{timeB} + Int{Personbonus}));
    auto fill = [](const engine::Ref<engine::Text>& label, const std::string& info) {
        if (!label) return;
        auto [count, value] = SplitAtComma(info);
        label->set_text(count);
        // The second label is written only while the first one's own object is switched on;
        // otherwise it keeps its old text.
        if (!label->game_object()->active_self()) return;
        if (engine::Text* second = FirstChildLabel(*label)) second->set_text(value);
    };
    fill(starInfo, starsinfoB);
    fill(timeInfo, timeinfoB);
}

void CarParkUICtrl::SetGoodInfo(int goodNumber_, const std::string& goodInfo_) {
    SetText(goodsBonus, std::to_string(goodNumber_));
    if (!goodInfo) return;
    auto [count, value] = SplitAtComma(goodInfo_);
    goodInfo->set_text(count);
    // Unlike the labels filled in SetWinInfo, this second label is written even when goodInfo is
    // switched off.
    if (engine::Text* second = FirstChildLabel(*goodInfo)) second->set_text(value);
}

// --- reward tables -------------------------------------------------------------------------

bool CarParkUICtrl::RewardAdReady() {
    SDKManager* sdk = SDKManager::Instance();
    // A missing SDK manager counts as no advert, which sends both reward methods down the path
    // that pays at once.
    return sdk && sdk->IsRewardAdReady();
}

void CarParkUICtrl::ShowFromStart(const std::string& tweenId) {
    UITween::SetTweenShow(tweenId);
    UITween::ShowTween(tweenId);
}

void CarParkUICtrl::RateOverOfRule() {
    if (gameRule) gameRule->ShowRateOver();
    else engine::log_error("CarParkUICtrl has no gameRule to show the result buttons", this);
}

// Takes one of two routes by the address of the table: rewardBase and rewardAdd settle the saved
// reward, other tables add coins directly. Callers therefore have to pass the member itself, since
// a copy of rewardBase would take the second route.
void CarParkUICtrl::PayTotal(const RewardInfo& table, const char* tableName) {
    if (!table.rewardTotal) {
        engine::log_error(std::string("Reward table ") + tableName + " has no total label; nothing paid", this);
        return;
    }
    const std::string& text = table.rewardTotal->text();
    // The win panel's tables settle the reward the win saved: the base table
    // pays it as saved, the advert table its own total instead.
    if (&table == &rewardBase || &table == &rewardAdd) {
        // Starts from the saved amount; only the advert table replaces it with the figure from its
        // label.
        std::int64_t chosen = PendingReward::Amount();
        if (&table == &rewardAdd && !ParseInt64(text, chosen)) {
            engine::log_error(std::string("Reward total \"") + text + "\" of " + tableName +
                                  " is not a whole number; the base reward is paid",
                              this);
            // Fetched again because a failed parse may have changed chosen: "120x" leaves 120 in
            // it.
            chosen = PendingReward::Amount();
        }
        PendingReward::Settle(chosen);
        return;
    }
    std::int32_t coins = 0;
    // A total above 2147483647 fails here, so a saturated or very large figure is reported and not
    // cut down to 32 bits.
    if (!ParseInt32(text, coins)) {
        engine::log_error(std::string("Reward total \"") + text + "\" of " + tableName +
                              " is not a 32-bit whole number; nothing paid",
                          this);
        return;
    }
    MoneyReason reason("level reward");
    Main::AdjustMoney(coins, false);
}

void CarParkUICtrl::SetRewardInfo(int good1Price, int good1Num, int good2Price, int good2Num, int good3Price,
                                  int good3Num, float delayTweenTime, bool showCompare) {
    // Mul takes 64-bit arguments, so the ints are widened before multiplying. Prices 100, 50 and
    // 200 with counts 3, 2 and 1 give rows of 300, 100 and 200 and a total of 600.
    const Int t1 = Mul(good1Price, good1Num);
    const Int t2 = Mul(good2Price, good2Num);
    const Int t3 = Mul(good3Price, good3Num);
    const Int total = Add(Add(t1, t2), t3);
    rewardBase.SetValue(good1Price, good1Num, t1, good2Price, good2Num, t2, good3Price, good3Num, t3, total);

    const Int M = multipleNum;
    const Int E = addExtra;
    // Each figure is derived from its base figure alone. With M = 2 and E = 10, a price of 100
    // becomes 210, a row of 300 becomes 610 and a total of 600 becomes 1210. As E enters once per
    // figure, the total is not the sum of the rows.
    rewardAdd.SetValue(Add(Mul(M, good1Price), E), good1Num, Add(Mul(M, t1), E), Add(Mul(M, good2Price), E),
                       good2Num, Add(Mul(M, t2), E), Add(Mul(M, good3Price), E), good3Num, Add(Mul(M, t3), E),
                       Add(Mul(M, total), E));

    // Both conditions are needed to offer the choice. Here nothing is paid yet; payment waits for
    // GetReward or PayUntakenReward.
    if (RewardAdReady() && showCompare) {
        SetActive(compareRootLevel, true);
        SetActive(rewardRootLevel, false);
    } else {
        RateOverOfRule();
        // Relies on SetValue above, since the table has to hold this level's figures before it is
        // paid and copied to the received view.
        PayTotal(rewardBase, "rewardBase");
        rewardGet.CopyValue(rewardBase);
        // Besides switching the view, this keeps PayUntakenReward from paying the reward a second
        // time.
        SetActive(compareRootLevel, false);
        SetActive(rewardRootLevel, true);
        ShowFromStart("winOverButton");
    }

    UITween::SetTweenShow("winReward");
    // ShowFromStart is static, so the delayed call captures nothing of this object.
    engine::tween::delayed_call(delayTweenTime, [] { ShowFromStart("winReward"); }, true).set_target(this);
}

void CarParkUICtrl::SetCareerRewardInfo(int good1Price, int good1Num, int good2Price, int good2Num,
                                        float delayTweenTime, bool showCompare) {
    const Int t1 = Mul(good1Price, good1Num);
    const Int t2 = Mul(good2Price, good2Num);
    const Int total = Add(t1, t2);
    // This panel has two rows, so the third row of the shared table type is filled with zeros.
    rewardBaseCareer.SetValue(good1Price, good1Num, t1, good2Price, good2Num, t2, 0, 0, 0, total);

    const Int M = multipleNum;
    const Int E = addExtra;
    // The unit prices stay as they are here, unlike in the win panel's advert table; only the row
    // totals and the total are multiplied and raised.
    rewardAddCareer.SetValue(good1Price, good1Num, Add(Mul(M, t1), E), good2Price, good2Num, Add(Mul(M, t2), E), 0,
                             0, 0, Add(Mul(M, total), E));

    if (RewardAdReady() && showCompare) {
        SetActive(compareRootCareer, true);
        SetActive(rewardRootCareer, false);
    } else {
        // From here on the steps mirror the win panel's immediate payment, but PayTotal adds these
        // coins directly because the table is neither rewardBase nor rewardAdd.
        RateOverOfRule();
        PayTotal(rewardBaseCareer, "rewardBaseCareer");
        rewardGetCareer.CopyValue(rewardBaseCareer);
        SetActive(compareRootCareer, false);
        SetActive(rewardRootCareer, true);
        ShowFromStart("winOverButton");
    }

    UITween::SetTweenShow("winReward");
    engine::tween::delayed_call(delayTweenTime, [] { UITween::ShowTween("winReward"); }, true).set_target(this);
}

// Common ending of a choice on either panel; the arguments pick the panel's tables and views. It
// does not check whether a reward was already paid, so it must run once per choice.
void CarParkUICtrl::ChooseReward(bool isAdd, const RewardInfo& base, const RewardInfo& add, RewardInfo& get,
                                 const engine::Ref<engine::GameObject>& compareRoot,
                                 const engine::Ref<engine::GameObject>& rewardRoot,
                                 const engine::Ref<engine::GameObject>& watchAdItem) {
    RateOverOfRule();
    // Also marks the choice as made, because PayUntakenReward looks at whether this view is
    // active.
    SetActive(compareRoot, false);
    SetActive(rewardRoot, true);
    ShowFromStart("winReward");
    // The advert item stays on offer only after the base reward was taken.
    SetActive(watchAdItem, !isAdd);
    const RewardInfo& chosen = isAdd ? add : base;
    // The address of base tells the two panels apart. The name chosen here serves only the error
    // messages of PayTotal.
    PayTotal(chosen, &base == &rewardBase ? (isAdd ? "rewardAdd" : "rewardBase")
                                          : (isAdd ? "rewardAddCareer" : "rewardBaseCareer"));
    // Copies the whole chosen table, so the received view shows the same rows and total that the
    // payment was based on.
    get.CopyValue(chosen);
    ShowFromStart("winOverButton");
}

void CarParkUICtrl::GetReward(bool isAdd) {
    ChooseReward(isAdd, rewardBase, rewardAdd, rewardGet, compareRootLevel, rewardRootLevel, watchAdItemLevel);
}

void CarParkUICtrl::PayUntakenReward() {
    // Being active in the hierarchy requires the parents to be on as well, so a comparison view
    // inside a closed panel does not count. At most one panel is paid per call, the career one
    // first.
    if (compareRootCareer && compareRootCareer->active_in_hierarchy()) GetCareerReward(false);
    else if (compareRootLevel && compareRootLevel->active_in_hierarchy()) GetReward(false);
}

void CarParkUICtrl::GetCareerReward(bool isAdd) {
    // Passes the career tables, which PayTotal pays as coins read from the label and not through
    // the saved reward.
    ChooseReward(isAdd, rewardBaseCareer, rewardAddCareer, rewardGetCareer, compareRootCareer, rewardRootCareer,
                 watchAdItemCareer);
}
