// Writes a score as a WAV file, for listening to it and measuring its level.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/audio/score.h"
#include "engine/audio/synthesizer.h"

namespace {

// Puts the lowest byte first and drops what does not fit: 300 in two bytes becomes 2C 01.
void WriteLittleEndian(std::ostream& out, size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

void WriteWav(std::ostream& out, const engine::Samples& samples) {
    constexpr size_t sampleBytes = 2, formatBytes = 16, headerBytes = 36, plainSamples = 1;
    constexpr size_t frameBytes = sampleBytes * engine::audioChannels;
    // Counts single values, not frames, so the channels are already included.
    const size_t dataBytes = samples.size() * sampleBytes;
    out << "RIFF";
    // The size leaves out the eight bytes up to and including itself: 100 samples make 200 data
    // bytes, a size of 236 and a file of 244.
    WriteLittleEndian(out, headerBytes + dataBytes, 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, formatBytes, 4);
    WriteLittleEndian(out, plainSamples, 2);
    WriteLittleEndian(out, engine::audioChannels, 2);
    WriteLittleEndian(out, engine::audioSampleRate, 4);
    WriteLittleEndian(out, engine::audioSampleRate * frameBytes, 4);
    WriteLittleEndian(out, frameBytes, 2);
    WriteLittleEndian(out, sampleBytes * 8, 2);
    out << "data";
    WriteLittleEndian(out, dataBytes, 4);
    for (const int16_t sample : samples) WriteLittleEndian(out, static_cast<uint16_t>(sample), sampleBytes);
}

}  // namespace

// Returns 2 for a wrong number of arguments and 1 when reading, parsing or writing fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: render_score FILE.score FILE.wav\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::ostringstream text;
        text << in.rdbuf();
        const engine::Samples samples = engine::Synthesize(engine::Score::Parse(text.str(), argv[1]));
        // Opened only after the synthesis, so a score that throws leaves an existing WAV as it
        // was. Binary mode keeps bytes equal to a newline from being translated on Windows.
        std::ofstream out(argv[2], std::ios::binary);
        WriteWav(out, samples);
        // Forces out the buffered bytes, so a failed open or a full disk shows here; the
        // destructor would swallow the error.
        if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
