// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/basketball/roster/roster_index_records.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(RosterIndexRecordsLayout, BitFieldsOf_PLAYERTEMPLATEDATA) {
    fc_testing::BitFieldProbe<PLAYERTEMPLATEDATA> probe;
    FC_PROBE_BIT_FIELD(probe, DrivingLayupAbility, 0, 0, 8);
    FC_PROBE_BIT_FIELD(probe, PostFadeawayAbility, 0, 8, 8);
    FC_PROBE_BIT_FIELD(probe, PostHookAbility, 0, 16, 8);
    FC_PROBE_BIT_FIELD(probe, PostControlAbility, 0, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DrawFoulAbility, 4, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ShotCloseAbility, 4, 8, 8);
    FC_PROBE_BIT_FIELD(probe, ShotMidrangeAbility, 4, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ShotThreeAbility, 4, 24, 8);
    FC_PROBE_BIT_FIELD(probe, ShotFreeThrowAbility, 8, 0, 8);
    FC_PROBE_BIT_FIELD(probe, BallControlAbility, 8, 8, 8);
    FC_PROBE_BIT_FIELD(probe, PassIQAbility, 8, 16, 8);
    FC_PROBE_BIT_FIELD(probe, PassAccuracyAbility, 8, 24, 8);
    FC_PROBE_BIT_FIELD(probe, ReboundOffenseAbility, 12, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ReboundDefenseAbility, 12, 8, 8);
    FC_PROBE_BIT_FIELD(probe, InteriorDefenseAbility, 12, 16, 8);
    FC_PROBE_BIT_FIELD(probe, PerimeterDefenseAbility, 12, 24, 8);
    FC_PROBE_BIT_FIELD(probe, LateralQuicknessAbility, 16, 0, 8);
    FC_PROBE_BIT_FIELD(probe, PassPerceptionAbility, 16, 8, 8);
    FC_PROBE_BIT_FIELD(probe, BlockAbility, 16, 16, 8);
    FC_PROBE_BIT_FIELD(probe, StealAbility, 16, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DefensiveConsistencyAbility, 20, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HelpDefenseIQAbility, 20, 8, 8);
    FC_PROBE_BIT_FIELD(probe, StandingDunkAbility, 20, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DrivingDunkAbility, 20, 24, 8);
    FC_PROBE_BIT_FIELD(probe, SpeedAbility, 24, 0, 8);
    FC_PROBE_BIT_FIELD(probe, SpeedWithBallAbility, 24, 8, 8);
    FC_PROBE_BIT_FIELD(probe, QuicknessAbility, 24, 16, 8);
    FC_PROBE_BIT_FIELD(probe, VerticalAbility, 24, 24, 8);
    FC_PROBE_BIT_FIELD(probe, StrengthAbility, 28, 0, 8);
    FC_PROBE_BIT_FIELD(probe, StaminaAbility, 28, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HustleAbility, 28, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ShotIQAbility, 28, 24, 8);
    FC_PROBE_BIT_FIELD(probe, OffensiveConsistencyAbility, 32, 0, 8);
    FC_PROBE_BIT_FIELD(probe, Intangibles, 32, 8, 8);
    FC_PROBE_BIT_FIELD(probe, Potential, 32, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityHeadAbility, 32, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityNeckAbility, 36, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityBackAbility, 36, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityShoulderLeftAbility, 36, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityShoulderRightAbility, 36, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityElbowLeftAbility, 40, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityElbowRightAbility, 40, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityHipLeftAbility, 40, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityHipRightAbility, 40, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityKneeLeftAbility, 44, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityKneeRightAbility, 44, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityAnkleLeftAbility, 44, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityAnkleRightAbility, 44, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityFootLeftAbility, 48, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityFootRightAbility, 48, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DurabilityOtherAbility, 48, 16, 8);
    FC_PROBE_BIT_FIELD(probe, EmotionAbility, 48, 24, 8);
    FC_PROBE_BIT_FIELD(probe, PassVisionAbility, 52, 0, 8);
    FC_PROBE_BIT_FIELD(probe, PickAndRollDefenseIQAbility, 52, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HandsAbility, 52, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ShotContestAbility, 52, 24, 8);
    FC_PROBE_BIT_FIELD(probe, ReactionTimeAbility, 56, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ShotTendency, 56, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DrivingLayupTendency, 56, 16, 8);
    FC_PROBE_BIT_FIELD(probe, StandingDunkTendency, 56, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DrivingDunkTendency, 60, 0, 8);
    FC_PROBE_BIT_FIELD(probe, FlashyDunkTendency, 60, 8, 8);
    FC_PROBE_BIT_FIELD(probe, AlleyOopTendency, 60, 16, 8);
    FC_PROBE_BIT_FIELD(probe, PutbackTendency, 60, 24, 8);
    FC_PROBE_BIT_FIELD(probe, CrashTendency, 64, 0, 8);
    FC_PROBE_BIT_FIELD(probe, SpinLayupTendency, 64, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HopstepLayupTendency, 64, 16, 8);
    FC_PROBE_BIT_FIELD(probe, EurostepLayupTendency, 64, 24, 8);
    FC_PROBE_BIT_FIELD(probe, FloaterTendency, 68, 0, 8);
    FC_PROBE_BIT_FIELD(probe, StepThroughShotTendency, 68, 8, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaUnderTendency, 68, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ShotCloseTendency, 68, 24, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaCloseLeftTendency, 72, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaCloseCenterTendency, 72, 8, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaCloseRightTendency, 72, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ShotMidrangeTendency, 72, 24, 8);
    FC_PROBE_BIT_FIELD(probe, SpotupShotMidrangeTendency, 76, 0, 8);
    FC_PROBE_BIT_FIELD(probe, OffscreenShotMidrangeTendency, 76, 8, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaMediumLeftTendency, 76, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaMediumLeftCenterTendency, 76, 24, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaMediumCenterTendency, 80, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaMediumRightCenterTendency, 80, 8, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaMediumRightTendency, 80, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ShotThreeTendency, 80, 24, 8);
    FC_PROBE_BIT_FIELD(probe, SpotupShotThreeTendency, 84, 0, 8);
    FC_PROBE_BIT_FIELD(probe, OffscreenShotThreeTendency, 84, 8, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaThreeLeftTendency, 84, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaThreeLeftCenterTendency, 84, 24, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaThreeCenterTendency, 88, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaThreeRightCenterTendency, 88, 8, 8);
    FC_PROBE_BIT_FIELD(probe, ShotAreaThreeRightTendency, 88, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ContestedJumperThreeTendency, 88, 24, 8);
    FC_PROBE_BIT_FIELD(probe, ContestedJumperMidrangeTendency, 92, 0, 8);
    FC_PROBE_BIT_FIELD(probe, StepbackJumperThreeTendency, 92, 8, 8);
    FC_PROBE_BIT_FIELD(probe, StepbackJumperMidrangeTendency, 92, 16, 8);
    FC_PROBE_BIT_FIELD(probe, SpinJumperTendency, 92, 24, 8);
    FC_PROBE_BIT_FIELD(probe, TransitionPullupThreeTendency, 96, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DrivePullupThreeTendency, 96, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DrivePullupMidrangeTendency, 96, 16, 8);
    FC_PROBE_BIT_FIELD(probe, UseGlassTendency, 96, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DriveTendency, 100, 0, 8);
    FC_PROBE_BIT_FIELD(probe, SpotupDriveTendency, 100, 8, 8);
    FC_PROBE_BIT_FIELD(probe, OffscreenDriveTendency, 100, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DriveRightTendency, 100, 24, 8);
    FC_PROBE_BIT_FIELD(probe, TripleThreatPumpFakeTendency, 104, 0, 8);
    FC_PROBE_BIT_FIELD(probe, TripleThreatJabStepTendency, 104, 8, 8);
    FC_PROBE_BIT_FIELD(probe, TripleThreatNothingTendency, 104, 16, 8);
    FC_PROBE_BIT_FIELD(probe, TripleThreatShootTendency, 104, 24, 8);
    FC_PROBE_BIT_FIELD(probe, SetupSizeupTendency, 108, 0, 8);
    FC_PROBE_BIT_FIELD(probe, SetupHesitationTendency, 108, 8, 8);
    FC_PROBE_BIT_FIELD(probe, SetupNothingTendency, 108, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DribbleCrossoverTendency, 108, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DribbleSpinTendency, 112, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DribbleStepBackTendency, 112, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DribbleHalfSpinTendency, 112, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DribbleDoubleCrossTendency, 112, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DribbleBehindBackTendency, 116, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DribbleHesitationTendency, 116, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DribbleInAndOutTendency, 116, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DribbleNothingTendency, 116, 24, 8);
    FC_PROBE_BIT_FIELD(probe, FinishAttackTendency, 120, 0, 8);
    FC_PROBE_BIT_FIELD(probe, FindOpenManTendency, 120, 8, 8);
    FC_PROBE_BIT_FIELD(probe, TouchTendency, 120, 16, 8);
    FC_PROBE_BIT_FIELD(probe, PostUpTendency, 120, 24, 8);
    FC_PROBE_BIT_FIELD(probe, RollVsFadeTendency, 124, 0, 8);
    FC_PROBE_BIT_FIELD(probe, TransitionSpotupTendency, 124, 8, 8);
    FC_PROBE_BIT_FIELD(probe, IsoVsEliteTendency, 124, 16, 8);
    FC_PROBE_BIT_FIELD(probe, IsoVsGoodTendency, 124, 24, 8);
    FC_PROBE_BIT_FIELD(probe, IsoVsAverageTendency, 128, 0, 8);
    FC_PROBE_BIT_FIELD(probe, IsoVsPoorTendency, 128, 8, 8);
    FC_PROBE_BIT_FIELD(probe, PlayDisciplineTendency, 128, 16, 8);
    FC_PROBE_BIT_FIELD(probe, PostShimmyShotTendency, 128, 24, 8);
    FC_PROBE_BIT_FIELD(probe, PostFaceUpTendency, 132, 0, 8);
    FC_PROBE_BIT_FIELD(probe, PostBackDownTendency, 132, 8, 8);
    FC_PROBE_BIT_FIELD(probe, PostAggressiveBackDownTendency, 132, 16, 8);
    FC_PROBE_BIT_FIELD(probe, PostShootTendency, 132, 24, 8);
    FC_PROBE_BIT_FIELD(probe, PostHookLeftTendency, 136, 0, 8);
    FC_PROBE_BIT_FIELD(probe, PostHookRightTendency, 136, 8, 8);
    FC_PROBE_BIT_FIELD(probe, PostFadeLeftTendency, 136, 16, 8);
    FC_PROBE_BIT_FIELD(probe, PostFadeRightTendency, 136, 24, 8);
    FC_PROBE_BIT_FIELD(probe, PostUpAndUnderTendency, 140, 0, 8);
    FC_PROBE_BIT_FIELD(probe, PostHopShotTendency, 140, 8, 8);
    FC_PROBE_BIT_FIELD(probe, PostStepbackShotTendency, 140, 16, 8);
    FC_PROBE_BIT_FIELD(probe, PostDriveTendency, 140, 24, 8);
    FC_PROBE_BIT_FIELD(probe, PostSpinTendency, 144, 0, 8);
    FC_PROBE_BIT_FIELD(probe, PostDropStepOutsideTendency, 144, 8, 8);
    FC_PROBE_BIT_FIELD(probe, PostDropStepInsideTendency, 144, 16, 8);
    FC_PROBE_BIT_FIELD(probe, FlashyPassTendency, 144, 24, 8);
    FC_PROBE_BIT_FIELD(probe, AlleyOopPassTendency, 148, 0, 8);
    FC_PROBE_BIT_FIELD(probe, InterceptionTendency, 148, 8, 8);
    FC_PROBE_BIT_FIELD(probe, TakeChargeTendency, 148, 16, 8);
    FC_PROBE_BIT_FIELD(probe, OnBallStealTendency, 148, 24, 8);
    FC_PROBE_BIT_FIELD(probe, ContestShotTendency, 152, 0, 8);
    FC_PROBE_BIT_FIELD(probe, BlockShotTendency, 152, 8, 8);
    FC_PROBE_BIT_FIELD(probe, FoulTendency, 152, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HardFoulTendency, 152, 24, 8);
    FC_PROBE_BIT_FIELD(probe, Position, 156, 0, 3);
    FC_PROBE_BIT_FIELD(probe, PlayerType, 156, 3, 4);
    FC_PROBE_BIT_FIELD(probe, PlayType1, 156, 7, 4);
    FC_PROBE_BIT_FIELD(probe, PlayType2, 156, 11, 4);
    FC_PROBE_BIT_FIELD(probe, PlayType3, 156, 15, 4);
    FC_PROBE_BIT_FIELD(probe, PlayType4, 156, 19, 4);
    FC_PROBE_BIT_FIELD(probe, IsPlayInitiator, 156, 23, 1);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_EVOLUTIONDATA) {
    fc_testing::BitFieldProbe<EVOLUTIONDATA> probe;
    FC_PROBE_BIT_FIELD(probe, Level, 0, 0, 3);
    FC_PROBE_BIT_FIELD(probe, EvolutionIcon, 0, 3, 3);
    FC_PROBE_BIT_FIELD(probe, PlayerId, 0, 6, 16);
    FC_PROBE_BIT_FIELD(probe, _THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE, 0, 22, 10);
    FC_PROBE_BIT_FIELD(probe, AmbientPackage2, 4, 0, 8);
    FC_PROBE_BIT_FIELD(probe, QlxShotCelebration, 4, 8, 8);
    FC_PROBE_BIT_FIELD(probe, ShotJumper, 4, 16, 10);
    FC_PROBE_BIT_FIELD(probe, ShotDribblePullup, 4, 26, 6);
    FC_PROBE_BIT_FIELD(probe, FreeThrow, 8, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ShotSideHop, 8, 8, 6);
    FC_PROBE_BIT_FIELD(probe, ShotContested, 8, 14, 5);
    FC_PROBE_BIT_FIELD(probe, DunkPackage15, 8, 19, 8);
    FC_PROBE_BIT_FIELD(probe, IsoSpin, 8, 27, 5);
    FC_PROBE_BIT_FIELD(probe, PostFade, 12, 0, 6);
    FC_PROBE_BIT_FIELD(probe, AmbientPackage3, 12, 6, 8);
    FC_PROBE_BIT_FIELD(probe, SigJumpballStand, 12, 14, 5);
    FC_PROBE_BIT_FIELD(probe, IsoStepback, 12, 19, 5);
    FC_PROBE_BIT_FIELD(probe, SigPlayerIntro1, 12, 24, 8);
    FC_PROBE_BIT_FIELD(probe, SigPlayerIntro2, 16, 0, 8);
    FC_PROBE_BIT_FIELD(probe, TripleThreatStyle, 16, 8, 5);
    FC_PROBE_BIT_FIELD(probe, IsoCrossover, 16, 13, 5);
    FC_PROBE_BIT_FIELD(probe, PostHook, 16, 18, 6);
    FC_PROBE_BIT_FIELD(probe, AmbientPackage1, 16, 24, 8);
    FC_PROBE_BIT_FIELD(probe, AmbientPackage2Weight, 20, 0, 7);
    FC_PROBE_BIT_FIELD(probe, AmbientPackage3Weight, 20, 7, 7);
    FC_PROBE_BIT_FIELD(probe, DunkPackage1, 20, 14, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage2, 20, 22, 8);
    FC_PROBE_BIT_FIELD(probe, PostSpinShot, 20, 30, 2);
    FC_PROBE_BIT_FIELD(probe, DunkPackage3, 24, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage4, 24, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage5, 24, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage6, 24, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage7, 28, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage8, 28, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage9, 28, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage10, 28, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage11, 32, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage12, 32, 8, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage13, 32, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DunkPackage14, 32, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DribbleStyle, 36, 0, 6);
    FC_PROBE_BIT_FIELD(probe, ShotTiming, 36, 6, 3);
    FC_PROBE_BIT_FIELD(probe, IsoSizeupSig, 36, 9, 7);
    FC_PROBE_BIT_FIELD(probe, ShotRelease, 36, 16, 10);
    FC_PROBE_BIT_FIELD(probe, MotionStyle, 36, 26, 6);
    FC_PROBE_BIT_FIELD(probe, IsoHesitation, 40, 0, 4);
    FC_PROBE_BIT_FIELD(probe, IsoBehindBack, 40, 4, 4);
    FC_PROBE_BIT_FIELD(probe, PostOneStepPullup, 40, 8, 4);
    FC_PROBE_BIT_FIELD(probe, IsoSizeupEscape, 40, 12, 7);
    FC_PROBE_BIT_FIELD(probe, LayupPackage, 40, 19, 6);
    FC_PROBE_BIT_FIELD(probe, AmbientPackage1Weight, 40, 25, 7);
    FC_PROBE_BIT_FIELD(probe, ShotFromFake, 44, 0, 4);
    FC_PROBE_BIT_FIELD(probe, ShotSpin, 44, 4, 5);
    FC_PROBE_BIT_FIELD(probe, _THIS_IS_HOW_MANY_ANIMATION_BITS_ARE_LEFT_DO_NOT_USE, 44, 9, 23);
    FC_PROBE_BIT_FIELD(probe, HotZoneThreeRight, 48, 0, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneThreeRightCenter, 48, 2, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneThreeCenter, 48, 4, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneThreeLeftCenter, 48, 6, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneThreeLeft, 48, 8, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneMedRight, 48, 10, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneMedRightCenter, 48, 12, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneMedCenter, 48, 14, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneMedLeftCenter, 48, 16, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneMedLeft, 48, 18, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneCloseRight, 48, 20, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneCloseCenter, 48, 22, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneCloseLeft, 48, 24, 2);
    FC_PROBE_BIT_FIELD(probe, HotZoneUnderBasket, 48, 26, 2);
    FC_PROBE_BIT_FIELD(probe, SecondaryPosition, 48, 28, 3);
    FC_PROBE_BIT_FIELD(probe, Branch, 48, 31, 1);
    FC_PROBE_BIT_FIELD(probe, NONEBadge, 109, 0, 1);
    FC_PROBE_BIT_FIELD(probe, AlphaDogBadge, 109, 1, 1);
    FC_PROBE_BIT_FIELD(probe, EnforcerBadge, 109, 2, 1);
    FC_PROBE_BIT_FIELD(probe, LowFriendlinessBadge, 109, 3, 1);
    FC_PROBE_BIT_FIELD(probe, HighFriendlinessBadge, 109, 4, 1);
    FC_PROBE_BIT_FIELD(probe, SmallEgoBadge, 109, 5, 1);
    FC_PROBE_BIT_FIELD(probe, BigEgoBadge, 109, 6, 1);
    FC_PROBE_BIT_FIELD(probe, NegativelyMotivatedBadge, 109, 7, 1);
    FC_PROBE_BIT_FIELD(probe, PositivelyMotivatedBadge, 110, 0, 1);
    FC_PROBE_BIT_FIELD(probe, ExpressiveBadge, 110, 1, 1);
    FC_PROBE_BIT_FIELD(probe, UnpredictableBadge, 110, 2, 1);
    FC_PROBE_BIT_FIELD(probe, LaidBackBadge, 110, 3, 1);
    FC_PROBE_BIT_FIELD(probe, OnCourtCoachBadge, 110, 4, 1);
    FC_PROBE_BIT_FIELD(probe, BigMarketPlayerBadge, 110, 5, 1);
    FC_PROBE_BIT_FIELD(probe, FairWeatherPlayerBadge, 110, 6, 1);
    FC_PROBE_BIT_FIELD(probe, TaxAvoiderPlayerBadge, 110, 7, 1);
    FC_PROBE_BIT_FIELD(probe, WorkEthicBadge, 111, 0, 3);
    FC_PROBE_BIT_FIELD(probe, TrailblazerBadge, 111, 3, 3);
    FC_PROBE_BIT_FIELD(probe, UltimateTrailblazerBadge, 111, 6, 1);
    FC_PROBE_BIT_FIELD(probe, MotivatorBadge, 112, 0, 3);
    FC_PROBE_BIT_FIELD(probe, UltimateMotivatorBadge, 112, 3, 1);
    FC_PROBE_BIT_FIELD(probe, CareerGymEliminatorBadge, 112, 4, 1);
    FC_PROBE_BIT_FIELD(probe, AcrobatBadge, 112, 5, 3);
    FC_PROBE_BIT_FIELD(probe, AerialWizardBadge, 113, 0, 3);
    FC_PROBE_BIT_FIELD(probe, BackdownPunisherBadge, 113, 3, 3);
    FC_PROBE_BIT_FIELD(probe, BullyBadge, 114, 0, 3);
    FC_PROBE_BIT_FIELD(probe, DreamShakeBadge, 114, 3, 3);
    FC_PROBE_BIT_FIELD(probe, PostDropStepperBadge, 115, 0, 3);
    FC_PROBE_BIT_FIELD(probe, FastTwitchBadge, 115, 3, 3);
    FC_PROBE_BIT_FIELD(probe, FearlessFinisherBadge, 116, 0, 3);
    FC_PROBE_BIT_FIELD(probe, GiantSlayerBadge, 116, 3, 3);
    FC_PROBE_BIT_FIELD(probe, LimitlessTakeoffBadge, 117, 0, 3);
    FC_PROBE_BIT_FIELD(probe, MasherBadge, 117, 3, 3);
    FC_PROBE_BIT_FIELD(probe, PostSpinTechnicianBadge, 118, 0, 3);
    FC_PROBE_BIT_FIELD(probe, PosterizerBadge, 118, 3, 3);
    FC_PROBE_BIT_FIELD(probe, ProTouchBadge, 119, 0, 3);
    FC_PROBE_BIT_FIELD(probe, RiseUpBadge, 119, 3, 3);
    FC_PROBE_BIT_FIELD(probe, SlitheryBadge, 120, 0, 3);
    FC_PROBE_BIT_FIELD(probe, Agent3Badge, 120, 3, 3);
    FC_PROBE_BIT_FIELD(probe, AmpedBadge, 121, 0, 3);
    FC_PROBE_BIT_FIELD(probe, BlindersBadge, 121, 3, 3);
    FC_PROBE_BIT_FIELD(probe, CatchAndShootBadge, 122, 0, 3);
    FC_PROBE_BIT_FIELD(probe, ClaymoreBadge, 122, 3, 3);
    FC_PROBE_BIT_FIELD(probe, ClutchShooterBadge, 123, 0, 3);
    FC_PROBE_BIT_FIELD(probe, ComebackKidBadge, 123, 3, 3);
    FC_PROBE_BIT_FIELD(probe, CornerSpecialistBadge, 124, 0, 3);
    FC_PROBE_BIT_FIELD(probe, DeadeyeBadge, 124, 3, 3);
    FC_PROBE_BIT_FIELD(probe, GreenMachineBadge, 125, 0, 3);
    FC_PROBE_BIT_FIELD(probe, HandDownManDownBadge, 125, 3, 3);
    FC_PROBE_BIT_FIELD(probe, LimitlessRangeBadge, 126, 0, 3);
    FC_PROBE_BIT_FIELD(probe, MiddyMagicianBadge, 126, 3, 3);
    FC_PROBE_BIT_FIELD(probe, SlipperyOffballBadge, 127, 0, 3);
    FC_PROBE_BIT_FIELD(probe, SpaceCreatorBadge, 127, 3, 3);
    FC_PROBE_BIT_FIELD(probe, VolumeShooterBadge, 128, 0, 3);
    FC_PROBE_BIT_FIELD(probe, AnkleBreakerBadge, 128, 3, 3);
    FC_PROBE_BIT_FIELD(probe, BailOutBadge, 129, 0, 3);
    FC_PROBE_BIT_FIELD(probe, BreakStarterBadge, 129, 3, 3);
    FC_PROBE_BIT_FIELD(probe, ClampBreakerBadge, 130, 0, 3);
    FC_PROBE_BIT_FIELD(probe, KillerCombosBadge, 130, 3, 3);
    FC_PROBE_BIT_FIELD(probe, DimerBadge, 131, 0, 3);
    FC_PROBE_BIT_FIELD(probe, FloorGeneralBadge, 131, 3, 3);
    FC_PROBE_BIT_FIELD(probe, HandlesForDaysBadge, 132, 0, 3);
    FC_PROBE_BIT_FIELD(probe, HyperdriveBadge, 132, 3, 3);
    FC_PROBE_BIT_FIELD(probe, MismatchExpertBadge, 133, 0, 3);
    FC_PROBE_BIT_FIELD(probe, NeedleThreaderBadge, 133, 3, 3);
    FC_PROBE_BIT_FIELD(probe, PostPlaymakerBadge, 134, 0, 3);
    FC_PROBE_BIT_FIELD(probe, QuickFirstStepBadge, 134, 3, 3);
    FC_PROBE_BIT_FIELD(probe, SpecialDeliveryBadge, 135, 0, 3);
    FC_PROBE_BIT_FIELD(probe, UnpluckableBadge, 135, 3, 3);
    FC_PROBE_BIT_FIELD(probe, ViceGripBadge, 136, 0, 3);
    FC_PROBE_BIT_FIELD(probe, AnchorBadge, 136, 3, 3);
    FC_PROBE_BIT_FIELD(probe, AnkleBracesBadge, 137, 0, 3);
    FC_PROBE_BIT_FIELD(probe, ChallengerBadge, 137, 3, 3);
    FC_PROBE_BIT_FIELD(probe, ChasedownArtistBadge, 138, 0, 3);
    FC_PROBE_BIT_FIELD(probe, ClampsBadge, 138, 3, 3);
    FC_PROBE_BIT_FIELD(probe, GloveBadge, 139, 0, 3);
    FC_PROBE_BIT_FIELD(probe, InterceptorBadge, 139, 3, 3);
    FC_PROBE_BIT_FIELD(probe, MenaceBadge, 140, 0, 3);
    FC_PROBE_BIT_FIELD(probe, OffBallPestBadge, 140, 3, 3);
    FC_PROBE_BIT_FIELD(probe, PickDodgerBadge, 141, 0, 3);
    FC_PROBE_BIT_FIELD(probe, PostLockdownBadge, 141, 3, 3);
    FC_PROBE_BIT_FIELD(probe, PogostickBadge, 142, 0, 3);
    FC_PROBE_BIT_FIELD(probe, WorkHorseBadge, 142, 3, 3);
    FC_PROBE_BIT_FIELD(probe, BoxoutBeastBadge, 143, 0, 3);
    FC_PROBE_BIT_FIELD(probe, ReboundChaserBadge, 143, 3, 3);
    FC_PROBE_BIT_FIELD(probe, BrickWallBadge, 144, 0, 3);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_NAMEDATA) {
    fc_testing::BitFieldProbe<NAMEDATA> probe;
    FC_PROBE_BIT_FIELD(probe, RegionId, 44, 0, 7);
    FC_PROBE_BIT_FIELD(probe, CommentaryCoverage, 44, 7, 2);
    FC_PROBE_BIT_FIELD(probe, Gender, 44, 9, 2);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_DRAFTDATA) {
    fc_testing::BitFieldProbe<DRAFTDATA> probe;
    FC_PROBE_BIT_FIELD(probe, Year_Private, 28, 0, 3);
    FC_PROBE_BIT_FIELD(probe, Round_Private, 28, 3, 5);
    FC_PROBE_BIT_FIELD(probe, PickIndex, 28, 8, 8);
    FC_PROBE_BIT_FIELD(probe, IsResolved, 28, 16, 1);
    FC_PROBE_BIT_FIELD(probe, IsValid_Private, 28, 17, 1);
    FC_PROBE_BIT_FIELD(probe, IsKeeper, 28, 18, 1);
    FC_PROBE_BIT_FIELD(probe, Protection, 28, 19, 3);
    FC_PROBE_BIT_FIELD(probe, BaseYearOffset_Private, 28, 22, 7);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_COLLEGEDATA) {
    fc_testing::BitFieldProbe<COLLEGEDATA> probe;
    FC_PROBE_BIT_FIELD(probe, RegionId, 44, 0, 7);
    FC_PROBE_BIT_FIELD(probe, CollegeId, 44, 7, 11);
    FC_PROBE_BIT_FIELD(probe, GenerationChance, 44, 18, 8);
    FC_PROBE_BIT_FIELD(probe, GenerationPotential, 44, 26, 2);
    FC_PROBE_BIT_FIELD(probe, NumberOfProspects, 44, 28, 4);
    FC_PROBE_BIT_FIELD(probe, ConfGamesLeft, 55, 0, 6);
    FC_PROBE_BIT_FIELD(probe, ClosestQLXTeamId, 56, 0, 16);
    FC_PROBE_BIT_FIELD(probe, DaysSinceGame, 56, 16, 8);
    FC_PROBE_BIT_FIELD(probe, NonConfGamesLeft, 56, 24, 6);
    FC_PROBE_BIT_FIELD(probe, IsHighSchool, 56, 30, 1);
    FC_PROBE_BIT_FIELD(probe, ExcludeFromChina, 56, 31, 1);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CITYDATA) {
    fc_testing::BitFieldProbe<CITYDATA> probe;
    FC_PROBE_BIT_FIELD(probe, Population, 92, 0, 25);
    FC_PROBE_BIT_FIELD(probe, FanInterest, 92, 25, 7);
    FC_PROBE_BIT_FIELD(probe, RegionId, 100, 0, 16);
    FC_PROBE_BIT_FIELD(probe, AreaGDP, 100, 16, 11);
    FC_PROBE_BIT_FIELD(probe, CanRelocateTo, 100, 27, 1);
    FC_PROBE_BIT_FIELD(probe, StarsDowntownOperationCost, 100, 28, 4);
    FC_PROBE_BIT_FIELD(probe, TVHomes, 104, 0, 25);
    FC_PROBE_BIT_FIELD(probe, StarsDowntownAttendance, 104, 25, 4);
    FC_PROBE_BIT_FIELD(probe, StarsDowntownArenaUpgradeCost, 108, 0, 4);
    FC_PROBE_BIT_FIELD(probe, StarsSuburbsAttendance, 108, 4, 4);
    FC_PROBE_BIT_FIELD(probe, StarsSuburbsOperationCost, 108, 8, 4);
    FC_PROBE_BIT_FIELD(probe, StarsSuburbsArenaUpgradeCost, 108, 12, 4);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_PLAYBOOKDATA) {
    fc_testing::BitFieldProbe<PLAYBOOKDATA> probe;
    FC_PROBE_BIT_FIELD(probe, Id, 84, 0, 7);
    FC_PROBE_BIT_FIELD(probe, KASHLINColor, 84, 7, 4);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_HALLOFFAMEDATA) {
    fc_testing::BitFieldProbe<HALLOFFAMEDATA> probe;
    FC_PROBE_BIT_FIELD(probe, FlipFirstLastNames, 84, 0, 1);
    FC_PROBE_BIT_FIELD(probe, Points, 84, 1, 16);
    FC_PROBE_BIT_FIELD(probe, Rebounds, 84, 17, 15);
    FC_PROBE_BIT_FIELD(probe, Assists, 88, 0, 15);
    FC_PROBE_BIT_FIELD(probe, Blocks, 88, 15, 13);
    FC_PROBE_BIT_FIELD(probe, HofDiscolorations, 88, 28, 3);
    FC_PROBE_BIT_FIELD(probe, HofFreckles, 88, 31, 1);
    FC_PROBE_BIT_FIELD(probe, Steals, 92, 0, 13);
    FC_PROBE_BIT_FIELD(probe, GamesPlayed, 92, 13, 12);
    FC_PROBE_BIT_FIELD(probe, AllQLX1st, 92, 25, 5);
    FC_PROBE_BIT_FIELD(probe, RookieOTY, 92, 30, 1);
    FC_PROBE_BIT_FIELD(probe, AllRookie1st, 92, 31, 1);
    FC_PROBE_BIT_FIELD(probe, Year, 96, 0, 8);
    FC_PROBE_BIT_FIELD(probe, AllQLX2nd, 96, 8, 5);
    FC_PROBE_BIT_FIELD(probe, AllQLX3rd, 96, 13, 5);
    FC_PROBE_BIT_FIELD(probe, AllDefense1st, 96, 18, 5);
    FC_PROBE_BIT_FIELD(probe, AllDefense2nd, 96, 23, 5);
    FC_PROBE_BIT_FIELD(probe, Position, 96, 28, 3);
    FC_PROBE_BIT_FIELD(probe, AllRookie2nd, 96, 31, 1);
    FC_PROBE_BIT_FIELD(probe, HofHeightInTenthsOfMM, 100, 0, 15);
    FC_PROBE_BIT_FIELD(probe, HofWingspanInTenthsOfMM, 102, 0, 15);
    FC_PROBE_BIT_FIELD(probe, HofGoateeType, 104, 0, 6);
    FC_PROBE_BIT_FIELD(probe, HofMoustacheType, 104, 6, 6);
    FC_PROBE_BIT_FIELD(probe, HofBeardType, 104, 12, 6);
    FC_PROBE_BIT_FIELD(probe, HofPockMarks, 104, 18, 1);
    FC_PROBE_BIT_FIELD(probe, Overall, 104, 19, 7);
    FC_PROBE_BIT_FIELD(probe, HofHairPattern, 104, 26, 3);
    FC_PROBE_BIT_FIELD(probe, HofBlemishes, 104, 29, 3);
    FC_PROBE_BIT_FIELD(probe, HofLeftShoulderTattoos, 136, 0, 11);
    FC_PROBE_BIT_FIELD(probe, HofRightShoulderTattoos, 136, 11, 11);
    FC_PROBE_BIT_FIELD(probe, FacialHairColor, 136, 22, 5);
    FC_PROBE_BIT_FIELD(probe, EyebrowColor, 136, 27, 5);
    FC_PROBE_BIT_FIELD(probe, MVPs, 140, 0, 5);
    FC_PROBE_BIT_FIELD(probe, HofRightUpperArmTattoos, 140, 5, 11);
    FC_PROBE_BIT_FIELD(probe, HofLeftLowerArmTattoos, 140, 16, 11);
    FC_PROBE_BIT_FIELD(probe, HofFacialHairColor, 140, 27, 5);
    FC_PROBE_BIT_FIELD(probe, HofEyebrowColor, 144, 0, 5);
    FC_PROBE_BIT_FIELD(probe, HofEyebrowType, 144, 5, 5);
    FC_PROBE_BIT_FIELD(probe, HofRightLowerArmTattoos, 144, 10, 11);
    FC_PROBE_BIT_FIELD(probe, HofLeftUpperArmTattoos, 144, 21, 11);
    FC_PROBE_BIT_FIELD(probe, HairColor, 148, 0, 5);
    FC_PROBE_BIT_FIELD(probe, HofSideburnType, 148, 5, 5);
    FC_PROBE_BIT_FIELD(probe, HofLeftNeckTattoos, 148, 10, 11);
    FC_PROBE_BIT_FIELD(probe, HofRightNeckTattoos, 148, 21, 11);
    FC_PROBE_BIT_FIELD(probe, AllStar, 152, 0, 5);
    FC_PROBE_BIT_FIELD(probe, Championships, 152, 5, 5);
    FC_PROBE_BIT_FIELD(probe, HofLeftCalfTattoos, 152, 10, 11);
    FC_PROBE_BIT_FIELD(probe, HofRightCalfTattoos, 152, 21, 11);
    FC_PROBE_BIT_FIELD(probe, FinalsMVPs, 156, 0, 5);
    FC_PROBE_BIT_FIELD(probe, DefensivePOY, 156, 5, 5);
    FC_PROBE_BIT_FIELD(probe, GraphicId, 156, 10, 16);
    FC_PROBE_BIT_FIELD(probe, HofHybridId, 160, 0, 16);
    FC_PROBE_BIT_FIELD(probe, JerseyNumber, 160, 16, 7);
    FC_PROBE_BIT_FIELD(probe, HofHairStyle, 160, 23, 8);
    FC_PROBE_BIT_FIELD(probe, HofHairColor, 164, 0, 5);
    FC_PROBE_BIT_FIELD(probe, SixthMan, 164, 5, 5);
    FC_PROBE_BIT_FIELD(probe, HofSkinColor, 164, 10, 4);
    FC_PROBE_BIT_FIELD(probe, HofBodyShape, 164, 14, 4);
    FC_PROBE_BIT_FIELD(probe, HofBodyType, 164, 18, 3);
    FC_PROBE_BIT_FIELD(probe, HdHeadPreset, 164, 21, 8);
    FC_PROBE_BIT_FIELD(probe, HdSkullPreset, 168, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdSkullWidth, 168, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdSkullHeight, 168, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HdEarPreset, 168, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HdLowerEarAngle, 172, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdUpperEarAngle, 172, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdEarRotation, 172, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HdEarScale, 172, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HdBrowPreset, 176, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdBrowProminence, 176, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdTempleWidth, 176, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HdEyebrowsDistance, 176, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HdBrowPosition, 180, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdEyesPreset, 180, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdEyesSize, 180, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HdEyesDistance, 180, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HdEyesAngle, 184, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdUpperEyelidsPosition, 184, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdUpperEyelidsCreasePosition, 184, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HdLowerEyelidsPosition, 184, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HdNosePreset, 188, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdUpperNoseWidth, 188, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdLowerNoseWidth, 188, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HdNosePosition, 188, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HdUpperNoseProminence, 192, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdMiddleNoseProminence, 192, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdLowerNoseProminence, 192, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HdCheekPreset, 192, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HdUpperCheekWidth, 196, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdMiddleCheekWidth, 196, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdMouthPreset, 196, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HdMouthWidth, 196, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HdUpperLipThickness, 200, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdUpperLipProminence, 200, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdUpperLipDentPosition, 200, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HdLowerLipThickness, 200, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HdLowerLipProminence, 204, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdChinPreset, 204, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdChinDimple, 204, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HdChinProminence, 204, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HdFrontChinWidth, 208, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HdRearChinWidth, 208, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HdChinPosition, 208, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HofEyeColor, 208, 24, 3);
    FC_PROBE_BIT_FIELD(probe, HofHairPatternIndex, 212, 0, 6);
    FC_PROBE_BIT_FIELD(probe, HofHairFadeIndex, 212, 6, 5);
    FC_PROBE_BIT_FIELD(probe, HofHairCornerIndex, 212, 11, 5);
    FC_PROBE_BIT_FIELD(probe, HofHairColorizationIndex, 212, 16, 4);
    FC_PROBE_BIT_FIELD(probe, HofGender, 212, 20, 2);
    FC_PROBE_BIT_FIELD(probe, HofHairColor2, 212, 22, 5);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_LEAGUEHISTORYDATA) {
    fc_testing::BitFieldProbe<LEAGUEHISTORYDATA> probe;
    FC_PROBE_BIT_FIELD(probe, Year, 148, 0, 12);
    FC_PROBE_BIT_FIELD(probe, NextFree, 148, 12, 16);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_RETIREDJERSEYDATA) {
    fc_testing::BitFieldProbe<RETIREDJERSEYDATA> probe;
    FC_PROBE_BIT_FIELD(probe, NextFree, 16, 0, 16);
    FC_PROBE_BIT_FIELD(probe, JerseyNumber, 16, 16, 16);
    FC_PROBE_BIT_FIELD(probe, RetiredYear, 20, 0, 16);
    FC_PROBE_BIT_FIELD(probe, NumTenures, 20, 16, 4);
    FC_PROBE_BIT_FIELD(probe, Padding1, 20, 20, 12);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_TRADEEXCEPTIONDATA) {
    fc_testing::BitFieldProbe<TRADEEXCEPTIONDATA> probe;
    FC_PROBE_BIT_FIELD(probe, PlayerId, 96, 0, 16);
    FC_PROBE_BIT_FIELD(probe, NextFree, 96, 16, 16);
    FC_PROBE_BIT_FIELD(probe, PendingRenounce, 100, 0, 1);
    FC_PROBE_BIT_FIELD(probe, Value, 100, 1, 31);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_RECORDDATA) {
    fc_testing::BitFieldProbe<RECORDDATA> probe;
    FC_PROBE_BIT_FIELD(probe, Day, 44, 0, 5);
    FC_PROBE_BIT_FIELD(probe, Month, 44, 5, 4);
    FC_PROBE_BIT_FIELD(probe, Year, 44, 9, 12);
    FC_PROBE_BIT_FIELD(probe, Type, 44, 21, 3);
    FC_PROBE_BIT_FIELD(probe, Stat, 44, 24, 5);
    FC_PROBE_BIT_FIELD(probe, IsEmpty, 44, 29, 1);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_SCHEDULEDATA) {
    fc_testing::BitFieldProbe<SCHEDULEDATA> probe;
    FC_PROBE_BIT_FIELD(probe, IsPlayed, 24, 0, 1);
    FC_PROBE_BIT_FIELD(probe, OvertimePlayed, 24, 1, 1);
    FC_PROBE_BIT_FIELD(probe, IsPlayoffGame, 24, 2, 1);
    FC_PROBE_BIT_FIELD(probe, IsPreseasonGame, 24, 3, 1);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_MATCHUPDATA) {
    fc_testing::BitFieldProbe<MATCHUPDATA> probe;
    FC_PROBE_BIT_FIELD(probe, CurrentSeasonWins, 16, 0, 3);
    FC_PROBE_BIT_FIELD(probe, CurrentSeasonLosses, 16, 3, 3);
    FC_PROBE_BIT_FIELD(probe, LastSeasonWins, 16, 6, 3);
    FC_PROBE_BIT_FIELD(probe, LastSeasonLosses, 16, 9, 3);
    FC_PROBE_BIT_FIELD(probe, HistoricalWins, 16, 12, 10);
    FC_PROBE_BIT_FIELD(probe, HistoricalLosses, 16, 22, 10);
    FC_PROBE_BIT_FIELD(probe, Streak, 20, 0, 16);
    FC_PROBE_BIT_FIELD(probe, RivalryScore, 20, 16, 8);
    FC_PROBE_BIT_FIELD(probe, MinRivalryScore, 20, 24, 8);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CUSTOMTATTOODATA) {
    fc_testing::BitFieldProbe<CUSTOMTATTOODATA> probe;
    FC_PROBE_BIT_FIELD(probe, Xpos, 16, 0, 8);
    FC_PROBE_BIT_FIELD(probe, Ypos, 16, 8, 8);
    FC_PROBE_BIT_FIELD(probe, Xscale, 16, 16, 8);
    FC_PROBE_BIT_FIELD(probe, Yscale, 16, 24, 8);
    FC_PROBE_BIT_FIELD(probe, Rotation, 20, 0, 8);
    FC_PROBE_BIT_FIELD(probe, NextFree, 20, 8, 16);
    FC_PROBE_BIT_FIELD(probe, Location, 20, 24, 4);
    FC_PROBE_BIT_FIELD(probe, ColorOption, 20, 28, 4);
    FC_PROBE_BIT_FIELD(probe, Type, 24, 0, 11);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CUSTOMUNIFORMGEOMETRYDATA) {
    fc_testing::BitFieldProbe<CUSTOMUNIFORMGEOMETRYDATA> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 16, 0, 2);
    FC_PROBE_BIT_FIELD(probe, IsClothing, 16, 2, 1);
    FC_PROBE_BIT_FIELD(probe, Padding, 16, 3, 29);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CUSTOMUNIFORMLAYERDATA) {
    fc_testing::BitFieldProbe<CUSTOMUNIFORMLAYERDATA> probe;
    FC_PROBE_BIT_FIELD(probe, MaterialIndex, 304, 0, 8);
    FC_PROBE_BIT_FIELD(probe, PatternIndex, 304, 8, 8);
    FC_PROBE_BIT_FIELD(probe, OffsetU, 304, 16, 8);
    FC_PROBE_BIT_FIELD(probe, OffsetV, 304, 24, 8);
    FC_PROBE_BIT_FIELD(probe, ScaleU, 308, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ScaleV, 308, 8, 8);
    FC_PROBE_BIT_FIELD(probe, Rotation, 308, 16, 8);
    FC_PROBE_BIT_FIELD(probe, Type, 308, 24, 4);
    FC_PROBE_BIT_FIELD(probe, Padding, 308, 28, 4);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CUSTOMUNIFORMNAMEDATA) {
    fc_testing::BitFieldProbe<CUSTOMUNIFORMNAMEDATA> probe;
    FC_PROBE_BIT_FIELD(probe, OffsetU, 12, 0, 8);
    FC_PROBE_BIT_FIELD(probe, OffsetV, 12, 8, 8);
    FC_PROBE_BIT_FIELD(probe, ScaleU, 12, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ScaleV, 12, 24, 8);
    FC_PROBE_BIT_FIELD(probe, Radius, 16, 0, 8);
    FC_PROBE_BIT_FIELD(probe, PlateType, 16, 8, 3);
    FC_PROBE_BIT_FIELD(probe, Padding, 16, 11, 21);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CUSTOMUNIFORMNUMBERDATA) {
    fc_testing::BitFieldProbe<CUSTOMUNIFORMNUMBERDATA> probe;
    FC_PROBE_BIT_FIELD(probe, OffsetU, 12, 0, 8);
    FC_PROBE_BIT_FIELD(probe, OffsetV, 12, 8, 8);
    FC_PROBE_BIT_FIELD(probe, ScaleU, 12, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ScaleV, 12, 24, 8);
    FC_PROBE_BIT_FIELD(probe, Enabled, 16, 0, 1);
    FC_PROBE_BIT_FIELD(probe, Padding, 16, 1, 31);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CUSTOMUNIFORMOPTIONDATA) {
    fc_testing::BitFieldProbe<CUSTOMUNIFORMOPTIONDATA> probe;
    FC_PROBE_BIT_FIELD(probe, GeoIndex, 20, 0, 1);
    FC_PROBE_BIT_FIELD(probe, Padding, 20, 1, 31);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CUSTOMUNIFORMDATA) {
    fc_testing::BitFieldProbe<CUSTOMUNIFORMDATA> probe;
    FC_PROBE_BIT_FIELD(probe, NumberOfLayers, 76, 0, 6);
    FC_PROBE_BIT_FIELD(probe, NumberOfOptions, 76, 6, 4);
    FC_PROBE_BIT_FIELD(probe, InUse, 76, 10, 1);
    FC_PROBE_BIT_FIELD(probe, Padding, 76, 11, 21);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CUSTOMCLOTHINGDATA) {
    fc_testing::BitFieldProbe<CUSTOMCLOTHINGDATA> probe;
    FC_PROBE_BIT_FIELD(probe, NumberOfParts, 0, 0, 3);
    FC_PROBE_BIT_FIELD(probe, NumberOfLayers, 0, 3, 6);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CUSTOMSHOEREGIONDATA) {
    fc_testing::BitFieldProbe<CUSTOMSHOEREGIONDATA> probe;
    FC_PROBE_BIT_FIELD(probe, RegionIndex, 0, 0, 16);
    FC_PROBE_BIT_FIELD(probe, MaterialIndex, 0, 16, 8);
    FC_PROBE_BIT_FIELD(probe, PatternIndex, 0, 24, 8);
    FC_PROBE_BIT_FIELD(probe, Red, 4, 0, 8);
    FC_PROBE_BIT_FIELD(probe, Green, 4, 8, 8);
    FC_PROBE_BIT_FIELD(probe, Blue, 4, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ColorSource, 4, 24, 4);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_CUSTOMSHOEDATA) {
    fc_testing::BitFieldProbe<CUSTOMSHOEDATA> probe;
    FC_PROBE_BIT_FIELD(probe, Geometry, 76, 0, 3);
    FC_PROBE_BIT_FIELD(probe, Vendor, 76, 3, 6);
    FC_PROBE_BIT_FIELD(probe, IsUserCreated, 76, 9, 1);
    FC_PROBE_BIT_FIELD(probe, IsGameDay, 76, 10, 1);
    FC_PROBE_BIT_FIELD(probe, PlayerCloset, 76, 11, 2);
    FC_PROBE_BIT_FIELD(probe, PADColorModeIndex, 76, 13, 4);
    FC_PROBE_BIT_FIELD(probe, AttributeToBoost, 76, 17, 1);
    FC_PROBE_BIT_FIELD(probe, AttributeBoostAmount, 76, 18, 8);
    FC_PROBE_BIT_FIELD(probe, NumberOfRegions, 76, 26, 6);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_SHOESTYLEDATA) {
    fc_testing::BitFieldProbe<SHOESTYLEDATA> probe;
    FC_PROBE_BIT_FIELD(probe, IsEnabled, 112, 0, 1);
    FC_PROBE_BIT_FIELD(probe, IsEditable, 112, 1, 1);
    FC_PROBE_BIT_FIELD(probe, IsColorway, 112, 2, 1);
    FC_PROBE_BIT_FIELD(probe, IsShoeCreator, 112, 3, 1);
    FC_PROBE_BIT_FIELD(probe, IsVORENTHOnly, 112, 4, 1);
    FC_PROBE_BIT_FIELD(probe, CommentaryMask, 112, 5, 25);
}

TEST(RosterIndexRecordsLayout, BitFieldsOf_BALLDATA) {
    fc_testing::BitFieldProbe<BALLDATA> probe;
    FC_PROBE_BIT_FIELD(probe, KASHLINColor, 276, 0, 4);
    FC_PROBE_BIT_FIELD(probe, KASHLINInclude, 276, 4, 1);
    FC_PROBE_BIT_FIELD(probe, KASHLINAuctionable, 276, 5, 1);
}

}  // namespace
