/*
 * Turns the text of a score into instruments and timed notes, or throws a ScoreError that names
 * the line. One Parser walks through the text, splits each line into words and hands them on by
 * the first word. Tempo, bar, instruments and phrases count from their line on, so a play line
 * sees just those that stand above it. Phrases are kept in beats and become seconds when they are
 * played. Each instrument is one voice with its own running end time: its play lines follow each
 * other, while different instruments sound together.
 */
#include "engine/audio/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "engine/core/number_text.h"

namespace engine {
namespace {

using WordList = std::span<const std::string_view>;

constexpr double maxSeconds = 600;
constexpr size_t maxSteps = 20000;
constexpr int semitonesPerOctave = 12;

/// One of an instrument's numbers, with the range that makes sense for it.
struct Setting {
    std::string_view name;
    float Score::Instrument::*field;
    double min, max;
};

// The ranges include both ends. Naming the member here lets ReadInstrument set any of these with
// the same code; the partials are a list and are read apart.
constexpr Setting settings[] = {
    {"volume", &Score::Instrument::volume, 0, 1},    {"pan", &Score::Instrument::pan, -1, 1},
    {"attack", &Score::Instrument::attack, 0, 10},   {"decay", &Score::Instrument::decay, 0, 60},
    {"release", &Score::Instrument::release, 0, 10}, {"damping", &Score::Instrument::damping, 0, 10},
    {"vibrato", &Score::Instrument::vibrato, 0, 12}, {"slide", &Score::Instrument::slide, -48, 48},
    {"noise", &Score::Instrument::noise, 0, 4},
};

// A run of separators counts as one and no piece is empty, so callers may read a piece's first
// character.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // When no separator follows, `end` is npos: substr then stops at the end of the text, and
        // the next search finds nothing and ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

/// The text before and after the first separator; without one, the second half is `fallback`.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator,
                                                  std::string_view fallback = {}) {
    const size_t at = text.find(separator);
    if (at == text.npos) return {text, fallback};
    return {text.substr(0, at), text.substr(at + 1)};
}

// Words, phrase names and the file name are views, so the text and the name must outlive the
// parser. It serves for one Parse, which moves the score out.
class Parser {
public:
    explicit Parser(std::string_view file) : file(file) {}

    Score Parse(std::string_view text) {
        while (!text.empty()) {
            // After the last newline the rest is the empty fallback, which ends the loop.
            const auto [current, rest] = Cut(text, '\n');
            text = rest;
            ++line;
            auto words = Pieces(current, " \t\r");
            // A '#' inside a word is a sharp.
            words.erase(std::ranges::find_if(words, [](auto word) { return word[0] == '#'; }), words.end());
            if (!words.empty()) ReadLine(words[0], WordList(words).subspan(1));
        }
        // Rests add no notes, so a score made only of rests is refused too.
        if (score.notes.empty()) Fail("the score plays no notes");
        return std::move(score);
    }

private:
    /// A note, a chord or, without pitches, a rest.
    struct Step {
        std::vector<int> pitches;
        double beats = 0;
    };
    using Phrase = std::vector<Step>;

    void ReadLine(std::string_view keyword, WordList words) {
        // The one line that is complete without further words, so it is tested first. Past the
        // next check, every branch may use words[0].
        if (keyword == "loop" && words.empty()) {
            score.loop = true;
        } else if (words.empty()) {
            Fail(fmt::format("'{}' is not a complete line", keyword));
        } else if (keyword == "tempo") {
            tempo = OnlyNumber(words, 10, 2000);
        } else if (keyword == "bar") {
            beatsPerBar = OnlyNumber(words, 1, 64);
        } else if (keyword == "reverb") {
            score.reverb = static_cast<float>(OnlyNumber(words, 0, 1));
        } else if (keyword == "instrument") {
            ReadInstrument(words[0], words.subspan(1));
        } else if (keyword == "phrase") {
            ExtendPhrase(words[0], words.subspan(1));
        } else if (keyword == "play") {
            Play(words[0], words.subspan(1));
        } else {
            Fail(fmt::format("unknown line '{}'", keyword));
        }
    }

    void ReadInstrument(std::string_view name, WordList words) {
        Score::Instrument instrument;
        instrument.name = name;
        for (const auto word : words) {
            const auto [key, value] = Cut(word, '=');
            if (key == "partials") {
                // Replaces the default partial instead of adding to it.
                instrument.partials = ReadPartials(value);
                continue;
            }
            const auto* const setting = std::ranges::find(settings, key, &Setting::name);
            if (setting == std::end(settings)) Fail(fmt::format("an instrument has no setting '{}'", key));
            // The arrow binds tighter than `.*`, so this writes the member that the setting points
            // at.
            instrument.*setting->field = static_cast<float>(Number(value, setting->min, setting->max));
        }
        score.instruments.push_back(std::move(instrument));
        // Shares its indexes with score.instruments, so both must grow together.
        voiceEnds.push_back(0);
    }

    // "1,2:0.5" gives ratio 1 at level 1 and ratio 2 at level 0.5. An empty list leaves the
    // instrument without tones.
    std::vector<Score::Partial> ReadPartials(std::string_view list) const {
        std::vector<Score::Partial> partials;
        for (const auto item : Pieces(list, ",")) {
            const auto [ratio, level] = Cut(item, ':', "1");
            partials.push_back({static_cast<float>(Number(ratio, 0.1, 64)), static_cast<float>(Number(level, 0, 1))});
        }
        return partials;
    }

