#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>

#if defined(__linux__)
#include <dlfcn.h>
#endif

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

#if defined(__linux__)

// ALSA's own signature for its complaints: a printf format and its arguments.
void AlsaComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* format, ...) {
    constexpr std::size_t longest = 512;
    char text[longest];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info("ALSA: {}", text);
}

/// While SDL looks for a sound card, ALSA writes each failed step to stderr: on a machine without one, a screenful of
/// lines before the game's own warning says the same in one. They go to the log's info lines instead. The library
/// stays loaded so that the handler stays in place for as long as SDL uses it.
void QuietAlsa() {
    static const bool quieted = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa) return false;  // without ALSA there is nothing to quiet
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto* setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(&AlsaComplaint) == 0;
    }();
    static_cast<void>(quieted);
}

#else

void QuietAlsa() {}

#endif

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    constexpr int exactlyThisFormat = 0;
    QuietAlsa();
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
