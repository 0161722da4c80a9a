/*
 * Both kinds of capture end in the same chain: the picture is scaled and stamped, written to disk
 * by TextureToFile, and its record offered to the pop-up in CheckAutoShowScreenshotElement. The
 * screen path runs through a coroutine and answers by callback, while the camera path returns the
 * record directly. inProcess is the lock between captures, and a failed save travels as a record
 * with an empty path rather than as an exception. The browser's list is built from the files on
 * disk, highest name first. The time freeze is one flag with a remembered scale, shared by its
 * callers.
 */
#include "tools/screenshots/MobileScreenshotManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "frame/time/TimeManager.h"
#include "tools/screenshots/MobileScreenshotAutoShow.h"
#include "tools/screenshots/MobileScreenshotBrowerButton.h"
#include "tools/screenshots/MobileScreenshotScrollView.h"
#include "tools/screenshots/TextureUtility.h"

namespace fs = std::filesystem;

namespace MobileScreenshot {

ENGINE_CLASS(MobileScreenshotManager, engine::Behaviour, "MobileScreenshot.MobileScreenshotManager") {
    c.method("Hide", &MobileScreenshotManager::Hide);
    c.method("Show", &MobileScreenshotManager::Show);
    c.method("ClearAllScreenshots", &MobileScreenshotManager::ClearAllScreenshots);
    c.field("screenshotLogoAlpha", &MobileScreenshotManager::screenshotLogoAlpha);
    c.field("screenshotLogotAnchor", &MobileScreenshotManager::screenshotLogotAnchor);
    c.field("addLogo", &MobileScreenshotManager::addLogo);
    c.field("limitScreenshotSize", &MobileScreenshotManager::limitScreenshotSize);
    c.field("pictureFormat", &MobileScreenshotManager::pictureFormat);
    c.field("inProcess", &MobileScreenshotManager::inProcess);
}

engine::Ref<MobileScreenshotManager> MobileScreenshotManager::_instance;
// Each entry is stripped from the product name before it becomes a folder name; both slashes are
// in the list, so a product name cannot add folder levels of its own.
const std::vector<std::string> MobileScreenshotManager::invalidCharList = {"\\", "/", ":", "*", "?",
                                                                           "\"", "|", "<", ">"};

namespace {
bool g_frozen = false;
float g_scaleBefore = 1.0f;
// Puts the statics back to their starting values, so neither a remembered manager nor a freeze
// outlives the reset.
engine::StaticReset reset_manager([] {
    MobileScreenshotManager::_instance = nullptr;
    g_frozen = false;
    g_scaleBefore = 1.0f;
});

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

// Tries the remembered instance, then an existing object, then builds a new one. Init is called
// here for a new manager and also from awake; initFlag lets whichever comes second pass without
// effect.
MobileScreenshotManager* MobileScreenshotManager::Instance() {
    if (_instance) return _instance.get();
    if (auto* found = engine::find_object_of_type<MobileScreenshotManager>(true)) {
        _instance = found;
        return found;
    }
    engine::GameObject* go = nullptr;
    if (engine::Engine::current().resources().load_template("MobileScreenshotManager"))
        go = engine::Engine::current().resources().instantiate("MobileScreenshotManager");
    MobileScreenshotManager* manager = go ? go->get_component<MobileScreenshotManager>() : nullptr;
    if (!manager) {
        // Without a template the manager works alone: no pop-up, no browser.
        if (!go) go = engine::GameObject::create("MobileScreenshotManager");
        manager = go->add_component<MobileScreenshotManager>();
    }
    _instance = manager;
    manager->Init();
    return manager;
}

void MobileScreenshotManager::awake() {
    // An instance already remembered keeps its place; a later manager still runs its own Init.
    if (!_instance) _instance = this;
    Init();
}

void MobileScreenshotManager::on_destroy() {
    // A second manager being destroyed must not clear the reference to the one in use.
    if (_instance.get() == this) _instance = nullptr;
}

void MobileScreenshotManager::Init() {
    // Runs once per manager: a second pass would hide a pop-up or browser that is already open and
    // fit the target size again.
    if (initFlag) return;
    initFlag = true;
    if (scrollViewCanvas) scrollViewCanvas->game_object()->set_active(false);
    if (screenshotAutoShow) screenshotAutoShow->game_object()->set_active(false);
    screenshotTargetSize = TextureUtility::GetFitScreenshotSize(screenshotTargetSize);
}

// --- the capture lock

void MobileScreenshotManager::LockScreenshotProcess(engine::Button* button) {
    // Stored even when null, so that UnlockScreenshotProcess does not re-enable the button of an
    // earlier capture.
    screenshotButton = button;
    if (button) button->set_enabled(false);
    inProcess = true;
}

void MobileScreenshotManager::UnlockScreenshotProcess() {
    if (screenshotButton) screenshotButton->set_enabled(true);
    inProcess = false;
}

// --- screen capture

void MobileScreenshotManager::GetScreenshot(engine::Button* button, Callback callback) {
    // A call during a running capture is dropped, and its callback is not run.
    if (inProcess) return;
    LockScreenshotProcess(button);
    getScreenshotCallbackAction = std::move(callback);
    // Time stops before the wait for the end of the frame if the pop-up is set to stop it.
    // frozeForCapture_ records that this capture did so, which lets CheckAutoShowScreenshotElement
    // undo it when the pop-up declines.
    frozeForCapture_ = false;
    if (screenshotAutoShow && screenshotAutoShow->enableAutoShow && screenshotAutoShow->setTimeScale) {
        FreezeTime();
        frozeForCapture_ = true;
    }
    // If the routine cannot start, an empty record goes down the normal result path; otherwise the
    // lock would stay set and the callback would wait for ever.
    if (!start_routine(RenderScreenToTexture([this](ScreenshotData::Ptr r) { GetScreenshotResult(std::move(r)); })))
        GetScreenshotResult(std::make_shared<ScreenshotData>());
}

engine::Routine MobileScreenshotManager::RenderScreenToTexture(Callback callback) {
    // Waiting for the end of the frame lets the capture pick up what the frame has drawn instead
    // of a half-finished picture.
    co_await engine::WaitForEndOfFrame{};
    ScreenshotData::Ptr record;
    std::shared_ptr<engine::Texture2D> picture = engine::Engine::current().service<engine::GlRenderer>().capture();
    if (!picture) {
        engine::log_error("Screenshot: there is no OpenGL context to render the picture in", this);
        record = std::make_shared<ScreenshotData>();
    } else {
        record = TextureToFile(DealScreenShot(picture), GetFullFileName(pictureFormat));
    }
    // Set before the callback, so code reached from it already finds this shot as the current one.
    currnetScreenshotData = record;
    if (callback) callback(record);
}

void MobileScreenshotManager::GetScreenshotResult(ScreenshotData::Ptr record) {
    // The pop-up decides first, so a declined shot has already released the lock when the callback
    // runs, and the callback may start the next capture.
    CheckAutoShowScreenshotElement(record);
    if (getScreenshotCallbackAction) {
        // The member is emptied before the call: a callback that starts a new capture stores its
        // own callback there, and clearing afterwards would wipe that one out.
        Callback cb = std::move(getScreenshotCallbackAction);
        getScreenshotCallbackAction = nullptr;
        cb(record);
    }
}

// --- camera capture

ScreenshotData::Ptr MobileScreenshotManager::GetScreenshot(engine::Camera* camera, engine::Button* button) {
    if (!camera || inProcess) return nullptr;
    return GetScreenshot(std::vector<engine::Camera*>{camera}, button);
}

ScreenshotData::Ptr MobileScreenshotManager::GetScreenshot(const std::vector<engine::Camera*>& cameraList,
                                                           engine::Button* button) {
    if (inProcess) return nullptr;
    LockScreenshotProcess(button);
    // Clears a mark left by an earlier screen capture whose pop-up was shown, so a declined camera
    // shot does not release a freeze it did not start.
    frozeForCapture_ = false;
    ScreenshotData::Ptr record = CaptureCameraScreenshot(cameraList, GetFullFileName(pictureFormat));
    currnetScreenshotData = record;
    CheckAutoShowScreenshotElement(record);
    // The shot is finished by now, so time stops after it, and only if the pop-up's object is
    // switched on.
    if (screenshotAutoShow && screenshotAutoShow->enableAutoShow && screenshotAutoShow->setTimeScale &&
        screenshotAutoShow->game_object()->active_self())
        FreezeTime();
    return record;
}

ScreenshotData::Ptr MobileScreenshotManager::CaptureCameraScreenshot(const std::vector<engine::Camera*>& cameraList,
                                                                     const std::string& path) {
    engine::Engine& e = engine::Engine::current();
    const int w = e.screen().width(), h = e.screen().height();
    // One target of screen size is shared by the whole list, so the cameras' output ends up in a
    // single picture.
    auto target = std::make_shared<engine::RenderTexture>("ScreenshotTarget", w, h);
    std::vector<std::pair<engine::Camera*, std::shared_ptr<engine::RenderTexture>>> before;
    for (engine::Camera* cam : cameraList) {
        if (!cam) continue;
        before.emplace_back(cam, cam->target_texture);
        cam->target_texture = target;
    }
    engine::GlRenderer& renderer = e.service<engine::GlRenderer>();
    const bool drawn = renderer.render_offscreen() && renderer.read_back(*target);
    // Every camera draws to the screen again.
    for (auto& [cam, old] : before) cam->target_texture = nullptr;
    // Tested after the cameras have been let go, so the failure path does not leave them drawing
    // into the target.
    if (!drawn) {
        engine::log_error("Screenshot: there is no OpenGL context to render the cameras in", this);
        return std::make_shared<ScreenshotData>();
    }
    auto picture = TextureUtility::CreateTexture(w, h, engine::TextureFormat::RGB24);
    picture->pixels() = target->pixels();
    // Bytes 3, 7, 11 and so on, the fourth of each four-byte pixel, are set to 255, so whatever
    // the cameras left there does not reach the saved picture.
    for (std::size_t i = 3; i < picture->pixels().size(); i += 4) picture->pixels()[i] = 255;
    return TextureToFile(DealScreenShot(picture), path);
}

std::shared_ptr<engine::Texture2D> MobileScreenshotManager::DealScreenShot(std::shared_ptr<engine::Texture2D> texture) {
    // Scaling comes before the logo, so the logo is stamped on the final size and is not resampled
    // with the picture.
    if (limitScreenshotSize)
        texture = TextureUtility::ScaleTexture(texture, static_cast<int>(screenshotTargetSize.x),
                                               static_cast<int>(screenshotTargetSize.y));
    if (addLogo && screenshotLogo)
        texture = TextureUtility::CombineTexture(texture, screenshotLogo, screenshotLogotAnchor, screenshotLogoAlpha);
    return texture;
}

void MobileScreenshotManager::CheckAutoShowScreenshotElement(const ScreenshotData::Ptr& record) {
    // True means the pop-up took the shot, and the lock and freeze stay in place until it closes.
    // Without a pop-up, or when it declines, both are undone here.
    const bool shown = screenshotAutoShow && screenshotAutoShow->ShowWithCheck(record);
    if (shown) return;
    UnlockScreenshotProcess();
    if (frozeForCapture_) {
        frozeForCapture_ = false;
        ReleaseTime();
    }
}

bool MobileScreenshotManager::CheckPreloadScreenshotFlag(const std::vector<ScreenshotData::Ptr>& elementList,
                                                         const ScreenshotData::Ptr& record) {
    // Matches by ScreenshotData::Equals rather than by pointer, so two separate records can count
    // as the same shot.
    return std::any_of(elementList.begin(), elementList.end(),
                       [&](const ScreenshotData::Ptr& d) { return ScreenshotData::Equals(d, record); });
}

// --- files

ScreenshotData::Ptr MobileScreenshotManager::TextureToFile(const std::shared_ptr<engine::Texture2D>& texture,
                                                           const std::string& path) {
    // The record gets its path only after the file was written and closed whole, so callers can
    // take an empty path as the sign of failure.
    auto record = std::make_shared<ScreenshotData>();
    if (path.empty()) {
        engine::log_info("invalid file path");
        return record;
    }
    try {
        std::error_code ec;
        // This remove is the throwing form, so an old file that cannot be deleted ends in the
        // catch block below.
        if (fs::exists(path, ec)) fs::remove(path);
        if (!texture || texture->width() == 0 || texture->height() == 0)
            throw std::runtime_error("The screenshot " + path + " has no picture to save");
        const bool png = path.find("png") != std::string::npos;
        std::vector<std::uint8_t> bytes = png ? engine::ImageConversion::encode_to_png(*texture)
                                              : engine::ImageConversion::encode_to_jpg(*texture, 100);
        if (bytes.empty()) throw std::runtime_error("The screenshot " + path + " could not be encoded");
        const std::string sep = FolderSeparatedStr(path);
        const auto cut = path.rfind(sep);
        // Creates the folders before the last separator: /shots/game/a.jpg gives /shots/game. A
        // separator at position 0, as in /a.jpg, leaves nothing to create.
        if (cut != std::string::npos && cut > 0) fs::create_directories(path.substr(0, cut));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("The screenshot " + path + " cannot be written");
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Tested after close, because buffered bytes may be written only then, and a full disk
        // might not show up earlier.
        if (!out) throw std::runtime_error("The screenshot " + path + " could not be written whole");
        engine::log_info("Save Screenshot " + path);
        record->path = path;
        record->tex = texture;
    } catch (const std::exception& ex) {
        engine::log_error(ex.what());
        std::error_code ec;
        // No half-written file is left behind.
        if (!record->path.empty() || fs::exists(path, ec)) fs::remove(path, ec);
        record->path.clear();
        record->tex.reset();
    }
    return record;
}

std::string MobileScreenshotManager::GetFullFileName(const std::string& format) {
    const std::string folder = GetScreenshotFolder();
    // An empty result makes TextureToFile log the path as invalid and return a record without one.
    if (folder.empty()) return {};
    const engine::LocalDateTime t = engine::Engine::current().clock().now();
    std::string ext = (format.empty() || format == "jpg") ? "jpg" : "png";
    if (ext.front() != '.') ext = "." + ext;
    char name[32];
    // Zero-padded parts from year down to second give 14 digits, so sorting the names as text also
    // sorts them by time; LoadScreenshotPaths depends on this for its order.
    std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  static_cast<int>(t.second));
    // A second shot in the same second gets a name of its own ("..._2"), never the first one's file.
    std::string path = folder + name + ext;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n)
        path = folder + name + "_" + std::to_string(n) + ext;
    return path;
}

