// The shipped free-ride script on a data folder where free ride is open: the
// ride starts from the title through the garage, and the summaries count the
// NPC cars around the bus and the pedestrians shown.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class FreeRideTrafficRunTest : public app_test::AppRunTest {
protected:
    void OpenFreeRide() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.db").string().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value);"
                               "INSERT INTO prefs VALUES('FreeModeIsUnLock', 'int', 1);"
                               "INSERT INTO prefs VALUES('FristTime_Set', 'int', 1);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
};

TEST_F(FreeRideTrafficRunTest, AFreeRideDrivesThroughTrafficAndCountsCarsAndPedestrians) {
    OpenFreeRide();
    const std::string out = run(80, "content/scripts/free_ride_traffic.txt");
    EXPECT_NE(out.find("node FreeRide--Done"), std::string::npos) << out;
    const std::regex counts(R"(summary scene ingame bus .* distance ([0-9.]+) m hits \d+ cars (\d+) pedestrians (\d+))");
    int summaries = 0, most_cars = 0, most_people = 0;
    float distance = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), counts); it != std::sregex_iterator(); ++it) {
        ++summaries;
        distance = std::stof((*it)[1]);
        most_cars = std::max(most_cars, std::stoi((*it)[2]));
        most_people = std::max(most_people, std::stoi((*it)[3]));
    }
    EXPECT_GE(summaries, 2) << out;
    EXPECT_GT(distance, 100.0f) << out;
    EXPECT_GT(most_cars, 0) << out;
    EXPECT_LE(most_cars, 6) << out;
    EXPECT_GT(most_people, 0) << out;
}

} // namespace
