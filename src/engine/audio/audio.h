#pragma once

namespace engine {

/// What a player can switch off on its own.
enum class AudioChannel { Sound, Music };

/// The output as a whole. Without a sound device everything plays on in silence, with no error.
class Audio {
public:
    /// False when no device could be opened. The null driver (`ALSOFT_DRIVERS=null`) opens one that plays nowhere.
    static bool HasDevice();

    /// Cheap: it changes the gain of the voices that play, and they go on.
    static void SetMuted(AudioChannel channel, bool isMuted);
    static bool IsMuted(AudioChannel channel);
    /// From 0 to 1, over every channel.
    static void SetVolume(float volume);
    static float Volume();
    /// Reopens the output with the configuration it has, for a device that went quiet after another program took it.
    /// The voices play on. Does nothing without a device or where the driver cannot reset.
    static void Reset();
};

}  // namespace engine
