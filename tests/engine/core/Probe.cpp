/*
 * Keeps one journal for the whole process, created on first use, and registers Probe's methods and
 * label by name. Tests that compare the journal clear it themselves.
 */
#include "Probe.h"

namespace core_tests {

std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

std::string journal_text() {
    std::string out;
    for (const auto& l : journal()) {
        if (!out.empty()) out += ' ';
        out += l;
    }
    return out;
}

} // namespace core_tests

ENGINE_CLASS(core_tests::Probe, engine::Behaviour, "Probe") {
    c.method("Ping", &core_tests::Probe::Ping);
    c.method("Say", &core_tests::Probe::Say);
    c.field("label", &core_tests::Probe::label);
}
