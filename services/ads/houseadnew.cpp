/*
 * Loads one advert into an image: awake blanks the image, starts loadbanner and then applies the
 * show gate. loadbanner requests the advert, splits the reply, keeps the click address in
 * bannerurl and turns the downloaded picture into the image's sprite. That sprite is the sign that
 * an advert is present, so OnClick ignores taps until it is set and then runs makeclick to fetch
 * and open the link. A failed load is logged and leaves no sprite.
 */
#include "services/ads/houseadnew.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/net/WebClient.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/HouseAdSettings.h"
#include "services/analytics/AnalyticsEvent.h"

ENGINE_CLASS(houseadnew, SDKComponent, "houseadnew") {
    c.field("analyticsKeyWord", &houseadnew::analyticsKeyWord);
    c.field("sendAnalyticsEvnet", &houseadnew::sendAnalyticsEvnet);
    c.field("bannerid", &houseadnew::bannerid);
    c.field("banneridIos", &houseadnew::banneridIos);
    c.field("bannerurl", &houseadnew::bannerurl);
    c.field("showChangce", &houseadnew::showChangce);
    c.field("showCount", &houseadnew::showCount);
    c.field("saveKey", &houseadnew::saveKey);
    c.method("OnClick", &houseadnew::OnClick);
}

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 250;

// Percent-encodes each byte except letters, digits and - _ . ~, so "a&b" becomes "a%26b" (0x26
// gives hex[2] and hex[6]) and cannot start a new parameter. The loop variable is unsigned because
// isalnum and the hex index both need a non-negative value.
std::string query_escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string trimmed(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

} // namespace

engine::Image* houseadnew::image() const { return game_object()->get_component<engine::Image>(); }

void houseadnew::awake() {
    game_object()->set_name("housead");
    // The image stays disabled and transparent until loadbanner has a picture for it, so no blank
    // box shows in the meantime.
    if (engine::Image* img = image()) {
        img->set_sprite(nullptr);
        img->set_enabled(false);
        img->set_color({1, 1, 1, 0});
    } else {
        engine::log_error("house ad: the banner's object has no image", this);
    }
    start_routine(loadbanner());
    SDKManager* hub = SDKManager::Instance();
    if (!hub->isHouseadOpen) game_object()->set_active(false);
    ApplyShowGate();
}

// Hides by scaling to zero instead of deactivating the object. Once the chance roll is passed, a
// showCount entry n hides n starts and shows the next: with {0, 2} the first start shows and moves
// to index 1, the next two are hidden while the count goes from 0 to 2, and the fourth shows. The
// last entry then repeats. Count and index are kept in the preferences, so they carry over between
// runs.
void houseadnew::ApplyShowGate() {
    float r = engine::Engine::current().random().value();
    // A start that loses this roll returns before the counters are touched, so it does not use up
    // a showCount step.
    if (r > showChangce) {
        transform()->set_local_scale({0, 0, 0});
        return;
    }
    if (showCount.empty()) return;
    engine::Prefs& prefs = engine::Engine::current().prefs();
    int times = prefs.get_int(TimesKey(), 0);
    int index = prefs.get_int(IndexKey(), 0);
    // A stored index beyond a shortened table counts as its last entry.
    int last = static_cast<int>(showCount.size()) - 1;
    index = std::clamp(index, 0, last);
    if (times >= showCount[static_cast<std::size_t>(index)]) {
        prefs.set_int(TimesKey(), 0);
        prefs.set_int(IndexKey(), index + 1 <= last ? index + 1 : index);
    } else {
        prefs.set_int(TimesKey(), times + 1);
        transform()->set_local_scale({0, 0, 0});
    }
}

std::string houseadnew::RequestUrl(bool hidden_token) const {
    const HouseAdSettings& s = HouseAdSettings::Current();
    return s.address() + "/md.request.php?s=" + query_escape(bannerid) + "&o=" + (hidden_token ? "****" : s.token) +
           "&rt=android_app&u=Mozilla&o2=null&t=0&connection_type=null&listads=&c.mraid=1&sdk=banner"
           "&u_wv=MozillaAndroid";
}

// "a-qx-b-qx-" gives "a", "b" and an empty part. An empty reply gives one empty part, so the
// caller has to test the count before it indexes.
std::vector<std::string> houseadnew::SplitReply(const std::string& reply) {
    std::vector<std::string> parts;
    const std::string sep = "-qx-";
    std::size_t from = 0;
    while (true) {
        std::size_t at = reply.find(sep, from);
        if (at == std::string::npos) {
            parts.push_back(reply.substr(from));
            return parts;
        }
        parts.push_back(reply.substr(from, at - from));
        from = at + sep.size();
    }
}

