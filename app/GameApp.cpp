#include "app/GameApp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <thread>

#include <sched.h>

#include "app/FrameCapture.h"
#include "app/FramePacer.h"
#include "app/FrameStats.h"
#include "app/ScriptRunner.h"
#include "tools/console/DeveloperTools.h"
#include "content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/KeyboardControls.h"
#include "engine/net/WebClient.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/os/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "ui/hints/HintInfoManage.h"
#include "tools/authoring/AuthoringCommand.h"
#include "tools/authoring/SceneOverlay.h"

namespace busgame {

namespace {
constexpr double kFrame = FramePacer::kFrame;
constexpr double kDefaultSeconds = 30.0;
// The longest run --seconds asks for: a day of game time.
constexpr double kMaxSeconds = 86400.0;

const char* kUsage =
    "usage: busgame [--seconds S | --frames N] [--data-dir DIR] [--script FILE] [--list] [--log]\n"
    "               [--window [WxH]] [--render-scale S] [--screenshot FILE] [--dev] [--test-scene NAME]\n"
    "  --seconds S     run S seconds of game time (60 frames a second)\n"
    "  --frames N      run N frames\n"
    "  --data-dir DIR  where the preferences database and saved files live\n"
    "  --script FILE   play the steps of a script (see content/scripts/)\n"
    "  --list          at the end, print the objects a player could press, with their paths\n"
    "  --log           also print the game's log on standard error\n"
    "  --window [WxH]  play in a window with keyboard and mouse (default 1280x720)\n"
    "  --screenshot F  save the last frame as a PNG file\n"
    "  --render-scale S  in a window, draw the 3D scene at S (0 to 1) of the window's resolution;\n"
    "                  1 keeps full resolution (default: the scene's rows are capped for speed)\n"
    "  --dev           developer tools: Return opens the command console; the level's Sound button\n"
    "                  opens the engine-sound panel\n"
    "  --test-scene N  start in a test scene (TestServices, TestDialogs, TestEngineSound,\n"
    "                  TestPathLog, TestColorPicker, TestDebugOverlays, TestPromotion,\n"
    "                  TestVideo, TestBanner, TestAuthored), with the developer tools\n"
    "  --tool NAME ... the authoring tools (spline meshes, terrain, transform, selectors,\n"
    "                  catalogues); busgame --tool help lists them\n";

// The hardware threads this process may run on (a taskset narrows them).
unsigned usable_threads() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

// `closing`: the run's last summary, which closes the report; left out only
// when the line just before it (a script's last print) says the same.
void print_summary(engine::Engine& e, bool closing = false) {
    engine::Scene* s = e.scenes().active_scene();
    const std::string line = "summary scene " + (s ? s->name() : std::string("none")) + content::summary_details() +
                             " time " + engine::text::fixed(e.time().realtime_since_startup(), 2) + " s" +
                             content::summary_end();
    if (closing && !e.report().lines().empty() && e.report().lines().back() == line) return;
    e.report().line(line);
}
// The player hears once a run that progress is not being saved: a toast of
// the hint overlay and a report line.
void tell_unsaved_progress(engine::Engine& e, bool& told, bool store_unopened) {
    if (told || !(e.prefs().take_unsaved_notice() || store_unopened)) return;
    told = true;
    const std::string text = "Progress is not being saved";
    KeshHintInfo::HintInfoManage::ShowHint(text);
    e.report().line("notice " + text);
}

// "busgame: <message>" on standard error, the whole message: a NUL byte in it
// (from a script's own text) shows as \0 instead of ending it.
void print_error(const std::string& message) {
    std::string shown;
    for (char c : message) {
        if (c == '\0') shown += "\\0";
        else shown += c;
    }
    std::fprintf(stderr, "busgame: ");
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    std::fputc('\n', stderr);
}
} // namespace

std::string GameApp::default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/busgame";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/busgame";
    return "busgame-data";
}

