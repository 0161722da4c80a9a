/*
 * Checks how promotion replies are read from JSON and how single values are converted leniently.
 * ToObject is strict about member types and gives an empty result, a false flag and a log line
 * when a reply does not fit. The ImporterFunc converters accept quoted or odd text and mostly fall
 * back to false or 0.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "services/promotion/JsonCustom.h"
#include "support/EngineTest.h"

namespace promotion_tests {
namespace {

using namespace Quenvo;

class JsonCustomTest : public testing_support::EngineTest {};

TEST_F(JsonCustomTest, RepliesAreReadByMemberNameWithTheirOwnTypes) {
    auto games = JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(
        R"({"code":"0000","ext_games":[{"name":"Cars &amp; Trucks &amp;amp;","game_id":"7","url":"https://s/?a=1&amp;b",)"
        R"("interstitial":true,"rating_value":4,"resources":[{"resource_id":"3","resource_type":4,"md5":"ab"}]}]})");
    ASSERT_TRUE(games);
    games->CheckAndFixNullError();
    // The reply has no inner_games member; the list must come out empty, so that callers can loop
    // over it.
    EXPECT_TRUE(games->inner_games.empty());
    ASSERT_EQ(games->ext_games.size(), 1u);
    const auto& g = *games->ext_games[0];
    // Entities are undone once, not repeatedly: "&amp;amp;" becomes "&amp;" and not "&".
    EXPECT_EQ(g.name, "Cars & Trucks &amp;");
    EXPECT_EQ(g.url, "https://s/?a=1&amp;b");  // only the name is repaired
    EXPECT_TRUE(g.interstitial);
    EXPECT_EQ(g.resources.at(0)->resource_type, PromotResourceType::ShortVideo);
    // A type the game has no resource for gives null and a log line with the repaired game name.
    EXPECT_EQ(g.GetResource(PromotResourceType::Icon, true), nullptr);
    EXPECT_TRUE(log().contains("Cars & Trucks &amp; Not Find Target Resource type Icon"));

    // In order: a number for a text, a text for a bool, a text for an enum, a list at the top, and
    // no JSON at all. One wrong member deep inside rejects the whole reply.
    struct Case {
        const char* json;
    } bad[] = {{R"({"code":0})"}, {R"({"code":"0000","games":[{"interstitial":"yes"}]})"},
               {R"({"code":"0000","games":[{"resources":[{"resource_type":"4"}]}]})"}, {"[1,2]"}, {"not json"}};
    for (const auto& c : bad) {
        // Emptied for each case, so the line found below belongs to this reply.
        engine().log().clear();
        // Starts as true so that the false below proves the call wrote it.
        bool ok = true;
        EXPECT_FALSE(JsonCustom::ToObject<PromotResponseBodyUnPromotGames>(c.json, ok)) << c.json;
        EXPECT_FALSE(ok);
        EXPECT_TRUE(log().contains(std::string("JsonTo PromotResponseBodyUnPromotGames Error:") + c.json)) << c.json;
    }
}

// Quotes around a value are accepted. For a bool, "2" and unreadable text both give false, and
// "yes" also leaves a log line.
TEST_F(JsonCustomTest, LenientConverters) {
    EXPECT_TRUE(JsonCustom::ImporterFunc_Bool("\"1\""));
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool("2"));
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool(""));
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool("yes"));
    EXPECT_TRUE(log().contains("String (yes) To Bool, Except:"));
    EXPECT_DOUBLE_EQ(JsonCustom::ImporterFunc_Float("\"2.5\""), 2.5);
    EXPECT_DOUBLE_EQ(JsonCustom::ImporterFunc_Float("x"), 0);
    EXPECT_EQ(JsonCustom::ImporterFunc_PromotResourceType("3"), PromotResourceType::FullScreenHouseAd);
    // Unlike the bool and float converters, an unknown resource type has no fallback and throws.
    EXPECT_THROW(JsonCustom::ImporterFunc_PromotResourceType("9"), std::invalid_argument);
    EXPECT_EQ(JsonCustom::EnumIntToString({PromotResourceType::ShortVideo, PromotResourceType::Icon}),
              (std::vector<std::string>{"4", "0"}));
}

} // namespace
} // namespace promotion_tests
