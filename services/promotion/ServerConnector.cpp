/*
 * Builds the request bodies for the promotion service and computes the signature text for them.
 * Each request method packs its arguments into a body and hands it to ConnectAPI with the API
 * name, the two callbacks and a flag; it returns a routine that the caller has to start. Event
 * reports take the same path through two SendPromotEvent overloads, one for a game on a device and
 * one for a batch of shown or clicked resources. The signature is computed on UTF-16 code units,
 * which is why the text is converted from UTF-8 and back around the sorting.
 */
#include "services/promotion/ServerConnector.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/core/StaticReset.h"
#include "engine/net/Digest.h"
#include "engine/os/Application.h"

namespace Quenvo {

// One flag shared by the whole program. GetUnPromotGameInfos reads it and asks for no page while
// it is true.
bool ServerConnector::inActioning = false;

namespace {

// Registers a function that sets the flag back to false; a true value left over would keep further
// pages from being requested.
engine::StaticReset reset_connector([] { ServerConnector::inActioning = false; });

// UTF-8 to UTF-16 code units; a byte that starts no valid sequence stands for U+FFFD.
std::u16string to_utf16(const std::string& s) {
    std::u16string out;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // These defaults hold for a bad byte: it is replaced and only that byte is skipped, so
        // reading resumes at the very next one.
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        // The bound is tested before the byte is read, so a sequence cut off at the end of the
        // text does not read past it.
        auto cont = [&](std::size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
        if (c < 0x80) cp = c;
        else if ((c & 0xE0) == 0xC0 && cont(1)) {
            cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            len = 2;
        } else if ((c & 0xF0) == 0xE0 && cont(1) && cont(2)) {
            // The lead byte gives 4 bits and the others 6 each: E2 82 AC becomes 0x2000 | 0x80 |
            // 0x2C = U+20AC.
            cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            len = 3;
        } else if ((c & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
            cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            len = 4;
        }
        i += len;
        // Code points above U+FFFF need a surrogate pair. U+1F600 less 0x10000 is 0xF600; its
        // upper part 0x3D gives D83D and its low ten bits 0x200 give DE00.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            // The four-byte form can hold values up to 0x1FFFFF, so those beyond the Unicode limit
            // are replaced as well.
            out.push_back(static_cast<char16_t>(cp > 0x10FFFF ? 0xFFFD : cp));
        }
    }
    return out;
}

// Writes one code point in the shortest form that holds it: U+00E9 becomes C3 A9. The caller must
// pass no surrogates and nothing above U+10FFFF, as neither is checked here.
void put_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out.push_back(static_cast<char>(cp));
    else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// UTF-16 to UTF-8; a surrogate that is not part of a pair becomes U+FFFD.
std::string to_utf8(const std::u16string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char16_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Reverses the split made in to_utf16: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The index then skips the second half.
            put_utf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // This is an ordinary case after the sorting in GetSign, which puts all high halves
            // before all low ones. At most the last high and the first low half still meet as a
            // pair; the others are replaced.
            put_utf8(out, 0xFFFD);
        } else {
            put_utf8(out, u);
        }
    }
    return out;
}

} // namespace

// Signs with the key from the current settings, the secret followed by the app key.
std::string ServerConnector::GetSign(const std::string& json, const std::string& timeStamp) {
    const PromotServiceSettings& s = PromotServiceSettings::Current();
    return GetSign(json, timeStamp, s.appSecret + s.appKey);
}

// Joins the three texts, removes the spaces, sorts the code units and hashes the result as UTF-8.
// For example "b a", "1" and "c" become "ba1c" and then "1abc". Only the plain space is removed;
// tabs and line breaks stay in.
std::string ServerConnector::GetSign(const std::string& json, const std::string& timeStamp, const std::string& signKey) {
    std::u16string units = to_utf16(json + timeStamp + signKey);
    units.erase(std::remove(units.begin(), units.end(), u' '), units.end());
    // Sorting whole code units rather than UTF-8 bytes keeps a character such as U+00E9 in one
    // piece.
    std::sort(units.begin(), units.end());
    return GetSHA1(to_utf8(units));
}

// An empty result means that the digest failed. It is logged and passed on, so GetSign returns an
// empty string then too.
std::string ServerConnector::GetSHA1(const std::string& input) {
    std::string hex = engine::digest::sha1_hex(input);
    if (hex.empty()) PromotDebug::LogError("SHA1 Error:the digest could not be computed");
    return hex;
}

