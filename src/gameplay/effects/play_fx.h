#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace gameplay {

/// Named feedback presets: one vibration and one sound each, played through the game's haptic and audio managers.
/// Without either manager a preset plays what it can and otherwise stays silent.
class PlayFx {
public:
    enum class HapticType { Success = 0, Fail = 1, Soft = 2 };

    /// Throws `std::out_of_range` naming "hapticType" for a value outside the three kinds.
    static void PlayHaptic(HapticType hapticType);
    /// A blank name plays nothing.
    static void PlaySfx(std::string_view sfxName, bool changePitch);

    static void BonusWall();
    static void BonusWallFail();
    static void SpeedBoost();
    static void Win();
    static void CollectWood();
    static void SpendWood();
    static void ExpandZone();
    static void UpgradeBuilding();
    static void Upgrade();
    static void CollectMoney();
    static void SpendMoney();
    static void UpgradeFail();
    static void StoreButtonClick();
    static void StorePurchase();
    static void StoreSelect();
    static void ButtonPurchase();
    static void ChangeCostume();
    static void BallCrash();
    static void CollectCollectable();
    static void BumpObstacle();
    static void GlassBreak();

    /// The preset of that name, as the ball asks for it; false when there is none.
    static bool PlayNamed(std::string_view presetName);

    struct Preset {
        std::string_view name;
        std::optional<HapticType> haptic;
        std::string_view sound;  ///< Empty for none.
        bool changePitch = false;
    };
    /// Null for an unknown name.
    static const Preset* Find(std::string_view presetName);
    /// Every preset, for the content that must hold a clip for each sound.
    static std::span<const Preset> All();
    static void Play(const Preset& preset);
};

}  // namespace gameplay
