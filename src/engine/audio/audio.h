#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The game's two players: one that loops music and one that plays overlapping effects.
/// A clip is named by its score's asset path without the extension, as in "Sound/click".
/// Without an output device everything here works, silently.
class Audio {
public:
    /// Whether there is a score at this path. Logs nothing.
    static bool HasClip(std::string_view clip);

    /// Plays a clip once, over whatever is sounding. A missing or malformed score is logged and gives false.
    static bool PlayOneShot(std::string_view name);
    /// Loops a clip from its start in place of the current music. A bad score is logged and changes nothing.
    static bool PlayMusic(std::string_view name);
    static void StopMusic();

    /// Volumes run from 0 to 1 and also apply to what is already sounding.
    static void SetOneShotVolume(float volume);
    static void SetMusicVolume(float volume);
    static float OneShotVolume();
    static float MusicVolume();

    /// The looping clip; empty when there is none.
    static const std::string& Music();
    /// How often a clip has been started as an effect since launch.
    static int PlayCount(std::string_view name);

    // For the host.
    static void OpenDevice();
    static void CloseDevice();
    /// Holds all sound while the game is in the background.
    static void SetPaused(bool paused);
    /// Once a frame: starts music that has finished synthesising.
    static void Update();
};

}  // namespace engine
