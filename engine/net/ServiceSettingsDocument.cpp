#include "engine/net/ServiceSettingsDocument.h"

#include <cctype>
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
        }
    }
    if (doc.from_.empty()) {
        if (auto loaded = e->resources().load_text(resource)) {
            text = loaded->text();
            doc.from_ = "the resource " + resource;
        }
    }
    if (doc.found()) doc.json_ = nlohmann::json::parse(text, nullptr, false);
    return doc;
}

void ServiceSettingsDocument::read(const char* name, std::string& out) const {
    if (!json_.is_object()) return;
    if (auto it = json_.find(name); it != json_.end() && it->is_string()) out = it->get<std::string>();
}

void ServiceSettingsDocument::read_positive(const char* name, double& out) const {
    if (!json_.is_object()) return;
    if (auto it = json_.find(name); it != json_.end() && it->is_number() && it->get<double>() > 0)
        out = it->get<double>();
}

std::string ServiceSettingsDocument::address_problem(const std::string& host, const std::string& port) const {
    if (!is_object()) return "it is not a JSON object";
    if (!PlainHost(host)) return "its host is not a plain host name";
    if (!PlainPort(port)) return "its port is not a port number";
    return {};
}

bool ServiceSettingsDocument::PlainHost(const std::string& h) {
    if (h.empty() || h.size() > 253) return false;
    for (char c : h)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    return true;
}

bool ServiceSettingsDocument::PlainPort(const std::string& p) {
    if (p.empty() || p.size() > 5) return false;
    for (char c : p)
        if (c < '0' || c > '9') return false;
    int n = std::stoi(p);
    return n > 0 && n < 65536;
}

bool ServiceSettingsDocument::LowerHex(const std::string& t, std::size_t digits) {
    if (t.size() != digits) return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace engine
