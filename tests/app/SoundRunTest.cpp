// What a headless run of level 1 to its win was heard to play: the report
// closes with each group's, playlist's and source's level, and the mix stays
// below full scale.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

using SoundRunTest = app_test::AppRunTest;

// The peak reported for a label, or -1 when it was not heard.
double peak_of(const std::string& out, const std::string& label) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex("\\nsound " + label + " played peak ([0-9.]+) rms ([0-9.]+)\\n")))
        return -1;
    return std::stod(m[1]);
}

TEST_F(SoundRunTest, LevelOneToItsWinIsHeardGroupByGroupBelowFullScale) {
    const std::string out = run(90, "content/scripts/level1_win.txt");
    // The title's music, the level's own, the engine as it runs, a click, the win's jingle.
    for (const char* label : {"playlist Cover", "playlist mission", "Engine Sound On AudioSource",
                              "Engine Sound Off AudioSource", "EnginStart", "Menu_Click01", "LevelComplete"}) {
        const double peak = peak_of(out, label);
        EXPECT_GT(peak, 0.0) << label << "\n" << out;
        EXPECT_LT(peak, 1.0) << label;
    }
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(\nsound mix peak ([0-9.]+) limited ([0-9.]+)\n)"))) << out;
    EXPECT_LT(std::stod(m[2]), 1.0);
    EXPECT_GT(std::stod(m[2]), 0.1);
    // The report's summary still closes the run.
    EXPECT_LT(out.find("\nsound mix peak"), out.rfind("summary scene"));
}

} // namespace
