// The crossing path search against an exhaustive reference on small graphs,
// the path cache (index, reversed answers, self paths, the bake) and ranking.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <set>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "world/route/RoadGraphFixture.h"
#include "world/route/RouteFixture.h"
#include "world/route/TrafficNavigation.h"

namespace {

using engine::Ref;
using engine::Vector3;

// The shortest simple chain by the chain-length rule, by trying every one.
float ExhaustiveShortest(TrafficCross* from, TrafficCross* to) {
    float best = std::numeric_limits<float>::max();
    std::vector<Ref<TrafficCross>> chain{from};
    std::function<void()> walk = [&] {
        TrafficCross* last = chain.back().get();
        if (last == to) {
            best = std::min(best, TrafficNavigation::GetPathLenght(chain));
            return;
        }
        for (const auto& next : last->connectCrossList) {
            if (std::any_of(chain.begin(), chain.end(), [&](const auto& c) { return c.get() == next.get(); })) continue;
            chain.push_back(next);
            walk();
            chain.pop_back();
        }
    };
    walk();
    return best;
}

class RouteSearchTest : public route_test::RoadGraphFixture {};

TEST_F(RouteSearchTest, TheSearchFindsTheShortestChainOfRandomGraphsAndNeverRevisitsACrossing) {
    std::mt19937 rng(7);
    for (int graph = 0; graph < 12; ++graph) {
        SCOPED_TRACE(graph);
        const int n = 4 + graph % 5;
        std::vector<TrafficCross*> crosses;
        std::uniform_real_distribution<float> place(0, 400);
        for (int i = 0; i < n; ++i)
            crosses.push_back(Cross(fmt::format("X{}_{}", graph, i), {place(rng), 0, place(rng)}));
        // One-way roads, some bent (longer than the straight line), a few both ways.
        std::uniform_int_distribution<int> pick(0, n - 1);
        std::uniform_real_distribution<float> bend(0, 150);
        int side = 0;
        for (int k = 0; k < n * 2; ++k) {
            const int a = pick(rng), b = pick(rng);
            if (a == b) continue;
            const Vector3 pa = crosses[a]->transform()->position(), pb = crosses[b]->transform()->position();
            const Vector3 mid = (pa + pb) * 0.5f + Vector3(bend(rng), 0, 0);
            Road(fmt::format("R{}", k), crosses[a], side, crosses[b], side + 1, {pa, mid, pb});
            side = (side + 2) % 6;
        }
        auto* nav = engine::GameObject::create("Nav")->add_component<TrafficNavigation>();
        for (TrafficCross* c : crosses) nav->crossList.emplace_back(c);
        nav->InitTraffic();
        for (TrafficCross* a : crosses)
            for (TrafficCross* b : crosses) {
                const float reference = ExhaustiveShortest(a, b);
                TrafficCrossPathPtr found = nav->SearchNearstCrossPath(a, b, 10);
                if (reference == std::numeric_limits<float>::max()) {
                    EXPECT_EQ(found, nullptr) << a->name() << " " << b->name();
                    continue;
                }
                ASSERT_NE(found, nullptr) << a->name() << " " << b->name();
                EXPECT_EQ(found->path.front(), a);
                EXPECT_EQ(found->path.back(), b);
                std::set<TrafficCross*> seen;
                for (const auto& c : found->path) EXPECT_TRUE(seen.insert(c.get()).second) << "visited twice";
                for (std::size_t i = 1; i < found->path.size(); ++i)
                    EXPECT_TRUE(found->path[i - 1]->ConnectedCross(found->path[i].get()));
                EXPECT_NEAR(TrafficNavigation::GetPathLenght(found->path), reference, 1e-2f);
            }
        nav->crossPathList.clear();
    }
}

TEST_F(RouteSearchTest, LongChainsAndEqualLengthsFollowTheOrderOfDiscovery) {
    // Six crossings in a row, 100 apart, roads both ways.
    std::vector<TrafficCross*> row;
    for (int i = 0; i < 6; ++i) row.push_back(Cross(fmt::format("Row{}", i), {i * 100.0f, 0, 0}));
    for (int i = 0; i + 1 < 6; ++i) {
        Road(fmt::format("E{}", i), row[i], 0, row[i + 1], 1, {{i * 100.0f, 0, -2}, {i * 100.0f + 100, 0, -2}});
        Road(fmt::format("W{}", i), row[i + 1], 1, row[i], 0, {{i * 100.0f + 100, 0, 2}, {i * 100.0f, 0, 2}});
    }
    // A diamond off the end: two equal ways from Row5 to D.
    TrafficCross* up = Cross("Up", {600, 0, 100});
    TrafficCross* down = Cross("Down", {600, 0, -100});
    TrafficCross* d = Cross("D", {700, 0, 0});
    Road("ToUp", row[5], 2, up, 0, {{500, 0, 0}, {600, 0, 100}});
    Road("ToDown", row[5], 3, down, 0, {{500, 0, 0}, {600, 0, -100}});
    Road("UpD", up, 1, d, 0, {{600, 0, 100}, {700, 0, 0}});
    Road("DownD", down, 1, d, 1, {{600, 0, -100}, {700, 0, 0}});
    auto* nav = engine::GameObject::create("Nav")->add_component<TrafficNavigation>();
    for (TrafficCross* c : row) nav->crossList.emplace_back(c);
    for (TrafficCross* c : {up, down, d}) nav->crossList.emplace_back(c);
    nav->InitTraffic();

    // End to end of the row: found (the chain-length cap of the plain search is not kept).
    TrafficCrossPathPtr whole = nav->SearchNearstCrossPath(row[0], row[5], 10);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->path.size(), 6u);
    EXPECT_FLOAT_EQ(whole->GetLength(), 500);
    // Equal lengths: the way through the neighbour listed first.
    TrafficCrossPathPtr diamond = nav->SearchNearstCrossPath(row[5], d, 10);
    ASSERT_NE(diamond, nullptr);
    ASSERT_EQ(diamond->path.size(), 3u);
    EXPECT_EQ(diamond->path[1], up);
}

