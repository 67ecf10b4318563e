#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

namespace content {

namespace {

constexpr int kRate = 22050;  // the game opens its output at this rate (CO::SOUND_SAMPLE_RATE)
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A small deterministic noise source.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed) {}
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    }

private:
    std::uint32_t m_state;
};

double Frequency(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A plucked string (Karplus-Strong), added into out from start, wrapping round when loop is set.
void Pluck(Samples& out, std::size_t start, double frequency, double seconds, double level, std::uint32_t seed,
           bool loop = false, double brightness = 0.5) {
    const auto period = static_cast<std::size_t>(std::max(2.0, kRate / frequency));
    std::vector<double> ring(period);
    Noise noise(seed);
    for (double& v : ring) {
        v = noise.Next();
    }
    const auto length = static_cast<std::size_t>(seconds * kRate);
    std::size_t at = 0;
    double previous = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double v = ring[at];
        const std::size_t next = (at + 1) % period;
        const double averaged = 0.996 * (brightness * v + (1 - brightness) * ring[next]);
        ring[at] = averaged;
        at = next;
        const double smoothed = 0.7 * v + 0.3 * previous;
        previous = v;
        // A soft attack avoids a click.
        const double attack = std::min(1.0, static_cast<double>(i) / 40.0);
        std::size_t index = start + i;
        if (index >= out.size()) {
            if (!loop) {
                break;
            }
            index %= out.size();
        }
        out[index] += smoothed * level * attack;
    }
}

// A sine with an exponential decay.
void Tone(Samples& out, std::size_t start, double frequency, double seconds, double decay, double level) {
    const auto length = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.004);
        out[start + i] += std::sin(2 * kPi * frequency * t) * std::exp(-t * decay) * level * attack;
    }
}

// A bell: a few inharmonic partials, each with its own decay.
void Bell(Samples& out, std::size_t start, double frequency, double seconds, double level) {
    const double partials[][3] = {{1.0, 1.0, 2.2}, {2.76, 0.45, 3.5}, {5.4, 0.25, 6.0}, {8.9, 0.12, 9.0}};
    for (const auto& p : partials) {
        Tone(out, start, frequency * p[0], seconds, p[2], level * p[1]);
    }
}

std::size_t At(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// Brings a sound to a loudness (RMS, in dBFS) without letting its peak pass 0.95.
void Normalise(Samples& s, double rmsDb) {
    double max = 0, sum = 0;
    for (const double v : s) {
        max = std::max(max, std::abs(v));
        sum += v * v;
    }
    if (max <= 0) {
        return;
    }
    const double rms = std::sqrt(sum / static_cast<double>(s.size()));
    const double gain = std::min(std::pow(10.0, rmsDb / 20.0) / rms, 0.95 / max);
    for (double& v : s) {
        v *= gain;
    }
}

void FadeOut(Samples& s, double seconds) {
    const auto n = std::min(s.size(), At(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(n);
    }
}

// The miyako-bushi (in) scale on E: E F A B C, as semitones from A4, across three octaves.
std::vector<int> InScale() {
    std::vector<int> notes;
    for (int octave = -2; octave <= 1; ++octave) {
        for (const int step : {-5, -4, 0, 2, 3}) {
            notes.push_back(step + 12 * octave);
        }
    }
    return notes;
}

Samples LineSolved() {
    Samples s(At(0.6));
    Tone(s, 0, Frequency(19), 0.6, 9, 0.6);         // E6
    Tone(s, At(0.06), Frequency(26), 0.5, 8, 0.5);  // B6
    Tone(s, 0, Frequency(31), 0.2, 25, 0.15);
    return s;
}

Samples PuzzleCleared() {
    Samples s(At(2.4));
    const int notes[] = {7, 8, 12, 14, 15, 19, 20, 24};
    for (int i = 0; i < 8; ++i) {
        Pluck(s, At(0.09 * i), Frequency(notes[i]), 1.8, 0.5, 100u + static_cast<std::uint32_t>(i));
    }
    Bell(s, At(0.75), Frequency(24), 1.6, 0.35);
    FadeOut(s, 0.3);
    return s;
}

Samples EnterStage() {
    Samples s(At(0.3));
    Tone(s, 0, 780, 0.3, 28, 0.7);
    Tone(s, 0, 1560, 0.1, 60, 0.2);
    Noise noise(7);
    for (std::size_t i = 0; i < At(0.01); ++i) {
        s[i] += noise.Next() * 0.25 * (1 - static_cast<double>(i) / static_cast<double>(At(0.01)));
    }
    return s;
}

Samples UnlockCrest() {
    Samples s(At(1.8));
    Bell(s, 0, Frequency(7), 1.8, 0.5);
    Bell(s, At(0.18), Frequency(14), 1.6, 0.4);
    FadeOut(s, 0.2);
    return s;
}

Samples PointsGained() {
    Samples s(At(0.4));
    Tone(s, 0, Frequency(24), 0.25, 14, 0.5);
    Tone(s, At(0.08), Frequency(31), 0.3, 12, 0.5);
    return s;
}

Samples ButtonPress() {
    Samples s(At(0.07));
    Tone(s, 0, 1200, 0.07, 70, 0.6);
    Tone(s, 0, 600, 0.07, 50, 0.3);
    return s;
}

// The cell sounds are short and quiet, and each has its own colour: fill a wooden knock, cross a
// dry scratch, erase a soft upward pop, a blocked move a dull double thud.

// A knock: a low body that drops a little in pitch, with a click of noise at its start.
Samples FillCell() {
    Samples s(At(0.08));
    const std::size_t n = s.size();
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * (420 - 900 * t) / kRate;
        s[i] += std::sin(phase) * std::exp(-t * 55) * 0.8 + std::sin(2 * phase) * std::exp(-t * 90) * 0.25;
    }
    Noise noise(11);
    for (std::size_t i = 0; i < At(0.004); ++i) {
        s[i] += noise.Next() * 0.35 * (1 - static_cast<double>(i) / static_cast<double>(At(0.004)));
    }
    return s;
}

// A scratch: noise through a one-pole high pass and a one-pole low pass (a band round 3 kHz, not a
// hiss), in two quick strokes.
Samples CrossCell() {
    Samples s(At(0.09));
    Noise noise(23);
    double last = 0, high = 0, band = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double v = noise.Next();
        high = 0.6 * (high + v - last);
        last = v;
        band += 0.45 * (high - band);
        const double stroke = std::exp(-t * 90) + (t > 0.035 ? 0.8 * std::exp(-(t - 0.035) * 90) : 0);
        s[i] += band * stroke * 0.6;
    }
    Tone(s, 0, 1900, 0.05, 80, 0.12);
    return s;
}

