/*
 * Answers signed POST requests with JSON and GET requests with stored file bytes, over a local
 * server whose handlers are registered in the constructor. A POST passes through one shared path:
 * the signature is checked, then the mode set for that path may replace the answer, and otherwise
 * a small callback builds the reply from the configured records. Setters and handlers share those
 * records, the modes and the files under one mutex, so a test can change answers while the server
 * is running.
 */
#include "support/FakePromotionService.h"

#include <algorithm>

#include <openssl/evp.h>

namespace testing_support {

using nlohmann::json;

namespace {

std::string hex(const unsigned char* p, unsigned int n) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (unsigned int i = 0; i < n; ++i) {
        s.push_back(d[p[i] >> 4]);
        s.push_back(d[p[i] & 15]);
    }
    return s;
}

// EVP_Digest reports the real length in n, so one buffer serves both hashes used here: SHA-1 gives
// 40 hex digits and MD5 gives 32.
std::string digest(const EVP_MD* md, const std::string& bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), out, &n, md, nullptr);
    return hex(out, n);
}

// Returns the raw text after "key=", without percent-decoding. A missing key and an empty value
// both give "". Comparing with the "=" included keeps "sign" from matching "signature=1"; for
// "/a?x=1&sign=ab" the key "sign" gives "ab".
std::string query_value(const std::string& target, const std::string& key) {
    auto q = target.find('?');
    if (q == std::string::npos) return "";
    std::string query = target.substr(q + 1);
    std::size_t at = 0;
    while (at <= query.size()) {
        std::size_t amp = query.find('&', at);
        std::string part = query.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
        if (part.rfind(key + "=", 0) == 0) return part.substr(key.size() + 1);
        if (amp == std::string::npos) break;
        at = amp + 1;
    }
    return "";
}

} // namespace

