#pragma once

#include <map>

#include "framework/core/scene_singleton.h"

/// Plays the sounds and the music of "Sound/" by name.
class SoundMgr : public SceneSingleton<SoundMgr> {
public:
    /// Over whatever is sounding; skipped when the same sound has only just been played.
    static void PlaySound(std::string_view name);
    static void PlayMusic(std::string_view name);

    /// With `close` the player goes on, silently.
    static void SetMusicVol(float vol, bool close);
    static void SetSoundVo(float vol, bool close);

private:
    static constexpr float playCD = 0.1f;  // seconds of game time

    std::map<std::string, double, std::less<>> playRecord;
};
