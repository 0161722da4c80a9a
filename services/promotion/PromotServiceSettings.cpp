#include "services/promotion/PromotServiceSettings.h"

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

namespace Quenvo {

namespace {

std::optional<PromotServiceSettings> current;
engine::StaticReset reset_settings([] { current.reset(); });

bool hex32(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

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

std::string read_source(std::string& from) {
    engine::Engine* e = engine::Engine::current_or_null();
    if (!e) return {};
    const std::string& dir = e->application().data_dir();
    if (!dir.empty()) {
        std::filesystem::path file = std::filesystem::path(dir) / "promotion.json";
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            from = file.string();
            return ss.str();
        }
    }
    if (auto text = e->resources().load_text("PromotServiceSettings")) {
        from = "the resource PromotServiceSettings";
        return text->text();
    }
    return {};
}

} // namespace

PromotServiceSettings PromotServiceSettings::Load() {
    PromotServiceSettings s;
    std::string from;
    std::string text = read_source(from);
    if (from.empty()) {
        engine::log_info("Cross-promotion: no promotion service is configured; promotion stays off");
        return s;
    }
    auto j = nlohmann::json::parse(text, nullptr, false);
    auto field = [&](const char* name, std::string& out) {
        if (auto it = j.find(name); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    PromotServiceSettings read;
    if (!j.is_discarded() && j.is_object()) {
        field("host", read.host);
        field("port", read.port);
        field("appKey", read.appKey);
        field("appSecret", read.appSecret);
        field("caFile", read.caFile);
        if (auto it = j.find("timeoutSeconds"); it != j.end() && it->is_number() && it->get<double>() > 0)
            read.timeoutSeconds = it->get<double>();
    }
    std::string problem;
    if (j.is_discarded() || !j.is_object()) problem = "it is not a JSON object";
    else if (!plain_host(read.host)) problem = "its host is not a plain host name";
    else if (!plain_port(read.port)) problem = "its port is not a port number";
    else if (!hex32(read.appKey)) problem = "its appKey is not 32 lowercase hexadecimal digits";
    else if (!hex32(read.appSecret)) problem = "its appSecret is not 32 lowercase hexadecimal digits";
    if (!problem.empty()) {
        engine::log_error("Cross-promotion: the settings in " + from + " are not used (" + problem +
                          "); promotion stays off");
        return s;
    }
    engine::log_info("Cross-promotion: the promotion service is " + read.address() + " (from " + from + ")");
    return read;
}

const PromotServiceSettings& PromotServiceSettings::Current() {
    if (!current) current = Load();
    return *current;
}

void PromotServiceSettings::Set(const PromotServiceSettings& settings) { current = settings; }

} // namespace Quenvo
