#include "game/ai/stats/stat_classes.h"

const SCOREKEEPER_SCORE_SETTINGS* Scorekeeper_GetCurrentScoreSettings() { return nullptr; }

SCOREKEEPER::SCOREKEEPER() { ApplyScoreSettings(Scorekeeper_GetCurrentScoreSettings()); }

void SCOREKEEPER::ApplyScoreSettings(const SCOREKEEPER_SCORE_SETTINGS* settings) {
    if (settings == nullptr) return;
    FreeThrowScoreAmount = settings->FreeThrowPoints;
    TwoPointShotScoreAmount = settings->TwoPointShotPoints;
    ThreePointShotScoreAmount = settings->ThreePointShotPoints;
    SpecialFourPointShotBonusScoreAmount = 0;
    if (settings->FourPointBonus == 0) return;
    SpecialFourPointShotBonusScoreAmount = 1;
    if (settings->DoubledFourPointBonus != 0) {
        ThreePointShotScoreAmount = 2;
        SpecialFourPointShotBonusScoreAmount = 2;
    }
}
