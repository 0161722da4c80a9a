/*
 * Splits a store address into a kind (app, publisher name or publisher id) and an id, then puts it
 * together again for the platform asked for. The headers and address starts of each platform sit
 * in the shared table urlKeys, filled on first lookup. GetTargetId does the reading and
 * CheckTargetUrl the rebuilding; OpenMarketPage adds a scheme test before opening. CheckTargetUrl
 * returns an address of no known kind unchanged, so a non-empty result does not mean that it was
 * recognised.
 */
#include "services/promotion/PromotPlatForm.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/os/Application.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/QuenvoManagers.h"

namespace Quenvo {

std::vector<PromotPlatForm::PromotUrlKeys> PromotPlatForm::PromotUrlKeys::urlKeys;

namespace {

// Once cleared, the table is built afresh by the next lookup; pointers obtained from
// GetPromotUrlKeys before the reset no longer hold.
engine::StaticReset reset_url_keys([] { PromotPlatForm::PromotUrlKeys::urlKeys.clear(); });

// Works byte by byte and keeps the length, so a position found in the result also fits the
// original text. The cast to unsigned char is needed because toupper is undefined for negative
// values other than EOF.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool in_editor() {
    engine::Engine* e = engine::Engine::current_or_null();
    return e && e->application().is_editor;
}

} // namespace

void PromotPlatForm::PromotUrlKeys::CheckPlatformUrlKeys() {
    // Later calls leave the table alone, which avoids double entries and keeps the pointers handed
    // out by GetPromotUrlKeys valid.
    if (!urlKeys.empty()) return;
    const std::string android_web = std::string("https://") + androidStoreWebHost + "/store/apps/";
    const std::string ios_web = std::string("https://") + iosStoreWebHost + "/";
    urlKeys.push_back({PromotPlatformType::Android, "details?id=", "dev?id=", "search?q=pub:", "developer?id=",
                       "market://", android_web});
    urlKeys.push_back({PromotPlatformType::IOS, "app/id", "developer/id", "", "",
                       std::string("itms://") + iosStoreWebHost + "/", ios_web});
}

const PromotPlatForm::PromotUrlKeys* PromotPlatForm::PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType platformType) {
    CheckPlatformUrlKeys();
    for (const auto& k : urlKeys)
        if (k.platformType == platformType) return &k;
    PromotDebug::PrintMessage("Didn't find " + ToName(platformType) + " url keys configure");
    return nullptr;
}

// Looks for the last occurrence of the header without regard to case and takes the rest as the id:
// "details?id=com.a.b" with the header "details?id=" gives index 0 and "com.a.b", in its original
// case. On failure flag is false, while resultId and index keep their values.
bool PromotPlatForm::PromotUrlKeys::ContainHeaderAndTrim(const std::string& url, std::string& resultId,
                                                         std::size_t& index, bool& flag, const std::string& idHeader) {
    flag = false;
    // An empty header would match at the end of any text, so it counts as not found.
    if (idHeader.empty()) return false;
    std::size_t at = upper(url).rfind(upper(idHeader));
    if (at == std::string::npos) return false;
    index = at;
    resultId = url.substr(at + idHeader.size());
    flag = true;
    return true;
}

bool PromotPlatForm::PromotUrlKeys::GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName,
                                                bool& isPublisherId, std::string& resultId) const {
    isApp = isPublisherName = isPublisherId = false;
    resultId.clear();
    if (url.empty()) {
        PromotDebug::LogError("Empty appOrPublisherUrl");
        return false;
    }
    std::size_t index = 0;
    // The first header that matches ends the search, so at most one of the three flags is set. The
    // two publisher name headers share a flag; the second is tried just when the first has failed
    // and left it false.
    bool found = ContainHeaderAndTrim(url, resultId, index, isApp, appUrlIdHeader) ||
                 ContainHeaderAndTrim(url, resultId, index, isPublisherName, publisherBrowerUrlNameHeader) ||
                 ContainHeaderAndTrim(url, resultId, index, isPublisherName, publisherAppStoreUrlNameHeader) ||
                 ContainHeaderAndTrim(url, resultId, index, isPublisherId, publisherUrlIdHeader);
    if (found) return true;
    PromotDebug::PrintMessage("Unknow Type Url:  " + url + " --> with : " + ToString());
    isApp = isPublisherName = isPublisherId = false;
    resultId = url;
    return false;
}

