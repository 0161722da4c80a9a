/*
 * Feeds arbitrary bytes to the game's readers of outside data, one function per kind of input.
 * Most set up a new engine, hand the bytes to the real parsing code and then use the result, so
 * that damage shows up on use as well as on reading. Rejected input is a normal outcome; a broken
 * rule ends the process through abort. The readers table gives each function a name by which it
 * can be picked.
 */
#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataTable.h"
#include "engine/net/WebClient.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/resources/Resources.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "services/ads/houseadnew.h"
#include "services/promotion/JsonCustom.h"
#include "services/promotion/PromotCache.h"

namespace busgame::fuzz {

namespace {
// Preferences live in memory and the engine is new for each call, so saved values do not carry
// over from one input to the next. Log echo is off to keep long runs quiet.
std::unique_ptr<engine::Engine> fresh_engine() {
    engine::EngineOptions o;
    o.prefs = std::make_unique<engine::MemoryPrefsStore>();
    auto e = std::make_unique<engine::Engine>(std::move(o));
    e->log().set_echo(false);
    return e;
}

// One folder per process for the save files.
const std::filesystem::path& scratch() {
    // The folder is made on the first call only, and the process id in its name keeps processes
    // running side by side apart.
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("busgame-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}
} // namespace

// A refused script is fine, so the result of load is ignored and the runner is still asked what it
// waits for.
void script(std::string_view bytes) {
    ScriptRunner runner;
    std::string error;
    runner.load(std::string(bytes), error);
    (void)runner.waiting_for();
}

void game_data(std::string_view bytes) {
    auto e = fresh_engine();
    // The text has to be registered before Main is asked for its data below.
    e->resources().register_text("game_data", std::string(bytes));
    Main* main = Main::Sington();
    if (auto user = main->GetUserData()) {
        Main::EarnMoney(1, false);  // through the saturating path: a saved balance at the cap stays there
        (void)user->nowScene();
    }
    // Tries levels 0 to 3 and writes the stars back unchanged, which runs the setter on whatever
    // value was read.
    for (int n = 0; n <= 3; ++n)
        if (auto row = main->GetNowLevelData(n)) row->set_nowStars(row->nowStars());
    (void)main->GetAllCars();
}

void prefs_file(std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path dir = scratch() / "prefs";
    std::error_code ec;
    // Clears what the previous input left, so the store opens on these bytes alone. The error code
    // form keeps a failed removal from throwing.
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.db").string();
    { std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }
    // Only PrefsWriteError is accepted as an outcome; another exception type leaves the function.
    // The write at the end checks that a store opened from odd bytes can still take a value.
    try {
        engine::SqlitePrefsStore store(path);
        (void)store.take_load_notes();
        for (const std::string& k : store.keys()) (void)store.get(k);
        store.set("UserData_money", engine::PrefValue::of_int(1));
    } catch (const engine::PrefsWriteError&) {
        // A save that cannot be opened is the app's to report.
    }
}

void level_template(std::string_view bytes) {
    auto e = fresh_engine();
    engine::GameObject* root = engine::GameObject::create("Level");
    auto* builder = root->add_component<EasyTemplateNode>();
    // The level is built only from data that ReadData accepted, but the frame below runs either
    // way.
    if (builder->ReadData(bytes, "fuzz")) builder->LoadAsset();
    e->step(1.0 / 60.0);
}

namespace {
template <class Reply>
void read_reply(const std::string& text) {
    bool ok = false;
    auto reply = Quenvo::JsonCustom::ToObject<Reply>(text, ok);
    // The pointer decides, not ok: without an object there is nothing to repair or print. The
    // repair comes before ToString, so printing works on the repaired reply.
    if (!reply) return;
    reply->CheckAndFixNullError();
    (void)reply->ToString();
}

// Lists may hold null games and null resources, so both are skipped. An empty cache name is
// allowed; any other must be a plain file name.
void name_files(const Quenvo::PromotGameList& games) {
    for (const auto& g : games) {
        if (!g) continue;
        (void)g->GetInstallCountShowString();
        for (const auto& r : g->resources) {
            if (!r) continue;
            std::string name = r->GetCacheFileName();
            if (!name.empty() && !Quenvo::PromotCache::IsPlainFileName(name)) std::abort();  // a name leaving the cache
        }
    }
}
} // namespace

void promotion_reply(std::string_view bytes) {
    using namespace Quenvo;
    auto e = fresh_engine();
    const std::string text(bytes);
    // The same text is read as every reply type in turn, whichever it resembles, so one input
    // exercises several parsers.
    read_reply<PromotResponseBodyMessage>(text);
    read_reply<PromotResponseBodyPromotFlag>(text);
    read_reply<PromotResponseBodyUnPromotGames>(text);
    read_reply<PromotResponseBodyAdditionPromotGames>(text);
    bool ok = false;
    // Read here rather than through read_reply, because its two game lists are needed afterwards
    // for the file name check.
    if (auto lists = JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(text, ok)) {
        lists->CheckAndFixNullError();
        name_files(lists->inner_games);
        name_files(lists->ext_games);
    }
}

void house_ad_reply(std::string_view bytes) {
    auto e = fresh_engine();
    const std::string text(bytes);
    std::vector<std::string> parts = houseadnew::SplitReply(text);
    if (parts.empty()) std::abort();  // always at least the whole text
    // Checks that the link rules nest: a part that may be fetched must also be openable and be an
    // https address. A part that is not fetchable passes without further checks.
    for (const std::string& part : parts) {
        bool fetchable = houseadnew::IsFetchableLink(part);
        if (fetchable && !houseadnew::IsOpenableLink(part)) std::abort();
        if (fetchable && !engine::WebClient::IsHttpsAddress(part)) std::abort();  // only https is ever fetched
    }
    // The same bytes are also tried as a picture. The size limit is checked only when decoding
    // succeeds, and exceeding it on either side aborts.
    engine::Texture2D picture("bannerimg", 300, 250, engine::TextureFormat::RGB24, false);
    if (engine::ImageConversion::load_image(picture, std::vector<std::uint8_t>(text.begin(), text.end())) &&
        (picture.width() > engine::ImageConversion::kMaxSide || picture.height() > engine::ImageConversion::kMaxSide))
        std::abort();
}

// A new reader has to be added to this table to be found by name. The table is built once, so the
// returned reference stays valid between calls.
const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"script", &script},
        {"game_data", &game_data},
        {"prefs_file", &prefs_file},
        {"level_template", &level_template},
        {"promotion_reply", &promotion_reply},
        {"house_ad_reply", &house_ad_reply},
    };
    return all;
}

} // namespace busgame::fuzz
