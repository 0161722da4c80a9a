/*
 * Decodes a local video file picture by picture into a texture and gathers its sound as float
 * samples on the side. open() builds a State and installs it only once all that the picture needs
 * is working. read_frame() reads packets until a picture comes out; sound packets met on the way
 * go through decode_audio_packet() into audio_, which take_audio() hands over and empties. Sound
 * therefore advances only as pictures are read. rewind() starts the same file over, while close()
 * drops it.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cstring>

#include "engine/video/FfmpegLibrary.h"

namespace engine {

// Owns the FFmpeg objects of one open file. The destructor frees whatever has been set so far, so
// open() can return at any failure without cleaning up by hand.
struct VideoDecoder::State {
    const FfmpegLibrary& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    double time_base = 0;
    // Set when no more packets can be read and the decoders have been told to give out what they
    // still hold; rewind() clears it.
    bool draining = false;
    // The first sound track, when it decodes.
    AVCodecContext* audio_codec = nullptr;
    SwrContext* resampler = nullptr;
    AVFrame* audio_frame = nullptr;
    // Stays -1 without a usable sound track. No packet has that index, so read_frame() then drops
    // sound packets.
    int audio_stream = -1;

    explicit State(const FfmpegLibrary& lib) : av(lib) {}
    ~State() {
        if (scaler) av.sws_freeContext(scaler);
        // These free functions take the pointer's address and accept a null in it, so a half-built
        // State needs no checks here.
        av.swr_free(&resampler);
        av.av_frame_free(&frame);
        av.av_frame_free(&audio_frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avcodec_free_context(&audio_codec);
        if (format) av.avformat_close_input(&format);
    }
};

namespace {
std::string av_text(const FfmpegLibrary& av, int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, buffer, sizeof buffer);
    return buffer;
}

// Opens the container of a local file. The options handed to the demuxer are
// built here, in one place.
int open_input(const FfmpegLibrary& av, AVFormatContext** format, const std::string& path) {
    // The files come from a download cache whose names a server chooses: only the
    // containers videos are sent in, and only the file itself (no other protocol).
    AVDictionary* options = nullptr;
    av.av_dict_set(&options, "format_whitelist", VideoDecoder::kFormatWhitelist, 0);
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    int rc = av.avformat_open_input(format, path.c_str(), nullptr, &options);
    // The call leaves the options it did not use in the dictionary, which stays the caller's to
    // free, on failure too.
    av.av_dict_free(&options);
    return rc;
}
} // namespace

// Defined here and not in the header because destroying the state needs the complete State type.
VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::is_open() const { return state_ != nullptr; }

// Leaves error_ alone, so the last message can still be read after closing.
void VideoDecoder::close() {
    state_.reset();
    width_ = height_ = audio_tracks_ = 0;
    has_audio_ = false;
    audio_.clear();
    frame_rate_ = 0;
}

void VideoDecoder::take_audio(std::vector<float>& out) {
    // Appends, so samples already in `out` are kept.
    out.insert(out.end(), audio_.begin(), audio_.end());
    audio_.clear();
}

bool VideoDecoder::open(const std::string& path) {
    // The former file goes first: after a failed open() the decoder is closed, not still on the
    // old file.
    close();
    error_.clear();
    const FfmpegLibrary* lib = FfmpegLibrary::get();
    if (!lib) {
        error_ = "no video support: " + FfmpegLibrary::error();
        return false;
    }
    const FfmpegLibrary& av = *lib;
    av.av_log_set_level(AV_LOG_QUIET);  // failures come back through error()
    auto s = std::make_unique<State>(av);
    int rc = open_input(av, &s->format, path);
    if (rc < 0) {
        error_ = "cannot open " + path + ": " + av_text(av, rc);
        return false;
    }
    if ((rc = av.avformat_find_stream_info(s->format, nullptr)) < 0) {
        error_ = "no stream info in " + path + ": " + av_text(av, rc);
        return false;
    }
    const AVCodec* codec = nullptr;
    // Also picks the decoder; a negative index means there is no such stream or no decoder for it.
    s->stream = av.av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (s->stream < 0 || !codec) {
        error_ = "no picture track in " + path;
        return false;
    }
    AVStream* stream = s->format->streams[s->stream];
    s->codec = av.avcodec_alloc_context3(codec);
    if (!s->codec || av.avcodec_parameters_to_context(s->codec, stream->codecpar) < 0 ||
        (rc = av.avcodec_open2(s->codec, codec, nullptr)) < 0) {
        error_ = "cannot open the decoder of " + path;
        return false;
    }
    if (s->codec->width <= 0 || s->codec->height <= 0) {
        error_ = "no picture size in " + path;
        return false;
    }
    s->frame = av.av_frame_alloc();
    s->packet = av.av_packet_alloc();
    s->time_base = av_q2d(stream->time_base);
    AVRational rate = av.av_guess_frame_rate(s->format, stream, nullptr);
    // A rate of 30000/1001 gives about 29.97; an unknown one, 0/1, falls back to 25.
    frame_rate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    for (unsigned i = 0; i < s->format->nb_streams; ++i)
        if (s->format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) ++audio_tracks_;
    // Set after the last check that can fail, so a failed open() leaves the sizes at 0.
    width_ = s->codec->width;
    height_ = s->codec->height;

    // The sound: a track that does not decode leaves the picture playing silently.
    const AVCodec* audio = nullptr;
    // Passing the picture's stream makes FFmpeg prefer sound that belongs to the same programme.
    int audio_stream = av.av_find_best_stream(s->format, AVMEDIA_TYPE_AUDIO, -1, s->stream, &audio, 0);
    if (audio_stream >= 0 && audio) {
        AVCodecContext* ctx = av.avcodec_alloc_context3(audio);
        if (ctx && av.avcodec_parameters_to_context(ctx, s->format->streams[audio_stream]->codecpar) >= 0 &&
            av.avcodec_open2(ctx, audio, nullptr) >= 0) {
            AVChannelLayout out_layout{};
            av.av_channel_layout_default(&out_layout, kAudioChannels);
            if (av.swr_alloc_set_opts2(&s->resampler, &out_layout, AV_SAMPLE_FMT_FLT, kAudioRate, &ctx->ch_layout,
                                       ctx->sample_fmt, ctx->sample_rate, 0, nullptr) >= 0 &&
                av.swr_init(s->resampler) >= 0) {
                s->audio_codec = ctx;
                s->audio_stream = audio_stream;
                s->audio_frame = av.av_frame_alloc();
                has_audio_ = true;
                // State owns the context now; the null keeps the free below from destroying it. On
                // the failing paths that same free releases it.
                ctx = nullptr;
            }
            av.av_channel_layout_uninit(&out_layout);
        }
        av.avcodec_free_context(&ctx);
    }
    state_ = std::move(s);
    return true;
}

void VideoDecoder::decode_audio_packet(bool flush) {
    State& s = *state_;
    const FfmpegLibrary& av = s.av;
    // A null packet tells the decoder to give out its remaining frames. Otherwise a packet it
    // rejects is skipped, and the picture goes on.
    if (av.avcodec_send_packet(s.audio_codec, flush ? nullptr : s.packet) < 0 && !flush) return;
    while (av.avcodec_receive_frame(s.audio_codec, s.audio_frame) == 0) {
        // Room per channel after the rate change, with 256 spare for samples the resampler held
        // back: 1024 samples at an unchanged rate get 1280.
        const int room = s.audio_frame->nb_samples * kAudioRate / std::max(1, s.audio_codec->sample_rate) + 256;
        const std::size_t at = audio_.size();
        audio_.resize(at + static_cast<std::size_t>(room) * kAudioChannels);
        std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(audio_.data() + at)};
        int got = av.swr_convert(s.resampler, out, room, const_cast<const std::uint8_t**>(s.audio_frame->extended_data),
                                 s.audio_frame->nb_samples);
        // Cuts the buffer back to what was written; a failed conversion, with a negative count,
        // adds nothing.
        audio_.resize(at + static_cast<std::size_t>(std::max(0, got)) * kAudioChannels);
        av.av_frame_unref(s.audio_frame);
    }
}

bool VideoDecoder::read_frame(Texture2D& target, double* frame_time) {
    if (!state_) return false;
    State& s = *state_;
    const FfmpegLibrary& av = s.av;
    for (;;) {
        // Asks for a picture before feeding more, as one packet may yield none or several. EAGAIN
        // means the decoder needs another packet.
        int rc = av.avcodec_receive_frame(s.codec, s.frame);
        if (rc == 0) break;
        if (rc == AVERROR_EOF) return false;
        if (rc != AVERROR(EAGAIN)) {
            error_ = "decode error: " + av_text(av, rc);
            return false;
        }
        if (s.draining) return false;
        rc = av.av_read_frame(s.format, s.packet);
        if (rc < 0) {
            // Any read failure, not just the end of the file, counts as the end. The loop goes on
            // so that pictures still held in the decoder come out first.
            s.draining = true;
            av.avcodec_send_packet(s.codec, nullptr);
            if (s.audio_codec) decode_audio_packet(true);
            continue;
        }
        if (s.packet->stream_index == s.stream) {
            rc = av.avcodec_send_packet(s.codec, s.packet);
            if (rc < 0 && rc != AVERROR(EAGAIN)) {
                av.av_packet_unref(s.packet);
                error_ = "bad packet: " + av_text(av, rc);
                return false;
            }
        } else if (s.packet->stream_index == s.audio_stream) {
            decode_audio_packet(false);
        }
        av.av_packet_unref(s.packet);
    }
    const int w = s.frame->width, h = s.frame->height;
    // Reuses the scaler while size and format stay the same and replaces it when they change, so a
    // stream may switch size midway.
    s.scaler = av.sws_getCachedContext(s.scaler, w, h, static_cast<AVPixelFormat>(s.frame->format), w, h,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler) {
        av.av_frame_unref(s.frame);
        error_ = "unsupported pixel format";
        return false;
    }
    if (target.width() != w || target.height() != h) target.resize(w, h);
    // The texture holds rows bottom up: start at the last row, step backwards.
    std::uint8_t* dst[4] = {target.pixels().data() + static_cast<std::size_t>(h - 1) * w * 4, nullptr, nullptr,
                            nullptr};
    // With w 2 and h 3 the first row goes to byte 16, and a stride of -8 puts the next ones at 8
    // and 0.
    int stride[4] = {-w * 4, 0, 0, 0};
    av.sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, h, dst, stride);
    if (frame_time) {
        // A timestamp of 50 with a time base of 1/25 gives 2.0 seconds; a missing one gives 0.
        std::int64_t pts = s.frame->best_effort_timestamp;
        *frame_time = pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts) * s.time_base;
    }
    av.av_frame_unref(s.frame);
    return true;
}

bool VideoDecoder::rewind() {
    if (!state_) return false;
    State& s = *state_;
    if (s.av.av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) {
        error_ = "cannot seek to the start";
        return false;
    }
    // Drops pictures from before the seek and ends draining; without it a drained decoder would
    // keep reporting the end.
    s.av.avcodec_flush_buffers(s.codec);
    if (s.audio_codec) s.av.avcodec_flush_buffers(s.audio_codec);
    s.draining = false;
    // Samples not yet taken belong to the old position and would play ahead of the restarted
    // sound.
    audio_.clear();
    return true;
}

} // namespace engine
