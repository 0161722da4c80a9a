/*
 * Reads a script into a list of steps and plays them against the running game, with one call of
 * `advance` after each engine step. `load` checks the commands and their numbers up front; `run`
 * then carries out a single step and tells whether it is done. A step that is not done is tried
 * again next frame, so waits and holds keep their progress in members of the runner. Presses use
 * the mouse, or simulated fingers while it is busy, and `advance` hands those fingers to the input
 * last. A refused press only writes a report line, while `failed_` stops the script.
 */
#include "app/ScriptRunner.h"

#include "engine/gui/Gui.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "app/FrameCapture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tools/console/DeveloperTools.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiPressCheck.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/prefs/Prefs.h"
#include "world/daytime/TavoDayTimeSystem.h"

namespace busgame {

using engine::text::parse_double;
using engine::text::parse_float;

bool ScriptRunner::load_file(const std::string& path, std::string& error) {
    std::error_code ec;
    // Asked first because on Linux opening a folder as a stream can succeed, and only the reading
    // fails.
    if (std::filesystem::is_directory(path, ec)) {
        error = "the script " + path + " is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    // Read at most one byte past the limit: a huge file or a device never fills memory.
    std::string text(kMaxScriptBytes + 1, '\0');
    // A file shorter than the buffer ends this read early, which is the normal case; `gcount`
    // tells how much really came, and the text is cut to that.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes / 1024) + " KiB";
        return false;
    }
    return load(text, error);
}

namespace {
// Seconds a step waits or holds: a finite number, not negative.
bool parse_seconds(const std::string& word, double& out) {
    return parse_double(word, out) && std::isfinite(out) && out >= 0;
}
bool parse_finite(const std::string& word, float& out) { return parse_float(word, out) && std::isfinite(out); }
} // namespace

// Replaces the steps with those of the text, and stops at the first bad line with its number in
// `error`. The steps before that line stay in `steps_`, so after a false return the script is not
// to be played; GameApp::run exits then.
bool ScriptRunner::load(const std::string& text_in, std::string& error) {
    steps_.clear();
    next_ = 0;
    std::string_view text(text_in);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 byte-order mark
    // Repeats the limit of `load_file` for a text handed in directly; the byte-order mark does not
    // count here.
    if (text.size() > kMaxScriptBytes) {
        error = "the script is larger than " + std::to_string(kMaxScriptBytes / 1024) + " KiB";
        return false;
    }
    std::istringstream lines{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        // Measured on the raw line, so a long comment counts too.
        if (raw.size() > kMaxLineBytes) {
            error = "line " + std::to_string(number) + ": longer than " + std::to_string(kMaxLineBytes) + " characters";
            return false;
        }
        // A # starts a comment wherever it stands, even inside a word, so no path, label or typed
        // text can contain one.
        auto hash = raw.find('#');
        std::string line = engine::text::trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty()) continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;  // blanks trim leaves alone (form feeds, vertical tabs)
        Step step;
        step.line = number;
        std::size_t i = 0;
        // An optional timing comes first: 'at 5 click Menu' gives the words at, 5, click, Menu,
        // and `i` = 2 then points at the command. The size check ensures that there is a word at
        // `i`.
        if (w[0] == "at" || w[0] == "after") {
            if (w.size() < 3 || !parse_seconds(w[1], step.seconds)) {
                error = "line " + std::to_string(number) + ": expected '" + w[0] + " <seconds> <command>'" +
                        " with seconds a number not below 0";
                return false;
            }
            step.timing = w[0] == "at" ? Step::Timing::At : Step::Timing::After;
            i = 2;
        }
        step.command = w[i];
        step.args.assign(w.begin() + static_cast<long>(i) + 1, w.end());
        // `rest` keeps the text after the command as written, including runs of blanks that the
        // split into words loses; names, labels and typed text are taken from it. The search
        // starts past the seconds: in 'at 2.5 print' it starts at position 6 and finds the command
        // at 7.
        auto pos = line.find(step.command, i == 0 ? 0 : line.find(w[1]) + w[1].size());
        step.rest = engine::text::trim(line.substr(pos + step.command.size()));
        const std::string& c = step.command;
        // Comes before the check of the argument counts, which must see the step without its time
        // limit.
        if (c == "wait" && !take_within(step, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
        // The commands there are and how many words each takes. Paths are single words, so they
        // cannot hold blanks; what `wait`, `type` and `gui` take may run over several words, as
        // they read `rest`.
        bool ok = (c == "list" && step.args.size() <= 1) || (c == "wait" && step.args.size() >= 2 && (step.args[0] == "scene" || step.args[0] == "line")) ||
                  (c == "click" && step.args.size() == 1) || (c == "hold" && step.args.size() == 2) ||
                  ((c == "press" || c == "release") && step.args.size() == 1) || (c == "key" && step.args.size() == 1) ||
                  (c == "axis" && step.args.size() == 2) || (c == "tilt" && step.args.size() == 3) ||
                  (c == "print" && step.args.empty()) || (c == "screenshot" && step.args.size() == 1) ||
                  (c == "type" && !step.args.empty()) || (c == "dev" && step.args.empty()) ||
                  (c == "weather" && step.args.size() == 1) || (c == "pref" && step.args.size() == 2) ||
                  (c == "gui" && !step.args.empty());
        if (!ok) {
            error = "line " + std::to_string(number) + ": cannot read '" + line + "'";
            return false;
        }
        // The numbers from here on are parsed only to be checked and then dropped; `run` parses
        // them again from the words. A wrong one is thus reported before the first frame instead
        // of in the middle of a run.
        double held = 0;
        if (c == "hold" && !parse_seconds(step.args[1], held)) {
            error = "line " + std::to_string(number) + ": expected 'hold <path> <seconds>'";
            return false;
        }
        if (c == "key" && engine::key_from_name(step.args[0]) == engine::KeyCode::None) {
            error = "line " + std::to_string(number) + ": unknown key " + step.args[0] + " (keys: " + key_names() + ")";
            return false;
        }
        float v = 0;
        if (c == "axis" && !parse_finite(step.args[1], v)) {
            error = "line " + std::to_string(number) + ": bad axis value " + step.args[1];
            return false;
        }
        int pref_value = 0;
        if (c == "pref" && !engine::text::parse_int(step.args[1], pref_value)) {
            error = "line " + std::to_string(number) + ": expected 'pref <key> <whole number>'";
            return false;
        }
        if (c == "tilt" && !(parse_finite(step.args[0], v) && parse_finite(step.args[1], v) &&
                             parse_finite(step.args[2], v))) {
            error = "line " + std::to_string(number) + ": bad tilt " + step.rest;
            return false;
        }
        steps_.push_back(std::move(step));
    }
    return true;
}

// Takes a trailing 'within <seconds>' off a wait and keeps it as the step's limit; a wait without
// one is left as it is. From 'wait scene Main Menu within 10' the five arguments become scene,
// Main, Menu, `rest` becomes 'scene Main Menu' and `within` 10. At least four arguments are
// needed, so that something to wait for remains.
bool ScriptRunner::take_within(Step& step, std::string& error) {
    const std::size_t n = step.args.size();
    const bool bare = n >= 1 && step.args[n - 1] == "within";  // "within" with no time after it
    if (!bare && (n < 2 || step.args[n - 2] != "within")) return true;
    double seconds = 0;
    if (bare || n < 4 || !parse_double(step.args[n - 1], seconds) || seconds <= 0) {
        error = "expected 'wait scene|line <what> within <seconds>'";
        return false;
    }
    step.within = seconds;
    step.args.resize(n - 2);
    // Cuts at the last 'within', so the text waited for may contain the word itself.
    step.rest = engine::text::trim(step.rest.substr(0, step.rest.rfind("within")));
    return true;
}

// Builds the list of keys for the error message by walking the key codes from 1 up to the first
// that has no name. This relies on the named codes following each other without a gap: names after
// a gap would be left out. Letters, digits and function keys are each folded into one entry,
// placed where the first of them turns up.
std::string ScriptRunner::key_names() {
    std::string names;
    bool letters = false, digits = false, functions = false;
    auto add = [&](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
    for (int v = 1; v < 1024; ++v) {
        std::string name = engine::key_name(static_cast<engine::KeyCode>(v));
        if (name == "None") break;
        // Tested before the function keys, or the letter F would pass for one of them.
        if (name.size() == 1) {
            if (!letters) add("A to Z");
            letters = true;
        } else if (name.rfind("Alpha", 0) == 0) {
            if (!digits) add("Alpha0 to Alpha9");
            digits = true;
        } else if (name.size() <= 3 && name[0] == 'F') {
            if (!functions) add("F1 to F12");
            functions = true;
        } else {
            add(name);
        }
    }
    return names;
}

// Reports what can be pressed, below the object `under` or everywhere when it is empty. Buttons of
// the immediate-mode GUI have only a label and no path, so they appear only in the full list.
void ScriptRunner::list(engine::Engine& engine, const std::string& under) {
    if (!under.empty() && !engine::UiPressCheck::find_any(under)) {
        engine.report().line("list: no object " + under);
        return;
    }
    for (const auto& item : engine::UiPressCheck::pressables(under))
        engine.report().line("pressable " + item.path + " " + item.kind);
    // The buttons of the immediate-mode GUI, by label (the script's gui step).
    if (auto* gui = engine.find_service<engine::Gui>(); gui && under.empty())
        for (const auto& call : gui->calls())
            if (call.kind == engine::GuiCall::Kind::Button) engine.report().line("pressable gui " + call.text + " button");
}

// Asks whether a press on the path would get through and, if not, reports why under the script's
// line number. The callers then give up the press, and the script goes on with its next step.
bool ScriptRunner::check_press(engine::Engine& engine, const Step& step, const std::string& path) {
    engine::UiPressCheck::Answer answer = engine::UiPressCheck::check(path);
    if (answer.ok()) return true;
    engine.report().line("script line " + std::to_string(step.line) + ": cannot press " + path + ": " +
                         answer.describe(path));
    return false;
}

// Names the step the script stands at, for the message GameApp::run prints when a run ends too
// early.
std::string ScriptRunner::waiting_for() const {
    if (finished()) return "nothing";
    const Step& s = steps_[next_];
    return "line " + std::to_string(s.line) + " (" + s.command + " " + s.rest + ")";
}

// Plays the steps that are due, as many as can finish in this frame, and stops at the first that
// is not due or not done. They share one `now`, so a chain of plain steps takes no game time.
void ScriptRunner::advance(engine::Engine& engine, const std::function<void()>& print_summary) {
    double now = engine.time().realtime_since_startup();
    while (!finished() && !failed_) {
        const Step& s = steps_[next_];
        // 'at' counts from the start of the clock, 'after' from the moment the previous step was
        // done: with that at 4.0, 'after 1.5' is due at 5.5. A step without timing is due at once.
        // The small margin below absorbs rounding in the summed frame times.
        double due = s.timing == Step::Timing::At ? s.seconds : s.timing == Step::Timing::After ? last_done_ + s.seconds : 0;
        if (now + 1e-9 < due) break;
        if (!run(engine, s, print_summary)) break;
        ++next_;
        last_done_ = now;
        // The next 'wait line' searches only what is reported after this point. A line written
        // while the step just done was running, or in the same frame as the line that ended a
        // wait, does not end the next one.
        report_mark_ = engine.report().written();
    }
    // Runs every frame, even while a step waits, since the fingers' phases must move on.
    publish_fingers(engine);
}

// Hands the current fingers to the input as its touches and then moves each to its next phase. A
// tap is seen in its first phase in one frame, as Ended in the next, and is gone in the third.
void ScriptRunner::publish_fingers(engine::Engine& engine) {
    // With no fingers left, one more call must still pass an empty list to clear the touches of
    // the frame before.
    if (fingers_.empty() && engine.input().touch_count() == 0) return;
    std::vector<engine::Touch> touches;
    for (const Finger& f : fingers_) {
        engine::Touch t;
        t.finger_id = f.id;
        t.position = f.position;
        t.phase = f.phase;
        touches.push_back(t);
    }
    engine.input().set_touches(std::move(touches));
    // An ended finger is dropped only after it was published, so the game sees it lift; dropping
    // it before the loop below also keeps it from turning Stationary again.
    std::erase_if(fingers_, [](const Finger& f) { return f.phase == engine::TouchPhase::Ended; });
    for (Finger& f : fingers_)
        f.phase = f.tap ? engine::TouchPhase::Ended : engine::TouchPhase::Stationary;
}

// Puts a new finger on the middle of the step's object and returns its id, or -1 after reporting
// why it cannot. Nothing reaches the input here: `publish_fingers` sends the touch at the end of
// the same `advance`. Each finger gets a fresh id, so several can be down at once.
int ScriptRunner::finger_down(engine::Engine& engine, const Step& s, bool tap) {
    if (!check_press(engine, s, s.args[0])) return -1;
    engine::GameObject* target = engine::GameObject::find("/" + s.args[0]);
    engine::Vector2 center;
    if (!target || !engine::UiTestDriver::can_press(*target) || !engine::UiTestDriver::screen_center(*target, center)) {
        engine.report().line("script line " + std::to_string(s.line) + ": cannot press " + s.args[0]);
        return -1;
    }
    Finger f;
    f.path = s.args[0];
    f.id = next_finger_++;
    f.position = center;
    f.tap = tap;
    fingers_.push_back(f);
    return f.id;
}

// Only marks the finger; the next `publish_fingers` sends the end of the touch and removes it.
void ScriptRunner::lift_finger(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) f.phase = engine::TouchPhase::Ended;
}

// Carries out one step. True means done, and also covers a press that was refused and reported.
// False means the same step is called again next frame, or, with `failed_` set, that the script is
// over.
bool ScriptRunner::run(engine::Engine& engine, const Step& s, const std::function<void()>& print_summary) {
    if (s.command == "wait") {
        // `rest` begins with the word scene or line; what follows it is the name or text, blanks
        // included. A scene must match exactly, a report line only has to contain the text.
        std::string what = engine::text::trim(s.rest.substr(s.args[0].size()));
        bool done = false;
        if (s.args[0] == "scene") {
            engine::Scene* active = engine.scenes().active_scene();
            done = active && active->name() == what;
        } else {
            const auto& lines = engine.report().lines();
            for (auto it = engine.report().lines_since(report_mark_); it != lines.end() && !done; ++it)
                done = it->find(what) != std::string::npos;
        }
        double now = engine.time().realtime_since_startup();
        if (done) {
            wait_since_ = -1;
            return true;
        }
        // The limit runs from the first try of this wait, with -1 standing for no wait under way.
        // First tried at 12.0 with 'within 10', it fails at 22.0. Both ways out set it back to -1,
        // or the next wait would inherit the old start.
        if (wait_since_ < 0) wait_since_ = now;
        double bound = s.within > 0 ? s.within : kDefaultWaitBound;
        if (now - wait_since_ + 1e-9 >= bound) {
            engine.report().line("script line " + std::to_string(s.line) + ": waited " + engine::text::fixed(bound, 1) +
                                 " s for " + s.args[0] + " " + what + "; it did not come");
            failed_ = true;
            wait_since_ = -1;
        }
        return false;
    }
    if (s.command == "list") {
        list(engine, s.args.empty() ? std::string() : s.args[0]);
        return true;
    }
    if (s.command == "gui") {
        // A button of the immediate-mode GUI by its label, when the last GUI pass drew it.
        engine::Gui* gui = engine.find_service<engine::Gui>();
        if (gui && gui->has_button(s.rest)) gui->press_button(s.rest);
        else engine.report().line("script line " + std::to_string(s.line) + ": cannot press GUI button " + s.rest +
                                  ": no such button on the screen");
        return true;
    }
    if (s.command == "click") {
        if (mouse_busy()) {  // another finger taps
            finger_down(engine, s, true);
            return true;
        }
        if (!check_press(engine, s, s.args[0])) return true;
        engine::GameObject* target = engine::GameObject::find("/" + s.args[0]);
        if (!target || !engine.input().click(*target)) {
            engine.report().line("script line " + std::to_string(s.line) + ": cannot press " + s.args[0]);
        }
        return true;
    }
    if (s.command == "hold") {
        double now = engine.time().realtime_since_startup();
        // A hold takes several calls. The first presses and sets `release_at_`, 5.0 for a two
        // second hold begun at 3.0; later ones come in here and return false until that time,
        // which keeps the following steps back. `hold_finger_` tells whether a finger or the mouse
        // button has to be let go.
        if (release_at_ >= 0) {
            if (now + 1e-9 < release_at_) return false;
            if (hold_finger_ >= 0) lift_finger(hold_finger_);
            else engine.input().set_mouse_button(0, false);
            release_at_ = -1;
            hold_finger_ = -1;
            return true;
        }
        if (mouse_busy()) {
            // When the press is refused there is nothing to hold, so the step counts as done and
            // no release time is set.
            hold_finger_ = finger_down(engine, s, false);
            if (hold_finger_ < 0) return true;
        } else if (!pointer_down(engine, s)) {
            return true;
        }
        double seconds = 0;
        parse_double(s.args[1], seconds);
        release_at_ = now + seconds;
        return false;
    }
    // Unlike a hold, this leaves the finger or button down and lets the script go on until a
    // `release` of the same path. `pressed_` notes the path only for the mouse; a finger carries
    // its own.
    if (s.command == "press") {
        if (mouse_busy()) finger_down(engine, s, false);
        else if (pointer_down(engine, s)) pressed_ = s.args[0];
        return true;
    }
    if (s.command == "release") {
        // Fingers are looked through first, then the mouse. Taps and fingers already lifted do not
        // count, as they end by themselves.
        auto finger = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
            return f.path == s.args[0] && f.id != hold_finger_ && f.phase != engine::TouchPhase::Ended && !f.tap;
        });
        if (finger != fingers_.end()) {
            lift_finger(finger->id);
            return true;
        }
        if (pressed_ != s.args[0]) {
            engine.report().line("script line " + std::to_string(s.line) + ": cannot release " + s.args[0] +
                                 (pressed_.empty() ? ", nothing is pressed" : ", " + pressed_ + " is pressed"));
            return true;
        }
        engine.input().set_mouse_button(0, false);
        pressed_.clear();
        return true;
    }
    if (s.command == "key") {
        engine.input().press_key(engine::key_from_name(s.args[0]));
        return true;
    }
    if (s.command == "axis") {
        float v = 0;
        if (!parse_float(s.args[1], v)) {
            engine.report().line("script line " + std::to_string(s.line) + ": bad axis value " + s.args[1]);
            failed_ = true;
            return false;
        }
        engine.input().set_axis(s.args[0], v);
        return true;
    }
    if (s.command == "tilt") {
        float x = 0, y = 0, z = 0;
        if (!parse_float(s.args[0], x) || !parse_float(s.args[1], y) || !parse_float(s.args[2], z)) {
            engine.report().line("script line " + std::to_string(s.line) + ": bad tilt");
            failed_ = true;
            return false;
        }
        engine.input().set_acceleration({x, y, z});
        return true;
    }
    if (s.command == "print") {
        print_summary();
        return true;
    }
    if (s.command == "dev") {
        tools::DeveloperTools::Enable();
        return true;
    }
    // Goes to the first focused field found. Without one the script fails, whereas a refused press
    // lets it go on.
    if (s.command == "type") {
        // Types the rest of the line into the text field that has the focus.
        for (engine::InputField* field : engine.find_objects_of_type<engine::InputField>())
            if (field->is_focused()) {
                field->append(s.rest);
                return true;
            }
        engine.report().line("script line " + std::to_string(s.line) + ": no text field has the focus");
        failed_ = true;
        return false;
    }
    if (s.command == "weather") {
        // The scene's weather preset by name (the day-time system's switch).
        TavoDayTimeSystem* system = TavoDayTimeSystem::GetSington();
        // A preset already in force is not set again. The name is then read once more, since only
        // that shows whether the change took.
        if (!system || system->NowDataName() != s.args[0]) TavoDayTimeSystem::ChangeWeather(s.args[0]);
        if (!system || system->NowDataName() != s.args[0])
            engine.report().line("script line " + std::to_string(s.line) + ": no weather " + s.args[0]);
        return true;
    }
    if (s.command == "pref") {
        int value = 0;
        engine::text::parse_int(s.args[1], value);
        engine.prefs().set_int(s.args[0], value);
        return true;
    }
    if (s.command == "screenshot") {
        // A relative name goes into the data folder.
        std::filesystem::path file(s.args[0]);
        // The report line below repeats the name as the script gave it, so it reads the same
        // whatever the data folder is.
        if (file.is_relative() && !engine.application().data_dir().empty())
            file = std::filesystem::path(engine.application().data_dir()) / file;
        std::string error;
        if (FrameCapture::save(engine, file.string(), error))
            engine.report().line("screenshot " + s.args[0]);
        else
            engine.report().line("script line " + std::to_string(s.line) + ": no screenshot: " + error);
        return true;
    }
    // Not reached by a loaded script, as `load` accepts only the commands handled above; a command
    // added there needs its branch here, or it passes as done without doing anything.
    return true;
}

// The mouse's counterpart of `finger_down`: checks the object, moves the pointer to its middle and
// presses the button. The position goes first so that the press lands on the object. The button
// stays down until `hold` or `release` lets it go.
bool ScriptRunner::pointer_down(engine::Engine& engine, const Step& s) {
    if (!check_press(engine, s, s.args[0])) return false;
    engine::GameObject* target = engine::GameObject::find("/" + s.args[0]);
    engine::Vector2 center;
    if (!target || !engine::UiTestDriver::can_press(*target) || !engine::UiTestDriver::screen_center(*target, center)) {
        engine.report().line("script line " + std::to_string(s.line) + ": cannot press " + s.args[0]);
        return false;
    }
    engine.input().set_pointer_position(center);
    engine.input().set_mouse_button(0, true);
    return true;
}

} // namespace busgame
