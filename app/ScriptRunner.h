#pragma once
// Runs a script of player actions against the headless game, one step a line:
//
//   wait scene Cover                    until that scene is active
//   wait line node SetCarPosition--Done until a report line containing the text is printed
//   wait scene ingame within 20         either wait, failing the script after 20 s
//                                       (a wait without "within" gives up after 180 s)
//   after 0.5 click Canvas/Menu/Career  a press on a UI object, by path from its scene root
//   after 0.5 key Escape                a key press (down this frame, up the next)
//   after 1 axis Vertical 1             hold a virtual axis at a value
//   after 1 hold Panel/Throttle 10      press a UI object and hold it down that long;
//                                       the next step counts from the release
//   after 1 press Panel/Throttle        put the pointer down on a UI object and go on
//   after 3 release Panel/Throttle      let the pressed object go
//                                       (while one pointer is down, a press, hold
//                                       or click puts down another finger: a touch)
//   at 90 tilt 0.3 0 0                  device acceleration
//   after 10 print                      the state summary now
//   list [Canvas/Menu]                  the objects a player could press now (all, or under
//                                       that path): "pressable <path> <kind>", one a line
//   after 1 screenshot title.png        the frame as a PNG file (relative names
//                                       go into the data folder)
//   after 1 weather Rain                the scene's weather preset, by name
//   pref FreeModeIsUnLock 1             writes a whole-number preference
//
// Times are seconds of unscaled time: "at" from start-up, "after" from the
// previous step. '#' starts a comment.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class Engine;
}

namespace busgame {

class ScriptRunner {
public:
    struct Step {
        enum class Timing { None, At, After } timing = Timing::None;
        double seconds = 0;
        std::string command;   // wait, click, hold, press, release, key, axis, tilt, print
        std::vector<std::string> args;
        std::string rest;      // the text after the command word
        double within = -1;    // wait: the most seconds it waits (-1: the default bound)
        int line = 0;
    };

    // Scripts past this size, or with a line past this length, are refused.
    static constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
    static constexpr std::size_t kMaxLineBytes = 4096;

    // Reads a script; false with an error text when a line cannot be read. A
    // UTF-8 byte-order mark in front is skipped; times and values must be
    // finite numbers, times not below 0.
    bool load(const std::string& text, std::string& error);
    bool load_file(const std::string& path, std::string& error);

    // Called after every frame: runs the steps that are due. The summary
    // callback prints the state ("print").
    void advance(engine::Engine& engine, const std::function<void()>& print_summary);
    bool finished() const { return next_ >= steps_.size(); }
    bool failed() const { return failed_; }
    // What the script waits for, for the message when a run ends first.
    std::string waiting_for() const;

    // A wait without "within" gives up after this many seconds.
    static constexpr double kDefaultWaitBound = 180.0;

    // The key names a "key" step takes, for the error on an unknown one.
    static std::string key_names();
    // Prints "pressable <path> <kind>" for every object a player could press
    // now (under that path when one is given).
    static void list(engine::Engine& engine, const std::string& under);

private:
    // Takes a trailing "within <seconds>" off a wait; false with an error when it is bad.
    static bool take_within(Step& step, std::string& error);
    // "cannot press P: ..." with the cause; true when the object can be pressed.
    static bool check_press(engine::Engine& engine, const Step& step, const std::string& path);

    bool run(engine::Engine& engine, const Step& step, const std::function<void()>& print_summary);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    double last_done_ = 0;          // real time when the previous step completed
    std::size_t report_mark_ = 0;   // report lines before the previous step completed
    bool failed_ = false;
    double release_at_ = -1;        // real time at which a held press ends; -1 while none is held
    double wait_since_ = -1;        // real time at which the current wait began; -1 while none waits
    std::string pressed_;           // the path a "press" step holds down; empty while none
    // The fingers put down while the first pointer (the mouse) is down: touches.
    struct Finger {
        std::string path;
        int id = 0;
        engine::Vector2 position{0, 0};
        engine::TouchPhase phase = engine::TouchPhase::Began;
        bool tap = false;  // lifted in the frame after it went down (a click)
    };
    std::vector<Finger> fingers_;
    int next_finger_ = 1;
    int hold_finger_ = -1;          // the finger a "hold" keeps down; -1 when it holds the mouse or none
    // Puts the pointer down on the object at the path; false (with a report line) when it cannot be pressed.
    bool pointer_down(engine::Engine& engine, const Step& step);
    // Whether the first pointer is down (a press or a hold on the mouse).
    bool mouse_busy() const { return !pressed_.empty() || (release_at_ >= 0 && hold_finger_ < 0); }
    // Puts a finger down on the object at the path; its id, or -1 (with a report line) when it cannot be pressed.
    int finger_down(engine::Engine& engine, const Step& step, bool tap);
    void lift_finger(int id);
    // Hands the fingers to the input as touches for the next frame and moves their phases on.
    void publish_fingers(engine::Engine& engine);
};

} // namespace busgame
