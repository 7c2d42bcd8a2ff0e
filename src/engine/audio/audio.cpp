/*
 * Keeps the state of music and effects, and passes it on to an AudioDevice while one is open.
 * Clips are loaded on first use and never erased, and a std::map keeps its entries in place, so
 * the device can go on telling scores apart by address. Volumes, play counts and the music's name
 * are recorded even without a device, which lets OpenDevice bring a new one up to date.
 */
#include "engine/audio/audio.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/score.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {

struct Clip {
    std::optional<Score> score;  // none when it is missing or malformed
    int playCount = 0;
};

struct Players {
    std::map<std::string, Clip, std::less<>> clips;
    std::string music;
    float oneShotVolume = 1;
    float musicVolume = 1;
    std::unique_ptr<AudioDevice> device;
};

Players& State() {
    static Players* players = new Players;
    return *players;
}

std::string ScorePath(std::string_view clip) {
    return std::string(clip) + ".score";
}

std::optional<Score> ReadScore(const std::string& path) {
    const auto text = Assets::Read(path);
    if (!text) {
        Log::Error("{}: there is no such score", path);
        return std::nullopt;
    }
    try {
        return Score::Parse(*text, path);
    } catch (const ScoreError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

Clip& Load(std::string_view name) {
    auto& clips = State().clips;
    const auto found = clips.find(name);
    // A failed read is stored as a clip without a score, so later plays give false without reading
    // or logging again.
    return found != clips.end() ? found->second : clips.emplace(name, Clip{ReadScore(ScorePath(name))}).first->second;
}

void ApplyVolumes() {
    if (State().device) State().device->SetVolumes(State().oneShotVolume, State().musicVolume);
}

}  // namespace

bool Audio::HasClip(std::string_view clip) {
    // Looks for the file without parsing it, so a malformed score counts as present here although
    // PlayOneShot refuses it.
    return Assets::Exists(ScorePath(clip));
}

bool Audio::PlayOneShot(std::string_view name) {
    Clip& clip = Load(name);
    if (!clip.score) return false;
    ++clip.playCount;
    if (State().device) State().device->PlayOneShot(*clip.score);
    return true;
}

bool Audio::PlayMusic(std::string_view name) {
    const Clip& clip = Load(name);
    if (!clip.score) return false;
    State().music = name;
    if (State().device) State().device->PlayMusic(*clip.score);
    return true;
}

void Audio::StopMusic() {
    State().music.clear();
    if (State().device) State().device->StopMusic();
}

void Audio::SetOneShotVolume(float volume) {
    State().oneShotVolume = Clamp01(volume);
    ApplyVolumes();
}

void Audio::SetMusicVolume(float volume) {
    State().musicVolume = Clamp01(volume);
    ApplyVolumes();
}

float Audio::OneShotVolume() {
    return State().oneShotVolume;
}

float Audio::MusicVolume() {
    return State().musicVolume;
}

const std::string& Audio::Music() {
    return State().music;
}

int Audio::PlayCount(std::string_view name) {
    const auto found = State().clips.find(name);
    return found == State().clips.end() ? 0 : found->second.playCount;
}

void Audio::OpenDevice() {
    State().device = AudioDevice::Open();
    ApplyVolumes();
    // The name is copied because PlayMusic assigns to the very string that Music() refers to. The
    // music starts from its beginning.
    if (!Music().empty()) PlayMusic(std::string(Music()));
}

void Audio::CloseDevice() {
    // The music's name is kept, so the next OpenDevice takes it up again.
    State().device.reset();
}

void Audio::SetPaused(bool paused) {
    if (State().device) State().device->SetPaused(paused);
}

void Audio::Update() {
    if (State().device) State().device->Update();
}

}  // namespace engine
