#pragma once

#include <future>
#include <map>
#include <memory>

#include "engine/audio/synthesizer.h"

struct Mix_Chunk;

namespace engine {

/// The machine's sound output. Scores are told apart by their address, and must outlive it.
class AudioDevice {
public:
    /// Null when the machine has no output.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    void PlayOneShot(const Score& score);
    /// Music takes a while to synthesise, so that happens on another thread and a later Update starts it.
    void PlayMusic(const Score& score);
    void StopMusic();
    void Update();

    void SetVolumes(float oneShots, float music);
    void SetPaused(bool paused);

private:
    struct Sound {
        std::shared_future<Samples> samples;
        Mix_Chunk* chunk = nullptr;  // points into the samples
    };

    AudioDevice() = default;

    Sound& Prepare(const Score& score, std::launch when);
    static Mix_Chunk* ChunkOf(Sound& sound);

    std::map<const Score*, Sound> sounds;
    Sound* awaitedMusic = nullptr;
};

}  // namespace engine
