#include "content/sounds/music_loop.h"

#include "engine/audio/synth.h"
#include "engine/core/immortal.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace content {
namespace {

using engine::Envelope;
using engine::NoteFrequency;
using engine::Signal;
using engine::Tone;
using engine::Waveform;

/// Hertz: the loop is soft and filtered, so a lower rate loses nothing and halves the work.
constexpr int SampleRate = 32000;
constexpr float Eighth = 0.3125f;  ///< Seconds, at 96 beats a minute.
constexpr int EighthsPerBar = 8;
constexpr float Bar = Eighth * EighthsPerBar;
constexpr int Bars = 24;
constexpr float LoopSeconds = Bar * Bars;
/// The clip's own peak; the soundtrack source plays it lower still.
constexpr float Peak = 0.5f;

// Semitones from the A of 440 Hz.
constexpr float D2 = -31, F2 = -28, G2 = -26, A2 = -24, Bb2 = -23, C3 = -21, E3 = -17, F3 = -16, G3 = -14, A3 = -12,
                Bb3 = -11, C4 = -9, D4 = -7, F4 = -4, G4 = -2, A4 = 0, Bb4 = 1, C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10,
                A5 = 12;

struct Chord {
    float root;   ///< Of the bass.
    float fifth;  ///< Of the bass.
    std::array<float, 3> pad;
};

constexpr Chord F{F2, C3, {F3, A3, C4}};
constexpr Chord Dm{D2, A2, {F3, A3, D4}};
constexpr Chord Bb{Bb2, F3, {F3, Bb3, D4}};
constexpr Chord C{C3, G2, {E3, G3, C4}};
constexpr Chord Am{A2, E3, {E3, A3, C4}};

/// One chord a bar: two phrases on the same turn, a lifted middle, and the first phrase again. It ends on C, which
/// leads back into the F of the first bar.
constexpr std::array<Chord, Bars> Progression{F,  Dm, Bb, C, F, Dm, Bb, C, Bb, C,  Am, Dm,
                                              Bb, C,  F,  C, F, Dm, Bb, C, F,  Dm, Bb, C};

struct Note {
    int bar;
    int eighth;  ///< Into the bar.
    int length;  ///< Eighths.
    float pitch;
};

constexpr Note FirstTune[] = {
    {0, 0, 2, C5}, {0, 2, 2, A4}, {0, 4, 1, C5}, {0, 5, 1, D5}, {0, 6, 2, C5},  {1, 0, 3, A4}, {1, 3, 1, F4},
    {1, 4, 2, A4}, {1, 6, 2, D5}, {2, 0, 2, D5}, {2, 2, 1, C5}, {2, 3, 1, Bb4}, {2, 4, 2, D5}, {2, 6, 2, F5},
    {3, 0, 3, E5}, {3, 3, 1, D5}, {3, 4, 4, C5}, {4, 0, 2, C5}, {4, 2, 2, A4},  {4, 4, 1, C5}, {4, 5, 1, D5},
    {4, 6, 2, F5}, {5, 0, 3, D5}, {5, 3, 1, C5}, {5, 4, 2, A4}, {5, 6, 2, F4},  {6, 0, 2, G4}, {6, 2, 2, Bb4},
    {6, 4, 2, D5}, {6, 6, 2, C5}, {7, 0, 3, G4}, {7, 3, 1, A4}, {7, 4, 4, G4},
};

constexpr Note MiddleTune[] = {
    {0, 0, 3, F5}, {0, 3, 1, D5}, {0, 4, 2, F5}, {0, 6, 2, D5},  {1, 0, 3, E5}, {1, 3, 1, C5}, {1, 4, 2, E5},
    {1, 6, 2, G5}, {2, 0, 2, E5}, {2, 2, 2, C5}, {2, 4, 2, A4},  {2, 6, 2, C5}, {3, 0, 6, D5}, {4, 0, 2, D5},
    {4, 2, 2, F5}, {4, 4, 1, D5}, {4, 5, 1, C5}, {4, 6, 2, Bb4}, {5, 0, 2, C5}, {5, 2, 2, E5}, {5, 4, 4, G5},
    {6, 0, 3, A5}, {6, 3, 1, G5}, {6, 4, 2, F5}, {6, 6, 2, C5},  {7, 0, 2, E5}, {7, 2, 2, D5}, {7, 4, 2, C5},
};

float At(int bar, float eighth) {
    return static_cast<float>(bar) * Bar + eighth * Eighth;
}

/// What a part of the soundtrack is made of: strokes, each a note or two added to the part's signal, and what filters
/// the part once they are all in. The strokes are small, so that the making can stop and go on between any two.
struct Part {
    std::vector<std::function<void(Signal&)>> strokes;
    std::function<void(Signal&)> finish = [](Signal&) {};
    float gain = 1;  ///< In the mix.

