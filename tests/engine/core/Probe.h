#pragma once
// A behaviour that writes every lifecycle call into a shared journal, so that
// tests can check the order the engine calls them in.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace core_tests {

std::vector<std::string>& journal();
std::string journal_text();  // "a.awake a.enable ..."

class Probe : public engine::Behaviour {
    ENGINE_COMPONENT(Probe)
public:
    std::string label = "p";
    int updates = 0;
    int pings = 0;
    std::string last_arg;

    void awake() override { note("awake"); }
    void on_enable() override { note("enable"); }
    void start() override { note("start"); }
    void fixed_update() override { note("fixed"); }
    void update() override {
        ++updates;
        note("update");
    }
    void late_update() override { note("late"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_application_pause(bool p) override { note(p ? "pause" : "resume"); }

    void Ping() { ++pings; note("Ping"); }
    void Say(std::string text) {
        last_arg = text;
        note("Say:" + text);
    }
    void note(const std::string& what) { journal().push_back(label + "." + what); }
};

} // namespace core_tests
