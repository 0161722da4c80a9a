// The lottery core: draw ranges with the forced order of prizes, the seeded
// weighted draw, prizes whose stock is used up, and the life of one spin.

#include <map>

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LotteryData.h"
#include "garage/lottery/LotteryReward.h"
#include "tests/garage/lottery/LotteryFixture.h"

namespace {

using namespace lottery_test;

// A spinner whose pointer jumps to the drawn prize one frame after the start.
class JumpSpinner : public LotteryBaseControl {
    ENGINE_INLINE_COMPONENT(JumpSpinner, LotteryBaseControl)
public:
    int pointed = -1;
    int started = 0;
    bool finishing = false;

protected:
    int GetCurrentPointElementIndex() override { return pointed; }
    void ExcuteAction() override {
        LotteryBaseControl::ExcuteAction();
        ++started;
        finishing = true;
    }
    void OnUpdate() override {
        LotteryBaseControl::OnUpdate();
        if (!finishing) return;
        finishing = false;
        pointed = targetElementIndex;
        LotteryBaseControl::OnUpdate();
        Finish();
    }
};

class LotteryCoreTest : public LotteryFixture {
protected:
    JumpSpinner* Make(const std::vector<std::shared_ptr<ViewData>>& records) {
        auto* spinner = Spinner<JumpSpinner, LotteryBaseElement>(Canvas());
        spinner->game_object()->set_active(true);
        spinner->SetDatas(records);
        return spinner;
    }
    // How often each prize is drawn in `spins` seeded picks.
    static std::vector<int> Draws(JumpSpinner* spinner, int spins) {
        engine::Engine::current().random().seed(20261228);
        std::vector<int> counts(spinner->viewDatas.size(), 0);
        for (int i = 0; i < spins; ++i) {
            const int drawn = spinner->GetRandomActionListIndex();
            if (drawn >= 0) ++counts[static_cast<std::size_t>(drawn)];
        }
        return counts;
    }
};

TEST_F(LotteryCoreTest, DrawRangesFollowTheWeightsOrTheForcedPrize) {
    struct Case {
        std::vector<float> weights;
        std::vector<int> places;
        int won;
        std::vector<float> shares;
    };
    const Case cases[] = {
        {{1, 3, 0}, {-1, -1, -1}, 0, {0.25f, 0.75f, 0}},
        // The prize whose place is the number won is the only one drawn.
        {{1, 3, 2}, {-1, 0, -1}, 0, {0, 1, 0}},
        {{1, 3, 2}, {-1, 0, 1}, 1, {0, 0, 1}},
        // Two with the same place: the first is forced.
        {{1, 3, 2}, {2, 2, -1}, 2, {1, 0, 0}},
        // A forced prize without weight leaves the draw to the weights.
        {{1, 0, 3}, {-1, 0, -1}, 0, {0.25f, 0, 0.75f}},
        // Nothing forced once the count has passed every place.
        {{2, 2}, {0, 1}, 5, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.weights) + " won " + std::to_string(c.won));
        Won(c.won);
        auto records = Records(c.weights);
        for (std::size_t i = 0; i < records.size(); ++i) records[i]->repeatbility = c.places[i];
        JumpSpinner* spinner = Make(records);
        ASSERT_EQ(spinner->actionRateList.size(), c.shares.size());
        float start = 0;
        for (std::size_t i = 0; i < c.shares.size(); ++i) {
            EXPECT_NEAR(spinner->actionRateList[i].x, start, 1e-6f) << i;
            EXPECT_NEAR(spinner->actionRateList[i].z, c.shares[i], 1e-6f) << i;
            start += c.shares[i];
            EXPECT_NEAR(spinner->actionRateList[i].y, start, 1e-6f) << i;
        }
    }
    // r = 1 lies in no range; all weights 0 give no prize.
    Won(0);
    EXPECT_EQ(Make(Records({1, 1}))->GetRandomActionListIndex(1.0f), -1);
    EXPECT_EQ(Make(Records({0, 0}))->GetRandomActionListIndex(0.3f), -1);
}

