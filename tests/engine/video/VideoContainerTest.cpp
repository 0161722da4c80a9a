// The video decoder reads only the containers videos are sent in, and only
// local files: a file in another container, or a playlist naming addresses,
// is refused whatever its name says.

#include <fstream>

#include <gtest/gtest.h>

#include "engine/video/VideoDecoder.h"
#include "support/EngineTest.h"
#include "support/TestVideo.h"

namespace {

class VideoContainerTest : public testing_support::EngineTest {};

TEST_F(VideoContainerTest, OnlyListedContainersOpen) {
    const std::string mp4 = testing_support::make_test_video(data_dir(), "clip.mp4");
    const std::string mkv = testing_support::make_test_video(data_dir(), "clip.mkv");
    const std::string avi = testing_support::make_test_video(data_dir(), "clip.avi");
    ASSERT_FALSE(mp4.empty());
    ASSERT_FALSE(mkv.empty());
    ASSERT_FALSE(avi.empty());
    // An unlisted container under a listed name is still refused.
    const auto disguised = data_dir() / "4_9.mp4";
    std::filesystem::copy_file(avi, disguised);
    // A playlist would have the demuxer fetch what it names.
    const auto playlist = data_dir() / "4_10.mp4";
    std::ofstream(playlist) << "#EXTM3U\n#EXTINF:1,\nhttp://127.0.0.1:1/x.ts\n#EXT-X-ENDLIST\n";

    engine::VideoDecoder decoder;
    for (const std::string& path : {mp4, mkv}) EXPECT_TRUE(decoder.open(path)) << decoder.error();
    for (const std::string path : {avi, disguised.string(), playlist.string()}) {
        EXPECT_FALSE(decoder.open(path)) << path;
        EXPECT_FALSE(decoder.error().empty());
        EXPECT_FALSE(decoder.is_open());
    }
}

} // namespace
