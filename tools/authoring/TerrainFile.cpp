/*
 * Loads and saves a terrain's resolution, size and heights as JSON. Read checks the whole document
 * into local values before it changes the terrain, and Write fills a temporary file before
 * renaming it onto the target. Both walk the heights with X running fastest, so the two loops must
 * keep the same order. Failures return false and, if the caller passed an error string, give the
 * reason there.
 */
#include "tools/authoring/TerrainFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

} // namespace

bool TerrainFile::Read(const std::string& path, engine::TerrainData& data, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot read " + path);
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check refuses.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Fail(error, path + " is not a terrain file (JSON object)");
    const auto res = json.find("resolution");
    const auto size = json.find("size");
    const auto heights = json.find("heights");
    if (res == json.end() || !res->is_number_integer()) return Fail(error, path + ": no whole \"resolution\"");
    const long long n = res->get<long long>();
    // The range is checked before n is squared, so the count below is at most 4097 * 4097 =
    // 16785409 and cannot overflow.
    if (n < 2 || n > kMaxResolution)
        return Fail(error, path + ": the resolution " + std::to_string(n) + " is not within 2.." + std::to_string(kMaxResolution));
    if (size == json.end() || !size->is_array() || size->size() != 3) return Fail(error, path + ": \"size\" needs three numbers");
    engine::Vector3 s;
    for (int i = 0; i < 3; ++i) {
        if (!(*size)[i].is_number()) return Fail(error, path + ": \"size\" needs three numbers");
        s[i] = (*size)[i].get<float>();
        if (!std::isfinite(s[i]) || s[i] <= 0) return Fail(error, path + ": every side of \"size\" must be above 0");
    }
    const std::size_t count = static_cast<std::size_t>(n * n);
    if (heights == json.end() || !heights->is_array() || heights->size() != count)
        return Fail(error, path + ": \"heights\" needs " + std::to_string(count) + " numbers");
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*heights)[i].is_number()) return Fail(error, path + ": height " + std::to_string(i) + " is not a number");
        values[i] = (*heights)[i].get<float>();
        if (!std::isfinite(values[i]) || values[i] < 0 || values[i] > 1)
            return Fail(error, path + ": height " + std::to_string(i) + " is not within 0..1");
    }
    // From here on nothing is refused, so a rejected file never leaves the terrain half changed.
    // The resolution goes first because the heights are addressed on that grid: with n = 3, x = 1
    // and z = 2 take value 7.
    data.set_heightmap_resolution(static_cast<int>(n));
    data.set_size(s);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) data.set_height(x, z, values[static_cast<std::size_t>(z * n + x)]);
    return true;
}

bool TerrainFile::Write(const std::string& path, const engine::TerrainData& data, std::string* error) {
    nlohmann::json json;
    const int n = data.heightmap_resolution();
    json["resolution"] = n;
    json["size"] = {data.size().x, data.size().y, data.size().z};
    nlohmann::json heights = nlohmann::json::array();
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) heights.push_back(data.get_height(x, z));
    json["heights"] = std::move(heights);
    std::error_code ec;
    const std::filesystem::path target(path);
    // A failure to create the folder is not reported here; it shows when the file cannot be
    // opened.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // The temporary file lies in the target's folder, and a failed write leaves the existing
    // target as it was.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return Fail(error, "cannot write " + temporary);
        out << json.dump() << '\n';
        // Output is buffered, so an error such as a full disk may only show at the flush.
        if (!out.flush()) {
            std::filesystem::remove(temporary, ec);
            return Fail(error, "cannot write " + temporary);
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return Fail(error, "cannot replace " + path + ": " + ec.message());
    }
    return true;
}