TEST_F(LotteryCoreTest, TheShippedPrizesAreDrawnByTheirWeightsAfterTheForcedOnes) {
    std::vector<std::shared_ptr<LotteryData>> rows;
    for (const auto& key : Main::Sington()->GetKeysBySchema("Lottery"))
        rows.push_back(DataExtensions::TryGetCustom<LotteryData>(key));
    std::vector<std::shared_ptr<ViewData>> records;
    ViewData::CheckDatas(records, rows);
    ASSERT_EQ(records.size(), 18u);
    // The first prize ever is the hundred coins, the second one more spin.
    Won(0);
    JumpSpinner* spinner = Make(records);
    std::vector<int> counts = Draws(spinner, 500);
    EXPECT_EQ(counts[8], 500);  // Lottery9
    Won(1);
    spinner->SetDatas(records);
    counts = Draws(spinner, 500);
    EXPECT_EQ(counts[2], 500);  // Lottery3

    // From then on each prize within five standard deviations of its share.
    Won(2);
    spinner->SetDatas(records);
    const int spins = 20000;
    counts = Draws(spinner, spins);
    float total = 0;
    for (const auto& r : records) total += r->probability;
    EXPECT_FLOAT_EQ(total, 124.5f);
    int drawn = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const double p = records[i]->probability / total;
        const double sigma = std::sqrt(spins * p * (1 - p));
        EXPECT_NEAR(counts[i], spins * p, 5 * sigma + 1) << records[i]->key;
        drawn += counts[i];
    }
    EXPECT_EQ(drawn, spins);
}

TEST_F(LotteryCoreTest, AUsedUpPrizeTakesItsFallbackOrWeighsNothing) {
    Won(0);
    auto fallback = std::make_shared<UnLockItemData>("fallback_item");
    fallback->set_goodCount(-1);
    auto records = Records({2, 2, 4});
    // Record 0: used up, with a fallback in stock; record 1: used up, fallback used up too.
    records[0]->unLockItem->set_goodCount(0);
    records[0]->backupUnlockItemKey = "LotteryRewardCoin1";
    records[1]->unLockItem->set_goodCount(0);
    records[1]->backupUnlockItemKey = "carUnlock7";
    DataExtensions::TryGetCustom<UnLockItemData>("carUnlock7")->set_goodCount(0);
    JumpSpinner* spinner = Make(records);
    EXPECT_EQ(records[0]->unLockItem->Key(), "LotteryRewardCoin1");
    EXPECT_TRUE(spinner->items[0]->isAvailable);
    EXPECT_FLOAT_EQ(records[0]->probability, 2);  // the weight of its own row
    EXPECT_FALSE(spinner->items[1]->isAvailable);
    EXPECT_FLOAT_EQ(records[1]->probability, 0);
    EXPECT_NEAR(spinner->actionRateList[0].z, 2.0f / 6, 1e-6f);
    EXPECT_NEAR(spinner->actionRateList[1].z, 0, 1e-6f);
    // The record keeps its weight 0 for the screen's life, also when the stock comes back.
    DataExtensions::TryGetCustom<UnLockItemData>("carUnlock7")->set_goodCount(1);
    spinner->SetDatas(records);
    EXPECT_FLOAT_EQ(records[1]->probability, 0);
    // A fallback naming no item: unavailable.
    auto lost = Records({1});
    lost[0]->unLockItem->set_goodCount(0);
    lost[0]->backupUnlockItemKey = "no such item";
    EXPECT_FALSE(Make(lost)->items[0]->isAvailable);
}

TEST_F(LotteryCoreTest, ASpinFiresItsEventsOnceAndRefusesASecondWhileItRuns) {
    Won(0);
    JumpSpinner* spinner = Make(Records({1, 1, 1}));
    spinner->pointed = 0;
    int starts = 0;
    std::vector<int> knots, prizes;
    auto index_of = [spinner](LotteryBaseElement* e) {
        for (std::size_t i = 0; i < spinner->items.size(); ++i)
            if (spinner->items[i].get() == e) return static_cast<int>(i);
        return -1;
    };
    spinner->callbackEvents.startEvent.add_listener([&] { ++starts; });
    spinner->callbackEvents.knotItemEvent.add_listener([&](LotteryBaseElement* e) { knots.push_back(index_of(e)); });
    spinner->callbackEvents.rewardItemEvent.add_listener([&](LotteryBaseElement* e) { prizes.push_back(index_of(e)); });
    spinner->StartAction(2);
    spinner->StartAction(1);
    EXPECT_TRUE(log().contains("Please Wait for finish Action before start new action"));
    EXPECT_EQ(spinner->started, 1);
    step();
    EXPECT_FALSE(spinner->inAction());
    EXPECT_EQ(knots, std::vector<int>{2});
    run_for(0.9);
    EXPECT_TRUE(prizes.empty());  // the prize follows one second after the end
    run_for(0.2);
    EXPECT_EQ(prizes, std::vector<int>{2});
    EXPECT_EQ(starts, 1);
    run_for(2);
    EXPECT_EQ(prizes.size(), 1u);
}

} // namespace
