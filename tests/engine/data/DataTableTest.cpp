// The data-table package: parsing the game data, file order per schema,
// loading once, and Base64.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/DataTable.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace {
// Only the table tests need a running engine and its log; the Base64 test is a plain TEST without
// a fixture.
class DataTableTest : public testing_support::EngineTest {};
// Copies just the characters, with no terminating zero, so "f" becomes one byte and the padding
// cases get the lengths they mean.
std::vector<std::uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }
} // namespace

TEST(Base64, EncodesAndDecodesWithPadding) {
    // One, two and three bytes need two, one and no padding signs. The last row covers bytes that
    // are not text: its bits split into 63, 63, 56 and 0, which are coded as "//4A".
    const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
        {{}, ""},
        {bytes_of("f"), "Zg=="},
        {bytes_of("fo"), "Zm8="},
        {bytes_of("foo"), "Zm9v"},
        {bytes_of("foobar"), "Zm9vYmFy"},
        {{0xff, 0xfe, 0x00}, "//4A"},
    };
    for (const auto& [plain, coded] : cases) {
        SCOPED_TRACE(coded);
        EXPECT_EQ(engine::base64::encode(plain), coded);
        auto back = engine::base64::decode(coded);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, plain);
    }
    // Each text breaks a rule of its own or in combination: a length that is not a multiple of
    // four, padding too early or too long, data after the padding, or a character outside the
    // alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "Zm=v", "====", "Zg=A"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::base64::decode(bad));
    }
}

TEST_F(DataTableTest, DataDictionaryKeepsFileOrderPerSchema) {
    auto dict = engine::DataDictionary::parse(R"({
        "_schema_Car": { "number": "int" },
        "car7": { "_schema": "Car", "number": 7 },
        "UserData": { "_schema": "UserData" },
        "car8": { "_schema": "Car" },
        "car1": { "_schema": "Car" },
        "loose": 5,
        "noschema": { "number": 1 }
    })", "test");
    ASSERT_TRUE(dict);
    // The order car7, car8, car1 is that of the text. A container that sorts its keys would put
    // car1 first and fail here.
    EXPECT_EQ(dict->keys_of_schema("Car"), (std::vector<std::string>{"car7", "car8", "car1"}));
    EXPECT_EQ(dict->keys_of_schema("UserData"), (std::vector<std::string>{"UserData"}));
    EXPECT_TRUE(dict->keys_of_schema("Lottery").empty());
    // Rows that were reported as faulty still keep their place among the keys, while the
    // "_schema_Car" entry describes a schema and is left out.
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"car7", "UserData", "car8", "car1", "loose", "noschema"}));
    EXPECT_FALSE(dict->contains("_schema_Car"));
    ASSERT_TRUE(dict->find("car7"));
    EXPECT_EQ(dict->find("car7")->at("number"), 7);
    EXPECT_TRUE(dict->find("loose")->is_number());
    EXPECT_EQ(dict->find("car2"), nullptr);
    // Comparing the complete list also shows that asking for an unused schema or an absent row
    // logs nothing.
    EXPECT_EQ(log().lines(engine::LogLevel::Error),
              (std::vector<std::string>{"Game data \"test\": \"loose\" is not a row object",
                                        "Game data \"test\": row \"noschema\" names no schema in \"_schema\""}));
}

TEST_F(DataTableTest, DataDictionaryRefusesTextThatIsNotAnObject) {
    EXPECT_FALSE(engine::DataDictionary::parse("{ \"a\": ", "broken"));
    EXPECT_TRUE(log().contains("Game data \"broken\" is not JSON: "));
    // A lone string is valid JSON, so it passes the syntax check and is refused by the separate
    // test for an object, with its own message.
    EXPECT_FALSE(engine::DataDictionary::parse("\"text\"", "text"));
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Game data \"text\" is not a JSON object"));
    EXPECT_FALSE(engine::DataDictionary::parse("", "empty"));
}

TEST_F(DataTableTest, DataTableLoadsOnceAndRetriesOnlyAfterAFailure) {
    auto& table = engine().service<engine::DataTable>();
    // Nothing is registered under this path yet. The failure must leave the table unloaded, or the
    // later call would not try again.
    EXPECT_FALSE(table.initialise("Data/none"));
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Game data \"Data/none\" not found"));
    EXPECT_FALSE(table.loaded());

    engine().resources().register_text("Data/none", R"({ "a": { "_schema": "S" } })");
    EXPECT_TRUE(table.initialise("Data/none"));
    const auto* dict = table.dictionary();
    ASSERT_TRUE(dict);

    // Replacing the text after a success must change nothing: initialise still answers true, but
    // the dictionary is the same object and holds "a" and not "b".
    engine().resources().register_text("Data/none", R"({ "b": { "_schema": "S" } })");
    EXPECT_TRUE(table.initialise("Data/none"));
    EXPECT_EQ(table.dictionary(), dict);
    EXPECT_EQ(dict->keys_of_schema("S"), (std::vector<std::string>{"a"}));
    // The free function must hand out the engine's own service and not a second table with its own
    // loaded state.
    EXPECT_EQ(&engine::data_table(), &table);
}

TEST_F(DataTableTest, DataTableReportsAMemberOnce) {
    auto& table = engine::data_table();
    // Reports are remembered by row and member together. The repeat for car1 is dropped while car2
    // counts as new, so three calls give two lines.
    table.report_unreadable("car1", "money", "a whole number");
    table.report_unreadable("car1", "money", "a whole number");
    table.report_unreadable("car2", "money", "a whole number");
    EXPECT_EQ(log().lines(engine::LogLevel::Error),
              (std::vector<std::string>{"Game data row \"car1\": \"money\" is not a whole number; the default is used",
                                        "Game data row \"car2\": \"money\" is not a whole number; the default is used"}));
}
