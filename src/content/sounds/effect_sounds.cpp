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

/// A round bloop that rises: a smaller ball swallowed.
Signal Eat() {
    Signal signal;
    Tone gulp = Note(Waveform::Sine, -9, 0.07f, 0.7f, 0.08f);
    gulp.endFrequency = NoteFrequency(5);
    signal.Add(gulp).Add(Note(Waveform::Triangle, 17, 0.03f, 0.25f, 0.1f), 0.06f);
    return signal;
}

/// A slow slide down to a soft thud: the ball is spent.
Signal Death() {
    Signal signal;
    Tone slide = Note(Waveform::Triangle, 3, 0.55f, 0.5f, 0.2f);
    slide.endFrequency = NoteFrequency(-21);
    Tone thud = Note(Waveform::Sine, -33, 0.06f, 0.7f, 0.2f);
    signal.Add(slide).Add(thud, 0.55f);
    return signal.LowPass(2200);
}

/// A soft round pop: any button.
Signal Tap() {
    Signal signal;
    Tone pop = Note(Waveform::Sine, 10, 0.025f, 0.6f, 0.05f);
    pop.endFrequency = NoteFrequency(5);
    return signal.Add(pop).Add(Note(Waveform::Triangle, 22, 0.01f, 0.15f, 0.03f));
}

/// Two ticks, the second higher: a switch turned.
Signal Switch() {
    Signal signal;
    return signal.Add(Note(Waveform::Triangle, 12, 0.015f, 0.5f, 0.04f))
        .Add(Note(Waveform::Triangle, 19, 0.02f, 0.45f, 0.06f), 0.05f);
}

/// Two bright bells a fourth apart: coins paid in.
Signal Coin() {
    Signal signal;
    signal.Add(Note(Waveform::Sine, 26, 0.04f, 0.45f, 0.06f)).Add(Note(Waveform::Triangle, 14, 0.04f, 0.2f, 0.05f));
    return signal.Add(Note(Waveform::Sine, 31, 0.06f, 0.5f, 0.18f), 0.06f)
        .Add(Note(Waveform::Triangle, 19, 0.06f, 0.15f, 0.15f), 0.06f);
}

/// A rising bubble: a window springs open.
Signal Popup() {
    Signal signal;
    Tone bubble = Note(Waveform::Sine, -2, 0.08f, 0.6f, 0.08f);
    bubble.endFrequency = NoteFrequency(15);
    return signal.Add(bubble);
}

/// A soft rush upwards: the run begins.
Signal Go() {
    Signal signal;
    Tone rise = Note(Waveform::Triangle, -12, 0.22f, 0.35f, 0.1f);
    rise.endFrequency = NoteFrequency(0);
    signal.Add(rise).AddNoise(0, 0.2f, 0.12f, Envelope{0.1f, 0.05f, 0.6f, 0.1f}, 13);
    return signal.LowPass(3000);
}

/// A whirr that climbs and a ratchet of ticks: the wheel set turning.
Signal WheelSpin() {
    Signal signal;
    Tone whirr = Note(Waveform::Saw, -17, 0.4f, 0.18f, 0.2f);
    whirr.endFrequency = NoteFrequency(-5);
    signal.Add(whirr).LowPass(1500);
    for (int i = 0; i < 8; ++i)
        signal.Add(Note(Waveform::Triangle, 15, 0.008f, 0.35f, 0.03f), 0.07f * static_cast<float>(i));
    return signal;
}

/// A bright major flourish ending on a ringing chord: the level won.
Signal Win() {
    Signal signal;
    const float steps[] = {3, 8, 12, 15};
    for (int i = 0; i < 4; ++i)
        signal.Add(Note(Waveform::Triangle, steps[i], 0.07f, 0.45f, 0.15f), 0.09f * static_cast<float>(i));
    for (const float chord : {8.0f, 12.0f, 15.0f, 20.0f})
        signal.Add(Note(Waveform::Sine, chord, 0.35f, 0.22f, 0.45f), 0.38f);
    return signal.Echo(0.15f, 0.2f, 2);
}

/// Three notes sinking, soft and not harsh: the level lost.
Signal Fail() {
    Signal signal;
    const float steps[] = {-5, -8, -12};
    for (int i = 0; i < 3; ++i)
        signal.Add(Note(Waveform::Triangle, steps[i], 0.14f, 0.45f, 0.2f), 0.2f * static_cast<float>(i));
    Tone sag = Note(Waveform::Sine, -12, 0.3f, 0.25f, 0.25f);
    sag.endFrequency = NoteFrequency(-14);
    return signal.Add(sag, 0.4f).LowPass(2500);
}

using Makers = std::map<std::string, std::function<Signal()>, std::less<>>;

const Makers& UiMakers() {
    static const Makers makers{
        {std::string(ui_sound::Tap), Tap},   {std::string(ui_sound::Switch), Switch},
        {std::string(ui_sound::Coin), Coin}, {std::string(ui_sound::Popup), Popup},
        {std::string(ui_sound::Go), Go},     {std::string(ui_sound::WheelSpin), WheelSpin},
        {std::string(ui_sound::Win), Win},   {std::string(ui_sound::Fail), Fail},
    };
    return makers;
}

std::shared_ptr<const engine::AudioClip> Made(const Makers& makers, std::string_view name) {
    const auto found = makers.find(name);
    if (found == makers.end()) return nullptr;
    return found->second().Normalize(Peak).FadeOut(0.01f).ToClip(found->first);
}

std::vector<std::shared_ptr<const engine::AudioClip>> AllMade(const Makers& makers) {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (const auto& entry : makers) clips.push_back(Made(makers, entry.first));
    return clips;
}

const Makers& EffectMakers() {
    static const Makers makers{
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
        {std::string(EatSound), Eat},
        {std::string(DeathSound), Death},
    };
    return makers;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> EffectSound(std::string_view name) {
    return Made(EffectMakers(), name);
}

std::vector<std::shared_ptr<const engine::AudioClip>> EffectSoundClips() {
    return AllMade(EffectMakers());
}

std::shared_ptr<const engine::AudioClip> UiSound(std::string_view name) {
    return Made(UiMakers(), name);
}

std::vector<std::shared_ptr<const engine::AudioClip>> UiSoundClips() {
    return AllMade(UiMakers());
}

}  // namespace content
