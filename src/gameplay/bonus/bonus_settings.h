#pragma once

namespace gameplay {

/// The bonus stage's tuning for one level, read from the remote configuration for the chosen variant. Every count,
/// spacing and step is positive and bounded, so no remote value can make the row endless or its numbers overflow.
struct BonusSettings {
    /// Walls in one row at most, trailing walls included.
    static constexpr int MaxWallCount = 200;

    bool isDefault = false;
    float playerSpeed = 16;            ///< Metres per second.
    float playerAdditionalSpeed = 20;  ///< Metres per second, added at entry.
    int maxWallCount = 18;
    float distanceBetweenObjects = 10;  ///< Metres between wall slots.
    int moneyParticleCount = 10;
    int moneyPerWallAmount = 10;
    int alternativeBonusSuccessWallAmount = 5;  ///< Alternative: walls added for each podium reached.
    float alternativeBonusPerkAmount = 10;      ///< Alternative: metres per second added at entry.
    float podiumAdditionalDistance = 20;        ///< Metres before the end object; none in the default variant.
    int podiumReward = 1000;
    int wallIncreaseAmount = 3;  ///< Alternative: the step's multiplier.

    /// The variant's values; the alternative's wall count grows with the podiums reached.
    static BonusSettings Read(bool isDefault, int levelEndCompleteCount);
    /// Puts every out-of-range value back to its default or bound.
    void Sanitize();
};

}  // namespace gameplay
