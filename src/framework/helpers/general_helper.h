#pragma once

#include "engine/core/curve.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace framework {

class GameManager;

/// Remote lists and curves, and the auto economy that scales a random level's content values.
struct GeneralHelper {
    static constexpr char ItemSeparator = '/';
    static constexpr char VariableSeparator = ',';

    /// Item position to value.
    using NumberMap = std::map<int, float>;

    /// A remote switch kept as a number: on exactly when above 0.
    static bool ConvertToBool(float value) { return value > 0; }

    /// The first `variableCount` comma-separated numbers of the remote text; an item that is not a number is left out.
    static NumberMap SetRemoteVariables(std::string_view remoteKey, int variableCount,
                                        std::string_view overrideDefault);
    /// Replaces the curve's end keys from a remote "maxTime,min,max"; any other text leaves the curve as it is.
    static void SetRemoteCurve(std::string_view remoteKey, engine::Curve& curve, std::string_view overrideDefault);
    /// New end keys (0, minValue) and (maxTime, maxValue). Inner keys stay; a key already at a new time takes its
    /// value.
    static void SetCurve(engine::Curve& curve, float minValue, float maxValue, int maxTime);
    /// The value at a whole-number time, no later than the last key.
    static float GetCurveValue(const engine::Curve& curve, int time);

    /// A content value of the level, scaled by the game manager's curve over the random levels played when the
    /// level comes from the random list.
    static std::int64_t ConvertToScaledScore(std::int64_t value, GameManager& gameManager, bool canExclude);
    /// The value times the curve, rounded down.
    static std::int64_t PercentScale(std::int64_t value, const GameManager& gameManager, const engine::Curve& curve);
    /// The value plus the curve, rounded to the nearest, halves to even.
    static std::int64_t FlatAddScale(std::int64_t value, const GameManager& gameManager, const engine::Curve& curve);
};

}  // namespace framework
