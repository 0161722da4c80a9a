/*
 * Checks the disk cache for promotion files and the loaders that turn downloaded bytes into
 * pictures. PromotCache works out its folder once and keeps it in _CachesDir, so a test that swaps
 * the application after asking for the folder must clear that field. A loader accepts bytes in
 * SetData only if their MD5 fits the record, and decodes them later, in GetSprite. Decoded
 * pictures and raw bytes each count against a budget shared by the loaders, which drop the oldest
 * and restore them from bytes or cache file on demand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/net/Digest.h"
#include "engine/net/WebClient.h"
#include "engine/os/Application.h"
#include "engine/render/ImageConversion.h"
#include "services/promotion/PromotCache.h"
#include "services/promotion/PromotResourceInfoLoader.h"
#include "support/DeclaredSizePng.h"
#include "support/EngineTest.h"
#include "support/NetPump.h"

namespace promotion_tests {
namespace {

namespace fs = std::filesystem;
using namespace Quenvo;

class PromotCacheTest : public testing_support::EngineTest {
protected:
    // CachesDir also leaves the folder in place on disk, which file() and the link tests need
    // before they write into it.
    fs::path dir() { return PromotCache::CachesDir(); }
    void file(const std::string& name, int age_seconds) {
        fs::path p = dir() / name;
        std::ofstream(p) << name;
        // Trimming goes by the time of last writing, so files are aged by setting it back. This
        // comes after the stream above has closed, as writing would renew the time.
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(age_seconds));
    }
    int count() {
        int n = 0;
        for (auto& e : fs::directory_iterator(dir())) n += e.is_regular_file();
        return n;
    }
};

TEST_F(PromotCacheTest, OnTheDesktopTheFolderIsTheGamesOwnWhateverItsPathSays) {
    EXPECT_EQ(PromotCache::CachesDir(), (data_dir() / "files").string() + "/");
    EXPECT_TRUE(log().contains("PromotCache.CachesDir:" + PromotCache::CachesDir()));

    // A data folder whose path holds "Android" is still the desktop's: no folder beside it.
    PromotCache::_CachesDir.clear();
    fs::path root = data_dir() / "home";
    fs::path app = root / "Android" / "games";
    // The new application keeps its default platform; without "Android" set there, the path alone
    // must not select the shared folder.
    engine().application() = engine::Application(app.string());
    EXPECT_EQ(PromotCache::CachesDir(), (app / "files").string() + "/");
    EXPECT_NE(PromotCache::SaveFileToCachesDir("0_1.png", "x", false), "");
    EXPECT_FALSE(fs::exists(root / "cachePromot"));
}

TEST_F(PromotCacheTest, OnADeviceTheSharedFolderIsUsedWhenItCanBe) {
    fs::path root = data_dir() / "storage";
    fs::path app = root / "Android" / "data" / "com.busgame.citybus";
    engine().application() = engine::Application(app.string());
    // Set after the swap, since the assignment replaces the whole application and its platform
    // with it.
    engine().application().platform = "Android";
    // The shared folder sits beside the "Android" part of the path: for
    // storage/Android/data/<bundle id> it is storage/cachePromot.
    EXPECT_EQ(PromotCache::CachesDir(), (root / "cachePromot").string() + "/");
    EXPECT_EQ(PromotCache::SelfCacheDir(), (app / "cache").string() + "/");
    EXPECT_TRUE(fs::is_directory(root / "cachePromot"));

    // A shared folder that cannot be made: the game's own folder, after one error line.
    PromotCache::_CachesDir.clear();
    fs::path other = data_dir() / "other";
    fs::create_directories(other);
    // A plain file takes the folder's name, so making the folder fails whatever the user's rights
    // are.
    std::ofstream(other / "cachePromot") << "a file where the folder would go";
    fs::path app2 = other / "Android" / "data" / "com.busgame.citybus";
    engine().application() = engine::Application(app2.string());
    engine().application().platform = "Android";
    EXPECT_EQ(PromotCache::CachesDir(), (app2 / "cache").string() + "/");
    EXPECT_TRUE(log().contains("Access Denied! --> Use Self Cache Folder:" + (app2 / "cache").string() + "/"));
    // Falling back must leave a folder that can really be written to.
    EXPECT_NE(PromotCache::SaveFileToCachesDir("0_1.png", "x", false), "");
}

TEST_F(PromotCacheTest, FileNamesFromRecordsStayInsideTheFolder) {
    // The name is type, underscore, id, and then the part of the record's name from its last dot:
    // 4, "57" and "intro.final.mp4" give "4_57.mp4". A name without a dot adds nothing. The last
    // dot of "x./../../y" leaves "./y", whose slash gets it refused. An empty file means the
    // record has no usable cache name.
    struct Case {
        int type;
        std::string id, name, file;
    } cases[] = {
        {4, "57", "intro.final.mp4", "4_57.mp4"},
        {1, "88", "noextension", "1_88"},
        {0, "../../etc", "x.png", ""},
        {0, "a/b", "x.png", ""},
        {0, "a\\b", "x.png", ""},
        {0, "9", "x./../../y", ""},
        {0, "9", "x.p/ng", ""},
        {0, "", "x.png", ""},
        {0, std::string("a\0b", 3), "x.png", ""},
        {0, "C:", "x.png", ""},
        // Read back as file addresses, these would mean something else there.
        {0, "a%2e", "x.png", ""},
        {0, "a?b", "x.png", ""},
        {0, "a#b", "x.png", ""},
        {0, "a b", "x.png", ""},
        {0, "9", "x.p%6eg", ""},
        {0, "9", "x.png?v=2", ""},
        {-1, "Ab-9_z", "x.final.PNG", "-1_Ab-9_z.PNG"},
        // An id ending in a dot before the extension's own: a name the cache refuses.
        {4, "v.", "intro.final.mp4", ""},
    };
    for (const auto& c : cases) {
        PromotResponseBodyResourceInfo r;
        // A plain cast without a range check, so -1 reaches the file name as it is.
        r.resource_type = static_cast<PromotResourceType>(c.type);
        r.resource_id = c.id;
        r.name = c.name;
        EXPECT_EQ(r.GetCacheFileName(), c.file) << c.id << " " << c.name;
    }
    // The cache refuses such names by itself too, not relying on the record having checked them;
    // an empty path means nothing was saved.
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("../escape.png", "x", true), "");
    EXPECT_FALSE(PromotCache::CheckCachesDirFileExit("../escape.png"));
    // The cache folder lies directly under the data folder, so "../" would have put the file here.
    EXPECT_FALSE(fs::exists(data_dir() / "escape.png"));
}

TEST_F(PromotCacheTest, SavingKeepsAnExistingFileUnlessAskedAndNeverFollowsALink) {
    std::string path = PromotCache::SaveFileToCachesDir("0_1.png", "first", false);
    EXPECT_EQ(path, PromotCache::CachesDir() + "0_1.png");
    // Without the overwrite flag an existing file counts as success: the same path comes back, but
    // the text stays "first".
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_1.png", "second", false), path);
    std::ifstream in(path);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "first");
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_1.png", "second", true), path);

    fs::path outside = data_dir() / "outside.txt";
    std::ofstream(outside) << "keep";
    // A link in the place of a cache file, pointing at a file outside the folder.
    fs::create_symlink(outside, dir() / "0_2.png");
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_2.png", "planted", true), "");
    // The link is not reported as a cached file, although its target exists.
    EXPECT_FALSE(PromotCache::CheckCachesDirFileExit("0_2.png"));
    std::ifstream keep(outside);
    keep >> text;
    EXPECT_EQ(text, "keep");
}

TEST_F(PromotCacheTest, APlantedPassingFileIsNeverWrittenThrough) {
    fs::path outside = data_dir() / "outside.txt";
    std::ofstream(outside) << "keep";
    // Saving writes to the name plus ".part" first and then moves it into place, so a link at that
    // name could send the bytes elsewhere.
    fs::create_symlink(outside, dir() / "0_3.png.part");
    // Here saving succeeds, unlike with a link at the final name: the leftover is replaced, not
    // followed.
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_3.png", "fresh", true), PromotCache::CachesDir() + "0_3.png");
    std::string text;
    std::ifstream(outside) >> text;
    EXPECT_EQ(text, "keep");
    std::ifstream(dir() / "0_3.png") >> text;
    EXPECT_EQ(text, "fresh");
    EXPECT_FALSE(fs::is_symlink(dir() / "0_3.png"));
    // symlink_status looks at the link itself; a plain exists() would follow it and could miss one
    // whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir() / "0_3.png.part")));
}

TEST_F(PromotCacheTest, ALinkInTheCacheFolderPlaceIsNeitherWrittenNorTrimmed) {
    // Another folder full of files that look like the cache's, and the cache folder a link to it.
    fs::path elsewhere = data_dir() / "elsewhere";
    fs::create_directories(elsewhere);
    // 250 files against the limit of 200 used below, so a trim that followed the link would delete
    // 50 of them and show in the count.
    for (int i = 0; i < 250; ++i) std::ofstream(elsewhere / ("0_" + std::to_string(i) + ".png")) << i;
    fs::path app = data_dir() / "linked";
    fs::create_directories(app);
    fs::create_directory_symlink(elsewhere, app / "files");
    engine().application() = engine::Application(app.string());
    PromotCache::_CachesDir.clear();

    PromotCache::ClaimCachesDirFiles(10, 200);
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_900.png", "x", true), "");
    // This file does exist behind the link, so a false answer shows that the folder itself was
    // turned down.
    EXPECT_FALSE(PromotCache::CheckCachesDirFileExit("0_1.png"));
    EXPECT_FALSE(PromotCache::DeleteCacheFile("0_1.png"));
    int left = 0;
    for (auto& e : fs::directory_iterator(elsewhere)) left += e.is_regular_file();
    EXPECT_EQ(left, 250);
    EXPECT_FALSE(fs::exists(elsewhere / "0_900.png"));
    EXPECT_TRUE(log().contains("nothing trimmed"));
}

TEST_F(PromotCacheTest, CacheFilesAreReadBackWhateverTheFolderIsCalled) {
    // Slashes stay, as they separate the folders. The percent sign must be encoded as well, to
    // %25, or "%d" would be taken for an escape when the address is read back.
    EXPECT_EQ(PromotCache::FileUrl("/a b/c%d#e?f/0_1.png"), "file:///a%20b/c%25d%23e%3Ff/0_1.png");
    // Holds a blank, a hash and a percent sign, each of which would change the address if left as
    // it is.
    fs::path app = data_dir() / "my games #1 (100%)";
    engine().application() = engine::Application(app.string());
    PromotCache::_CachesDir.clear();
    std::string path = PromotCache::SaveFileToCachesDir("0_5.png", "cached bytes", false);
    ASSERT_NE(path, "");
    auto read = engine().service<engine::WebClient>().get_file(PromotCache::FileUrl(path));
    // Reading through the web client finishes over several frames, so the engine is pumped until
    // the request is done.
    ASSERT_TRUE(testing_support::pump_until(engine(), [&] { return read->done(); }));
    EXPECT_TRUE(read->ok()) << read->error();
    EXPECT_EQ(read->text(), "cached bytes");
}

TEST_F(PromotCacheTest, TrimmingKeepsTheNewestOfEachKind) {
    // The number in the name is also the age in seconds, so 0_0 is the newest. With a limit of
    // 200, 0_0 to 0_199 stay and 0_200 to 0_204 go.
    for (int i = 0; i < 205; ++i) file("0_" + std::to_string(i) + ".png", i);
    for (int i = 0; i < 12; ++i) file("4_" + std::to_string(i) + ".mp4", i);
    // The number before the underscore decides the kind, not the extension. That makes 13 videos,
    // of which the limit of 10 keeps 4_0 to 4_9.
    file("4_x.png", 100);  // counts as a video by its name
    // Only the cache's own files go: others sharing the folder, and links, stay whatever their age.
    file("notes.txt", 1000);
    file("x_1.png", 1000);
    fs::path outside = data_dir() / "0_linked.png";
    std::ofstream(outside) << "not the cache's";
    fs::create_symlink(outside, dir() / "0_zz.png");
    // The first limit is for videos, the second for images.
    PromotCache::ClaimCachesDirFiles(10, 200);
    // 200 images, 10 videos, the two foreign files and the link make 213.
    EXPECT_EQ(count(), 213);  // the link counts as what it points at
    EXPECT_TRUE(fs::exists(dir() / "notes.txt"));
    EXPECT_TRUE(fs::exists(dir() / "x_1.png"));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(dir() / "0_199.png"));
    EXPECT_FALSE(fs::exists(dir() / "0_200.png"));
    EXPECT_FALSE(fs::exists(dir() / "4_x.png"));
    EXPECT_TRUE(fs::exists(dir() / "4_9.mp4"));
    EXPECT_FALSE(fs::exists(dir() / "4_10.mp4"));
    // The count is 205 although 0_zz.png fits the name pattern too: links are left out of it.
    EXPECT_TRUE(log().contains("Image Count:205 maxImageCount:200"));

    // A limit of 0 keeps every file of that kind.
    PromotCache::ClaimCachesDirFiles(0, 0);
    EXPECT_EQ(count(), 213);  // the link counts as what it points at
}

// Builds on the cache fixture because loaders keep their files in the same folder.
class PromotResourceInfoLoaderTest : public PromotCacheTest {
protected:
    // "?" asks for the right MD5 of the bytes. An empty text cannot play that part, as a record
    // without an MD5 is a case of its own. The id is the same in each record unless a test changes
    // it.
    PromotResourceRef record(const std::string& bytes, std::string md5 = "?") {
        auto r = std::make_shared<PromotResponseBodyResourceInfo>();
        r->resource_id = "7";
        r->resource_type = PromotResourceType::Icon;
        r->name = "icon.png";
        r->url = "https://cdn.example/icon.png";
        r->md5 = md5 == "?" ? engine::digest::md5_hex(bytes) : md5;
        return r;
    }
    // A really encoded picture of 4 by 3, small but decodable; tests recognise it by its width of
    // 4.
    static std::string png() {
        engine::Texture2D t("t", 4, 3, engine::TextureFormat::RGB24);
        auto bytes = engine::ImageConversion::encode_to_png(t);
        return std::string(bytes.begin(), bytes.end());
    }
};

// A missing MD5 is refused, not skipped, and the comparison minds upper and lower case: the same
// digest in capitals does not match.
TEST_F(PromotResourceInfoLoaderTest, BytesAreTakenOnlyWithTheirMd5) {
    const std::string bytes = png();
    struct Case {
        std::string md5;
        bool ok;
        const char* line;
    } cases[] = {
        {engine::digest::md5_hex(bytes), true, nullptr},
        {"", false, "Error Data File MD5"},
        {[&] {
             std::string up = engine::digest::md5_hex(bytes);
             for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return up;
         }(),
         false, "FileMD5:"},
    };
    for (const auto& c : cases) {
        PromotResourceInfoLoader loader(record(bytes, c.md5));
        loader.SetData(&bytes, false);
        EXPECT_EQ(loader.state == PromotResourceInfoLoaderState::Success, c.ok) << c.md5;
        if (c.line) EXPECT_TRUE(log().contains(c.line));
    }
    PromotResourceInfoLoader loader(record(bytes));
    loader.SetData(&bytes, false);
    auto sprite = loader.GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->native_size().x, 4);
    // Icon is type 0 and the record has id 7 and the name "icon.png", which gives "0_7.png".
    EXPECT_EQ(loader.GetFilePath(), PromotCache::CachesDir() + "0_7.png");
    EXPECT_EQ(loader.ToString(), "(7,Success)");
}

TEST_F(PromotResourceInfoLoaderTest, MatchingBytesThatAreNoPictureFailTheLoader) {
    // Not a picture, or one declaring 23000 pixels a side: neither is decoded.
    for (const std::string& bytes : {std::string("not a picture"), testing_support::png_declaring(23000, 23000)}) {
        // The MD5 is made from these very bytes, so the check passes and a failure can come only
        // from the picture itself.
        PromotResourceInfoLoader loader(record(bytes));
        loader.SetData(&bytes, false);
        // Success means the bytes arrived and matched; whether they are a picture shows only once
        // GetSprite is called.
        EXPECT_EQ(loader.state, PromotResourceInfoLoaderState::Success);
        EXPECT_FALSE(loader.GetSprite());
        EXPECT_EQ(loader.state, PromotResourceInfoLoaderState::Failed);
        // The bytes are let go together with the failure, so a later call cannot try them again.
        EXPECT_FALSE(loader.data);
    }
    EXPECT_TRUE(log().contains("23000 x 23000 pixels, larger than 4096 x 4096"));
}

TEST_F(PromotResourceInfoLoaderTest, ListsMatchLoadersByResourceId) {
    // GetLoaders returns a reference into this container and adds an entry when the type is new. A
    // deque keeps earlier references valid when it grows at its end; a vector could move icons
    // away.
    std::deque<PromotResourceInfoLoaderArray> items;
    auto& icons = PromotResourceInfoLoaderArray::GetLoaders(items, PromotResourceType::Icon);
    EXPECT_EQ(&icons, &PromotResourceInfoLoaderArray::GetLoaders(items, PromotResourceType::Icon));
    PromotResourceInfoLoaderArray::GetLoaders(items, PromotResourceType::ShortVideo);
    EXPECT_EQ(items.size(), 2u);
    auto a = std::make_shared<PromotResourceInfoLoader>(record("a"));
    auto b = std::make_shared<PromotResourceInfoLoader>(record("b"));  // another object, same id
    PromotResourceInfoLoader::AddWithCheck(icons, a);
    PromotResourceInfoLoader::AddWithCheck(icons, b);
    EXPECT_EQ(icons.size(), 1u);
    // The list holds a, but b removes it, since both records have id 7.
    EXPECT_TRUE(PromotResourceInfoLoader::RemoveWithCheck(icons, *b));
    EXPECT_TRUE(icons.empty());
}

// The pictures of many loaders keep within one budget: the ones asked for
// longest ago are dropped and made again from their bytes when asked.
TEST_F(PromotResourceInfoLoaderTest, PicturesKeepWithinTheirBudgetDroppingTheLongestUnasked) {
    engine::Texture2D big("big", 1024, 1024, engine::TextureFormat::RGB24);  // 4 MiB once decoded
    const auto encoded = engine::ImageConversion::encode_to_png(big);
    const std::string bytes(encoded.begin(), encoded.end());
    // Counted with 4 bytes per pixel although the source has 3, because the budget goes by the
    // decoded size.
    constexpr std::size_t kPicture = 1024 * 1024 * 4;
    const std::size_t fits = PromotResourceInfoLoader::kPictureBudgetBytes / kPicture;
    std::vector<std::unique_ptr<PromotResourceInfoLoader>> loaders;
    // Two more than fit, so two pictures must be dropped along the way.
    for (std::size_t i = 0; i < fits + 2; ++i) {
        loaders.push_back(std::make_unique<PromotResourceInfoLoader>(record(bytes)));
        loaders.back()->SetData(&bytes, false);
        ASSERT_TRUE(loaders.back()->GetSprite()) << i;
        // After this the order from longest unasked is 1, 2, 0. The first drop therefore takes
        // loader 1 and the second takes loader 2, while loader 0 stays.
        if (i == 2) loaders[0]->GetSprite();  // asked again: the first is dropped after the second
        EXPECT_LE(PromotResourceInfoLoader::PictureBytes(), PromotResourceInfoLoader::kPictureBudgetBytes) << i;
    }
    EXPECT_EQ(PromotResourceInfoLoader::PictureBytes(), fits * kPicture);
    // Looks at the field directly, because GetSprite would make a dropped picture again and change
    // the order.
    EXPECT_TRUE(loaders[0]->_sprite);
    EXPECT_FALSE(loaders[1]->_sprite);
    EXPECT_TRUE(loaders.back()->_sprite);
    // A dropped picture comes back from its bytes; a loader gone takes its picture out of the budget.
    EXPECT_TRUE(loaders[1]->GetSprite());
    EXPECT_EQ(loaders[1]->state, PromotResourceInfoLoaderState::Success);
    // The total is shared by the loaders, so one that left its share behind when destroyed would
    // shrink the budget for the rest.
    loaders.clear();
    EXPECT_EQ(PromotResourceInfoLoader::PictureBytes(), 0u);
}

// The downloaded bytes of many loaders keep within their budget: the oldest
// with a cache file are let go and read back from it when a picture needs them.
TEST_F(PromotResourceInfoLoaderTest, DownloadedBytesKeepWithinTheirBudgetAndComeBackFromTheirFile) {
    const std::string picture = png();
    PromotResourceInfoLoader first(record(picture));
    first.SetData(&picture, false);
    auto other = record(picture);
    // Another id gives it a cache file of its own, so removing that file later leaves the first
    // loader's alone.
    other->resource_id = "8";
    PromotResourceInfoLoader gone(other);
    gone.SetData(&picture, false);
    ASSERT_FALSE(first.GetFilePath().empty());
    ASSERT_FALSE(gone.GetFilePath().empty());
    // 4 MiB that are no picture. That does not matter here, as the loader accepts them by their
    // MD5 and they are never decoded.
    const std::string big(4u << 20, 'b');
    std::vector<std::unique_ptr<PromotResourceInfoLoader>> loaders;
    const std::size_t fits = PromotResourceInfoLoader::kDataBudgetBytes / big.size();
    // The big blocks alone go past the budget by three, so the two small loaders, filled earlier,
    // lose their bytes first.
    for (std::size_t i = 0; i < fits + 3; ++i) {
        auto r = record(big);
        r->resource_id = "big" + std::to_string(i);
        loaders.push_back(std::make_unique<PromotResourceInfoLoader>(r));
        loaders.back()->SetData(&big, false);
        EXPECT_LE(PromotResourceInfoLoader::DataBytes(), PromotResourceInfoLoader::kDataBudgetBytes) << i;
    }
    EXPECT_FALSE(first.data);  // the oldest went first
    EXPECT_FALSE(gone.data);
    EXPECT_TRUE(loaders.back()->data);
    // The bytes are gone from memory, so the picture can come only from the cache file; its width
    // of 4 shows it is the right one.
    auto sprite = first.GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->native_size().x, 4);
    // Bytes read back count again, and the budget has to hold after that as well.
    EXPECT_LE(PromotResourceInfoLoader::DataBytes(), PromotResourceInfoLoader::kDataBudgetBytes);
    // A file that went in the meantime fails the loader, to be fetched again.
    fs::remove(gone.GetFilePath());
    EXPECT_FALSE(gone.GetSprite());
    // Letting the bytes go leaves a loader dependent on its file. When that is missing, the state
    // turns from Success to Failed and a log line says so.
    EXPECT_EQ(gone.state, PromotResourceInfoLoaderState::Failed);
    EXPECT_TRUE(log().contains("cannot be read back"));
}

} // namespace
} // namespace promotion_tests
