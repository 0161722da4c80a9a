#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <string>

#include "app/GameApp.h"

namespace {

class StartupRunTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    StartupRunTest() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("busgame-app-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~StartupRunTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string run(double seconds) {
        busgame::AppOptions o;
        o.seconds = seconds;
        o.data_dir = dir.string();
        testing::internal::CaptureStdout();
        int code = busgame::GameApp::run(o);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0);
        return out;
    }
    static double cover_time(const std::string& out) {
        std::smatch m;
        if (!std::regex_search(out, m, std::regex("scene Cover at ([0-9.]+) s"))) return -1;
        return std::stod(m[1]);
    }
};

TEST_F(StartupRunTest, FirstStartOpensTheTitleAfterTheLogosAndLaterStartsWaitForTheList) {
    std::string first = run(20);
    EXPECT_NE(first.find("scene Splash at "), std::string::npos) << first;
    double t1 = cover_time(first);
    EXPECT_GE(t1, 2.5) << first;
    EXPECT_LE(t1, 3.5) << first;

    // The second start prepares the more-games list; it never becomes ready, so
    // the title opens when its 10 s time-out ends.
    std::string second = run(20);
    double t2 = cover_time(second);
    EXPECT_GE(t2, 10.0) << second;
    EXPECT_LE(t2, 10.5) << second;
    EXPECT_EQ(second.find("open url"), std::string::npos);
}

} // namespace
