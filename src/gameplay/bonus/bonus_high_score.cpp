/*
 * Keeps the record marker still until the ball's percent passes it, then places it a fixed offset
 * ahead of the ball on each update.
 */
#include "gameplay/bonus/bonus_high_score.h"

#include "engine/scene/required_fields.h"
#include "gameplay/player/player_manager.h"

namespace gameplay {

void BonusHighScore::Initialize() {
    Object().SetActive(true);
    _bonusStart = true;
}

void BonusHighScore::OnUpdate() {
    const PlayerManager* ball = PlayerManager::Instance();
    if (!_bonusStart || !ball || !splinePositioner || !splinePositioner->spline) return;
    const double percent = ball->Percent();
    // The latch is needed because the marker runs ahead: once it has moved, the ball is behind it
    // again and the comparison below would fail.
    if (!_openFollow) {
        if (percent <= splinePositioner->Percent()) return;
        _openFollow = true;
        splinePositioner->Rebuild();
    }
    const double travelled = splinePositioner->spline->Length(0, percent);
    // The limit applies to the ball's travel; beyond it the marker stays where it was last placed.
    if (travelled > _maxDistance) return;
    splinePositioner->SetDistance(travelled + offset);
}

namespace {

const engine::Requires<BonusHighScore> bonusHighScoreNeeds([](const BonusHighScore& record,
                                                              engine::RequiredFields& field) {
    field("splinePositioner", record.splinePositioner);
});

}  // namespace

}  // namespace gameplay
