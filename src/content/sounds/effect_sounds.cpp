#include "content/sounds/effect_sounds.h"

#include "engine/audio/synth.h"

#include <functional>
#include <map>
#include <string>

namespace content {
namespace {

using engine::Envelope;
using engine::NoteFrequency;
using engine::Signal;
using engine::Tone;
using engine::Waveform;

/// Peak of every clip: headroom for several at once.
constexpr float Peak = 0.6f;
/// Never a click at the start.
constexpr float SoftAttack = 0.008f;

Tone Note(Waveform waveform, float semitones, float duration, float volume, float release = 0.12f) {
    Tone tone;
    tone.waveform = waveform;
    tone.frequency = NoteFrequency(semitones);
    tone.duration = duration;
    tone.volume = volume;
    tone.envelope = Envelope{SoftAttack, 0.06f, 0.5f, release};
    return tone;
}

/// A rising pair of bells: a wall passed.
Signal BonusWall() {
    Signal signal;
    signal.Add(Note(Waveform::Triangle, 7, 0.06f, 0.5f), 0).Add(Note(Waveform::Sine, 19, 0.05f, 0.25f), 0);
    signal.Add(Note(Waveform::Triangle, 14, 0.08f, 0.5f, 0.2f), 0.07f)
        .Add(Note(Waveform::Sine, 26, 0.06f, 0.2f), 0.07f);
    return signal;
}

/// A dull thump with a little grit: a crash.
Signal Crash() {
    Signal signal;
    Tone thump = Note(Waveform::Sine, -24, 0.08f, 0.8f, 0.15f);
    thump.endFrequency = NoteFrequency(-36);
    signal.Add(thump).AddNoise(0, 0.06f, 0.25f, Envelope{SoftAttack, 0.04f, 0.2f, 0.08f}, 7);
    return signal.LowPass(1800);
}

/// A quick upward sweep: a speed pad.
Signal SpeedBoost() {
    Signal signal;
    Tone sweep = Note(Waveform::Saw, -5, 0.22f, 0.3f, 0.12f);
    sweep.endFrequency = NoteFrequency(19);
    signal.Add(sweep).AddNoise(0, 0.25f, 0.08f, Envelope{0.05f, 0.1f, 0.5f, 0.1f}, 3);
    return signal.LowPass(3500);
}

/// A bright pluck: a collectable.
Signal Collect() {
    Signal signal;
    signal.Add(Note(Waveform::Triangle, 12, 0.04f, 0.5f, 0.15f)).Add(Note(Waveform::Sine, 24, 0.03f, 0.2f, 0.12f));
    return signal;
}

/// A soft rubbery boing: a bump.
Signal ObstacleBump() {
    Signal signal;
    Tone boing = Note(Waveform::Sine, -12, 0.1f, 0.6f, 0.1f);
    boing.endFrequency = NoteFrequency(-5);
    return signal.Add(boing);
}

/// Glittering high noise with a few chimes: glass breaking.
Signal GlassBreak() {
    Signal signal;
    signal.AddNoise(0, 0.12f, 0.35f, Envelope{SoftAttack, 0.05f, 0.3f, 0.18f}, 11);
    signal.HighPass(3000);
    for (int i = 0; i < 4; ++i)
        signal.Add(Note(Waveform::Sine, 27.0f + 3.0f * static_cast<float>(i), 0.02f, 0.15f, 0.2f),
                   0.02f * static_cast<float>(i));
    return signal;
}

/// A short tick: interface clicks.
Signal Click(float semitones) {
    Signal signal;
    return signal.Add(Note(Waveform::Triangle, semitones, 0.02f, 0.5f, 0.05f));
}

/// Three notes upwards: something new unlocked or bought.
Signal Arpeggio(float root) {
    Signal signal;
    const float steps[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i)
        signal.Add(Note(Waveform::Triangle, root + steps[i], 0.06f, 0.45f, 0.18f), 0.07f * static_cast<float>(i));
    return signal.Echo(0.12f, 0.2f, 2);
}

const std::map<std::string, std::function<Signal()>, std::less<>>& Makers() {
    static const std::map<std::string, std::function<Signal()>, std::less<>> makers{
        {"SFX_Bonus_Wall", BonusWall},
        {"SFX_Crash", Crash},
        {"SFX_Speed_Boost", SpeedBoost},
        {"SFX_Collect", Collect},
        {"SFX_Obstacle_Bump", ObstacleBump},
        {"glassBreak", GlassBreak},
        {"SFX_ClipSample", [] { return Click(5); }},
        {"Store_Click", [] { return Click(10); }},
        {"SFX_Select_Costume", [] { return Click(15); }},
        {"Store_New_Cosmetic_Open", [] { return Arpeggio(3); }},
        {"SFX_Start_Purchase", [] { return Arpeggio(8); }},
    };
    return makers;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> EffectSound(std::string_view name) {
    const auto found = Makers().find(name);
    if (found == Makers().end()) return nullptr;
    return found->second().Normalize(Peak).FadeOut(0.01f).ToClip(found->first);
}

std::vector<std::shared_ptr<const engine::AudioClip>> EffectSoundClips() {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (const auto& [name, make] : Makers()) clips.push_back(EffectSound(name));
    return clips;
}

}  // namespace content
