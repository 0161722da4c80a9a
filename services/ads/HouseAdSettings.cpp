#include "services/ads/HouseAdSettings.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/os/Application.h"
#include "engine/resources/Resources.h"

namespace {

std::optional<HouseAdSettings> current;
engine::StaticReset reset_settings([] { current.reset(); });

bool plain_host(const std::string& h) {
    if (h.empty() || h.size() > 253) return false;
    for (char c : h)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    return true;
}

bool plain_port(const std::string& p) {
    if (p.empty() || p.size() > 5) return false;
    for (char c : p)
        if (c < '0' || c > '9') return false;
    int n = std::stoi(p);
    return n > 0 && n < 65536;
}

bool hex16(const std::string& t) {
    if (t.size() != 16) return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string read_source(std::string& from) {
    engine::Engine* e = engine::Engine::current_or_null();
    if (!e) return {};
    const std::string& dir = e->application().data_dir();
    if (!dir.empty()) {
        std::filesystem::path file = std::filesystem::path(dir) / "housead.json";
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            from = file.string();
            return ss.str();
        }
    }
    if (auto text = e->resources().load_text("HouseAdSettings")) {
        from = "the resource HouseAdSettings";
        return text->text();
    }
    return {};
}

} // namespace

HouseAdSettings HouseAdSettings::Load() {
    HouseAdSettings s;
    std::string from;
    std::string text = read_source(from);
    if (from.empty()) {
        engine::log_info("House adverts: no house-advert service is configured; the house banner stays empty");
        return s;
    }
    auto j = nlohmann::json::parse(text, nullptr, false);
    HouseAdSettings read;
    auto field = [&](const char* name, std::string& out) {
        if (auto it = j.find(name); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    if (!j.is_discarded() && j.is_object()) {
        field("host", read.host);
        field("port", read.port);
        field("token", read.token);
        field("caFile", read.caFile);
        if (auto it = j.find("timeoutSeconds"); it != j.end() && it->is_number() && it->get<double>() > 0)
            read.timeoutSeconds = it->get<double>();
    }
    std::string problem;
    if (j.is_discarded() || !j.is_object()) problem = "it is not a JSON object";
    else if (!plain_host(read.host)) problem = "its host is not a plain host name";
    else if (!plain_port(read.port)) problem = "its port is not a port number";
    else if (!hex16(read.token)) problem = "its token is not 16 lowercase hexadecimal digits";
    if (!problem.empty()) {
        engine::log_error("House adverts: the settings in " + from + " are not used (" + problem +
                          "); the house banner stays empty");
        return s;
    }
    engine::log_info("House adverts: the house-advert service is " + read.address() + " (from " + from + ")");
    return read;
}

const HouseAdSettings& HouseAdSettings::Current() {
    if (!current) current = Load();
    return *current;
}

void HouseAdSettings::Set(const HouseAdSettings& settings) { current = settings; }
