#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in a score; the message begins with the file and the line.
struct ScoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A piece of music or a sound effect as written in a `.score` file: instruments and the notes they play.
struct Score {
    struct Partial {
        float ratio = 1;  // of the note's frequency
        float level = 1;
    };

    struct Instrument {
        std::string name;
        std::vector<Partial> partials{Partial{}};
        float volume = 0.2f;
        float pan = 0;          // -1 left to 1 right
        float attack = 0.005f;  // seconds
        float decay = 0;        // seconds in which a held note fades to a third; 0 holds it level
        float release = 0.05f;  // seconds
        float damping = 0;      // how much faster the upper partials fade
        float vibrato = 0;      // semitones
        float slide = 0;        // semitones over the note's length
        float noise = 0;        // level of a hiss around the note's pitch
    };

    struct Note {
        int instrument = 0;
        int pitch = 0;      // semitones; middle C is 60
        double start = 0;   // seconds
        double length = 0;  // seconds
    };

    /// Throws ScoreError. `file` only names the score in messages.
    static Score Parse(std::string_view text, std::string_view file);

    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    double length = 0;  // seconds, to the end of the longest voice
    float reverb = 0;
    bool loop = false;  // what rings on after the end is folded into the beginning
};

}  // namespace engine
