/*
 * Opens the FFmpeg shared libraries at run time and fills the function pointers of a single
 * FfmpegLibrary object. The first get() runs open() under a once flag; open() loads the libraries,
 * looks the functions up by name and reports the first problem. The outcome lasts for the whole
 * process: after a failure `library` stays null, `failure` keeps the reason, and later calls do
 * not try again.
 */
#include "engine/video/FfmpegLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {

namespace {

std::once_flag once;
const FfmpegLibrary* library = nullptr;
std::string failure;
bool opened = false;

// Two levels are needed: # does not expand its argument, so one level alone would give the name of
// the version macro as text instead of its number.
#define ENGINE_STR2(x) #x
#define ENGINE_STR(x) ENGINE_STR2(x)

// The libraries by the major versions of the headers the engine was built with.
struct Soname {
    const char* file;
    void* handle = nullptr;
};

void* find(void* handle, const char* name, std::string& why) {
    dlerror();
    void* symbol = dlsym(handle, name);
    // Keeps only the first missing name. open() takes an empty `why` as success, so it has to be
    // empty when the lookups start.
    if (!symbol && why.empty()) why = std::string("FFmpeg has no function ") + name;
    return symbol;
}

} // namespace

bool FfmpegLibrary::open(std::string& why) {
    // Opened in dependency order; each stays open for the rest of the run.
    Soname util{"libavutil.so." ENGINE_STR(LIBAVUTIL_VERSION_MAJOR)};
    Soname codec{"libavcodec.so." ENGINE_STR(LIBAVCODEC_VERSION_MAJOR)};
    Soname format{"libavformat.so." ENGINE_STR(LIBAVFORMAT_VERSION_MAJOR)};
    Soname scale{"libswscale.so." ENGINE_STR(LIBSWSCALE_VERSION_MAJOR)};
    Soname resample{"libswresample.so." ENGINE_STR(LIBSWRESAMPLE_VERSION_MAJOR)};
    for (Soname* lib : {&util, &resample, &codec, &format, &scale}) {
        // RTLD_NOW makes unresolved symbols fail here and not in the middle of a video; RTLD_LOCAL
        // keeps the symbols out of the global scope, so they are looked up through the handles.
        lib->handle = dlopen(lib->file, RTLD_NOW | RTLD_LOCAL);
        if (!lib->handle) {
            // Read once into a variable, because dlerror() clears the message as it returns it and
            // may return null.
            const char* text = dlerror();
            why = std::string("cannot open ") + lib->file + (text ? std::string(": ") + text : std::string());
            return false;
        }
    }
// One name serves as member, symbol and source of the cast's type, so each entry needs a member of
// the same name in the class.
#define ENGINE_FFMPEG_LOOKUP(lib, name) name = reinterpret_cast<decltype(name)>(find(lib.handle, #name, why));
    ENGINE_FFMPEG_LOOKUP(util, av_log_set_level)
    ENGINE_FFMPEG_LOOKUP(util, av_strerror)
    ENGINE_FFMPEG_LOOKUP(util, av_frame_alloc)
    ENGINE_FFMPEG_LOOKUP(util, av_frame_free)
    ENGINE_FFMPEG_LOOKUP(util, av_frame_unref)
    ENGINE_FFMPEG_LOOKUP(util, av_channel_layout_default)
    ENGINE_FFMPEG_LOOKUP(util, av_channel_layout_uninit)
    ENGINE_FFMPEG_LOOKUP(util, av_dict_set)
    ENGINE_FFMPEG_LOOKUP(util, av_dict_free)
    ENGINE_FFMPEG_LOOKUP(codec, avcodec_alloc_context3)
    ENGINE_FFMPEG_LOOKUP(codec, avcodec_free_context)
    ENGINE_FFMPEG_LOOKUP(codec, avcodec_parameters_to_context)
    ENGINE_FFMPEG_LOOKUP(codec, avcodec_open2)
    ENGINE_FFMPEG_LOOKUP(codec, avcodec_send_packet)
    ENGINE_FFMPEG_LOOKUP(codec, avcodec_receive_frame)
    ENGINE_FFMPEG_LOOKUP(codec, avcodec_flush_buffers)
    ENGINE_FFMPEG_LOOKUP(codec, avcodec_find_decoder)
    ENGINE_FFMPEG_LOOKUP(codec, av_packet_alloc)
    ENGINE_FFMPEG_LOOKUP(codec, av_packet_free)
    ENGINE_FFMPEG_LOOKUP(codec, av_packet_unref)
    ENGINE_FFMPEG_LOOKUP(format, avformat_open_input)
    ENGINE_FFMPEG_LOOKUP(format, avformat_close_input)
    ENGINE_FFMPEG_LOOKUP(format, avformat_find_stream_info)
    ENGINE_FFMPEG_LOOKUP(format, av_find_best_stream)
    ENGINE_FFMPEG_LOOKUP(format, av_guess_frame_rate)
    ENGINE_FFMPEG_LOOKUP(format, av_read_frame)
    ENGINE_FFMPEG_LOOKUP(format, av_seek_frame)
    ENGINE_FFMPEG_LOOKUP(scale, sws_getCachedContext)
    ENGINE_FFMPEG_LOOKUP(scale, sws_scale)
    ENGINE_FFMPEG_LOOKUP(scale, sws_freeContext)
    ENGINE_FFMPEG_LOOKUP(resample, swr_alloc_set_opts2)
    ENGINE_FFMPEG_LOOKUP(resample, swr_init)
    ENGINE_FFMPEG_LOOKUP(resample, swr_convert)
    ENGINE_FFMPEG_LOOKUP(resample, swr_free)
#undef ENGINE_FFMPEG_LOOKUP
    return why.empty();
}

const FfmpegLibrary* FfmpegLibrary::get() {
    std::call_once(once, [] {
        opened = true;
        // Static, so that the pointer handed out stays valid after the lambda returns.
        static FfmpegLibrary lib;
        std::string why;
        if (lib.open(why)) library = &lib;
        else failure = why;
    });
    return library;
}

// Empty before the first get() as well, so it tells something only after that call.
const std::string& FfmpegLibrary::error() { return failure; }

// Turns true when the first get() begins its attempt, whether or not that succeeds.
bool FfmpegLibrary::loaded() { return opened; }

} // namespace engine
