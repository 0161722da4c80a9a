#pragma once
// The application and its device: identity, quit, the URL opener and the
// installed-app query (both recorded headless), and the folders files go to.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Application {
public:
    explicit Application(std::string data_dir);

    // --- identity
    std::string identifier = "com.busgame.citybus";
    std::string product_name = "City Bus Driver";
    std::string company_name = "Busgame Studio";
    std::string version = "1.0.0";
    int version_code = 1;
    std::string engine_version = "busgame engine 1.0";
    // What the game runs on: "Android", "IPhonePlayer", or this desktop build's
    // own name. Game code reads the platform here, never from a folder's name.
    std::string platform = kBuildPlatform;
    static constexpr const char* kBuildPlatform = "LinuxPlayer";
    bool is_editor = false;   // the authoring environment (never, at run time)
    bool is_playing = true;   // the game is running (not authoring)
    NetworkReachability internet_reachability = NetworkReachability::ViaLocalAreaNetwork;
    int target_frame_rate = 60;

    // --- quit: recorded; the frame loop ends after the current frame.
    void quit();
    bool quit_requested() const { return quit_requested_; }

    // --- the operating system's URL opener (recorded)
    void open_url(std::string url);
    const std::vector<std::string>& opened_urls() const { return opened_urls_; }
    void set_url_listener(std::function<void(const std::string&)> l) { url_listener_ = std::move(l); }

    // --- installed applications (by package id), set by tests
    bool is_app_installed(std::string_view package_id) const;
    void set_installed(std::string package_id, bool installed);

    // --- folders (created on first use); empty when the run keeps no files
    const std::string& data_dir() const { return data_dir_; }
    std::string persistent_data_path() const;
    std::string temporary_cache_path() const;
    // The user's pictures folder when one was set (the game sets it unless a
    // data folder was given, whose "Pictures" serves instead, as in tests).
    std::string pictures_path() const;
    void set_pictures_dir(std::string dir) { pictures_dir_ = std::move(dir); }

    // --- the device's identifier: made once per data folder (32 hexadecimal
    // digits, kept in its file "device_id"); a fixed text when the run keeps no files
    std::string device_unique_identifier();

private:
    std::string folder(std::string_view sub) const;
    std::string data_dir_;
    std::string pictures_dir_;
    bool quit_requested_ = false;
    std::vector<std::string> opened_urls_;
    std::function<void(const std::string&)> url_listener_;
    std::set<std::string, std::less<>> installed_;
    std::string device_id_;
};

// The current engine's application.
Application& application();

} // namespace engine