TEST_F(RouteSearchTest, TheCacheAnswersByIndexReversesStoredPairsAndGrowsOnlyBySelfPaths) {
    TrafficCross* a = Cross("A", {0, 0, 0});
    TrafficCross* b = Cross("B", {100, 0, 0});
    TrafficCross* c = Cross("C", {200, 0, 0});
    Road("AB", a, 0, b, 0, {{0, 0, 0}, {100, 0, 0}});
    Road("BA", b, 0, a, 0, {{100, 0, 5}, {0, 0, 5}});
    Road("BC", b, 1, c, 0, {{100, 0, 0}, {200, 0, 0}});
    auto* nav = engine::GameObject::create("Nav")->add_component<TrafficNavigation>();
    for (TrafficCross* x : {a, b, c}) nav->crossList.emplace_back(x);
    nav->InitTraffic();

    // A pair stored only the other way round: answered reversed, not stored.
    auto stored = std::make_shared<TrafficCrossPath>(std::vector<Ref<TrafficCross>>{c, b, a});
    nav->crossPathList = {stored};
    TrafficCrossPathPtr back = nav->SearchNearstCrossPath(a, c, 10);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->path, (std::vector<Ref<TrafficCross>>{a, b, c}));
    EXPECT_EQ(nav->crossPathList.size(), 1u);
    EXPECT_EQ(nav->SearchNearstCrossPath(c, a, 10), stored);  // shared, not copied

    // A crossing to itself: a one-crossing path, stored at its first use.
    TrafficCrossPathPtr self = nav->SearchNearstCrossPath(b, b, 10);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->path.size(), 1u);
    EXPECT_EQ(nav->crossPathList.size(), 2u);
    EXPECT_EQ(nav->SearchNearstCrossPath(b, b, 10), self);

    // The bake: every pair in index order (C to A is A to C reversed), gaps logged.
    TrafficCross* lone = Cross("Lone", {0, 0, 500});
    nav->crossList.emplace_back(lone);
    nav->CacheCrossPathList();
    EXPECT_EQ(nav->crossPathList.size(), 10u);  // 16 pairs less the 6 to and from Lone
    int gaps = 0;
    for (const std::string& line : log().lines(engine::LogLevel::Error))
        gaps += line.rfind("Can not find cross path : ", 0) == 0;
    EXPECT_EQ(gaps, 6);
    EXPECT_TRUE(log().has("Can not find cross path : TrafficCross_0 --> Lone"));  // named at start-up
    EXPECT_EQ(nav->GetNearstCrossPath(c, a)->path, (std::vector<Ref<TrafficCross>>{c, b, a}));

    // Ranking: the shortest first, the first of equals winning; an empty list ranks to none.
    std::vector<TrafficCrossPathPtr> none;
    EXPECT_EQ(TrafficNavigation::GetNearstCrossPath(none), nullptr);
    EXPECT_EQ(TrafficNavigation::GetNearstCrossPathIndex(none), -1);
    auto p1 = std::make_shared<TrafficCrossPath>(std::vector<Ref<TrafficCross>>{a, b, c});
    auto p2 = std::make_shared<TrafficCrossPath>(std::vector<Ref<TrafficCross>>{a, b});
    auto p3 = std::make_shared<TrafficCrossPath>(std::vector<Ref<TrafficCross>>{b, c});
    std::vector<TrafficCrossPathPtr> list{p1, p2, p3};
    EXPECT_EQ(TrafficNavigation::GetNearstCrossPathIndex(list), 1);
}

} // namespace