bool GameApp::parse(const std::vector<std::string>& args, AppOptions& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--seconds") {
            if (!value(v) || !engine::text::parse_double(v, o.seconds) || !std::isfinite(o.seconds) ||
                o.seconds < 0 || o.seconds > kMaxSeconds) {
                if (error.empty())
                    error = "--seconds takes a number of seconds from 0 to " + engine::text::to_text(kMaxSeconds);
                return false;
            }
        } else if (a == "--render-scale") {
            if (!value(v) || !engine::text::parse_double(v, o.render_scale) || !std::isfinite(o.render_scale) ||
                o.render_scale <= 0 || o.render_scale > 1) {
                if (error.empty()) error = "--render-scale takes a number above 0 and at most 1";
                return false;
            }
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v) || !engine::text::parse_long(v, n) || n < 0) {
                if (error.empty()) error = "--frames takes a number of frames";
                return false;
            }
            o.frames = static_cast<long>(n);
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return false;
            if (o.data_dir.empty()) {
                error = "--data-dir needs a folder, not an empty name";
                return false;
            }
        } else if (a == "--script") {
            if (!value(o.script)) return false;
            if (o.script.empty()) {
                error = "--script needs a file, not an empty name";
                return false;
            }
        } else if (a == "--log") {
            o.echo_log = true;
        } else if (a == "--list") {
            o.list = true;
        } else if (a == "--window") {
            o.window = true;
            // An optional size: the next argument when it reads WIDTHxHEIGHT.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                const std::string& size = args[i + 1];
                auto x = size.find('x');
                long long w = 0, h = 0;
                if (x == std::string::npos || !engine::text::parse_long(size.substr(0, x), w) ||
                    !engine::text::parse_long(size.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                    error = "--window takes a size like 1280x720";
                    return false;
                }
                o.window_width = static_cast<int>(w);
                o.window_height = static_cast<int>(h);
                ++i;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--test-scene") {
            if (!value(o.test_scene)) return false;
            const auto& scenes = tools::DeveloperTools::TestScenes();
            if (std::find(scenes.begin(), scenes.end(), o.test_scene) == scenes.end()) {
                error = "no test scene " + o.test_scene;
                return false;
            }
            o.dev = true;
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    if (o.seconds >= 0 && o.frames >= 0) {
        error = "--seconds and --frames cannot be given together";
        return false;
    }
    return true;
}

float GameApp::scene_scale(int window_height, unsigned hardware_threads) {
    const int rows = hardware_threads >= 8 ? 720 : 540;
    return window_height > rows ? static_cast<float>(rows) / static_cast<float>(window_height) : 1.0f;
}

int GameApp::main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The authoring tools run on their own engine and never start the game.
    if (!args.empty() && args[0] == "--tool")
        return AuthoringCommand::Run(std::vector<std::string>(args.begin() + 1, args.end()), content::register_content,
                                     default_data_dir());
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    AppOptions options;
    std::string error;
    if (!parse(args, options, error)) {
        std::fprintf(stderr, "busgame: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    return run(options);
}

int GameApp::run(const AppOptions& options) {
    std::string data_dir = options.data_dir.empty() ? default_data_dir() : options.data_dir;
    std::error_code ec;
    std::filesystem::create_directories(data_dir, ec);

    engine::EngineOptions eo;
    eo.echo_report = true;
    eo.data_dir = data_dir;
    std::string prefs_error;
    std::vector<engine::SqlitePrefsStore::LoadNote> prefs_notes;
    try {
        auto store = std::make_unique<engine::SqlitePrefsStore>(data_dir + "/prefs.db");
        prefs_notes = store->take_load_notes();
        eo.prefs = std::move(store);
    } catch (const engine::PrefsWriteError& e) {
        prefs_error = e.what();
        eo.prefs = std::make_unique<engine::MemoryPrefsStore>();
    }
    // Made before the engine, so that the renderer's GL objects go while its context is alive.
    engine::Window window;
    engine::SdlAudioOutput sound;  // the window's sound device; outlives the engine's mixer
    engine::Engine engine(std::move(eo));
    if (options.echo_log) engine.log().set_echo(true);
    else engine.log().set_echo_level(engine::LogLevel::Error);
    for (const auto& n : prefs_notes) {
        if (n.error) engine::log_error(n.text);
        else engine::log_warning(n.text);
    }
    if (!prefs_error.empty())
        engine::log_error("Progress will not be saved this run: " + prefs_error);
    engine.clock().set_from_system();
    // Headless frames run faster than real time: each frame gives the web client a frame's worth of
    // real time while exchanges are running, so that they keep pace with the game's clock.
    if (!options.window) engine.service<engine::WebClient>().settings().frame_wait_ms = 16;
    // Screenshots go to the user's pictures folder; a data folder given on the
    // command line keeps them in its own "Pictures" (tests, scripts).
    if (options.data_dir.empty()) {
        if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures)
            engine.application().set_pictures_dir(pictures);
        else if (const char* home = std::getenv("HOME"); home && *home)
            engine.application().set_pictures_dir(std::string(home) + "/Pictures");
    }
    engine.application().set_url_listener([&](const std::string& url) { engine.report().line("open url " + url); });

    ScriptRunner script;
    bool has_script = !options.script.empty();
    std::string error;
    if (has_script && !script.load_file(options.script, error)) {
        print_error(error);
        return 2;
    }

    if (options.window) {
        std::string window_error;
        if (!window.open(engine.application().product_name, options.window_width, options.window_height, window_error)) {
            std::fprintf(stderr, "busgame: %s\n", window_error.c_str());
            return 1;
        }
        engine.screen().set_size(window.drawable_width(), window.drawable_height());
        engine.service<engine::GlRenderer>().use_current_context();
        engine::KeyboardControls::install(engine);
        // The window's mouse is a real one: it hovers over what comes up under it.
        engine.service<engine::EventSystem>().set_hover_while_still(true);
        // The game plays on silent where there is no sound device.
        std::string sound_error;
        if (sound.open(sound_error)) {
            engine.service<engine::AudioSystem>().set_output(&sound);
            // Music and effects are made on a worker thread as they first play: no frame waits.
            engine::AudioClip::set_background_rendering(true);
            engine::log_info("Sound plays through " + sound.name());
        } else {
            engine::log_warning("Sound is off: " + sound_error);
            std::fprintf(stderr, "busgame: sound is off: %s\n", sound_error.c_str());
        }
    }

    content::register_content(engine);
    SceneOverlay::Install(engine);  // what the scene tools saved, on each scene the game loads
    if (options.dev) tools::DeveloperTools::Enable();
    if (options.dev && options.window) tools::DeveloperTools::ShowFrameRate();
    if (!options.test_scene.empty()) engine.scenes().load_scene(options.test_scene);
    else if (engine.scenes().build_list_count() > 0) engine.scenes().load_scene(0);
    else engine::log_warning("The build list is empty: nothing to show");

    const FramePacer::Mode mode = !options.window ? FramePacer::Mode::Fixed
                                  : has_script  ? FramePacer::Mode::Replay
                                                : FramePacer::Mode::RealTime;
    FramePacer pacer(mode);
    // A window on the wall clock bounds --seconds by game time: its frames are of any length.
    const bool bound_by_time = mode == FramePacer::Mode::RealTime && options.seconds >= 0 && options.frames < 0;
    long max_frames = options.frames >= 0 ? options.frames
                      : options.seconds >= 0 && !bound_by_time ? static_cast<long>(options.seconds / kFrame + 0.5)
                      : has_script || options.window ? -1
                                   : static_cast<long>(kDefaultSeconds / kFrame + 0.5);
    // A window stays until it is closed (a day of frames at most).
    if (max_frames < 0 && options.window) max_frames = static_cast<long>(24 * 3600 / kFrame);
    // A script without a bound still ends: at most an hour of game time.
    if (max_frames < 0) max_frames = static_cast<long>(3600 / kFrame);
    auto summary = [&] { print_summary(engine); };
    bool quit = false;  // the game quit itself: the run is complete, whatever the script still waits for
    using Clock = std::chrono::steady_clock;
    Clock::time_point next_frame = Clock::now(), last_frame = next_frame;
    bool unsaved_told = false;
    long frame = 0;
    bool done = max_frames <= 0 || (bound_by_time && options.seconds <= 0);
    const Clock::time_point run_start = Clock::now();
    const unsigned threads = usable_threads();
    FrameStats frame_stats;  // the pictures presented, as the player saw them
    while (!done) {
        const Clock::time_point frame_start = Clock::now();
        const double wall = std::chrono::duration<double>(frame_start - last_frame).count();
        last_frame = frame_start;
        if (window.is_open()) window.poll_events(engine);
        for (const FramePacer::Step& step : pacer.steps(wall)) {
            engine.step(step.game_dt, step.real_dt);
            // The game comes to the front once its first scene is in place.
            if (frame == 0) engine.send_application_focus(true);
            ++frame;
            tell_unsaved_progress(engine, unsaved_told, !prefs_error.empty());
            if (has_script) {
                script.advance(engine, summary);
                // A bound is the longest a run lasts: a script that has played to its end ends it sooner.
                if (script.failed() || script.finished()) done = true;
            }
            if (engine.application().quit_requested()) {
                engine.send_application_quit();
                quit = true;
                done = true;
            }
            if (frame >= max_frames || (bound_by_time && engine.time().unscaled_time() + 1e-9 >= options.seconds))
                done = true;
            if (done) break;
        }
        if (window.is_open() && !quit) {
            auto& renderer = engine.service<engine::GlRenderer>();
            renderer.set_scene_scale(options.render_scale > 0 ? static_cast<float>(options.render_scale)
                                                             : scene_scale(window.drawable_height(), threads));
            renderer.render_to_screen(window.drawable_width(), window.drawable_height());
            window.swap();
            const double presented = std::chrono::duration<double>(Clock::now() - run_start).count();
            frame_stats.presented(presented);
            engine.time().note_presented(presented);
            // At most 60 frames a second; a slow frame is not caught up by hurrying the next ones.
            next_frame += std::chrono::microseconds(16667);
            Clock::time_point now = Clock::now();
            if (next_frame > now) std::this_thread::sleep_until(next_frame);
            else next_frame = now;
        }
    }
    // A window's frames as the player saw them: how many, their mean length on
    // the wall clock, the rate presented and the 95th percentile frame.
    if (options.window && frame_stats.frames() > 1) engine.report().line(frame_stats.summary());
    if (options.list) ScriptRunner::list(engine, "");
    if (!options.screenshot.empty()) {
        std::string shot_error;
        if (!FrameCapture::save(engine, options.screenshot, shot_error))
            std::fprintf(stderr, "busgame: no screenshot: %s\n", shot_error.c_str());
    }
    // What was heard: each sound group's and playlist's level, and the mix's.
    for (const std::string& line : engine.service<engine::AudioSystem>().level_report()) engine.report().line(line);
    print_summary(engine, true);
    // The summary closes the report: what the engine's teardown closes is not a player's change.
    engine.report().set_echo(false);
    if (!engine.prefs().flush())
        engine::log_error("Progress of this run could not be saved: " + engine.prefs().last_error());
    if (has_script && !script.finished() && !quit) {
        std::fprintf(stderr, "busgame: the script did not finish; it waits for %s\n", script.waiting_for().c_str());
        return 1;
    }
    return 0;
}

} // namespace busgame
