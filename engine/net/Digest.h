#pragma once
// Message digests as lowercase hexadecimal text (OpenSSL). Empty text when the
// digest cannot be computed.

#include <string>
#include <string_view>

namespace engine::digest {

std::string sha1_hex(std::string_view bytes);
std::string md5_hex(std::string_view bytes);

} // namespace engine::digest
