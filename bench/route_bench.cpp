// Route guidance:
//   BM_RouteSearch/N   one crossing path search across a generated grid city
//                      of about N crossings (corner to opposite corner, no
//                      cached paths): the growth over N is the search's cost
//   BM_RouteUpdatePass one update pass of the shipped city's route guidance
//                      with 5 live requests whose sources drive along streets

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/scenes/CityRoads.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/route/GridRoadBuilder.h"
#include "world/route/TrafficCross.h"
#include "world/route/TrafficNavigation.h"

namespace {

// Times the crossing search on generated grids and the guidance update on the shipped city.
// GridCity writes a text grid, has it built into roads and crossings, hands these to
// TrafficNavigation and calls InitTraffic() before any search. BM_RouteUpdatePass instead points
// the component at the city's parent objects, lets GetRoadsAndCross() collect from them, and adds
// five requests whose sources it moves before each update().
struct GridCity {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::vector<std::string> rows;
    TrafficNavigation* nav = nullptr;

    explicit GridCity(int side) {
        // Lines of '.' run along even rows and columns, with 'B' where both indices are odd. For
        // side = 3 there are 5 cells a side: rows 0, 2 and 4 are "....." and rows 1 and 3 are
        // ".B.B.", so the lines meet in 3 x 3 places.
        const int cells = 2 * side - 1;
        for (int r = 0; r < cells; ++r) {
            std::string row(static_cast<std::size_t>(cells), '.');
            if (r % 2)
                for (int c = 1; c < cells; c += 2) row[static_cast<std::size_t>(c)] = 'B';
            rows.push_back(row);
        }
        // The views point into rows, so they are made only after the last push_back: a
        // reallocation could move the characters of short strings and leave views dangling.
        std::vector<std::string_view> grid(rows.begin(), rows.end());
        engine::GameObject* root = engine::GameObject::create("City");
        GridRoadBuilder::Options options;
        options.pointSpacing = 1000;  // two control points a road
        auto net = GridRoadBuilder::Build(*root, grid, options);
        nav = engine::GameObject::create("Guidance")->add_component<TrafficNavigation>();
        for (auto* c : net.crosses) nav->crossList.emplace_back(c);
        for (auto* r : net.roads) nav->trafficRoads.emplace_back(r);
        nav->InitTraffic();
    }
};

void BM_RouteSearch(benchmark::State& state) {
    // Rounds to a whole side: 1000 gives 31.6, so 32 and a grid of about 1024 crossings.
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(state.range(0)))));
    GridCity city(side);
    TrafficCross* from = city.nav->crossList.front().get();
    TrafficCross* to = city.nav->crossList.back().get();
    std::size_t hops = 0;
    for (auto _ : state) {
        TrafficCrossPathPtr path = city.nav->SearchNearstCrossPath(from, to, 10);
        // An empty result counts as a chain of 0.
        hops = path ? path->path.size() : 0;
        benchmark::DoNotOptimize(path);
    }
    state.counters["crossings"] = static_cast<double>(city.nav->crossList.size());
    state.counters["chain"] = static_cast<double>(hops);
    // The fit uses the crossings really built, since rounding the side can make them differ from
    // the argument.
    state.SetComplexityN(static_cast<std::int64_t>(city.nav->crossList.size()));
}
BENCHMARK(BM_RouteSearch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oNLogN);

void BM_RouteUpdatePass(benchmark::State& state) {
    auto engine = std::make_unique<engine::Engine>();
    engine::GameObject* city = engine::GameObject::create("CityScene");
    content::BuildCityRoads(*city);
    auto* nav = engine::GameObject::create("Guidance")->add_component<TrafficNavigation>();
    // The three parents must be set before GetRoadsAndCross(), and their paths are relative to the
    // city object.
    nav->roadParent = city->transform()->find("RoadGraph/TrafficRoads");
    nav->crossParent = city->transform()->find("RoadGraph/TrafficCrosses");
    nav->specialNavigationAreaParent = city->transform()->find("RoadGraph/SpecialAreas");
    nav->GetRoadsAndCross();
    engine->step(1.0 / 60.0);
    std::vector<engine::Transform*> buses;
    for (int i = 0; i < 5; ++i) {
        engine::Transform* bus = engine::GameObject::create("Bus")->transform();
        engine::Transform* target = engine::GameObject::create("Target")->transform();
        // Sources start 40 m apart from x = -280 to -120; targets run the other way, from x = 240
        // down to -80, on the far side of the city.
        bus->set_position({-280.0f + 40 * i, 0, -282.5f});
        target->set_position({240.0f - 80 * i, 0, 200 - 2.5f});
        nav->AddNavigation(bus, target, NavigationOption::None);
        buses.push_back(bus);
    }
    float x = 0;
    for (auto _ : state) {
        // About 50 km/h at 60 frames a second along the southern ring road.
        x = std::fmod(x + 0.23f, 500.0f);
        // All five share the offset x, so their spacing holds. The first runs from -280 to just
        // under 220, then jumps back when x wraps at 500.
        for (int i = 0; i < 5; ++i) buses[static_cast<std::size_t>(i)]->set_position({-280.0f + 40 * i + x, 0, -282.5f});
        nav->update();
    }
}
BENCHMARK(BM_RouteUpdatePass)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
