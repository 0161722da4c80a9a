#pragma once
// A tiny test video made with the ffmpeg tool: 64 x 36 pixels (or the size
// given), 10 frames a second, one second long (10 frames), no audio. Empty path when the tool fails.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

inline std::string make_test_video(const std::filesystem::path& folder, const std::string& name = "clip.mp4",
                                   int frames = 10, const std::string& size = "64x36") {
    const std::filesystem::path out = folder / name;
    const std::string cmd = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc=size=" + size + ":rate=10 -frames:v " +
                            std::to_string(frames) + " -pix_fmt yuv420p -c:v mpeg4 '" + out.string() + "'";
    if (std::system(cmd.c_str()) != 0 || !std::filesystem::exists(out)) return {};
    return out.string();
}

// The same picture with a sound track: a 440 Hz tone (AAC, 44.1 kHz mono).
inline std::string make_test_video_with_sound(const std::filesystem::path& folder,
                                              const std::string& name = "clip_sound.mp4") {
    const std::filesystem::path out = folder / name;
    const std::string cmd =
        "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc=size=64x36:rate=10 -f lavfi -i "
        "sine=frequency=440:sample_rate=44100 -frames:v 10 -t 1 -pix_fmt yuv420p -c:v mpeg4 -c:a aac -ac 1 '" +
        out.string() + "'";
    if (std::system(cmd.c_str()) != 0 || !std::filesystem::exists(out)) return {};
    return out.string();
}

} // namespace testing_support
