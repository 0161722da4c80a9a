// The game's sound: the mixer's cost for a frame of 32 voices at 48 kHz
// (goal: under 0.3 ms on one core), what the sound bank costs at start-up
// (the effects made in code, the scores read; goal: under 50 ms) and what a
// song costs when it first plays.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "frame/audio/SoundBank.h"

namespace {

// One frame of 1/60 s with 32 looping voices: half flat, half 3D around the
// listener, clips at the bank's rate (mono 24 kHz) and at the output's (stereo 48 kHz).
void BM_MixerFrame32Voices(benchmark::State& state) {
    engine::Engine e;
    engine::GameObject::create("Ear")->add_component<engine::AudioListener>();
    std::vector<float> mono(24000), stereo(96000);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.2f * std::sin(static_cast<float>(i) * 0.05f);
    for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = 0.2f * std::sin(static_cast<float>(i / 2) * 0.03f);
    auto a = std::make_shared<engine::AudioClip>("mono", mono, 1, 24000);
    auto b = std::make_shared<engine::AudioClip>("stereo", stereo, 2, 48000);
    for (int i = 0; i < 32; ++i) {
        auto* s = engine::GameObject::create("Voice")->add_component<engine::AudioSource>();
        s->clip = i % 2 ? a : b;
        s->loop = true;
        s->pitch = 0.8f + 0.02f * static_cast<float>(i);
        if (i >= 16) {
            s->spatial_blend = 1;
            s->transform()->set_position({static_cast<float>(i - 24) * 3.0f, 0, 5});
        }
        s->play();
    }
    e.step(1.0 / 60.0);
    auto& audio = engine::AudioSystem::current();
    for (auto _ : state) e.step(1.0 / 60.0);
    benchmark::DoNotOptimize(audio.mix_peak());
}
BENCHMARK(BM_MixerFrame32Voices)->Unit(benchmark::kMicrosecond);

// Every effect of the bank made and every score read, from nothing: what a
// run pays at start-up at most (the scores' music is made when it first plays).
void BM_SoundBankBuild(benchmark::State& state) {
    engine::Engine e;
    for (auto _ : state) {
        SoundBank::clear();
        for (const std::string& name : SoundBank::names()) benchmark::DoNotOptimize(SoundBank::clip(name));
    }
}
BENCHMARK(BM_SoundBankBuild)->Unit(benchmark::kMillisecond);

// A song made from its score when it first plays.
void BM_MusicFirstPlay(benchmark::State& state) {
    engine::Engine e;
    for (auto _ : state) {
        SoundBank::clear();
        benchmark::DoNotOptimize(SoundBank::clip("MissionTheme")->samples().data());
    }
}
BENCHMARK(BM_MusicFirstPlay)->Unit(benchmark::kMillisecond);

// Every clip of the bank made, effects and music: what the whole bank costs
// when everything has played once (on a worker thread in a window).
void BM_SoundBankRenderEverything(benchmark::State& state) {
    engine::Engine e;
    for (auto _ : state) {
        SoundBank::clear();
        for (const std::string& name : SoundBank::names()) benchmark::DoNotOptimize(SoundBank::clip(name)->samples().data());
    }
}
BENCHMARK(BM_SoundBankRenderEverything)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
