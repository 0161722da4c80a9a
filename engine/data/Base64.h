#pragma once
// Base64 text of bytes, standard alphabet with "=" padding.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::base64 {

std::string encode(const std::vector<std::uint8_t>& bytes);
// The bytes of a padded Base64 text; none when the text is not one.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

} // namespace engine::base64
