#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/MeshBuilder.h"

namespace {

using engine::GlyphAtlas;

TEST(GlyphAtlasTest, LinesWrapAtWordsAndBreakWordsWiderThanTheLine) {
    GlyphAtlas atlas(false, 20);
    ASSERT_TRUE(atlas.valid());
    const float word = atlas.line_width("bus");
    struct Case {
        const char* what;
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"fits", "bus bus", 1000, true, {"bus bus"}},
        {"wraps between words", "bus bus bus", word * 2.5f, true, {"bus bus", "bus"}},
        {"keeps the line breaks", "bus\nstop", 1000, true, {"bus", "stop"}},
        {"overflow never wraps", "bus bus bus", word, false, {"bus bus bus"}},
        {"breaks a long word", "bus", word * 0.8f, true, {"bu", "s"}},
    };
    for (const Case& c : cases) EXPECT_EQ(atlas.wrap_lines(c.text, c.width, c.wrap), c.lines) << c.what;
}

TEST(GlyphAtlasTest, LayoutAlignsInTheRectangleAndDropsLinesBelowIt) {
    GlyphAtlas atlas(false, 20);
    ASSERT_TRUE(atlas.valid());
    engine::Rect rect(100, 100, 200, 30);  // room for one line of 20 pixels
    GlyphAtlas::LayoutOptions options;
    options.alignment = engine::TextAnchor::MiddleRight;
    auto quads = atlas.layout("Go\nStop", rect, options);
    ASSERT_FALSE(quads.empty());
    float right = 0;
    for (const auto& q : quads) {
        EXPECT_GE(q.x0, rect.x);
        EXPECT_GE(q.y0, rect.y - 6);  // descenders may dip a little
        EXPECT_LE(q.y1, rect.y_max());
        right = std::max(right, q.x1);
    }
    EXPECT_EQ(quads.size(), 2u);  // "Go": the second line does not fit and is dropped
    EXPECT_NEAR(right, rect.x_max(), 3);
    options.truncate = false;
    EXPECT_EQ(atlas.layout("Go\nStop", rect, options).size(), 6u);
}

// Characters outside the packed ranges come into the atlas when a text asks
// for them: from the main font where it has them, else from the fallback
// font (Chinese here); one no font has stays a "?".
TEST(GlyphAtlasTest, CharactersATextAsksForAreAddedFromTheFallbackFont) {
    if (GlyphAtlas::fallback_font_path().empty()) GTEST_SKIP() << "no fallback font (fonts-wqy-microhei)";
    GlyphAtlas atlas(false, 24);
    ASSERT_TRUE(atlas.valid());
    const std::string chinese = "\xE6\x89\xA7\xE8\xA1\x8C";  // two characters
    const std::string unknown = "\xF3\xA0\x80\x81";          // a private-use plane character
    const float question = atlas.line_width("?");
    EXPECT_FLOAT_EQ(atlas.line_width(chinese), 2 * question);  // not in the atlas yet: two "?"
    const std::vector<std::uint8_t> before = atlas.bitmap();

    EXPECT_FALSE(atlas.add_glyphs("plain bus stop"));
    EXPECT_TRUE(atlas.add_glyphs("Run: " + chinese));
    EXPECT_FALSE(atlas.add_glyphs(chinese));  // packed already
    EXPECT_NE(atlas.bitmap(), before);
    // Wide, square glyphs of their own, each drawn.
    const float wide = atlas.line_width(chinese);
    EXPECT_GT(wide, 2 * question * 1.3f);
    const auto quads = atlas.layout(chinese, engine::Rect(0, 0, 200, 40), {});
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_GT(quads[0].x1 - quads[0].x0, 12);
    // The Latin ones are where they were.
    EXPECT_FLOAT_EQ(atlas.line_width("?"), question);

    EXPECT_FALSE(atlas.add_glyphs(unknown));
    EXPECT_FLOAT_EQ(atlas.line_width(unknown), question);
}

TEST(MeshBuilderTest, ShapesComeWithNormalsBoundsAndStripsFollowTheirPath) {
    auto box = engine::MeshBuilder::box({2, 4, 6});
    EXPECT_EQ(box->bounds().size, engine::Vector3(2, 4, 6));
    EXPECT_EQ(box->normals().size(), box->vertices().size());
    auto wheel = engine::MeshBuilder::cylinder(0.5f, 0.3f);
    EXPECT_NEAR(wheel->bounds().size.x, 0.3f, 1e-4f);  // the axle along x
    EXPECT_NEAR(wheel->bounds().size.y, 1.0f, 1e-2f);
    auto strip = engine::MeshBuilder::strip({{0, 0, 0}, {0, 0, 10}, {10, 0, 20}}, 2.0f);
    EXPECT_NEAR(strip->bounds().min().z, 0, 0.15f);  // the start, the curve already turning it a little
    EXPECT_GT(strip->bounds().max().x, 10.5f);  // the last point plus half the width, across the turn
    EXPECT_LT(strip->bounds().max().x, 11.5f);
    EXPECT_EQ(engine::MeshBuilder::strip({{0, 0, 0}}, 2.0f)->vertex_count(), 0);
}

} // namespace
