/*
 * Loads a JSON settings object from a file in the application's data directory or else from a text
 * resource, and hands out checked values. Malformed JSON is noted on the document rather than
 * thrown. The readers leave the caller's variable untouched when a field is absent or unsuitable,
 * so callers set defaults first. Once host and port have been read, address_problem gives the
 * first reason not to use them, or empty text.
 */
#include "engine/net/ServiceSettingsDocument.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/os/Application.h"
#include "engine/resources/Resources.h"

namespace engine {

ServiceSettingsDocument ServiceSettingsDocument::Read(const std::string& file_name, const std::string& resource) {
    ServiceSettingsDocument doc;
    Engine* e = Engine::current_or_null();
    if (!e) return doc;
    std::string text;
    const std::string& dir = e->application().data_dir();
    if (!dir.empty()) {
        std::filesystem::path file = std::filesystem::path(dir) / file_name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            text = ss.str();
            doc.from_ = file.string();
            // symlink_status does not follow links, so a link whose target is gone also counts as
            // something present and is reported.
            if (!in) doc.note("it cannot be read");
        } else if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
            // Something else under the file's name (a folder): said, never taken for no settings.
            doc.from_ = file.string();
            doc.note("it is not a file");
            return doc;
        }
    }
    // The resource is used only when nothing stood under the file's name; a malformed file is
    // reported, not replaced by the resource.
    if (doc.from_.empty()) {
        if (auto loaded = e->resources().load_text(resource)) {
            text = loaded->text();
            doc.from_ = "the resource " + resource;
        }
    }
    // With exceptions turned off, bad text parses to a discarded value. That is not an object, so
    // it gets the same note below as valid JSON of another kind, such as [1].
    if (doc.found()) doc.json_ = nlohmann::json::parse(text, nullptr, false);
    if (doc.found() && !doc.json_.is_object()) doc.note("it is not a JSON object");
    return doc;
}

void ServiceSettingsDocument::read(const char* name, std::string& out) {
    if (!json_.is_object()) return;
    auto it = json_.find(name);
    if (it == json_.end()) return;
    if (it->is_string()) out = it->get<std::string>();
    else note(std::string("its ") + name + " is not a text");
}

void ServiceSettingsDocument::read_seconds(const char* name, double& out, double max_seconds) {
    if (!json_.is_object()) return;
    auto it = json_.find(name);
    if (it == json_.end()) return;
    // The 0 for a non-number is never stored, because the check below tests the type again.
    double v = it->is_number() ? it->get<double>() : 0;
    if (it->is_number() && std::isfinite(v) && v > 0 && v <= max_seconds) {
        out = v;
        return;
    }
    note(std::string("its ") + name + " is not a number of seconds above 0 and at most " +
         std::to_string(static_cast<long long>(max_seconds)));
}

std::string ServiceSettingsDocument::address_problem(const std::string& host, const std::string& port) const {
    // Problems from reading come first: a rejected field leaves its variable at the old value,
    // which could pass the checks below.
    if (!problem_.empty()) return problem_;
    if (!is_object()) return "it is not a JSON object";
    if (!PlainHost(host)) return "its host is not a plain host name";
    if (!PlainPort(port)) return "its port is not a port number";
    return {};
}

bool ServiceSettingsDocument::PlainHost(const std::string& h) {
    if (h.empty() || h.size() > 253) return false;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold. A colon, slash or space fails the test, so a host with a port or path attached is
    // refused.
    for (char c : h)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    return true;
}

bool ServiceSettingsDocument::PlainPort(const std::string& p) {
    // At most five digits keeps stoi within int: "99999" converts and then fails the range check,
    // while "00080" passes as 80.
    if (p.empty() || p.size() > 5) return false;
    for (char c : p)
        if (c < '0' || c > '9') return false;
    int n = std::stoi(p);
    return n > 0 && n < 65536;
}

// The length must match exactly and uppercase fails, which is the form sha1_hex gives when digits
// is 40.
bool ServiceSettingsDocument::LowerHex(const std::string& t, std::size_t digits) {
    if (t.size() != digits) return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace engine
