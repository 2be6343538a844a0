// Writes every synthesised game clip as a 16-bit WAV file into a folder, to listen to them or
// inspect them with other tools: dump_game_clips <folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "scenes/sounds/GameClips.h"

namespace {

// Emits the lowest `bytes` bytes of value, least significant first, which is the order WAV files
// need whatever the host's own byte order: put(out, 0x1234, 2) writes 0x34, then 0x12.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool writeWav(const dl::AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto channels = static_cast<std::uint32_t>(clip.channels());
    // Two bytes per sample: one second of stereo at 44100 frames a second makes 176400 bytes.
    auto dataBytes = static_cast<std::uint32_t>(clip.frameCount() * channels * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 further header bytes, then the samples.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // integer PCM
    put(out, channels, 2);
    put(out, dl::AudioClip::kSampleRate, 4);
    put(out, dl::AudioClip::kSampleRate * channels * 2, 4);
    put(out, channels * 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (std::size_t f = 0; f < clip.frameCount(); ++f)
        for (int c = 0; c < clip.channels(); ++c) {
            // Clamping comes before scaling because 1.5 would round to 49151, which does not fit a
            // signed 16-bit sample.
            float s = std::fmax(-1.f, std::fmin(1.f, clip.sample(f, c)));
            put(out,
                static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.f))), 2);
        }
    return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for wrong arguments and 1 at the first file that cannot be opened, leaving the earlier
// files in place. The folder must already exist, since opening a stream does not create
// directories.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dump_game_clips <folder>\n");
        return 2;
    }
    for (const auto& [name, clip] : dl::sounds::makeGameClips()) {
        std::string path = std::string(argv[1]) + "/" + name + ".wav";
        if (!writeWav(*clip, path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-16s %6.3f s  peak %.2f\n", name.c_str(), clip->length(), clip->peak());
    }
    return 0;
}