std::string FakePromotionService::expected_sign(const std::string& body) {
    // Code points, then UTF-16 units without blanks, sorted; lone surrogates become U+FFFD in UTF-8.
    std::string all = body + "2147483647" + kSecret + kAppKey;
    std::vector<char16_t> units;
    for (std::size_t i = 0; i < all.size();) {
        unsigned char c = static_cast<unsigned char>(all[i]);
        // The lead byte tells the sequence length and how many of its low bits belong to the code
        // point; each following byte adds six more. For example C3 A9 gives 3, then (3 << 6) |
        // 0x29 = U+00E9.
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(all[i + k]) & 0x3F);
        i += len;
        // Code points above U+FFFF become two units that are then sorted separately: U+1F600
        // leaves 0xF600 after the subtraction, which gives D83D and DE00.
        if (cp >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else if (cp != U' ') {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    std::sort(units.begin(), units.end());
    std::string utf8;
    auto put = [&](char32_t cp) {
        if (cp < 0x80) utf8 += static_cast<char>(cp);
        else if (cp < 0x800) utf8 += {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        else if (cp < 0x10000)
            utf8 += {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (cp & 0x3F))};
        else
            utf8 += {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
                     static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
    };
    // Sorting puts all high surrogates directly before all low ones, so at most one pair can meet:
    // the largest high with the smallest low. The others are alone and become U+FFFD. With U+1F600
    // and U+1F601 the order is D83D D83D DE00 DE01, which encodes as U+FFFD, U+1F600, U+FFFD.
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            put(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (high || low) {
            put(0xFFFD);
        } else {
            put(u);
        }
    }
    return digest(EVP_sha1(), utf8);
}

FakePromotionService::FakePromotionService() {
    set_flag(true, "https://play.google.com/store/apps/developer?id=Busgame", "https://play.google.com/store/apps/details?id=com.busgame.citybus");
    server_.on_post("/game/promote/enable", [this](const auto& q, auto& r) {
        answer("/game/promote/enable", q, r, [this](const json&) { return flag_; });
    });
    server_.on_post("/game/promote/active/list", [this](const auto& q, auto& r) {
        answer("/game/promote/active/list", q, r, [this](const json&) {
            json j{{"code", "0000"}, {"msg", "ok"}, {"inner_games", inner_}};
            // The key is left out entirely when no external games are set, rather than being sent
            // as null.
            if (!ext_.is_null()) j["ext_games"] = ext_;
            return j;
        });
    });
    server_.on_post("/game/promote/inactive/list", [this](const auto& q, auto& r) {
        answer("/game/promote/inactive/list", q, r, [this](const json& body) {
            // Pages are numbered from 1 and arrive as text, so "1" selects pages_[0]. A missing
            // number counts as 0 and, like a page past the end, gets a successful reply with an
            // empty list.
            int page = std::stoi(body.value("page", std::string("0")));
            json games = page >= 1 && page <= static_cast<int>(pages_.size()) ? pages_[page - 1] : json::array();
            return json{{"code", "0000"}, {"msg", "ok"}, {"games", games}};
        });
    });
    server_.on_post("/game/resource/list", [this](const auto& q, auto& r) {
        answer("/game/resource/list", q, r, [this](const json&) {
            return json{{"code", "0000"}, {"msg", "ok"}, {"results", results_}};
        });
    });
    for (const char* path : {"/statistic/game/start", "/statistic/resource/click", "/statistic/resource/show"}) {
        std::string p = path;
        server_.on_post(p, [this, p](const auto& q, auto& r) {
            answer(p, q, r, [](const json&) { return json{{"code", "0000"}, {"msg", "ok"}}; });
        });
    }
    // The pattern captures a single path segment, which serve_resource reads back as the resource
    // id.
    server_.on_get(R"(/res/([^/]+))", [this](const auto& q, auto& r) { serve_resource(q, r); });
}

void FakePromotionService::set_flag(bool enable, std::string account_url, std::string game_url) {
    std::lock_guard<std::mutex> lock(mutex_);
    flag_ = json{{"code", "0000"}, {"msg", "ok"}, {"enable_promote_other", enable},
                 {"account_url", account_url}, {"game_url", game_url}};
}

void FakePromotionService::set_mode(const std::string& path, Mode mode) {
    std::lock_guard<std::mutex> lock(mutex_);
    modes_[path] = mode;
    // Dropping any leftover count makes this mode last until it is set again.
    mode_times_.erase(path);
}

void FakePromotionService::set_mode_for(const std::string& path, Mode mode, int times) {
    std::lock_guard<std::mutex> lock(mutex_);
    modes_[path] = mode;
    mode_times_[path] = times;
}

// Each call uses up one turn of a counted mode. With a count of 2, the first call lowers it to 1,
// the second reaches 0, erases both entries and still returns the mode, and the third returns
// Normal. A mode without a count stays.
FakePromotionService::Mode FakePromotionService::take_mode(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = modes_.find(path);
    if (it == modes_.end()) return Mode::Normal;
    Mode m = it->second;
    if (auto t = mode_times_.find(path); t != mode_times_.end() && --t->second <= 0) {
        modes_.erase(it);
        mode_times_.erase(t);
    }
    return m;
}

void FakePromotionService::set_promoted(json inner, json ext) {
    std::lock_guard<std::mutex> lock(mutex_);
    inner_ = std::move(inner);
    ext_ = std::move(ext);
}

void FakePromotionService::set_pages(std::vector<json> pages) {
    std::lock_guard<std::mutex> lock(mutex_);
    pages_ = std::move(pages);
}

void FakePromotionService::set_resource_list(json results) {
    std::lock_guard<std::mutex> lock(mutex_);
    results_ = std::move(results);
}

// Price, install range and rating count are strings, while the rating value is a number.
json FakePromotionService::game(const std::string& id, const std::string& name, const std::string& package,
                                json resources, bool interstitial) {
    return json{{"name", name},
                {"game_id", id},
                {"price", ""},
                {"url", "https://play.google.com/store/apps/details?id=" + package},
                {"interstitial", interstitial},
                {"install", "1,000 - 5,000"},
                {"rating_value", 4.5},
                {"rating_count", "120"},
                {"resources", std::move(resources)}};
}

// Besides building the record, this stores the bytes so that the record's address can be fetched;
// reusing an id replaces the earlier bytes. Passing an md5 makes the record disagree with the file
// on purpose.
json FakePromotionService::resource(const std::string& id, int type, const std::string& name, const std::string& bytes,
                                    const std::string& md5) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        files_[id] = bytes;
    }
    return json{{"resource_id", id},
                {"resource_type", type},
                {"name", name},
                {"size", std::to_string(bytes.size())},
                {"md5", md5.empty() ? digest(EVP_md5(), bytes) : md5},
                {"url", base_url() + resource_path(id)}};
}

std::vector<json> FakePromotionService::bodies(const std::string& path) const {
    std::vector<json> out;
    // A body that is not JSON yields a discarded value instead of an exception, so the result
    // still has one entry per matching request.
    for (const auto& r : server_.requests())
        if (r.path == path) out.push_back(json::parse(r.body, nullptr, false));
    return out;
}

int FakePromotionService::bad_signatures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bad_signatures_;
}