    void ExtendPhrase(std::string_view name, WordList words) {
        // The steps are read before the entry exists, so a phrase cannot name itself on its first
        // line. On a later line its name stands for the steps it has so far.
        const Phrase steps = ReadSteps(words);
        Phrase& phrase = phrases[name];
        phrase.insert(phrase.end(), steps.begin(), steps.end());
    }

    // At tempo 120, "C4+E4:2 -:1" adds two notes of 1 second with the same start, then 0.5 seconds
    // of silence, and the voice ends 1.5 seconds later than before.
    void Play(std::string_view name, WordList words) {
        const auto found = std::ranges::find(score.instruments, name, &Score::Instrument::name);
        if (found == score.instruments.end()) Fail(fmt::format("unknown instrument '{}'", name));
        const int instrument = static_cast<int>(found - score.instruments.begin());
        double& time = voiceEnds[instrument];
        for (const Step& step : ReadSteps(words)) {
            const double seconds = step.beats * 60 / tempo;
            for (const int pitch : step.pitches) score.notes.push_back({instrument, pitch, time, seconds});
            time += seconds;
        }
        if (time > maxSeconds) Fail(fmt::format("the score is longer than {} seconds", maxSeconds));
        // The longest voice decides, and rests at its end count as well.
        score.length = std::max(score.length, time);
    }

    // "C4:0.5*2 D4 E4:2" gives steps of 0.5, 0.5, 0.5 and 2 beats. Each line starts again at 1
    // beat, and a phrase brings its own lengths without changing the one carried over.
    Phrase ReadSteps(WordList words) const {
        Phrase steps;
        std::string_view beats = "1";
        for (const auto word : words) {
            if (word == "|") {
                CheckBarLine(steps);
                continue;
            }
            const auto [item, repeats] = Cut(word, '*', "1");
            // A phrase wins over a note of the same spelling. Its steps are copied, so extending
            // it later does not change what was built from it.
            const auto named = phrases.find(item);
            const Phrase piece = named != phrases.end() ? named->second : Phrase{ReadStep(item, beats)};
            for (int count = static_cast<int>(Number(repeats, 1, 1000)); count > 0; --count) {
                steps.insert(steps.end(), piece.begin(), piece.end());
                // Checked after each copy, so that a large repeat of a long phrase stops early.
                if (steps.size() > maxSteps) Fail("too many notes");
            }
        }
        return steps;
    }

    /// `beats` is the previous step's length, which carries over when this one names none.
    Step ReadStep(std::string_view word, std::string_view& beats) const {
        const auto [chord, length] = Cut(word, ':', beats);
        // Rests pass their length on too: after "-:2" a bare note lasts 2 beats.
        beats = length;
        Step step{.pitches = {}, .beats = Number(length, 0.01, 1000)};
        if (chord == "-") return step;
        for (const auto note : Pieces(chord, "+")) step.pitches.push_back(Pitch(note));
        if (step.pitches.empty()) Fail("a step has no note");
        return step;
    }

    // "F#4" has degree 5, octave 4 and a sharp: (4 + 1) * 12 + 5 + 1 = 66.
    int Pitch(std::string_view note) const {
        // A letter's position is its distance from C in semitones, with spaces for the black keys.
        constexpr std::string_view scale = "C D EF G A B";
        const size_t degree = scale.find(note.front());
        const std::string_view accidental = note.size() < 2 ? "?" : note.substr(1, note.size() - 2);
        const int octave = note.back() - '0';
        const bool knownAccidental = accidental.empty() || accidental == "#" || accidental == "b";
        if (degree == scale.npos || !knownAccidental || octave < 0 || octave > 8) {
            Fail(fmt::format("'{}' is neither a note nor a phrase", note));
        }
        return (octave + 1) * semitonesPerOctave + static_cast<int>(degree) + (accidental == "#") - (accidental == "b");
    }

    void CheckBarLine(const Phrase& steps) const {
        double beats = 0;
        for (const Step& step : steps) beats += step.beats;
        // Beats count from the start of the current line. The remainder is the distance to the
        // nearest whole bar, so a sum slightly short passes too: twelve steps of 0.333 make 3.996,
        // only 0.004 off a bar of 4.
        if (std::abs(std::remainder(beats, beatsPerBar)) > 0.01) {
            Fail(fmt::format("a bar line after {:g} beats, but a bar has {:g}", beats, beatsPerBar));
        }
    }

    double OnlyNumber(WordList words, double min, double max) const {
        if (words.size() != 1) Fail("expected one number");
        return Number(words[0], min, max);
    }

    double Number(std::string_view text, double min, double max) const {
        const auto value = ParseDouble(text);
        if (!value || *value < min || *value > max) {
            Fail(fmt::format("'{}' is not a number from {:g} to {:g}", text, min, max));
        }
        return *value;
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw ScoreError(fmt::format("{}:{}: {}", file, std::max(line, 1), reason));
    }

    std::string_view file;
    int line = 0;

    double tempo = 120;
    double beatsPerBar = 4;
    std::map<std::string_view, Phrase> phrases;
    std::vector<double> voiceEnds;  // seconds, by instrument
    Score score;
};

}  // namespace

Score Score::Parse(std::string_view text, std::string_view file) {
    return Parser(file).Parse(text);
}

}  // namespace engine
