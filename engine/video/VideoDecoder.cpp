#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace engine {

struct VideoDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    double time_base = 0;
    bool draining = false;

    ~State() {
        if (scaler) sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) avformat_close_input(&format);
    }
};

namespace {
std::string av_text(int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return buffer;
}
} // namespace

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::is_open() const { return state_ != nullptr; }

void VideoDecoder::close() {
    state_.reset();
    width_ = height_ = audio_tracks_ = 0;
    frame_rate_ = 0;
}

bool VideoDecoder::open(const std::string& path) {
    close();
    error_.clear();
    av_log_set_level(AV_LOG_QUIET);  // failures come back through error()
    auto s = std::make_unique<State>();
    // The files come from a download cache whose names a server chooses: only the
    // containers videos are sent in, and only the file itself (no other protocol).
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kFormatWhitelist, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    int rc = avformat_open_input(&s->format, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) {
        error_ = "cannot open " + path + ": " + av_text(rc);
        return false;
    }
    if ((rc = avformat_find_stream_info(s->format, nullptr)) < 0) {
        error_ = "no stream info in " + path + ": " + av_text(rc);
        return false;
    }
    const AVCodec* codec = nullptr;
    s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (s->stream < 0 || !codec) {
        error_ = "no picture track in " + path;
        return false;
    }
    AVStream* stream = s->format->streams[s->stream];
    s->codec = avcodec_alloc_context3(codec);
    if (!s->codec || avcodec_parameters_to_context(s->codec, stream->codecpar) < 0 ||
        (rc = avcodec_open2(s->codec, codec, nullptr)) < 0) {
        error_ = "cannot open the decoder of " + path;
        return false;
    }
    if (s->codec->width <= 0 || s->codec->height <= 0) {
        error_ = "no picture size in " + path;
        return false;
    }
    s->frame = av_frame_alloc();
    s->packet = av_packet_alloc();
    s->time_base = av_q2d(stream->time_base);
    AVRational rate = av_guess_frame_rate(s->format, stream, nullptr);
    frame_rate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    for (unsigned i = 0; i < s->format->nb_streams; ++i)
        if (s->format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) ++audio_tracks_;
    width_ = s->codec->width;
    height_ = s->codec->height;
    state_ = std::move(s);
    return true;
}

bool VideoDecoder::read_frame(Texture2D& target, double* frame_time) {
    if (!state_) return false;
    State& s = *state_;
    for (;;) {
        int rc = avcodec_receive_frame(s.codec, s.frame);
        if (rc == 0) break;
        if (rc == AVERROR_EOF) return false;
        if (rc != AVERROR(EAGAIN)) {
            error_ = "decode error: " + av_text(rc);
            return false;
        }
        if (s.draining) return false;
        rc = av_read_frame(s.format, s.packet);
        if (rc < 0) {
            s.draining = true;
            avcodec_send_packet(s.codec, nullptr);
            continue;
        }
        if (s.packet->stream_index == s.stream) {
            rc = avcodec_send_packet(s.codec, s.packet);
            if (rc < 0 && rc != AVERROR(EAGAIN)) {
                av_packet_unref(s.packet);
                error_ = "bad packet: " + av_text(rc);
                return false;
            }
        }
        av_packet_unref(s.packet);
    }
    const int w = s.frame->width, h = s.frame->height;
    s.scaler = sws_getCachedContext(s.scaler, w, h, static_cast<AVPixelFormat>(s.frame->format), w, h,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler) {
        av_frame_unref(s.frame);
        error_ = "unsupported pixel format";
        return false;
    }
    if (target.width() != w || target.height() != h) target.resize(w, h);
    // The texture holds rows bottom up: start at the last row, step backwards.
    std::uint8_t* dst[4] = {target.pixels().data() + static_cast<std::size_t>(h - 1) * w * 4, nullptr, nullptr,
                            nullptr};
    int stride[4] = {-w * 4, 0, 0, 0};
    sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, h, dst, stride);
    if (frame_time) {
        std::int64_t pts = s.frame->best_effort_timestamp;
        *frame_time = pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts) * s.time_base;
    }
    av_frame_unref(s.frame);
    return true;
}

bool VideoDecoder::rewind() {
    if (!state_) return false;
    State& s = *state_;
    if (av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) {
        error_ = "cannot seek to the start";
        return false;
    }
    avcodec_flush_buffers(s.codec);
    s.draining = false;
    return true;
}

} // namespace engine
