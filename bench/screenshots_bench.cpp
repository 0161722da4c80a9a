// Opening the photos panel on a folder of 3000 full-size shots (1920 x 1080
// PNG files): the time from the press to the end of the first frame after
// it, and what it costs in memory (the pictures held and the resident memory
// gained), on a fresh game each time.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "content/scenes/ScreenshotUi.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/render/ImageConversion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tools/screenshots/MobileScreenshotManager.h"
#include "tools/screenshots/TextureUtility.h"

namespace {

namespace fs = std::filesystem;
using MobileScreenshot::MobileScreenshotManager;

// Sets both how many files the folder gets and how many entries the panel must list, so the check
// after the timed frame follows a change here.
constexpr int kShots = 3000;

// Takes the second number of statm, the resident size in pages, and turns it into MiB: 25,600
// pages of 4,096 bytes give 100. A file that can't be opened or parsed gives 0, not an error.
double resident_mib() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A data folder whose shot folder holds kShots copies of one gradient picture.
struct ShotFolder {
    fs::path root;
    ShotFolder() {
        // The process id keeps two runs at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("busgame-shots-bench-" + std::to_string(::getpid()));
        // Files left under the same name would make copy_file below throw, since it doesn't
        // overwrite by default.
        fs::remove_all(root);
        engine::EngineOptions options;
        options.data_dir = root.string();
        // This engine lives only for the constructor. It is made on the new data folder before
        // GetScreenshotFolder is asked for the path.
        engine::Engine e(std::move(options));
        const fs::path folder = MobileScreenshotManager::GetScreenshotFolder();
        fs::create_directories(folder);
        auto picture = TextureUtility::CreateTexture(1920, 1080, engine::TextureFormat::RGB24);
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x)
                picture->set_pixel(x, y, engine::Color(x / 1920.0f, y / 1080.0f, ((x ^ y) & 255) / 255.0f, 1));
        const fs::path first = folder / "20260101000000.png";
        engine::ImageConversion::save_png(*picture, first.string());
        // Starts at 1 because the first picture already counts: 1 + 2,999 copies make kShots
        // files.
        for (int i = 1; i < kShots; ++i) {
            char name[32];
            // Ten padded digits after 2026 give names as long as the first one: i = 1 becomes
            // 20260000000001.png. No i below kShots can produce the first file's own name.
            std::snprintf(name, sizeof name, "2026%010d.png", i);
            fs::copy_file(first, folder / name);
        }
    }
    ~ShotFolder() {
        // The error_code overload keeps a failed clean-up from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

void BM_PhotosPanelOpensOnThousandsOfShots(benchmark::State& state) {
    // Static, so the 3,000 files are written once, before the timed loop, and stay until the
    // program exits.
    static ShotFolder shots;
    double held_mib = 0, gained_mib = 0, pictures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::EngineOptions options;
        options.data_dir = shots.root.string();
        auto e = std::make_unique<engine::Engine>(std::move(options));
        e->screen().set_size(1280, 720);
        engine::GameObject* canvas = engine::GameObject::create("Canvas");
        canvas->add_component<engine::RectTransform>();
        canvas->add_component<engine::Canvas>();
        content::build_screenshot_ui(*canvas);
        // Runs the new scene's first frame off the clock, so the timed frame holds only what the
        // press adds.
        e->step(1.0 / 60.0);
        MobileScreenshotManager* manager = MobileScreenshotManager::Instance();
        // Read after the set-up, so the gain leaves out the engine and the closed panel.
        const double before = resident_mib();
        state.ResumeTiming();

        manager->Show(0);
        e->step(1.0 / 60.0);

        state.PauseTiming();
        gained_mib = resident_mib() - before;
        held_mib = pictures = 0;
        // Counts just the records whose texture is present, so the counters tell pictures in
        // memory from entries merely listed. The totals restart on each pass, so the reported
        // values are the last iteration's.
        for (const auto& record : manager->dataList)
            if (record && record->tex) {
                ++pictures;
                held_mib += static_cast<double>(record->tex->pixels().size()) / (1024.0 * 1024.0);
            }
        if (manager->dataList.size() != kShots) state.SkipWithError("the panel does not list every shot");
        // Destroys the game while the clock is stopped. Left to the end of the scope, that would
        // happen after ResumeTiming and be counted.
        e.reset();
        state.ResumeTiming();
    }
    state.counters["pictures_read"] = pictures;
    state.counters["pictures_mib"] = held_mib;
    state.counters["rss_gained_mib"] = gained_mib;
}
BENCHMARK(BM_PhotosPanelOpensOnThousandsOfShots)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