    void Add(const Tone& tone, float start) {
        strokes.emplace_back([tone, start](Signal& signal) { signal.Add(tone, start); });
    }
};

/// A soft mallet: a triangle with a quiet sine an octave up, struck and let ring.
void Mallet(Part& part, float pitch, float start, float seconds, float volume) {
    Tone body{.waveform = Waveform::Triangle,
              .frequency = NoteFrequency(pitch),
              .duration = seconds,
              .volume = volume,
              .envelope = Envelope{0.012f, 0.28f, 0.32f, 0.3f}};
    Tone shine = body;
    shine.waveform = Waveform::Sine;
    shine.frequency *= 2;
    shine.volume *= 0.22f;
    shine.envelope.decay = 0.12f;
    shine.envelope.sustain = 0.1f;
    part.strokes.emplace_back([body, shine, start](Signal& signal) { signal.Add(body, start).Add(shine, start); });
}

void AddTune(Part& part, std::span<const Note> tune, int firstBar, float volume, float transpose = 0) {
    for (const Note& note : tune)
        Mallet(part, note.pitch + transpose, At(firstBar + note.bar, static_cast<float>(note.eighth)),
               static_cast<float>(note.length) * Eighth * 0.85f, volume);
}

Part Melody() {
    Part part;
    AddTune(part, FirstTune, 0, 0.5f);
    AddTune(part, MiddleTune, 8, 0.5f);
    AddTune(part, FirstTune, 16, 0.45f);
    // The last phrase also rings softly an octave up, so that the third time is not the first.
    AddTune(part, FirstTune, 16, 0.12f, 12);
    // A dotted-eighth echo gives it room without a reverb.
    part.finish = [](Signal& signal) { signal.Echo(Eighth * 3, 0.22f, 2).LowPass(4200); };
    return part;
}

Part Chords() {
    Part part{.gain = 0.8f};
    for (int bar = 0; bar < Bars; ++bar)
        for (const float pitch : Progression[static_cast<std::size_t>(bar)].pad)
            for (const float detune : {-0.04f, 0.04f}) {
                const Tone tone{.waveform = Waveform::Triangle,
                                .frequency = NoteFrequency(pitch + detune),
                                .duration = Bar,
                                .volume = 0.12f,
                                .envelope = Envelope{0.35f, 0.6f, 0.65f, 0.5f}};
                part.Add(tone, At(bar, 0));
            }
    part.finish = [](Signal& signal) { signal.LowPass(1300); };
    return part;
}

Part Bass() {
    Part part{.gain = 0.7f};
    struct Step {
        int eighth;
        int length;
        bool isFifth;
        float octave;
        float volume;
    };
    constexpr Step Pattern[] = {{0, 2, false, 0, 0.6f},
                                {3, 1, false, 0, 0.35f},
                                {4, 2, true, 0, 0.5f},
                                {6, 1, false, 12, 0.3f},
                                {7, 1, true, 0, 0.3f}};
    for (int bar = 0; bar < Bars; ++bar) {
        const Chord& chord = Progression[static_cast<std::size_t>(bar)];
        for (const Step& step : Pattern) {
            const float pitch = (step.isFifth ? chord.fifth : chord.root) + step.octave;
            const Tone tone{.waveform = Waveform::Triangle,
                            .frequency = NoteFrequency(pitch),
                            .duration = static_cast<float>(step.length) * Eighth * 0.8f,
                            .volume = step.volume,
                            .envelope = Envelope{0.01f, 0.15f, 0.6f, 0.12f}};
            part.Add(tone, At(bar, static_cast<float>(step.eighth)));
        }
    }
    part.finish = [](Signal& signal) { signal.LowPass(700); };
    return part;
}

Part Kicks() {
    Part part{.gain = 0.45f};
    const Tone kick{.waveform = Waveform::Sine,
                    .frequency = 110,
                    .endFrequency = 48,
                    .duration = 0.09f,
                    .volume = 0.8f,
                    .envelope = Envelope{0.002f, 0.08f, 0.4f, 0.12f}};
    Tone pickup = kick;
    pickup.volume = 0.45f;
    for (int bar = 0; bar < Bars; ++bar) {
        part.Add(kick, At(bar, 0));
        part.Add(kick, At(bar, 4));
        // The middle phrase skips along a little more.
        if (bar >= 8 && bar < 16) part.Add(pickup, At(bar, 3));
    }
    return part;
}

Part Brushes() {
    Part part{.gain = 0.2f};
    const Envelope swish{0.003f, 0.05f, 0.3f, 0.12f};
    for (int bar = 0; bar < Bars; ++bar)
        for (const int eighth : {2, 6})
            part.strokes.emplace_back([swish, start = At(bar, static_cast<float>(eighth))](Signal& signal) {
                signal.AddNoise(start, 0.04f, 0.5f, swish, 5);
            });
    part.finish = [](Signal& signal) { signal.LowPass(3500).HighPass(900); };
    return part;
}

Part Shaker() {
    Part part{.gain = 0.1f};
    const Envelope tick{0.004f, 0.02f, 0.2f, 0.04f};
    for (int bar = 0; bar < Bars; ++bar)
        for (int eighth = 0; eighth < EighthsPerBar; ++eighth)
            part.strokes.emplace_back([tick, eighth, start = At(bar, static_cast<float>(eighth))](Signal& signal) {
                signal.AddNoise(start, 0.015f, eighth % 2 == 1 ? 0.5f : 0.3f, tick,
                                static_cast<std::uint64_t>(eighth % 3 + 1));
            });
    part.finish = [](Signal& signal) { signal.HighPass(6000); };
    return part;
}

/// The soundtrack as far as it is made. One part's signal at a time beside the mix: each is megabytes.
struct Making {
    static constexpr std::size_t StrokesPerPiece = 8;  ///< About a hundredth of a second here.