std::string PromotPlatForm::PromotUrlKeys::GetTargetId(const std::string& url) const {
    bool a, b, c;
    std::string id;
    GetTargetId(url, a, b, c, id);
    return id;
}

std::string PromotPlatForm::PromotUrlKeys::CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const {
    bool isApp, isName, isId;
    std::string id;
    if (!GetTargetId(url, isApp, isName, isId, id)) return url;
    // An Android publisher id gets the web start even when no web address was asked for; other
    // cases follow requireBrowerUrl. So "details?id=com.a.b" without it becomes the store start,
    // "details?id=" and "com.a.b".
    std::string start = requireBrowerUrl || (isId && platformType == PromotPlatformType::Android) ? browerUrlStart
                                                                                                   : appStoreUrlStart;
    // The name header must go with the start chosen above: for Android, "search?q=pub:Foo" becomes
    // "developer?id=Foo" behind the web start when a web address is required.
    std::string middle = isApp    ? appUrlIdHeader
                         : isId   ? publisherUrlIdHeader
                         : requireBrowerUrl ? publisherBrowerUrlNameHeader
                                            : publisherAppStoreUrlNameHeader;
    return start + middle + id;
}

std::string PromotPlatForm::PromotUrlKeys::CheckTargetUrl(const std::string& url) const {
    return CheckTargetUrl(url, in_editor());
}

std::string PromotPlatForm::PromotUrlKeys::ToString() const {
    return "[" + ToName(platformType) + ", " + appUrlIdHeader + ", " + publisherUrlIdHeader + ", " +
           publisherAppStoreUrlNameHeader + ", " + appStoreUrlStart + "]";
}

PromotPlatformType PromotPlatForm::GetTargetPromotPlatform() {
    if (QuenvoManagers* m = QuenvoManagers::_instance.get()) return m->platform();
    return PromotPlatformType::Android;
}

bool PromotPlatForm::IsOpenableScheme(const std::string& url) {
    std::string u = upper(url);
    // With position 0, rfind can match just at the beginning, so a scheme further inside the
    // address does not count.
    for (const char* s : {"HTTPS://", "HTTP://", "MARKET://", "ITMS://", "ITMS-APPS://"})
        if (u.rfind(s, 0) == 0) return true;
    return false;
}

bool PromotPlatForm::OpenMarketPage(const std::string& url) {
    return !OpenMarketPage(url, GetTargetPromotPlatform()).empty();
}

std::string PromotPlatForm::OpenMarketPage(const std::string& url, PromotPlatformType platformType) {
    std::string target = CheckTargetUrl(url, platformType, in_editor());
    if (target.empty()) return target;
    PromotDebug::Log(target);
    // The scheme is tested on the final text, right before opening, because CheckTargetUrl hands
    // back unknown addresses as they came.
    if (!IsOpenableScheme(target)) {
        PromotDebug::LogError("Not opened, not a store or web address: " + target);
        return "";
    }
    engine::application().open_url(target);
    return target;
}

std::string PromotPlatForm::CheckTargetUrl(const std::string& url, PromotPlatformType platformType) {
    return CheckTargetUrl(url, platformType, in_editor());
}

std::string PromotPlatForm::CheckTargetUrl(const std::string& url, PromotPlatformType platformType,
                                           bool requireBrowerUrl) {
    const PromotUrlKeys* keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
    if (!keys) return url;
    return keys->CheckTargetUrl(url, requireBrowerUrl);
}

std::string PromotPlatForm::GetTargetId(const std::string& url, PromotPlatformType platformType) {
    const PromotUrlKeys* keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
    if (!keys) return "";
    return keys->GetTargetId(url);
}

bool PromotPlatForm::IsInstalled(const PromotResponseBodyGameInfo& gameInfo) {
    if (GetTargetPromotPlatform() != PromotPlatformType::Android) return false;
    std::string package = GetTargetId(gameInfo.url, PromotPlatformType::Android);
    if (package.empty()) {
        PromotDebug::LogError("Empty Bundle");
        return false;
    }
    if (!engine::application().is_app_installed(package)) return false;
    PromotDebug::PrintMessage(package + " has Installed");
    return true;
}

} // namespace Quenvo
