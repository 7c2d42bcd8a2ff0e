#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int bufferFrames = 1024;  // 23 ms
constexpr int musicChannel = 0;
constexpr int channelCount = 13;  // effects beyond these are dropped; nobody would hear them
constexpr int anyChannel = -1, forever = -1;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    constexpr int exactlyThisFormat = 0;
    if (Mix_OpenAudioDevice(audioSampleRate, AUDIO_S16SYS, audioChannels, bufferFrames, nullptr, exactlyThisFormat)) {
        Log::Warning("There is no sound output, so the game is silent ({}).", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    Mix_ReserveChannels(musicChannel + 1);
    return std::unique_ptr<AudioDevice>(new AudioDevice);
}

AudioDevice::~AudioDevice() {
    for (auto& [score, sound] : sounds) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::PlayOneShot(const Score& score) {
    Mix_PlayChannel(anyChannel, ChunkOf(Prepare(score, std::launch::deferred)), 0);
}

void AudioDevice::PlayMusic(const Score& score) {
    StopMusic();
    awaitedMusic = &Prepare(score, std::launch::async);
}

void AudioDevice::StopMusic() {
    awaitedMusic = nullptr;
    Mix_HaltChannel(musicChannel);
}

void AudioDevice::Update() {
    if (!awaitedMusic || awaitedMusic->samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    Mix_PlayChannel(musicChannel, ChunkOf(*awaitedMusic), forever);
    awaitedMusic = nullptr;
}

void AudioDevice::SetVolumes(float oneShots, float music) {
    for (int channel = 0; channel < channelCount; ++channel) {
        Mix_Volume(channel, MixerVolume(channel == musicChannel ? music : oneShots));
    }
}

void AudioDevice::SetPaused(bool paused) {
    paused ? Mix_Pause(anyChannel) : Mix_Resume(anyChannel);
}

AudioDevice::Sound& AudioDevice::Prepare(const Score& score, std::launch when) {
    Sound& sound = sounds[&score];
    if (!sound.samples.valid()) sound.samples = std::async(when, [&score] { return Synthesize(score); });
    return sound;
}

Mix_Chunk* AudioDevice::ChunkOf(Sound& sound) {
    if (!sound.chunk) {
        const Samples& samples = sound.samples.get();
        // The mixer only reads them.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
        sound.chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(int16_t)));
    }
    return sound.chunk;
}

}  // namespace engine