namespace {

bool web_link(const std::string& link, bool https_only) {
    auto colon = link.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = link.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "https" && (https_only || scheme != "http")) return false;
    if (link.compare(colon, 3, "://") != 0 || link.size() <= colon + 3) return false;
    for (unsigned char c : link)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

bool houseadnew::IsOpenableLink(const std::string& link) { return web_link(link, false); }

bool houseadnew::IsFetchableLink(const std::string& link) { return web_link(link, true); }

engine::Routine houseadnew::loadbanner() {
    const HouseAdSettings& settings = HouseAdSettings::Current();
    if (!settings.configured()) co_return;
    engine::WebClient& web = engine::web();
    const engine::WebRequestSettings own = settings.web();

    engine::log_info("house ad request: " + RequestUrl(true), this);
    auto request = web.get(RequestUrl(), own);
    engine::WebRequest* pending_request = request.get();  // a plain pointer in the awaited temporary
    // The wait ends when the request is finished, whether it succeeded or not, so ok() has to be
    // tested before the text is used.
    co_await engine::WaitUntil{[pending_request] { return pending_request->done(); }};
    if (!request->ok()) {
        engine::log_error("house ad Error:" + request->error(), this);
        co_return;
    }
    std::vector<std::string> parts = SplitReply(request->text());
    if (parts.size() < 3) {
        engine::log_error("house ad Error: the advert reply has no click and picture address", this);
        co_return;
    }
    // Part 1 is the click address and part 2 the picture's; part 0 is not used. The click address
    // is only stored here, and makeclick checks it before fetching.
    bannerurl = parts[1];
    if (!IsFetchableLink(parts[2])) {
        // Nothing on the way may swap the picture: it comes over https or not at all.
        engine::log_error("house ad Error: the picture address is not an https address and is not fetched", this);
        co_return;
    }
    bannerimg = std::make_shared<engine::Texture2D>("bannerimg", kWidth, kHeight, engine::TextureFormat::RGB24, false);
    auto picture = web.get(parts[2], own);
    engine::WebRequest* pending_picture = picture.get();  // a plain pointer in the awaited temporary
    co_await engine::WaitUntil{[pending_picture] { return pending_picture->done(); }};
    engine::Image* img = image();
    if (!picture->ok()) {
        if (img) img->set_sprite(nullptr);
        engine::log_error("house ad Error:" + picture->error(), this);
        co_return;
    }
    const std::string& bytes = picture->text();
    if (!engine::ImageConversion::load_image(*bannerimg, std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) {
        if (img) img->set_sprite(nullptr);
        engine::log_error("house ad Error: the picture is no image", this);
        co_return;
    }
    if (!img) co_return;
    // Undoes the alpha of 0 set in awake; without this the enabled image would stay invisible.
    img->set_color(engine::Color::white());
    auto sprite = std::make_shared<engine::Sprite>("housead", engine::Vector2{kWidth, kHeight}, bannerimg);
    sprite->pivot = {0.5f, 0.5f};
    img->set_sprite(sprite);
    img->set_enabled(true);
    if (sendAnalyticsEvnet) AnalyticsEvent::LogItemShowEvent(AnalyticsEvent::_houseAdBaner, analyticsKeyWord);
}

void houseadnew::OnClick() {
    engine::Image* img = image();
    if (!img || !img->sprite()) return;
    // Logged before the busy check, so a tap during a pending request still counts as a click.
    if (sendAnalyticsEvnet) AnalyticsEvent::LogItemClickEvent(AnalyticsEvent::_houseAdBaner, analyticsKeyWord);
    if (click_.valid() && !click_.done()) return;  // one link request at a time
    click_ = start_routine(makeclick());
}

// Works in two steps: the click address, https only, is fetched for a link, and that link, http or
// https, is handed to the application to open. The extra parameter is joined with '&', so the
// click address has to carry a query already.
engine::Routine houseadnew::makeclick() {
    if (!IsFetchableLink(bannerurl)) {
        engine::log_error("house ad Error: the click address is not an https address and is not fetched", this);
        co_return;
    }
    auto request = engine::web().get(bannerurl + "&givelink=1", HouseAdSettings::Current().web());
    engine::WebRequest* pending_request = request.get();  // a plain pointer in the awaited temporary
    co_await engine::WaitUntil{[pending_request] { return pending_request->done(); }};
    if (!request->ok()) {
        engine::log_error("house ad Error:" + request->error(), this);
        co_return;
    }
    // Line ends around the reply have to go first, since IsOpenableLink refuses blanks and control
    // characters.
    std::string link = trimmed(request->text());
    if (!IsOpenableLink(link)) {
        engine::log_error("house ad Error: the advert's link is not an http or https address and is not opened",
                          this);
        co_return;
    }
    engine::log_info("house ad open: " + link, this);
    engine::Engine::current().application().open_url(link);
}

// Follows the hub's switch both ways, whereas awake only turns the object off. The scale is left
// alone, so a banner hidden by the show gate stays hidden.
void houseadnew::FreashData() { game_object()->set_active(SDKManager::Instance()->isHouseadOpen); }
