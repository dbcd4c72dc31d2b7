/*
 * Keeps the feedback presets as rows of one constant table and plays them through Find and Play,
 * vibration first and sound second. The shortcut methods rely on their row being there, while
 * PlayNamed takes any string and reports whether it matched. Nothing is stored between calls, and
 * the haptic and audio managers are fetched anew each time, so a manager that appears later is
 * picked up.
 */
#include "gameplay/effects/play_fx.h"

#include "engine/core/strings.h"
#include "framework/audio/audio_manager.h"
#include "framework/registry/singleton.h"
#include "framework/settings/haptic_manager.h"

#include <array>
#include <stdexcept>

namespace gameplay {
namespace {

using Haptic = PlayFx::HapticType;
// Shared by several rows below, so a change here changes the sound of all of them.
constexpr std::string_view ClipSample = "SFX_ClipSample";

// Names have to be unique: Find returns the first match, so a second row with the same name could
// not be reached by name. A row with no haptic skips the vibration and goes straight to its sound.
constexpr std::array Presets{
    PlayFx::Preset{"BonusWall", Haptic::Success, "SFX_Bonus_Wall", true},
    PlayFx::Preset{"BonusWallFail", Haptic::Success, "SFX_Crash", false},
    PlayFx::Preset{"SpeedBoost", std::nullopt, "SFX_Speed_Boost", false},
    PlayFx::Preset{"Win", std::nullopt, "", false},
    PlayFx::Preset{"CollectWood", Haptic::Soft, ClipSample, true},
    PlayFx::Preset{"SpendWood", Haptic::Soft, ClipSample, true},
    PlayFx::Preset{"ExpandZone", Haptic::Success, ClipSample, false},
    PlayFx::Preset{"UpgradeBuilding", Haptic::Success, ClipSample, false},
    PlayFx::Preset{"Upgrade", Haptic::Success, ClipSample, false},
    PlayFx::Preset{"CollectMoney", Haptic::Soft, ClipSample, false},
    PlayFx::Preset{"SpendMoney", Haptic::Soft, ClipSample, false},
    PlayFx::Preset{"UpgradeFail", Haptic::Fail, "", false},
    PlayFx::Preset{"StoreButtonClick", Haptic::Soft, "Store_Click", false},
    PlayFx::Preset{"StorePurchase", Haptic::Soft, "Store_New_Cosmetic_Open", false},
    PlayFx::Preset{"StoreSelect", Haptic::Soft, "SFX_Select_Costume", false},
    PlayFx::Preset{"ButtonPurchase", Haptic::Success, "SFX_Start_Purchase", false},
    PlayFx::Preset{"ChangeCostume", std::nullopt, "", false},
    PlayFx::Preset{"BallCrash", Haptic::Fail, "SFX_Crash", false},
    PlayFx::Preset{"CollectCollectable", Haptic::Success, "SFX_Collect", false},
    PlayFx::Preset{"BumpObstacle", Haptic::Soft, "SFX_Obstacle_Bump", false},
    PlayFx::Preset{"GlassBreak", Haptic::Soft, "glassBreak", false},
};

// The result of Find is dereferenced without a check, so the name must be a row of the table.
// Names that come from elsewhere belong in PlayNamed.
void PlayByName(std::string_view name) {
    PlayFx::Play(*PlayFx::Find(name));
}

}  // namespace

void PlayFx::PlayHaptic(HapticType hapticType) {
    // Checked before the manager is fetched, so a value such as 7 cast to the enum throws even
    // when there is no haptic manager. It also means the switch below needs no default.
    if (hapticType != HapticType::Success && hapticType != HapticType::Fail && hapticType != HapticType::Soft)
        throw std::out_of_range("hapticType");
    auto* haptics = framework::Singleton::Get<framework::HapticManager>();
    if (!haptics) return;
    switch (hapticType) {
    case HapticType::Success: haptics->GiveSuccessHaptic(); break;
    case HapticType::Fail: haptics->GiveFailureHaptic(); break;
    case HapticType::Soft: haptics->GiveSoftHaptic(); break;
    }
}

void PlayFx::PlaySfx(std::string_view sfxName, bool changePitch) {
    // Trimming serves only the blank test, so a name of spaces alone plays nothing; any other name
    // is passed on untrimmed.
    if (engine::Trim(sfxName).empty()) return;
    auto* audio = framework::Singleton::Get<framework::AudioManager>();
    if (!audio) return;
    if (changePitch)
        audio->PlaySfxAudioWithPitch(sfxName);
    else
        audio->PlaySfxAudio(sfxName);
}

const PlayFx::Preset* PlayFx::Find(std::string_view presetName) {
    // The match is exact and case-sensitive. The returned pointer refers to the constant table and
    // stays valid for the whole run.
    for (const Preset& preset : Presets)
        if (preset.name == presetName) return &preset;
    return nullptr;
}

void PlayFx::Play(const Preset& preset) {
    if (preset.haptic) PlayHaptic(*preset.haptic);
    PlaySfx(preset.sound, preset.changePitch);
}

std::span<const PlayFx::Preset> PlayFx::All() {
    // A view of the table, not a copy, so callers may keep it.
    return Presets;
}

bool PlayFx::PlayNamed(std::string_view presetName) {
    const Preset* preset = Find(presetName);
    if (preset) Play(*preset);
    // True means that the name was known, not that anything was felt or heard: with both managers
    // absent it is still true.
    return preset != nullptr;
}

// This and the shortcuts below each repeat a row's name as a literal, so renaming a row means
// changing its shortcut too; the compiler does not notice a mismatch.
void PlayFx::BonusWall() {
    PlayByName("BonusWall");
}
void PlayFx::BonusWallFail() {
    PlayByName("BonusWallFail");
}
void PlayFx::SpeedBoost() {
    PlayByName("SpeedBoost");
}
void PlayFx::Win() {
    PlayByName("Win");
}
void PlayFx::CollectWood() {
    PlayByName("CollectWood");
}
void PlayFx::SpendWood() {
    PlayByName("SpendWood");
}
void PlayFx::ExpandZone() {
    PlayByName("ExpandZone");
}
void PlayFx::UpgradeBuilding() {
    PlayByName("UpgradeBuilding");
}
void PlayFx::Upgrade() {
    PlayByName("Upgrade");
}
void PlayFx::CollectMoney() {
    PlayByName("CollectMoney");
}
void PlayFx::SpendMoney() {
    PlayByName("SpendMoney");
}
void PlayFx::UpgradeFail() {
    PlayByName("UpgradeFail");
}
void PlayFx::StoreButtonClick() {
    PlayByName("StoreButtonClick");
}
void PlayFx::StorePurchase() {
    PlayByName("StorePurchase");
}
void PlayFx::StoreSelect() {
    PlayByName("StoreSelect");
}
void PlayFx::ButtonPurchase() {
    PlayByName("ButtonPurchase");
}
void PlayFx::ChangeCostume() {
    PlayByName("ChangeCostume");
}
void PlayFx::BallCrash() {
    PlayByName("BallCrash");
}
void PlayFx::CollectCollectable() {
    PlayByName("CollectCollectable");
}
void PlayFx::BumpObstacle() {
    PlayByName("BumpObstacle");
}
void PlayFx::GlassBreak() {
    PlayByName("GlassBreak");
}

}  // namespace gameplay
