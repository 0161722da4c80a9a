/*
 * Gives each test an engine with a fixed screen size and clock, so pointer coordinates and
 * time-based file names come out the same on every run. The accessors start from the manager's
 * singleton and follow its fields on each call instead of caching, so they still hold after a test
 * restarts the engine and builds the UI again. The file helpers work on the real folder the
 * manager reports, which depends on the current product name.
 */
#pragma once
// The level's screenshot tools as the content builds them (capture and browser
// buttons on a "HUD", the pop-up and the browser) on a 1280 x 720 canvas, with
// helpers for the shot folder and for decoding shots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/scenes/ScreenshotUi.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/render/ImageConversion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPressCheck.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/time/TimeManager.h"
#include "support/EngineTest.h"
#include "tools/screenshots/MobileScreenshotAutoShow.h"
#include "tools/screenshots/MobileScreenshotBrowerButton.h"
#include "tools/screenshots/MobileScreenshotManager.h"
#include "tools/screenshots/MobileScreenshotScrollView.h"

namespace tools_tests {

class ScreenshotFixture : public testing_support::EngineTest {
protected:
    using Manager = MobileScreenshot::MobileScreenshotManager;

    // With withUi false no canvas is made and the member stays null; manager() still works, but
    // the UI has to come from a later build_ui().
    explicit ScreenshotFixture(bool withUi = true) {
        engine().screen().set_size(1280, 720);
        engine().clock().set(2026, 3, 4, 5, 6, 7);
        if (withUi) build_ui();
    }
    void build_ui() {
        canvas = engine::GameObject::create("Canvas");
        canvas->add_component<engine::RectTransform>();
        canvas->add_component<engine::Canvas>();
        canvas->add_component<engine::GraphicRaycaster>();
        auto* hud = engine::GameObject::create("HUD", canvas->transform())->add_component<engine::RectTransform>();
        hud->set_size_delta({1280, 720});
        content::build_screenshot_ui(*canvas);
        step();
    }

    Manager& manager() { return *Manager::Instance(); }
    MobileScreenshot::MobileScreenshotAutoShow& popup() { return *manager().screenshotAutoShow; }
    MobileScreenshot::MobileScreenshotScrollView& browser() { return *manager().scrollViewCanvas; }

    std::filesystem::path folder() { return Manager::GetScreenshotFolder(); }
    // A file of the shot folder with some bytes, as a stored shot.
    std::string put_file(const std::string& name, const std::string& bytes = "x") {
        std::filesystem::create_directories(folder());
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is returned.
        std::ofstream(folder() / name, std::ios::binary) << bytes;
        return (folder() / name).string();
    }
    // A file that cannot be opened gives an empty vector, so check the size before indexing.
    static std::vector<std::uint8_t> read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static engine::Texture2D decode(const std::string& path) {
        // The 0 x 0 size is a placeholder: the loaded picture sets the real one.
        engine::Texture2D t("Shot", 0, 0, engine::TextureFormat::RGB24);
        EXPECT_TRUE(engine::ImageConversion::load_image(t, read(path))) << path;
        return t;
    }
    bool click(const std::string& path) {
        // A failed press check records its reason, but the click is still tried and its result
        // returned.
        const auto answer = engine::UiPressCheck::check(path);
        EXPECT_TRUE(answer.ok()) << answer.describe(path);
        return engine::UiTestDriver::click(path);
    }

    engine::GameObject* canvas = nullptr;
};

} // namespace tools_tests
