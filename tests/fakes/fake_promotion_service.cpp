// The loopback fake of the promotion service as a program of its own, for
// playing the game against it by hand or from scripts/promotion_demo.sh:
//
//   fake_promotion_service --data-dir DIR
//
// serves a few promoted games on an ephemeral port of 127.0.0.1 and writes
// DIR/promotion.json, the settings that point the game at it (with the test
// authority that signed its certificate). It runs until it is stopped
// (SIGINT/SIGTERM) and then removes that file again.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/render/ImageConversion.h"
#include "support/FakePromotionService.h"
#include "support/TestVideo.h"
#include "support/TestCertificateAuthority.h"

namespace {

volatile std::sig_atomic_t stop = 0;
void on_signal(int) { stop = 1; }

std::string picture(int width) {
    engine::Texture2D t("icon", width, width, engine::TextureFormat::RGB24);
    t.fill({0.2f, 0.5f, 0.9f, 1.0f});
    auto bytes = engine::ImageConversion::encode_to_png(t);
    return std::string(bytes.begin(), bytes.end());
}

// A short video with sound for the first game's video card (made with the
// ffmpeg tool; none when the tool fails).
std::string short_video(const std::filesystem::path& dir) {
    const std::filesystem::path file = std::filesystem::path(testing_support::make_test_video_with_sound(dir, "fake_video.mp4"));
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    std::string dir;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--data-dir") dir = argv[i + 1];
    if (dir.empty()) {
        std::fprintf(stderr, "usage: fake_promotion_service --data-dir DIR\n");
        return 2;
    }
    using Fake = testing_support::FakePromotionService;
    using nlohmann::json;
    Fake fake;
    fake.start();
    json promoted = json::array();
    // Six games: the lists show them on two pages of four.
    const char* names[] = {"Truck Parking", "Taxi Rush", "Tram Driver", "Coach Tours", "School Bus", "Fire Truck"};
    std::filesystem::create_directories(dir);
    const std::string video = short_video(dir);
    for (int i = 0; i < 6; ++i) {
        std::string id = "g" + std::to_string(i + 1);
        json resources = json::array({fake.resource("icon" + id, 0, "icon.png", picture(64 + i))});
        if (i == 0 && !video.empty()) resources.push_back(fake.resource("video" + id, 4, "video.mp4", video));
        promoted.push_back(Fake::game(id, names[i], "com.busgame." + id, resources, i == 0));
    }
    fake.set_promoted(promoted);
    fake.set_pages({json::array({Fake::game("g9", "Ferry Captain", "com.busgame.g9",
                                            json::array({fake.resource("icong9", 0, "icon.png", picture(80))}))}),
                    json::array()});
    std::filesystem::create_directories(dir);
    std::filesystem::path settings = std::filesystem::path(dir) / "promotion.json";
    json config{{"host", "127.0.0.1"},
                {"port", std::to_string(fake.port())},
                {"appKey", Fake::kAppKey},
                {"appSecret", Fake::kSecret},
                {"caFile", testing_support::TestCertificateAuthority::shared().ca_file()}};
    std::ofstream(settings) << config.dump(2) << "\n";
    std::printf("fake promotion service at %s, settings in %s\n", fake.base_url().c_str(), settings.string().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    fake.stop();
    std::filesystem::remove(settings);
    std::printf("fake promotion service: %d requests, %d with a bad signature\n",
                static_cast<int>(fake.server().requests().size()), fake.bad_signatures());
    return 0;
}