    std::vector<Part (*)()> parts{Melody, Chords, Bass, Kicks, Brushes, Shaker};
    std::size_t nextPart = 0;
    std::optional<Part> part;
    std::size_t nextStroke = 0;
    Signal signal;
    Signal mix{LoopSeconds, SampleRate};
    std::shared_ptr<const engine::AudioClip> clip;

    /// One piece: the next few strokes of a part, or its filters and its place in the mix, or the finished clip.
    void Piece() {
        if (!part && nextPart == parts.size()) {
            clip = mix.Wrap(LoopSeconds).Normalize(Peak).ToClip(std::string(MusicLoopName));
            mix = Signal();
            return;
        }
        if (!part) {
            part = parts[nextPart++]();
            nextStroke = 0;
            signal = Signal(LoopSeconds, SampleRate);
        }
        if (nextStroke < part->strokes.size()) {
            const std::size_t end = std::min(part->strokes.size(), nextStroke + StrokesPerPiece);
            for (; nextStroke < end; ++nextStroke) part->strokes[nextStroke](signal);
            return;
        }
        part->finish(signal);
        mix.Mix(signal, 0, part->gain);
        signal = Signal();
        part.reset();
    }
};

Making& TheMaking() {
    return engine::Immortal<Making>();
}

}  // namespace

bool MakeMusicLoopPiece() {
    Making& making = TheMaking();
    if (making.clip) return false;
    making.Piece();
    return !making.clip;
}

std::shared_ptr<const engine::AudioClip> MusicLoop() {
    while (MakeMusicLoopPiece()) {
    }
    return TheMaking().clip;
}

}  // namespace content