// A pop that rises: the cell is empty again.
Samples EraseCell() {
    Samples s(At(0.07));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * (520 + 2600 * t) / kRate;
        const double attack = std::min(1.0, t / 0.003);
        s[i] += std::sin(phase) * std::exp(-t * 60) * 0.6 * attack;
    }
    return s;
}

// Two dull thuds: the cursor is at the edge.
Samples Blocked() {
    Samples s(At(0.16));
    for (const double start : {0.0, 0.07}) {
        Tone(s, At(start), 150, 0.08, 45, 0.7);
        Tone(s, At(start), 300, 0.05, 70, 0.2);
    }
    return s;
}

// 40 seconds at 72 beats a minute (six phrases of eight beats), a koto-like melody over slow bass
// notes, made to loop without a seam: notes that ring past the end come back in at the start.
Samples MusicLoop() {
    const double beat = 60.0 / 72.0;
    const int beats = 48;
    Samples s(At(beat * beats));
    const std::vector<int> scale = InScale();
    Noise choice(2024);
    // The melody walks the scale in small steps, resting now and then.
    int position = 8;
    for (int b = 0; b < beats; ++b) {
        const int phrase = b % 8;
        if (phrase == 7) {
            continue;  // a breath at the end of every phrase
        }
        const double r = (choice.Next() + 1) / 2;
        const int step = r < 0.3 ? -1 : r < 0.6 ? 1 : r < 0.75 ? -2 : r < 0.9 ? 2 : 0;
        position = std::clamp(position + step, 5, 15);
        if (phrase == 6) {
            position = 10;  // phrases come home to E
        }
        Pluck(s, At(beat * b), Frequency(scale[static_cast<size_t>(position)]), 2.6, 0.32,
              1000u + static_cast<std::uint32_t>(b), true);
        if (phrase == 3 && (choice.Next() > 0)) {
            Pluck(s, At(beat * (b + 0.5)), Frequency(scale[static_cast<size_t>(position + 1)]), 1.8, 0.2,
                  5000u + static_cast<std::uint32_t>(b), true);
        }
    }
    // Bass: a low note every two bars, E and A in turn.
    for (int b = 0; b < beats; b += 8) {
        const int note = (b / 8) % 2 == 0 ? -29 : -24;
        Pluck(s, At(beat * b), Frequency(note), 6.0, 0.45, 9000u + static_cast<std::uint32_t>(b), true, 0.3);
        Pluck(s, At(beat * b), Frequency(note + 12), 4.0, 0.15, 9500u + static_cast<std::uint32_t>(b), true, 0.3);
    }
    return s;
}

// A sound as Ogg Vorbis, a tenth of its size as a WAV (the web build downloads it). The same
// samples always give the same bytes: the stream's serial number is fixed and the encoder has no
// randomness.
// quality: the encoder's, from -0.1 (smallest) to 1.
void WriteOgg(const std::filesystem::path& file, const Samples& samples, float quality) {
    constexpr int kSerial = 0x4B4D;
    constexpr int kBlock = 1024;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kRate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refuses " + file.string());
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerial);

    std::vector<std::uint8_t> bytes;
    const auto put = [&](const ogg_page& page) {
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) {
        put(page);
    }
    bool ended = false;
    for (std::size_t at = 0; !ended;) {
        const std::size_t count = std::min<std::size_t>(kBlock, samples.size() - at);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, kBlock);
            for (std::size_t i = 0; i < count; ++i) {
                buffer[0][i] = static_cast<float>(std::clamp(samples[at + i], -1.0, 1.0));
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            at += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (!ended && ogg_stream_pageout(&stream, &page) != 0) {
                    put(page);
                    ended = ogg_page_eos(&page) != 0;
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

void WriteSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        Samples (*make)();
        double loudness;  // RMS in dBFS
        float quality = 0.2f;  // about 45 kbit/s for mono at 22,050 Hz
    } sounds[] = {
        {"solved", LineSolved, -18},   {"all_solved", PuzzleCleared, -18}, {"stage_start", EnterStage, -18},
        {"unlock", UnlockCrest, -18},  {"point", PointsGained, -18},      {"button", ButtonPress, -20},
        {"bgm_title", MusicLoop, -23, 0.0f}, {"fill", FillCell, -24},          {"cross", CrossCell, -26},
        {"erase", EraseCell, -26},     {"blocked", Blocked, -24},
    };
    for (const auto& sound : sounds) {
        Samples samples = sound.make();
        Normalise(samples, sound.loudness);
        WriteOgg(folder / (std::string(sound.name) + ".ogg"), samples, sound.quality);
    }
}

}  // namespace content
