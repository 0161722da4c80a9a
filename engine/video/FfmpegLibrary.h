#pragma once
// FFmpeg, opened the first time a video is played rather than at start-up:
// its codec libraries pull in well over a hundred shared libraries, which a
// run that never shows a video should not pay for. The libraries of the
// FFmpeg version the engine was built against are opened once per process
// (never closed) and the functions the video decoder calls are looked up by
// name. A missing library or function leaves `get()` empty with `error()`
// saying which.

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {

class FfmpegLibrary {
public:
    // The opened libraries, or null when they cannot be opened.
    static const FfmpegLibrary* get();
    // Why `get()` is empty (empty while it is not).
    static const std::string& error();
    // Whether the libraries are open in this process yet (tests and the start-up benchmark).
    static bool loaded();

#define ENGINE_FFMPEG_FUNCTION(name) decltype(&::name) name = nullptr;
    // libavutil
    ENGINE_FFMPEG_FUNCTION(av_log_set_level)
    ENGINE_FFMPEG_FUNCTION(av_strerror)
    ENGINE_FFMPEG_FUNCTION(av_frame_alloc)
    ENGINE_FFMPEG_FUNCTION(av_frame_free)
    ENGINE_FFMPEG_FUNCTION(av_frame_unref)
    ENGINE_FFMPEG_FUNCTION(av_channel_layout_default)
    ENGINE_FFMPEG_FUNCTION(av_channel_layout_uninit)
    ENGINE_FFMPEG_FUNCTION(av_dict_set)
    ENGINE_FFMPEG_FUNCTION(av_dict_free)
    // libavcodec
    ENGINE_FFMPEG_FUNCTION(avcodec_alloc_context3)
    ENGINE_FFMPEG_FUNCTION(avcodec_free_context)
    ENGINE_FFMPEG_FUNCTION(avcodec_parameters_to_context)
    ENGINE_FFMPEG_FUNCTION(avcodec_open2)
    ENGINE_FFMPEG_FUNCTION(avcodec_send_packet)
    ENGINE_FFMPEG_FUNCTION(avcodec_receive_frame)
    ENGINE_FFMPEG_FUNCTION(avcodec_flush_buffers)
    ENGINE_FFMPEG_FUNCTION(avcodec_find_decoder)
    ENGINE_FFMPEG_FUNCTION(av_packet_alloc)
    ENGINE_FFMPEG_FUNCTION(av_packet_free)
    ENGINE_FFMPEG_FUNCTION(av_packet_unref)
    // libavformat
    ENGINE_FFMPEG_FUNCTION(avformat_open_input)
    ENGINE_FFMPEG_FUNCTION(avformat_close_input)
    ENGINE_FFMPEG_FUNCTION(avformat_find_stream_info)
    ENGINE_FFMPEG_FUNCTION(av_find_best_stream)
    ENGINE_FFMPEG_FUNCTION(av_guess_frame_rate)
    ENGINE_FFMPEG_FUNCTION(av_read_frame)
    ENGINE_FFMPEG_FUNCTION(av_seek_frame)
    // libswscale
    ENGINE_FFMPEG_FUNCTION(sws_getCachedContext)
    ENGINE_FFMPEG_FUNCTION(sws_scale)
    ENGINE_FFMPEG_FUNCTION(sws_freeContext)
    // libswresample
    ENGINE_FFMPEG_FUNCTION(swr_alloc_set_opts2)
    ENGINE_FFMPEG_FUNCTION(swr_init)
    ENGINE_FFMPEG_FUNCTION(swr_convert)
    ENGINE_FFMPEG_FUNCTION(swr_free)
#undef ENGINE_FFMPEG_FUNCTION

private:
    FfmpegLibrary() = default;
    bool open(std::string& why);
};

} // namespace engine
