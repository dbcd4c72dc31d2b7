/*
 * Builds the bonus stage's tuning for one level from remote values, with one set of keys for the
 * default variant and another for the alternative. Read fills the struct, then calls Sanitize,
 * which replaces or clamps values that the row of walls could not work with. Only the alternative
 * goes on to lengthen its row by the levels completed, so that step relies on numbers that are
 * already clamped and applies the wall limit once more.
 */
#include "gameplay/bonus/bonus_settings.h"

#include "engine/core/math.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"

#include <algorithm>
#include <cmath>

namespace gameplay {
namespace {

using framework::DefaultValueKeys;
using framework::PublisherExtension;
using framework::RemoteKeys;

constexpr float DefaultPlayerSpeed = 16;

// Zero counts as unusable here, just like a negative number.
int PositiveOr(int value, int fallback) {
    return value > 0 ? value : fallback;
}

// The finite test is needed for infinity, which would pass the comparison with zero.
float PositiveOr(float value, float fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

}  // namespace

BonusSettings BonusSettings::Read(bool isDefault, int levelEndCompleteCount) {
    BonusSettings settings;
    settings.isDefault = isDefault;
    // Both variants share this base speed; only the added speed has a key for each.
    settings.playerSpeed = PublisherExtension::GetRemoteFloat(RemoteKeys::PlayerStartMoveSpeed, DefaultPlayerSpeed);
    // Fields that belong to the alternative alone keep their struct defaults on this path.
    if (isDefault) {
        settings.playerAdditionalSpeed = PublisherExtension::GetRemoteFloat(
            RemoteKeys::BonusPlayerAdditionalSpeed, DefaultValueKeys::BonusPlayerAdditionalSpeed);
        settings.maxWallCount = PublisherExtension::GetRemoteInt(RemoteKeys::BonusStartMaxWallCount,
                                                                 DefaultValueKeys::BonusStartMaxWallCount);
        settings.distanceBetweenObjects = PublisherExtension::GetRemoteFloat(
            RemoteKeys::BonusDistanceBetweenObjects, DefaultValueKeys::BonusDistanceBetweenObjects);
        settings.moneyParticleCount = PublisherExtension::GetRemoteInt(RemoteKeys::BonusMoneyParticleCount,
                                                                       DefaultValueKeys::BonusMoneyParticleCount);
        settings.moneyPerWallAmount = PublisherExtension::GetRemoteInt(RemoteKeys::BonusMoneyPerWallAmount,
                                                                       DefaultValueKeys::BonusMoneyPerWallAmount);
        settings.Sanitize();
        return settings;
    }
    settings.playerAdditionalSpeed = PublisherExtension::GetRemoteFloat(
        RemoteKeys::AlternativeBonusPlayerAdditionalSpeed, DefaultValueKeys::AlternativeBonusPlayerAdditionalSpeed);
    settings.maxWallCount = PublisherExtension::GetRemoteInt(RemoteKeys::AlternativeBonusStartMaxWallCount,
                                                             DefaultValueKeys::AlternativeBonusStartMaxWallCount);
    settings.distanceBetweenObjects = PublisherExtension::GetRemoteFloat(
        RemoteKeys::AlternativeBonusDistanceBetweenObjects, DefaultValueKeys::AlternativeBonusDistanceBetweenObjects);
    settings.moneyParticleCount = PublisherExtension::GetRemoteInt(
        RemoteKeys::AlternativeBonusMoneyParticleCount, DefaultValueKeys::AlternativeBonusMoneyParticleCount);
    settings.moneyPerWallAmount = PublisherExtension::GetRemoteInt(
        RemoteKeys::AlternativeBonusMoneyPerWallAmount, DefaultValueKeys::AlternativeBonusMoneyPerWallAmount);
    settings.alternativeBonusSuccessWallAmount =
        PublisherExtension::GetRemoteInt(RemoteKeys::AlternativeBonusSuccessWallMultiplierAmount,
                                         DefaultValueKeys::AlternativeBonusSuccessWallMultiplierAmount);
    settings.alternativeBonusPerkAmount = PublisherExtension::GetRemoteFloat(
        RemoteKeys::AlternativeBonusFinishPerkValue, DefaultValueKeys::AlternativeBonusFinishPerkValue);
    settings.podiumReward = PublisherExtension::GetRemoteInt(RemoteKeys::AlternativeBonusPodiumReward,
                                                             DefaultValueKeys::AlternativeBonusPodiumReward);
    settings.wallIncreaseAmount = PublisherExtension::GetRemoteInt(
        RemoteKeys::AlternativeBonusWallIncreaseAmount, DefaultValueKeys::AlternativeBonusWallIncreaseAmount);
    // This has to come before the sum below, so that the walls per completion cannot be negative
    // and the starting count lies between 1 and MaxWallCount.
    settings.Sanitize();
    // A negative completion count adds nothing. With 18 starting walls, 5 per completion and 3
    // completions the row gets 18 + 15 = 33 walls; with 40 completions 218 is cut to 200.
    // Saturating arithmetic keeps a huge remote value from wrapping round to a negative count
    // before the cut.
    const int added =
        engine::SaturatingMultiply(std::max(levelEndCompleteCount, 0), settings.alternativeBonusSuccessWallAmount);
    settings.maxWallCount = std::min(engine::SaturatingAdd(settings.maxWallCount, added), MaxWallCount);
    return settings;
}

void BonusSettings::Sanitize() {
    const BonusSettings defaults;
    // The fallback depends on the variant, so the struct's own default count is not used for it.
    const int defaultWalls =
        isDefault ? DefaultValueKeys::BonusStartMaxWallCount : DefaultValueKeys::AlternativeBonusStartMaxWallCount;
    // A count of 500 becomes 200, while 0 becomes the variant's default.
    maxWallCount = std::min(PositiveOr(maxWallCount, defaultWalls), MaxWallCount);
    distanceBetweenObjects = PositiveOr(distanceBetweenObjects, defaults.distanceBetweenObjects);
    wallIncreaseAmount = PositiveOr(wallIncreaseAmount, defaults.wallIncreaseAmount);
    // Zero is allowed here and means that completions add no walls; likewise zero money particles
    // is a valid choice.
    alternativeBonusSuccessWallAmount = std::max(alternativeBonusSuccessWallAmount, 0);
    moneyParticleCount = std::max(moneyParticleCount, 0);
    if (isDefault) podiumAdditionalDistance = 0;
    // For speeds and the perk only NaN and infinity are replaced; any finite value stays as it was
    // read.
    if (!std::isfinite(playerSpeed)) playerSpeed = defaults.playerSpeed;
    if (!std::isfinite(playerAdditionalSpeed)) playerAdditionalSpeed = defaults.playerAdditionalSpeed;
    if (!std::isfinite(alternativeBonusPerkAmount)) alternativeBonusPerkAmount = defaults.alternativeBonusPerkAmount;
}

}  // namespace gameplay
