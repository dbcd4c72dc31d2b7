/*
 * Reads number lists and curve settings from remote text, and scales a level's values by the
 * random levels already played. SetRemoteCurve parses its three items and passes them to SetCurve,
 * which ConvertToScaledScore also uses to fill the game manager's multiplier curve. The scaling
 * then evaluates that curve and multiplies or adds, depending on the game manager's switches.
 */
#include "framework/helpers/general_helper.h"

#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "framework/game/game_manager.h"
#include "framework/remote/publisher_extension.h"

#include <cmath>

namespace framework {
namespace {

using engine::Curve;

// Moving an existing key instead of adding one avoids two keys at the same time; the times must
// match exactly.
void SetKey(Curve& curve, float time, float value) {
    const auto& keys = curve.Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].time == time) {
            curve.MoveKey(static_cast<int>(i), {time, value});
            return;
        }
    curve.AddKey({time, value});
}

/// Played random levels, no later than the curve's last key.
float CurveValueForPlayedLevels(const GameManager& gameManager, const Curve& curve) {
    const auto played = static_cast<float>(gameManager.Record().playedRandomLevelCount);
    return curve.Evaluate(std::min(played, curve.EndTime()));
}

}  // namespace

GeneralHelper::NumberMap GeneralHelper::SetRemoteVariables(std::string_view remoteKey, int variableCount,
                                                           std::string_view overrideDefault) {
    const std::string text = PublisherExtension::GetRemoteString(remoteKey, overrideDefault);
    NumberMap numbers;
    if (engine::IsBlank(text)) return numbers;
    const auto items = engine::Split(text, VariableSeparator);
    // An unreadable item leaves a gap rather than shifting the rest: "5,x,7" gives positions 0 and
    // 2.
    for (int i = 0; i < variableCount && i < static_cast<int>(items.size()); ++i)
        if (const auto value = engine::ParseFloat(items[static_cast<std::size_t>(i)])) numbers[i] = *value;
    return numbers;
}

void GeneralHelper::SetRemoteCurve(std::string_view remoteKey, Curve& curve, std::string_view overrideDefault) {
    const std::string text = PublisherExtension::GetRemoteString(remoteKey, overrideDefault);
    if (engine::IsBlank(text)) return;
    const auto items = engine::Split(text, VariableSeparator);
    if (items.size() != 3) return;
    const auto maxTime = engine::ParseInt(items[0]);
    const auto minValue = engine::ParseFloat(items[1]);
    const auto maxValue = engine::ParseFloat(items[2]);
    // All three must parse before the curve is touched, so a bad item cannot leave it half
    // changed.
    if (maxTime && minValue && maxValue) SetCurve(curve, *minValue, *maxValue, *maxTime);
}

void GeneralHelper::SetCurve(Curve& curve, float minValue, float maxValue, int maxTime) {
    if (!curve.Keys().empty()) curve.RemoveKey(0);
    // Checked again because a curve that had one key is empty by now.
    if (!curve.Keys().empty()) curve.RemoveKey(static_cast<int>(curve.Keys().size()) - 1);
    SetKey(curve, 0, minValue);
    SetKey(curve, static_cast<float>(maxTime), maxValue);
}

float GeneralHelper::GetCurveValue(const Curve& curve, int time) {
    // Truncating after the limit matters when the last key lies between whole numbers: time 9 with
    // an end of 7.5 evaluates at 7.
    return curve.Evaluate(std::trunc(std::min(static_cast<float>(time), curve.EndTime())));
}

std::int64_t GeneralHelper::ConvertToScaledScore(std::int64_t value, GameManager& gameManager, bool canExclude) {
    if (gameManager.EnableAutoLevelExcludes() && canExclude) return value;
    if (!gameManager.IsAutoEconomy() || !gameManager.levelManager || !gameManager.levelManager->IsRandom())
        return value;
    // The flag on the game manager keeps the curve from being rebuilt on later calls.
    if (gameManager.UseAutoMinMax() && !gameManager.IsAutomatedRandomScaleCurve) {
        gameManager.IsAutomatedRandomScaleCurve = true;
        SetCurve(gameManager.randomMultiplierCurve, gameManager.AutoMin(), gameManager.AutoMax(),
                 gameManager.MAXRandomLevel());
    }
    // Percent wins when both switches are on.
    if (gameManager.UsePercentRandomScale()) return PercentScale(value, gameManager, gameManager.randomMultiplierCurve);
    if (gameManager.UseFlatAddRandomScale()) return FlatAddScale(value, gameManager, gameManager.randomMultiplierCurve);
    return value;
}

std::int64_t GeneralHelper::PercentScale(std::int64_t value, const GameManager& gameManager, const Curve& curve) {
    const float scaled = static_cast<float>(value) * CurveValueForPlayedLevels(gameManager, curve);
    // 150 at a curve value of 1.25 is 187.5 and gives 187; flooring takes -187.5 to -188.
    return engine::Saturate<std::int64_t>(std::floor(scaled));
}

std::int64_t GeneralHelper::FlatAddScale(std::int64_t value, const GameManager& gameManager, const Curve& curve) {
    const float sum = CurveValueForPlayedLevels(gameManager, curve) + static_cast<float>(value);
    return engine::RoundToInt(static_cast<double>(sum));
}

}  // namespace framework
