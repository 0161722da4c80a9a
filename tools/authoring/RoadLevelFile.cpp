/*
 * Converts road layouts between a RoadMapCreator, a plain Layout and a JSON file. From and Into
 * copy the same fields in opposite directions, so a field added to one belongs in the other, and
 * in Write and Read as well. Read checks the size, the syntax and then each value, and hands over
 * a layout only when everything passed. Failures go through Fail, which lets a caller leave out
 * the error text.
 */
#include "tools/authoring/RoadLevelFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <tuple>

#include <nlohmann/json.hpp>

#include "world/scenery/RoadMapCreator.h"

namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

nlohmann::json Json(const engine::Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

// Accepts exactly three finite numbers of at most 1e7 in size; `out` is written only after all
// three have passed.
bool Vector(const nlohmann::json& j, engine::Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    float n[3];
    for (int i = 0; i < 3; ++i) {
        if (!j[static_cast<std::size_t>(i)].is_number()) return false;
        // Checked as a double, before narrowing to float could lose the value that was really in
        // the file.
        const double d = j[static_cast<std::size_t>(i)].get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1e7) return false;
        n[i] = static_cast<float>(d);
    }
    out = {n[0], n[1], n[2]};
    return true;
}

} // namespace

RoadLevelFile::Layout RoadLevelFile::From(const RoadMapCreator& b, const std::string& level_template) {
    Layout l;
    l.levelTemplate = level_template;
    l.names = b.mapsName;
    l.positions = b.mapsPosition;
    l.angles = b.mapsAnlge;
    l.startPosition = b.startMapPosition;
    l.startAngle = b.startMapAngle;
    l.endPosition = b.endMapPosition;
    l.endAngle = b.endMapAngle;
    l.bestTime = b.BestTime;
    l.weather = b.weather;
    return l;
}

void RoadLevelFile::Into(const Layout& l, RoadMapCreator& b) {
    b.mapsName = l.names;
    b.mapsPosition = l.positions;
    b.mapsAnlge = l.angles;
    b.startMapPosition = l.startPosition;
    b.startMapAngle = l.startAngle;
    b.endMapPosition = l.endPosition;
    b.endMapAngle = l.endAngle;
    b.BestTime = l.bestTime;
    b.weather = l.weather;
}

bool RoadLevelFile::Write(const std::string& path, const Layout& l, std::string* error) {
    nlohmann::json tiles = nlohmann::json::array();
    // The names set the number of tiles. With three names and two positions, the third tile is
    // written at 0,0,0.
    for (std::size_t i = 0; i < l.names.size(); ++i)
        tiles.push_back({{"name", l.names[i]},
                         {"position", Json(i < l.positions.size() ? l.positions[i] : engine::Vector3(0))},
                         {"angles", Json(i < l.angles.size() ? l.angles[i] : engine::Vector3(0))}});
    const nlohmann::json json{{"template", l.levelTemplate},
                              {"tiles", tiles},
                              {"start", {{"position", Json(l.startPosition)}, {"angles", Json(l.startAngle)}}},
                              {"end", {{"position", Json(l.endPosition)}, {"angles", Json(l.endAngle)}}},
                              {"bestTime", l.bestTime},
                              {"weather", l.weather}};
    std::error_code ec;
    const std::filesystem::path file(path);
    // An error here is not looked at; if the folder is missing, opening the file below fails and
    // reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return Fail(error, "cannot write " + path);
    out << json.dump(1) << '\n';
    // Pushes buffered text out now, so that a full disk shows in the stream state before success
    // is returned.
    out.flush();
    if (!out) return Fail(error, path + " was not written in full");
    return true;
}

bool RoadLevelFile::Read(const std::string& path, Layout& layout, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Fail(error, path + " is not a file");
    // The size is checked before parsing, so an oversized file is never loaded into memory.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || static_cast<long long>(size) > kMaxFileBytes) return Fail(error, path + " is larger than a road level may be");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot read " + path);
    // The false turns exceptions off: broken JSON comes back as a discarded value, which the next
    // line tests.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Fail(error, path + " is not a road level (JSON object)");
    // Everything is read into a local layout, so a failure halfway leaves the caller's layout
    // untouched.
    Layout l;
    const auto t = json.find("template");
    if (t == json.end() || !t->is_string() || t->get<std::string>().empty())
        return Fail(error, path + ": no \"template\" names the level's tiles");
    l.levelTemplate = t->get<std::string>();
    const auto tiles = json.find("tiles");
    if (tiles == json.end() || !tiles->is_array()) return Fail(error, path + ": no \"tiles\" list");
    // 1000 tiles pass and 1001 are refused.
    if (tiles->size() > kMaxTiles) return Fail(error, path + ": more than " + std::to_string(kMaxTiles) + " tiles");
    for (const auto& tile : *tiles) {
        engine::Vector3 p, a;
        // The order of the tests matters: indexing a const JSON object with a key it does not hold
        // is undefined, so contains comes before each lookup.
        if (!tile.is_object() || !tile.contains("name") || !tile["name"].is_string() || !tile.contains("position") ||
            !Vector(tile["position"], p) || !tile.contains("angles") || !Vector(tile["angles"], a))
            return Fail(error, path + ": a tile is not a name, a position and angles");
        // The three lists grow together, which keeps index i the same tile in each of them.
        l.names.push_back(tile["name"].get<std::string>());
        l.positions.push_back(p);
        l.angles.push_back(a);
    }
    // Both poses go through the same checks; the pointers let the loop fill the fields of the
    // local layout directly.
    for (const auto& [key, pos, ang] : {std::tuple{"start", &l.startPosition, &l.startAngle},
                                        std::tuple{"end", &l.endPosition, &l.endAngle}}) {
        const auto e = json.find(key);
        if (e == json.end() || !e->is_object() || !e->contains("position") || !Vector((*e)["position"], *pos) ||
            !e->contains("angles") || !Vector((*e)["angles"], *ang))
            return Fail(error, path + ": no \"" + key + "\" pose");
    }
    // Optional: a file without it keeps the default of 0, but a value of the wrong kind refuses
    // the whole file.
    const auto best = json.find("bestTime");
    if (best != json.end()) {
        if (!best->is_number() || !std::isfinite(best->get<double>())) return Fail(error, path + ": \"bestTime\" is no number");
        l.bestTime = best->get<float>();
    }
    const auto weather = json.find("weather");
    if (weather != json.end()) {
        // Takes 0 to 100 inclusive. The range is tested as long long, so a huge number cannot
        // shrink into range on the way to int; 3.0 is refused because it is not stored as an
        // integer.
        if (!weather->is_number_integer() || weather->get<long long>() < 0 || weather->get<long long>() > 100)
            return Fail(error, path + ": \"weather\" is no small whole number");
        l.weather = weather->get<int>();
    }
    layout = std::move(l);
    return true;
}