std::string MobileScreenshotManager::GetScreenshotFolder() {
    // The result ends in a separator, so callers append a file name directly: the pictures path
    // /Pictures and the product name My:Game give /Pictures/MyGame/. Without a pictures path the
    // result is empty, which callers test for.
    std::string folder = engine::application().pictures_path();
    if (folder.empty()) return {};
    const std::string sep = FolderSeparatedStr(folder);
    if (!EndsWith(folder, sep)) folder += sep;
    return folder + RemoveInvlidFileNameChar(engine::application().product_name) + sep;
}

std::string MobileScreenshotManager::FolderSeparatedStr(const std::string& path) {
    const std::string text = path.empty() ? engine::application().persistent_data_path() : path;
    // One forward slash anywhere decides for "/", even in a path that mixes both kinds; without
    // one the answer is a backslash. For an empty path the persistent data path is judged instead.
    return text.find('/') != std::string::npos ? "/" : "\\";
}

std::string MobileScreenshotManager::RemoveInvlidFileNameChar(std::string name) {
    for (const std::string& bad : invalidCharList) {
        // Searches again after each erase until the text is gone, so a::b becomes ab.
        for (auto at = name.find(bad); at != std::string::npos; at = name.find(bad)) name.erase(at, bad.size());
    }
    // A name of dots only would step out of the pictures folder.
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; })) name.clear();
    return name;
}