// Limits the value to the 32-bit range before the cast, because converting a double that does not
// fit is undefined in C++. The fraction is cut off: 1234.9 gives "1234", and 3000000000 gives
// "2147483647".
std::string ServerConnector::GetTimeStamp(double ms) {
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    std::int32_t v = ms >= hi ? std::numeric_limits<std::int32_t>::max()
                     : ms <= lo ? std::numeric_limits<std::int32_t>::min()
                                : static_cast<std::int32_t>(ms);
    return std::to_string(v);
}

std::string ServerConnector::GetTimeStamp() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return GetTimeStamp(std::chrono::duration<double, std::milli>(since).count());
}

std::string ServerConnector::DeviceId() { return engine::application().device_unique_identifier(); }

engine::Routine ServerConnector::RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                       Success<PromotResponseBodyPromotFlag> ok, Fail fail) {
    // The last argument is the one SendPromotEvent passes as checkActioning. It is true for this
    // request and for the pages of further games, and false for the promoted list and the resource
    // request.
    return ConnectAPI<PromotResponseBodyPromotFlag>(getGamePromotFlagAPI, PromotRequestBodyGameKey(bundle, platform),
                                                    std::move(ok), std::move(fail), true);
}

engine::Routine ServerConnector::RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                                       Success<PromotResponseBodyOnPromotGames> ok, Fail fail,
                                                       std::vector<PromotResourceType> types) {
    return ConnectAPI<PromotResponseBodyOnPromotGames>(
        getPromotGameListAPI, PromotRequestBodyResourceType(bundle, platform, types), std::move(ok), std::move(fail),
        false);
}

engine::Routine ServerConnector::RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int pageIndex,
                                                         Success<PromotResponseBodyUnPromotGames> ok, Fail fail,
                                                         std::vector<PromotResourceType> types) {
    return ConnectAPI<PromotResponseBodyUnPromotGames>(
        getUnPromotGameListAPI, PromotRequestBodyResourceTypeAndPage(bundle, platform, pageIndex, types), std::move(ok),
        std::move(fail), true);
}

// Each entry in ids names a game together with the resource types wanted for it, so one call can
// cover several games.
engine::Routine ServerConnector::RequestGamePromotResources(Success<PromotResponseBodyAdditionPromotGames> ok,
                                                            Fail fail, std::vector<PromotRequestBodyGameResource> ids) {
    PromotRequestBodyGameResourceList body;
    body.game_ids = std::move(ids);
    return ConnectAPI<PromotResponseBodyAdditionPromotGames>(getGameResourceListAPI, std::move(body), std::move(ok),
                                                             std::move(fail), false);
}

engine::Routine ServerConnector::SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                                    Success<PromotResponseBodyMessage> ok, Fail fail,
                                                    bool checkActioning) {
    return SendPromotEvent(sendGameStartEventApi, std::move(bundle), platform, std::move(ok), std::move(fail),
                           checkActioning);
}

engine::Routine ServerConnector::SendClickEvenst(Success<PromotResponseBodyMessage> ok, Fail fail, bool checkActioning,
                                                 std::vector<PromotEventBodyPromotIDs> ids) {
    return SendPromotEvent(sendResourceClickEventApi, std::move(ok), std::move(fail), checkActioning, std::move(ids));
}

// Differs from the click report only in the API name; both send the same kind of body.
engine::Routine ServerConnector::SendDisplayedEvenst(Success<PromotResponseBodyMessage> ok, Fail fail,
                                                     bool checkActioning, std::vector<PromotEventBodyPromotIDs> ids) {
    return SendPromotEvent(sendResourceDisplayedEventApi, std::move(ok), std::move(fail), checkActioning,
                           std::move(ids));
}

engine::Routine ServerConnector::SendPromotEvent(std::string api, std::string bundle, PromotPlatformType platform,
                                                 Success<PromotResponseBodyMessage> ok, Fail fail,
                                                 bool checkActioning) {
    return ConnectAPI<PromotResponseBodyMessage>(api, PromotEventBodyClientDevice(DeviceId(), bundle, platform),
                                                 std::move(ok), std::move(fail), checkActioning);
}

// The ids arrive by value and are moved into the body. The manager passes its in-flight batch as a
// copy and so still has it to queue again after a failure.
engine::Routine ServerConnector::SendPromotEvent(std::string api, Success<PromotResponseBodyMessage> ok, Fail fail,
                                                 bool checkActioning, std::vector<PromotEventBodyPromotIDs> ids) {
    PromotEventBodyDeviceAndPromotIds body;
    body.device_id = DeviceId();
    body.info = std::move(ids);
    return ConnectAPI<PromotResponseBodyMessage>(api, std::move(body), std::move(ok), std::move(fail), checkActioning);
}

} // namespace Quenvo
