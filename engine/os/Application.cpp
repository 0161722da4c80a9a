/*
 * Holds the application's recorded state (quit flag, opened addresses, installed ids) and derives
 * its folders and device identifier from the data directory. An empty data directory means a run
 * without files: folder() then gives an empty path and the identifier is a fixed text.
 */
#include "engine/os/Application.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Engine.h"

namespace engine {

Application::Application(std::string data_dir) : data_dir_(std::move(data_dir)) {}

void Application::quit() { quit_requested_ = true; }

void Application::open_url(std::string url) {
    // Recorded before the listener runs, so the listener already finds the address in
    // opened_urls().
    opened_urls_.push_back(url);
    if (url_listener_) url_listener_(url);
}

bool Application::is_app_installed(std::string_view id) const { return installed_.find(id) != installed_.end(); }

void Application::set_installed(std::string id, bool installed) {
    if (installed) installed_.insert(std::move(id));
    else if (auto it = installed_.find(id); it != installed_.end()) installed_.erase(it);
}

std::string Application::folder(std::string_view sub) const {
    if (data_dir_.empty()) return {};
    std::filesystem::path p = std::filesystem::path(data_dir_) / std::string(sub);
    std::error_code ec;
    // The error_code form does not throw; the path is returned even when the folder could not be
    // made.
    std::filesystem::create_directories(p, ec);
    return p.string();
}

std::string Application::persistent_data_path() const { return folder("files"); }
std::string Application::temporary_cache_path() const { return folder("cache"); }
std::string Application::pictures_path() const {
    // A pictures folder that was set wins over the data directory's.
    if (pictures_dir_.empty()) return folder("Pictures");
    std::error_code ec;
    std::filesystem::create_directories(pictures_dir_, ec);
    return pictures_dir_;
}

// The first call settles the identifier in device_id_; later calls do not touch the file.
std::string Application::device_unique_identifier() {
    if (!device_id_.empty()) return device_id_;
    if (data_dir_.empty()) return device_id_ = "headless-device";
    std::filesystem::path file = std::filesystem::path(data_dir_) / "device_id";
    std::string id;
    if (std::ifstream in(file); in) std::getline(in, id);
    // Only 32 lowercase digits are accepted: an absent file, a line of 31 or one with an "A" leads
    // to a new identifier, which overwrites the file.
    bool valid = id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
    if (!valid) {
        std::random_device rd;
        static const char* digits = "0123456789abcdef";
        id.clear();
        for (int i = 0; i < 32; ++i) id.push_back(digits[rd() % 16]);
        std::ofstream(file) << id << "\n";
    }
    return device_id_ = id;
}

Application& application() { return Engine::current().application(); }

} // namespace engine