bool MobileScreenshotManager::IsInScreenshotFolder(const std::string& path) {
    const std::string folder = GetScreenshotFolder();
    if (folder.empty() || path.empty()) return false;
    std::error_code ec;
    // Both paths are resolved before they are compared, so ".." parts count by where they lead:
    // with the folder /P/G/, the path /P/G/../a.jpg becomes /P/a.jpg, whose parent /P does not
    // match. The file itself need not exist.
    const fs::path file = fs::weakly_canonical(fs::path(path), ec);
    if (ec || !file.has_filename()) return false;
    // The trailing separator is cut off first; with it the folder would end in an empty name and
    // differ from the parent_path of its own files.
    const fs::path own = fs::weakly_canonical(fs::path(folder.substr(0, folder.size() - 1)), ec);
    if (ec) return false;
    return file.parent_path() == own;
}

bool MobileScreenshotManager::DeleteShotFile(const std::string& path) {
    if (!IsInScreenshotFolder(path)) {
        engine::log_error("Not deleting " + path + ": it is no file of the screenshot folder");
        return false;
    }
    std::error_code ec;
    // Removing a file that is already gone sets no error, so that case returns true as well.
    fs::remove(path, ec);
    if (ec) {
        engine::log_error("Cannot delete the screenshot " + path + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> MobileScreenshotManager::LoadScreenshotPaths() {
    std::vector<std::string> paths;
    const std::string folder = GetScreenshotFolder();
    if (folder.empty()) return paths;
    try {
        // Creating the folder first lets a listing before the first shot find an empty folder
        // instead of failing in the iterator.
        fs::create_directories(folder);
        // Paths are rebuilt from the folder string and the file name, so they have the same form
        // as those from GetFullFileName, and Show can compare them as text. If the walk fails part
        // way, the paths found so far are still returned.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) paths.push_back(folder + entry.path().filename().string());
    } catch (const std::exception& ex) {
        engine::log_error(std::string("Search screenshots path error :") + ex.what());
    }
    // Descending text order puts the newest shot first, and a "_2" name ahead of the shot it
    // followed, since the underscore sorts after the extension's dot. The merge in Show relies on
    // this order.
    std::sort(paths.begin(), paths.end(), std::greater<>());
    return paths;
}

// --- browser

void MobileScreenshotManager::Show(int index) {
    MobileScreenshotBrowerButton::ClearElementCount();
    screenshotFilePathList = LoadScreenshotPaths();
    if (screenshotFilePathList.size() != dataList.size()) {
        const auto& paths = screenshotFilePathList;
        // In one pass each way: a folder of thousands of shots opens at once.
        const std::unordered_set<std::string> stored(paths.begin(), paths.end());
        // Drops null records and those whose file is gone. What remains keeps its order and any
        // picture already loaded.
        std::erase_if(dataList, [&](const ScreenshotData::Ptr& d) { return !d || !stored.contains(d->path); });
        std::vector<ScreenshotData::Ptr> merged;
        merged.reserve(paths.size());
        std::size_t kept = 0;
        // Walks paths and kept records side by side: with paths C, B, A and a kept record for B, C
        // gets a new record, B takes the kept one and A gets a new one.
        for (const std::string& path : paths) {
            if (kept < dataList.size() && dataList[kept]->path == path) merged.push_back(dataList[kept++]);
            else merged.push_back(std::make_shared<ScreenshotData>(path));
        }
        dataList = std::move(merged);
    }
    if (scrollViewCanvas) {
        scrollViewCanvas->game_object()->set_active(true);
        scrollViewCanvas->Load(dataList, index);
    }
}

void MobileScreenshotManager::Hide() {
    if (!scrollViewCanvas) return;
    scrollViewCanvas->game_object()->set_active(false);
    // Goes by the same flag that makes the browser's update freeze time, so a browser that leaves
    // time running does not end a freeze here.
    if (scrollViewCanvas->setTimeScale) ReleaseTime();
}

void MobileScreenshotManager::ClearAllScreenshots() {
    // A product name that cleans to nothing would make the folder the pictures
    // folder itself: never empty that.
    if (RemoveInvlidFileNameChar(engine::application().product_name).empty()) {
        engine::log_error("Clear Screenshot Error : the screenshot folder has no name of its own");
    } else {
        try {
            // The throwing remove ends the loop at the first file that cannot be deleted, and the
            // files after it stay.
            for (const std::string& path : LoadScreenshotPaths()) fs::remove(path);
        } catch (const std::exception& ex) {
            engine::log_error(std::string("Clear Screenshot Error : ") + ex.what());
        }
    }
    // An open browser is refilled at once with the empty list; -1 asks Load for no particular
    // page.
    if (scrollViewCanvas && scrollViewCanvas->game_object()->active_self()) {
        dataList.clear();
        scrollViewCanvas->Load(dataList, -1);
    }
    MobileScreenshotBrowerButton::ClearElementCount();
}

// --- time freeze

void MobileScreenshotManager::FreezeTime() {
    // The browser calls this in each update, so the scale to return to is taken on the first call
    // and left alone by later ones.
    if (!g_frozen) {
        g_frozen = true;
        g_scaleBefore = TimeManager::GetInstance()->preTimeScale;
    }
    // Checked on later calls too, so a scale raised by other code during the freeze goes back to
    // 0.
    if (TimeManager::scale() != 0.0f) TimeManager::set_scale(0.0f);
}

void MobileScreenshotManager::ReleaseTime() {
    // Freezes are not counted: one release ends the freeze however many calls asked for it, and a
    // release without a freeze leaves the scale untouched.
    if (!g_frozen) return;
    g_frozen = false;
    TimeManager::set_scale(g_scaleBefore);
}

bool MobileScreenshotManager::TimeFrozen() { return g_frozen; }

std::string MobileScreenshotManager::ShortName(const std::string& name) {
    // Cuts after the last dot or colon, so A.B.Name and A::B::Name both give Name; a name with
    // neither is returned whole.
    auto at = name.find_last_of(".:");
    return at == std::string::npos ? name : name.substr(at + 1);
}

} // namespace MobileScreenshot
