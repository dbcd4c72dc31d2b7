#pragma once

#include <string_view>

namespace framework {

/// The sound, music and haptic switches, kept in the stored settings apart from the progress record. Holds nothing
/// itself: every instance reads and writes the same settings.
class StoredSwitchesData {
public:
    static constexpr std::string_view MusicKey = "HalvexPlayerMusicNew";
    static constexpr std::string_view SoundKey = "HalvexPlayerSound";
    static constexpr std::string_view HapticKey = "HalvexPlayerHaptic";
    static constexpr bool DefaultDisableMusic = true;  ///< Music starts switched off.
    static constexpr bool DefaultDisableSound = false;
    static constexpr bool DefaultDisableHaptic = false;

    bool MusicDisabled() const { return Read(MusicKey, DefaultDisableMusic); }
    bool SoundDisabled() const { return Read(SoundKey, DefaultDisableSound); }
    bool HapticDisabled() const { return Read(HapticKey, DefaultDisableHaptic); }
    /// Each set reaches the disk at once.
    void SetMusicDisabled(bool value) { Write(MusicKey, value); }
    void SetSoundDisabled(bool value) { Write(SoundKey, value); }
    void SetHapticDisabled(bool value) { Write(HapticKey, value); }

private:
    static bool Read(std::string_view key, bool valueWhenMissing);
    static void Write(std::string_view key, bool value);
};

/// The other stored settings that the framework reads or writes.
struct StoredSettingKeys {
    static constexpr std::string_view CurrentLevel = "CURRENT_LEVEL";
    // The previous game's, read once by the version migration and never written.
    static constexpr std::string_view ActiveLevel = "active_level";
    static constexpr std::string_view TotalCash = "TotalCash";
    static constexpr std::string_view IncLevelCount = "Inc_LevelCount";
    static constexpr std::string_view IncIncomeCount = "Inc_IncomeCount";
};

}  // namespace framework
