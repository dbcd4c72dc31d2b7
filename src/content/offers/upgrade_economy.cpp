#include "content/offers/upgrade_economy.h"

namespace content {
namespace {

using engine::Curve;

/// The level at which every curve reaches its last key and holds there.
constexpr float LastLevel = 60;

}  // namespace

UpgradeCurves CurvesOf(metagame::StartTypes type) {
    switch (type) {
    case metagame::StartTypes::Level:  // Numbers added to the ball's start.
        return {Curve::Linear(0, 0, LastLevel, 3 * LastLevel), Curve::Linear(0, 20, LastLevel, 20 + 20 * LastLevel)};
    case metagame::StartTypes::Income:  // Multiplies the coins that each broken wall pays.
        return {Curve::Linear(0, 1, LastLevel, 1 + 0.25f * LastLevel),
                Curve::Linear(0, 30, LastLevel, 30 + 30 * LastLevel)};
    case metagame::StartTypes::Shield:  // Bonus walls that the ball breaks without losing numbers.
        return {Curve::Linear(0, 0, LastLevel, LastLevel), Curve::Linear(0, 35, LastLevel, 35 + 35 * LastLevel)};
    case metagame::StartTypes::Power:  // Bonus walls at the stage's start that break on touch.
        return {Curve::Linear(0, 0, LastLevel, LastLevel), Curve::Linear(0, 35, LastLevel, 35 + 35 * LastLevel)};
    }
    return {};
}

}  // namespace content
