/*
 * Hashes a byte string in one OpenSSL call and spells the result as hexadecimal text, with one
 * shared helper that takes the algorithm as a parameter.
 */
#include "engine/net/Digest.h"

#include <openssl/evp.h>

namespace engine::digest {

namespace {

std::string hex_digest(const EVP_MD* md, std::string_view bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out, &len, md, nullptr) != 1) return {};
    static const char* digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        // The high half of the byte goes first, so 0xA7 becomes "a7"; SHA-1 gives 40 characters
        // and MD5 gives 32.
        hex.push_back(digits[out[i] >> 4]);
        hex.push_back(digits[out[i] & 15]);
    }
    return hex;
}

} // namespace

std::string sha1_hex(std::string_view bytes) { return hex_digest(EVP_sha1(), bytes); }
std::string md5_hex(std::string_view bytes) { return hex_digest(EVP_md5(), bytes); }

} // namespace engine::digest
