// Loading the game data: once per run, and what a missing or broken file leaves.

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/DataTable.h"
#include "engine/resources/Resources.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "tests/frame/data/GameDataFixture.h"

using gamedata_test::GameDataTest;

// The text breaks off inside an object, so parsing fails at the first access. The failure is
// remembered: neither a later lookup nor an explicit InitDataManager() parses again, and the error
// count stays at 1. From then on lookups answer with null, false or an empty list.
TEST_F(GameDataTest, BrokenGameDataIsNotLoadedAgain) {
    use_game_data("{ \"UserData\": { \"_schema\": \"UserData\", ");
    EXPECT_EQ(DataExtensions::GetDataDictionary(), nullptr);
    EXPECT_TRUE(log().contains("Game data \"game_data\" is not JSON"));
    EXPECT_EQ(log().count("Error initializing!"), 1);

    // Even once the data is fixed, this run does not try again.
    use_game_data(gamedata_test::kGameData);
    DataExtensions::InitDataManager();
    EXPECT_EQ(DataExtensions::GetDataDictionary(), nullptr);
    EXPECT_EQ(log().count("Error initializing!"), 1);
    EXPECT_EQ(DataExtensions::TryGetCustom<CarData>("car1"), nullptr);
    std::shared_ptr<CarData> out;
    EXPECT_FALSE(DataExtensions::TryGetCustom("car1", out));
    EXPECT_TRUE(DataExtensions::GetKeysList("Car").empty());
    EXPECT_TRUE(DataExtensions::GetDataList<CarData>().empty());
    EXPECT_FALSE(DataExtensions::ExistKey("car1"));
}

// An array is valid JSON, so parsing succeeds and the check of the root's type is what refuses it.
// That gives another message than text that can't be parsed.
TEST_F(GameDataTest, GameDataThatIsNotAnObject) {
    use_game_data("[1, 2, 3]");
    EXPECT_EQ(DataExtensions::GetDataDictionary(), nullptr);
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Game data \"game_data\" is not a JSON object"));
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Error initializing!"));
}

// The store object exists even without data, so callers get a usable pointer and must check what
// its getters return. Level keys still work because they need no row.
TEST_F(GameDataTest, StoreWithoutGameDataStillWorksWithoutCoins) {
    use_game_data("not json");
    Main* data_store = Main::Sington();
    ASSERT_NE(data_store, nullptr);
    EXPECT_EQ(data_store->GetGameDate(), nullptr);
    EXPECT_EQ(data_store->GetUserData(), nullptr);
    EXPECT_TRUE(data_store->GetAllCars().empty());
    EXPECT_TRUE(data_store->GetKeysBySchema("Car").empty());
    EXPECT_EQ(data_store->GetNowLevelData(1), nullptr);
    EXPECT_EQ(data_store->GetLevelKey(2), "scene2level2");
    Main::EarnMoney(100);
    // Without a user row even a price of 0 is refused, so a free item can't be bought in this
    // state.
    EXPECT_FALSE(Main::CheckEnoughtMoney(0));
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Main: there is no user row; the coins stay as they are"));
    EXPECT_EQ(store().writes, 0);
}

TEST_F(GameDataTest, TheStoreLoadsTheDataItselfAndDataExtensionsDoesNotReload) {
    Main::Sington();
    // The address is kept so that the comparison after the swap shows the same dictionary, not
    // just an equal one. The three cars prove that the "{}" put in later was not read.
    const auto* dict = engine::data_table().dictionary();
    ASSERT_NE(dict, nullptr);
    use_game_data("{}");
    EXPECT_EQ(DataExtensions::GetDataDictionary(), dict);
    EXPECT_EQ(DataExtensions::GetKeysList("Car").size(), 3u);
}

// An engine whose content folder has no game data at all.
TEST(GameDataMissing, LogsAndLeavesNoData) {
    // The process id keeps test runs that happen at the same time out of each other's folder. The
    // resources folder is created empty, so what is missing is the file and not the folder.
    auto dir = std::filesystem::temp_directory_path() / ("busgame-no-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "resources");
    {
        // The inner scope destroys the engine before its content folder is removed.
        engine::EngineOptions options;
        options.content_dir = dir.string();
        engine::Engine engine(std::move(options));
        EXPECT_EQ(DataExtensions::GetDataDictionary(), nullptr);
        EXPECT_TRUE(engine.log().has(engine::LogLevel::Error, "Game data \"game_data\" not found"));
        EXPECT_TRUE(engine.log().has(engine::LogLevel::Error, "Error initializing!"));
        EXPECT_NE(Main::Sington(), nullptr);
        EXPECT_EQ(Main::Sington()->GetUserData(), nullptr);
    }
    std::filesystem::remove_all(dir);
}
