#pragma once
// A road-tile level layout as a file (JSON): the level template whose tiles it
// uses, the tiles' names, world positions and angles in order, the start and
// end tiles' poses, the best time and the weather number. The tools write it
// from a generated chain; the TestAuthored scene lays it out.

#include <string>
#include <vector>

#include "engine/core/Math.h"

class RoadMapCreator;

class RoadLevelFile {
public:
    static constexpr std::size_t kMaxTiles = 1000;
    static constexpr long long kMaxFileBytes = 1024 * 1024;

    struct Layout {
        std::string levelTemplate;
        std::vector<std::string> names;
        std::vector<engine::Vector3> positions, angles;
        engine::Vector3 startPosition{0, 0, 0}, startAngle{0, 0, 0};
        engine::Vector3 endPosition{0, 0, 0}, endAngle{0, 0, 0};
        float bestTime = 0;
        int weather = 0;
    };

    // The layout a level builder recorded.
    static Layout From(const RoadMapCreator& builder, const std::string& level_template);
    // Puts a layout into a level builder (which then replays it).
    static void Into(const Layout& layout, RoadMapCreator& builder);

    static bool Read(const std::string& path, Layout& layout, std::string* error = nullptr);
    static bool Write(const std::string& path, const Layout& layout, std::string* error = nullptr);
};
