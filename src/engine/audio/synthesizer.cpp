/*
 * Renders a score into 16-bit stereo. Synthesize makes two float channels long enough for the last
 * release and the reverb, renders each distinct note once in mono, and adds it at every start with
 * the gains of its instrument's pan. A note is built in layers: partials and noise are added to a
 * silent buffer, then the envelope shapes the sum. Reverb comes before the loop's folding so that
 * its tail is folded too, and the conversion to integers comes last.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

#include "engine/audio/score.h"

namespace engine {
namespace {

using Signal = std::vector<float>;

constexpr double turn = 2 * std::numbers::pi;
constexpr double sampleTime = 1.0 / audioSampleRate;
constexpr double highestPartial = 16000;  // Hz; higher ones would alias
constexpr double vibratoRate = 5;         // Hz
constexpr double vibratoOnset = 0.4;      // seconds until it is at full depth
constexpr double shortestRamp = 0.001;    // seconds; anything steeper clicks
constexpr double reverbTail = 1.6;        // seconds

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * audioSampleRate));
}

// Twelve semitones double the frequency: pitch 60 gives 440 * 2^(-9/12), about 261.6 Hz.
double Frequency(double pitch) {
    constexpr double concertPitch = 69, concertFrequency = 440;
    return concertFrequency * std::exp2((pitch - concertPitch) / 12);
}

/// What a fading level is multiplied by from one sample to the next.
double FadeStep(const Score::Instrument& instrument, double ratio) {
    if (instrument.decay <= 0) return 1;
    // Over `decay` seconds these factors multiply to 1/e, about 0.37. With damping 1 a partial at
    // ratio 3 fades three times as fast; ratios below 1 fade like ratio 1.
    return std::exp(-sampleTime * (1 + instrument.damping * std::max(ratio - 1, 0.0)) / instrument.decay);
}

void AddPartials(Signal& sound, const Score::Instrument& instrument, const Score::Note& note) {
    // The pitch moves within a note, so the phase is summed sample by sample; a changing frequency
    // times the elapsed time would give wrong pitches. All partials scale this one curve by their
    // ratio.
    std::vector<double> phases(sound.size());
    double phase = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double time = static_cast<double>(i) * sampleTime;
        const double wobble = std::sin(turn * vibratoRate * time) * std::min(time / vibratoOnset, 1.0);
        // The slide is complete at the note's end and holds through the release. The note's length
        // must be above zero here.
        const double bend = instrument.slide * std::min(time / note.length, 1.0) + instrument.vibrato * wobble;
        phases[i] = phase;
        phase += turn * Frequency(note.pitch + bend) * sampleTime;
    }
    for (const Score::Partial& partial : instrument.partials) {
        if (Frequency(note.pitch) * partial.ratio > highestPartial) continue;
        const double fade = FadeStep(instrument, partial.ratio);
        constexpr double inaudible = 1e-5;
        double level = partial.level;
        for (size_t i = 0; i < sound.size() && level > inaudible; ++i, level *= fade) {
            sound[i] += static_cast<float>(level * std::sin(phases[i] * partial.ratio));
        }
    }
}

/// White noise through a broad band-pass filter at the note's pitch.
void AddNoise(Signal& sound, const Score::Instrument& instrument, const Score::Note& note) {
    std::minstd_rand generator(note.pitch);  // not the game's random source: sound must not change play
    const double follow = 1 - std::exp(-turn * Frequency(note.pitch) * sampleTime);
    const double fade = FadeStep(instrument, 1);
    double level = instrument.noise, once = 0, twice = 0;
    for (float& sample : sound) {
        const double white = 2.0 * static_cast<double>(generator()) / std::minstd_rand::max() - 1;
        once += follow * (white - once);
        twice += follow * (once - twice);
        // Both filters follow slow movement alike, so their difference drops the lows, while the
        // highs are already smoothed away.
        sample += static_cast<float>(level * (once - twice));
        level *= fade;
    }
}

Signal RenderNote(const Score::Instrument& instrument, const Score::Note& note) {
    const double attack = std::max<double>(instrument.attack, shortestRamp);
    const double release = std::max<double>(instrument.release, shortestRamp);
    Signal sound(SampleCount(note.length + release));
    AddPartials(sound, instrument, note);
    if (instrument.noise > 0) AddNoise(sound, instrument, note);
    for (size_t i = 0; i < sound.size(); ++i) {
        const double time = static_cast<double>(i) * sampleTime;
        const double rising = std::min(time / attack, 1.0);
        // Stays 1 until the note's length is over and reaches 0 after the release; squared below,
        // it is 0.25 halfway. As it multiplies the attack ramp, a note shorter than its attack
        // fades without a jump.
        const double falling = std::clamp(1 - (time - note.length) / release, 0.0, 1.0);
        sound[i] *= static_cast<float>(instrument.volume * rising * falling * falling);
    }
    return sound;
}

/// A small room: damped echoes side by side, then two all-pass stages that smear them.
void AddReverb(Signal& signal, float amount, size_t detune) {
    constexpr size_t echoDelays[] = {1303, 1499, 1721, 1949};  // samples; primes, so they never line up
    constexpr size_t smearDelays[] = {241, 613};
    constexpr float feedback = 0.8f, brightness = 0.45f, smear = 0.5f;
    constexpr float floor = 1e-12f;  // keeps a dying echo out of the slow, denormal numbers

    // Collects the echoes alone. The signal must stay unchanged until the last loop, because every
    // echo line reads it.
    Signal room(signal.size());
    for (const size_t delay : echoDelays) {
        Signal line(delay + detune);
        float damped = 0;
        for (size_t i = 0, at = 0; i < signal.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            // This value was stored one full turn of the line ago, so it must be read before the
            // slot is overwritten below.
            room[i] += line[at];
            damped += brightness * (line[at] - damped);
            line[at] = signal[i] + damped * feedback + floor;
        }
    }
    for (const size_t delay : smearDelays) {
        Signal line(delay + detune);
        for (size_t i = 0, at = 0; i < room.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float delayed = line[at];
            line[at] = room[i] + delayed * smear;
            room[i] = delayed - line[at] * smear;
        }
    }
    for (size_t i = 0; i < signal.size(); ++i) signal[i] += room[i] * amount / std::size(echoDelays);
}

void FoldTailIntoStart(Signal& signal, size_t length) {
    // With a length of 1000, sample 2400 lands on 400. The length must be above zero and no
    // greater than the signal's size.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

}  // namespace

Samples Synthesize(const Score& score) {
    double seconds = score.length;
    for (const Score::Note& note : score.notes) {
        seconds = std::max(seconds, note.start + note.length + score.instruments[note.instrument].release);
    }
    if (score.reverb > 0) seconds += reverbTail;

    std::array<Signal, audioChannels> channels;
    for (Signal& channel : channels) channel.resize(SampleCount(seconds));

    // Music repeats itself, so most notes have been rendered before.
    std::map<std::tuple<int, int, double>, Signal> rendered;
    for (const Score::Note& note : score.notes) {
        const Score::Instrument& instrument = score.instruments[note.instrument];
        // The sound does not depend on the note's start, so the key leaves it out. Anything more
        // that RenderNote comes to read from the note must join the key.
        Signal& sound = rendered[{note.instrument, note.pitch, note.length}];
        // Empty means not yet rendered: the shortest release alone makes 44 samples.
        if (sound.empty()) sound = RenderNote(instrument, note);
        // Only the side panned away from gets quieter: pan 0.5 gives 0.5 left and 1 right.
        const float gains[] = {std::min(1 - instrument.pan, 1.0f), std::min(1 + instrument.pan, 1.0f)};
        const size_t start = SampleCount(note.start);
        // Start and length are rounded apart and may overrun the rounded total: 10.5 and 20.5
        // samples become 11 and 21, but 31 together.
        const size_t count = std::min(sound.size(), channels[0].size() - start);
        for (size_t side = 0; side < audioChannels; ++side) {
            for (size_t i = 0; i < count; ++i) channels[side][start + i] += sound[i] * gains[side];
        }
    }

    constexpr size_t stereoDetune = 37;  // samples
    for (size_t side = 0; side < audioChannels; ++side) {
        if (score.reverb > 0) AddReverb(channels[side], score.reverb, side * stereoDetune);
        if (score.loop) FoldTailIntoStart(channels[side], SampleCount(score.length));
    }

    Samples samples(channels[0].size() * audioChannels);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Overlapping notes can add up beyond 1, which would not fit the integer without the
        // clamp.
        const float value = std::clamp(channels[i % audioChannels][i / audioChannels], -1.0f, 1.0f);
        samples[i] = static_cast<int16_t>(value * std::numeric_limits<int16_t>::max());
    }
    return samples;
}

}  // namespace engine