void FakePromotionService::answer(const std::string& path, const httplib::Request& req, httplib::Response& res,
                                  const std::function<json(const json&)>& reply) {
    // The timestamp must be the same fixed number that expected_sign mixes into its text,
    // otherwise the two signatures could not agree. The content type is compared exactly, so an
    // added charset would also be refused.
    const bool signed_ok = query_value(req.target, "timestamp") == "2147483647" &&
                           query_value(req.target, "appkey") == kAppKey &&
                           query_value(req.target, "sign") == expected_sign(req.body) &&
                           req.get_header_value("Content-Type") == "application/x-www-form-urlencoded";
    // Refusal comes before take_mode, so a badly signed request does not use up a counted mode. It
    // is reported through the JSON code and leaves the HTTP status alone.
    if (!signed_ok) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++bad_signatures_;
        }
        res.set_content(R"({"code":"1001","msg":"bad sign"})", "application/json");
        return;
    }
    Mode mode = take_mode(path);
    switch (mode) {
    case Mode::FailCode: res.set_content(R"({"code":"0001","msg":"failed"})", "application/json"); return;
    case Mode::Code2001: res.set_content(R"({"code":"2001","msg":"no such game"})", "application/json"); return;
    case Mode::Malformed: res.set_content("<html>busy</html>", "text/html"); return;
    case Mode::Stall:
        // The mutex is not held while waiting here, so setters and other requests can go on. Once
        // let go, the request gets a failure code rather than the normal record.
        server_.hold();
        res.set_content(R"({"code":"0001","msg":"late"})", "application/json");
        return;
    case Mode::Huge: res.set_content(std::string(80u << 20, 'x'), "application/json"); return;
    case Mode::LongText: res.set_content("<html>" + std::string(3u << 20, 'x'), "text/html"); return;
    case Mode::NotFound: res.status = 404; return;
    // Expired and WrongBytes concern files only and get the normal answer here.
    default: break;
    }
    json body = json::parse(req.body, nullptr, false);
    json out;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The callback runs with the mutex held and so reads the records directly; it must not
        // call a method that locks the mutex, which is not recursive. The result is a separate
        // value, so it is serialised after unlocking.
        out = reply(body);
    }
    res.set_content(out.dump(), "application/json");
}

void FakePromotionService::serve_resource(const httplib::Request& req, httplib::Response& res) {
    std::string id = req.matches[1];
    std::string bytes;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = files_.find(id);
        // An unknown id ends here, before take_mode, and leaves a counted mode untouched.
        if (it == files_.end()) {
            res.status = 404;
            return;
        }
        // The bytes are copied so that the lock can end before take_mode takes it again, and
        // before a stall.
        bytes = it->second;
    }
    switch (take_mode(resource_path(id))) {
    case Mode::NotFound: res.status = 404; return;
    case Mode::Expired:
        res.status = 403;
        res.set_content("<Error><Code>AccessDenied</Code><Message><Expires> passed</Message></Error>", "text/xml");
        return;
    // Eight extra bytes make both the size and the MD5 differ from the record.
    case Mode::WrongBytes: res.set_content(bytes + "tampered", "application/octet-stream"); return;
    // Unlike a stalled POST, a stalled file is sent with its proper bytes once the hold ends.
    case Mode::Stall: server_.hold(); break;
    case Mode::Huge: res.set_content(std::string(80u << 20, 'x'), "application/octet-stream"); return;
    default: break;
    }
    res.set_content(bytes, "application/octet-stream");
}

} // namespace testing_support
