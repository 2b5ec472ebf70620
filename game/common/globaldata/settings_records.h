#pragma once
// The global game data and settings records, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

struct STADIUMDATA;
struct TEAMDATA;
struct UNIFORMDATA;

struct GLOBALDATA_CONTROLLER {
    uint32_t Team;           // GLOBALDATA_CONTROLLERTEAM
    uint32_t StartTeam;      // GLOBALDATA_CONTROLLERTEAM
    uint32_t Configuration;  // GLOBALDATA_CONTROLLER_CONFIG
    uint32_t DPadMovement;   // bool32
    void* UserData;          // USERDATA
    void* StartUserData;     // USERDATA
    uint32_t PlayerLock;     // GLOBALDATA_PLAYERLOCKTYPE
    int32_t PlayerLockUniqueId;
    int32_t AuxController;
    int32_t ControllerLink;
    uint32_t RSDMode;                     // GLOBALDATA_STICK_MODE
    uint32_t OSMMode;                     // GLOBALDATA_STICK_MODE
    uint32_t ShotTimingMode;              // GLOBALDATA_SHOT_TIMING_MODE
    uint32_t ShotMeterAiming;             // GLOBALDATA_SHOT_METER_AIMING
    uint32_t FreeThrowTimingMode;         // GLOBALDATA_FT_TIMING_MODE
    uint32_t FreeThrowAimingMode;         // GLOBALDATA_FT_AIMING_MODE
    uint32_t CSMode;                      // GLOBALDATA_CS_MODE
    uint32_t CSOrientation;               // GLOBALDATA_STICK_MODE
    uint32_t RSPMode;                     // GLOBALDATA_RSP_MODE
    uint32_t SkipPassMode;                // GLOBALDATA_SKIP_PASS_MODE
    uint32_t IconPassMode;                // GLOBALDATA_ICON_PASS_MODE
    uint32_t BounceHoldBehavior;          // GLOBALDATA_BOUNCE_HOLD_BEHAVIOR
    uint32_t PassTargetProfile;           // GLOBALDATA_PASS_TARGET_PROFILE
    uint32_t ShotMeter;                   // GLOBALDATA_SHOT_METER
    uint32_t ShotMeterGreenRelease;       // GLOBALDATA_SHOT_METER_GREEN_RELEASE
    uint32_t ShotMeterGreenReleaseSfx;    // GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFX
    uint32_t ShotMeterCustomType;         // GLOBALDATA_SHOT_METER_CUSTOM_TYPE
    uint32_t DoubleTeamReaction;          // GLOBALDATA_SETTING_AUTO_MANUAL
    uint32_t CallForPickAndRollVsFade;    // GLOBALDATA_SETTING_AUTO_MANUAL
    uint32_t PlayerIndicatorCustomType;   // GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPE
    uint32_t PlayerIndicatorCustomColor;  // GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLOR
    float DefensiveAssist;
    float BoxoutAssist;
    float CustomPassTargetDirection;
    float CustomPassTargetDistance;
    float CustomPassTargetOpenness;
    float CustomPassTargetDirectionWrapper;
    float CustomPassTargetDistanceWrapper;
    float CustomPassTargetOpennessWrapper;
    uint32_t PassingIcons;     // bool32
    uint32_t DefensiveIcons;   // bool32
    uint32_t WhoToGuard;       // bool32
    uint32_t IconLeadPassing;  // bool32
    uint32_t AlwaysOnball;     // bool32
    uint32_t Vibrate;          // bool32
};

struct GLOBALDATA_GAME {
    uint32_t ReplayRecording;          // bool32
    uint32_t GameType;                 // GAMETYPE
    uint32_t GameSettings;             // GLOBALDATA_GAMESETTINGS
    uint32_t PracticeType;             // PRACTICETYPE
    uint32_t DrillGameType;            // GLOBALDATA_DRILLTYPE
    uint32_t FlowProfile;              // GLOBALDATA_FLOW_PROFILE
    uint32_t EnergyDrainTypesEnabled;  // GLOBALDATA_ENERGY_DRAIN_TYPE
    int32_t StreetGamePoint;
    int32_t StreetWinBy;
    uint32_t StreetCPUPlayerSelect;                 // bool32
    uint32_t StreetDuplicatePlayers;                // bool32
    uint32_t MediaEnabled;                          // bool32
    uint32_t UsePregameInboundLocations;            // bool32
    uint32_t HaveUserInboundFirstHalfcourtInbound;  // bool32
    int32_t ElamEndingTargetScore;
    int32_t ElamEndingMaxAddedToTargetScore;
    int32_t ElamEndingMinAddedToTargetScore;
    uint32_t LoadedGame;     // bool32
    uint32_t SimulatedGame;  // bool32
    int32_t HomeHideXPlayers;
    int32_t AwayHideXPlayers;
    uint32_t PredraftWorkout;          // bool32
    uint32_t CareerModePeriodGame;     // bool32
    uint32_t CheatABABallEnabled;      // bool32
    uint32_t CloselyGuarded;           // bool32
    uint32_t UseStreetFreeThrowSetup;  // bool32
    uint32_t ThreePointShots;          // bool32
    uint32_t NoChargeZone;             // bool32
    uint32_t ClearBallRequired;        // bool32
    int32_t ShootForPossessionAttempts;
    int32_t ShootForPossessionShotClock;
    uint32_t Timeouts;                                   // bool32
    uint32_t ExcessiveTimeouts;                          // bool32
    uint32_t UserTimeoutsAllowed;                        // bool32
    uint32_t Timeouts_CanDefenseCallTimeoutAfterBasket;  // bool32
    uint32_t Timeouts_AreCarriedOverAtHalfTime;          // bool32
    uint32_t Timeouts_BallAdvanceRule;                   // GLOBALDATA_TIMEOUT_BALLADVANCE
    uint32_t Timeouts_InboundLocation;                   // GLOBALDATA_TIMEOUT_INBOUND_LOCATION
    uint32_t SubstitutionsAllowed;                       // bool32
    uint32_t AccidentalShotInputCheckDisabled;           // bool32
    uint32_t IgnoreGesturesForShotInput;                 // bool32
    uint32_t BasicPickupsInShootaround;                  // bool32
    uint32_t BallEnteredBasketFromBelow;                 // bool32
    uint32_t FiveSecondsInbounding;                      // bool32
    uint32_t HeldBallType;                               // GLOBALDATA_HELDBALLTYPE
    uint32_t GlassWallOffsetType;                        // GLASS_WALL_OFFSET_TYPE
    uint32_t SeasonGameType;                             // SEASON_GAME_TYPE
    uint32_t HomeAutoWarpCondition;                      // AUTOWARP_CONDITION
    uint32_t AwayAutoWarpCondition;                      // AUTOWARP_CONDITION
    uint32_t AutoWarpPossession;                         // AUTOWARP_POSSESSION
    uint32_t PlayerLockFallbackBehavior;                 // GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIOR
    uint32_t AutoGuardInbound;                           // bool32
    uint32_t BallGlassWall;                              // bool32
    uint32_t GlassWallEnabledAtInit;                     // bool32
    uint32_t CapAmbientIntensity;                        // bool32
    uint32_t Coaching;                                   // bool32
    uint32_t AdaptiveCoaching;                           // bool32
    uint32_t OnlineLatencyCorrection;                    // bool32
    uint32_t OnlineStickGestures;                        // bool32
    uint32_t OnlineTuning;                               // bool32
    uint32_t SelfishTeams;                               // bool32
    uint32_t PlayerSwappingDisabled;                     // bool32
    uint32_t ReorderMatchups;                            // bool32
    uint32_t ShootaroundState;                           // bool32
    uint32_t TeamupTuning;                               // bool32
    uint32_t CrazyDunks;                                 // bool32
    uint32_t StreetPassesAllowed;                        // bool32
    uint32_t ExaggerateFancyPassing;                     // bool32
    uint32_t AutoFancyPassDisallowed;                    // bool32
    uint32_t ExaggerateTendencies;                       // bool32
    uint32_t AmbientPerformances;                        // bool32
    uint32_t MotionMatchingEnabled;                      // bool32
    uint32_t CheckBall;                                  // bool32
    uint32_t WarmupsAtStartDisabled;                     // bool32
    uint32_t StartOvertimeWithTipoff;                    // bool32
    uint32_t DisableCasualAndDeadBallPickups;            // bool32
    uint32_t HalfCourtClearOnlyAfterMiss;                // bool32
    uint32_t IgnoreBenchPlayerSetup;                     // bool32
    uint32_t SetupHumanPlayersNearCenter;                // bool32
    uint32_t HeadCoachesAlwaysStanding;                  // bool32
    uint32_t AssistantCoachesHavePens;                   // bool32
    uint32_t AllowRefWhistleWithoutRef;                  // bool32
    uint32_t MaxDunkRangeChecksDisabled;                 // bool32
    uint32_t OneTimeRhythmEventsDisabled;                // bool32
    uint32_t StepInLeadCatchesDisabled;                  // bool32
    uint32_t ResetBKBCollisionWhenPassEnds;              // bool32
    uint32_t InboundOfficiatedByReferee;                 // bool32
    uint32_t InboundPlaysAllowed;                        // bool32
    uint32_t InboundIntoPaintExtraErrorEnabled;          // bool32
    uint32_t InbounderBaselineRunningAllowed;            // bool32
    uint32_t AutoReboundDetectionAllowed;                // bool32
    uint32_t AutoBallSaveDetectionAllowed;               // bool32
    uint32_t TransitionDefenseDelay;                     // bool32
    uint32_t DiveForBallTieUpResolutionAllowed;          // bool32
    uint32_t ValidToRecordStats;                         // bool32
    uint32_t RunThroughBehaviorsOnDelayStateEnabled;     // bool32
    uint32_t RunThroughBehaviorsStopUnlockedPickup;      // bool32
    uint32_t DisableStanchionCollisionReactions;         // bool32
    uint32_t DisableBenchCollisionReactions;             // bool32
    uint32_t DisableSidelineActorCollisionReactions;     // bool32
    uint32_t DisableAutoSidelineCollisionDetection;      // bool32
    uint32_t StayInMultiAmbientWhenInPlay;               // bool32
    uint32_t DisableHedgeDefense;                        // bool32
    uint32_t AmbientBigPossessionInvalid;                // bool32
    uint32_t DoubleTeamMoveInvalid;                      // bool32
    uint32_t BoxoutMoveInvalid;                          // bool32
    uint32_t DribblingAfterFumblingAllowed;              // bool32
    uint32_t BreakOutOfFreeThrowShotAutomatically;       // bool32
    uint32_t BreakOutOfFreeThrowShotInFTGameState;       // bool32
    uint32_t DisableMultiActorFreeThrowReactions;        // bool32
    uint32_t IgnoreFreeThrowPreRoutine;                  // bool32
    uint32_t UserScreensUnderBasketDisabled;             // bool32
    uint32_t TwoPlayerLooseBallMovesDisabled;            // bool32
    uint32_t PlayerApparelUpdateDisabled;                // bool32
    uint32_t ViredureDriveTendencyBoostEnabled;          // bool32
    uint32_t AIAssistForHumanPlayersDisabled;            // bool32
    uint32_t AIStickMatchForHumanPlayersDisabled;        // bool32
    uint32_t InPlayPickupBallWarpsAllowedForBench;       // bool32
    uint32_t ParkShovesAllowed;                          // bool32
    uint32_t ForceQuickFollowThroughShotLandings;        // bool32
    uint32_t OnlyUseLandingsOkayForPracticeGame;         // bool32
    uint32_t DivingPickupsDisabled;                      // bool32
    uint32_t ReducedStealDelays;                         // bool32
    uint32_t DisallowTimeOutForFreeThrowSet;             // bool32
    uint32_t DisallowAutoLeadToBasketPasses;             // bool32
    uint32_t ErrantPassesDisabled;                       // bool32
    uint32_t PlayerBattleDisabled;                       // bool32
    uint32_t StreetTendencyAdjustmentEnabled;            // bool32
    uint32_t BodyupsDisabled;                            // bool32
    uint32_t OffballContactDisabled;                     // bool32
    uint32_t OffballIsoDisabled;                         // bool32
    uint32_t OffballIsoIgnoreBallState;                  // bool32
    uint32_t ShotFlinchesDisabled;                       // bool32
    uint32_t PassFlinchesDisabled;                       // bool32
    uint32_t DefensiveBreakdownReactionsDisabled;        // bool32
    uint32_t BenchPlayerActorCollisionDisabled;          // bool32
    uint32_t JumpshotPerceptionDisabled;                 // bool32
    uint32_t StreetDribbleReactTuningEnabled;            // bool32
    uint32_t HeldBallRuleDisabled;                       // bool32
    uint32_t ForcePickupsWithinMinDistance;              // bool32
    uint32_t UseStreetInboundLocations;                  // bool32
    uint32_t SkipCoachAndFTSetupOnBallShot;              // bool32
    uint32_t StealsOnBallAttachDisallowed;               // bool32
    uint32_t CoachIgnoresFastbreakEvent;                 // bool32
    uint32_t BenchEmotionDisabled;                       // bool32
    uint32_t HelpDefenseStopBallDisabled;                // bool32
    uint32_t AllowNonGameBallDeflectionsOffPlayers;      // bool32
    uint32_t AllowBenchPlayerControllerAssignment;       // bool32
    uint32_t AllowOffballAlleyOop;                       // bool32
    uint32_t DisableRhythmSystem;                        // bool32
    uint32_t DisableTakeover;                            // bool32
    uint32_t RelinquishPlayerLockOnSuperTakeover;        // bool32
    uint32_t TakeoverDiminishingReturnsEnabled;          // bool32
    uint32_t ReverseTakeoverEffects;                     // bool32
    uint32_t TakeoverDeactivateToCold;                   // bool32
    uint32_t TakeoverDeactivateOnScore;                  // bool32
    uint32_t TakeoverAutoActivate;                       // bool32
    uint32_t TakeoverIgnoreNegativePoints;               // bool32
    uint32_t TakeoverColdRingOnClock;                    // bool32
    uint32_t TakeoverNoGainOnScore;                      // bool32
    uint32_t TakeoverStartGameActive;                    // bool32
    uint32_t TakeoverOverdriveEnabled;                   // bool32
    uint32_t TakeoverOverdriveActive;                    // bool32
    uint32_t TeamTakeoverDisable;                        // bool32
    uint32_t DisablePlayVision;                          // bool32
    uint32_t UseSpecialFreethrowChanceTuning;            // bool32
    uint32_t UnlockAllNormalDunksIfQualified;            // bool32
    uint32_t UnlockAllViredureDunksIfQualified;          // bool32
    uint32_t AlleyOopTimingEnabled;                      // bool32
    uint32_t DisallowInPlayCasualTripleThreat;           // bool32
    uint32_t DisableLooseBallMultiActorFouls;            // bool32
    float PlateEventTakeoverMultiplier;
    float PlateEventTakeoverConsumption;
    int32_t PlateEventTakeoverColdRingClockDuration;
    uint32_t AlleyOopBackboardPassEnabled;      // bool32
    uint32_t GameStartPassDisabled;             // bool32
    uint32_t UseEraGamesWipeWarp;               // bool32
    uint32_t OffscreenArrowEnabled;             // bool32
    uint32_t PlayerIndicatorEnabled;            // bool32
    uint32_t PassMeterEnabled;                  // bool32
    uint32_t PassTargetEnabled;                 // bool32
    uint32_t OffballPlayCallerEnabled;          // bool32
    uint32_t DoubleTeamIndicatorEnabled;        // bool32
    uint32_t OffscreenSpeakingGamertagEnabled;  // bool32
    uint32_t DefensiveIconEnabled;              // bool32
    uint32_t RhythmIconEnabled;                 // bool32
    uint32_t InjuryAndFatigueIconEnabled;       // bool32
    uint32_t BallHandOffIconEnabled;            // bool32
    uint32_t ShotMeterVerticalEnabled;          // bool32
    uint32_t ShotMeterHorizontalEnabled;        // bool32
    uint32_t ShotMeterDunkContestEnabled;       // bool32
    uint32_t PerfectReleaseEnabled;             // bool32
    uint32_t TurboMeterEnabled;                 // bool32
    uint32_t TakeShotIconEnabled;               // bool32
    uint32_t TakeoverIconEnabled;               // bool32
    uint32_t DrillsScreenerIconEnabled;         // bool32
    uint32_t PlayPassReceiverEnabled;           // bool32
    uint32_t ScreenerIconEnabled;               // bool32
    uint32_t PassIconEnabled;                   // bool32
    uint32_t SwapIconEnabled;                   // bool32
    uint32_t GiveAndGoIconEnabled;              // bool32
    uint32_t PositionPlayCallEnabled;           // bool32
    uint32_t PlayerNameEnabled;                 // bool32
    uint32_t PickAndRollEnabled;                // bool32
    uint32_t WackyRulesNotificationEnabled;     // bool32
    uint32_t KASHLINHoveringCardEnabled;        // bool32
    uint32_t TALVENMatchupEnabled;              // bool32
    uint32_t TALVENPOGEnabled;                  // bool32
    uint32_t DrillIconEnabled;                  // bool32
    uint32_t DefenderStatusEnabled;             // bool32
    uint32_t ReadAndReactEnabled;               // bool32
    uint32_t PerceptionDisabled;                // bool32
    uint32_t ShotPercentageEnabled;             // bool32
    int32_t PlayersHomeOnCourt;
    int32_t PlayersAwayOnCourt;
    int32_t MaxBenchPlayersHome;
    int32_t MaxBenchPlayersAway;
    int32_t HeadCoachesCount;
    int32_t AssistantCoachesCount;
    int32_t BallCount;
    int32_t CheerleaderFemaleCount;
    int32_t CheerleaderMaleCount;
    int32_t MascotCount;
    int32_t CameramanCount;
    int32_t MopboyCount;
    int32_t MopCount;
    int32_t BallboyCount;
    int32_t TrainerCount;
    int32_t AnnouncerCount;
    int32_t ExtrasCount;
    int32_t CrowdDudeCount;
    int32_t InterviewerCount;
    int32_t DynamicExtraCount;
    int32_t SingerCount;
    uint32_t InitialGameSetupType;                 // GLOBALDATA_INITIAL_GAME_SETUP_TYPE
    uint32_t StreetStartingPossession;             // GLOBALDATA_STREET_STARTING_POSSESSION
    uint32_t RefereeWinCondition;                  // GLOBALDATA_REF_WIN_CONDITION
    uint32_t GoaltendType;                         // GLOBALDATA_GOALTENDTYPE
    uint32_t CloselyGuardedType;                   // GLOBALDATA_CLOSELYGUARDEDTYPE
    uint32_t GameClockStoppageAfterMakeType;       // GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE
    uint32_t BallOverBackboardType;                // GLOBALDATA_BALLOVERBACKBOARDTYPE
    uint32_t TechnicalFoulType;                    // GLOBALDATA_TECHNICALFOULTYPE
    uint32_t OffensiveFoulType;                    // GLOBALDATA_OFFENSIVEFOULTYPE
    uint32_t FlagrantFoulType;                     // GLOBALDATA_FLAGRANTFOULTYPE
    uint32_t TeammateGradeScoringMode;             // TEAMMATE_GRADE_SCORING_MODE
    uint32_t ControllableAmbientTriggerType;       // CONTROLLABLE_AMBIENT_TRIGGER_TYPE
    uint32_t ScorekeeperType;                      // SCOREKEEPER_TYPE
    uint32_t MotionPlayerInterfaceModuleListType;  // MOTION_PLAYER_INTERFACE_MODULE_LIST_TYPE
    uint32_t HalfCourt;                            // bool32
    uint32_t WinnersOut;                           // bool32
    uint32_t ShotClockPartialResetToFullLength;    // bool32
    uint32_t LockCheckBallReceiver;                // bool32
    uint32_t ShouldMoveBackCheckBall;              // bool32
    uint32_t AlwaysInboundOnNonShootingFoul;       // bool32
    uint32_t InboundOnShootingFoul;                // bool32
    uint32_t ParkIsRivalDay;                       // bool32
    int32_t HalfcourtDirectionOfPlay;
    int32_t ScoreForFreeThrow;
    int32_t ScoreForTwoPointShot;
    int32_t ScoreForThreePointShot;
    uint32_t SpecialFourPointShotsAllowed;               // bool32
    uint32_t SpecialFourPointShotReplacesThreePointers;  // bool32
    int32_t SpecialScoreForAssist;
    int32_t SpecialScoreForOffensiveRebound;
    int32_t SpecialScoreForDefensiveRebound;
    int32_t SpecialScoreForSteal;
    int32_t SpecialScoreForBlock;
    int32_t SpecialScoreForPersonalFoulOnPlayer;
    int32_t SpecialScoreForTurnoverByMatchup;
    int32_t SpecialScoreForTeammateGradeReachingAPlus;
    int32_t SpecialScoreForFlashyPass;
    int32_t SpecialScoreForForcedPickup;
    int32_t SpecialBonusScoreForAlleyOopFinish;
    int32_t SpecialBonusScoreForDunk;
    int32_t SpecialBonusScoreForPointsInPaint;
    int32_t SpecialBonusScoreForMidRangeShotMade;
    int32_t SpecialBonusScoreForHalfCourtShotMade;
    int32_t ParkEventRule;
    int32_t ParkEventLoseBy;
    int32_t ParkEventPenaltyScore;
    int32_t SpecialCheckBallShotClockLength;
    uint32_t AllowSpecialShotClockForCheckBall;    // bool32
    uint32_t DisableHalfCourtLineOutOfBounds;      // bool32
    uint32_t NoDribblingAllowed;                   // bool32
    uint32_t StartGameHot;                         // bool32
    uint32_t SkillBoostsUsageLocation;             // SKILL_BOOSTS_USAGE_LOCATION
    uint32_t CareerModeTrackingEnabled;            // bool32
    uint32_t AutoDoubleTeamLogicDisabled;          // bool32
    uint32_t TrampolineActive;                     // bool32
    uint32_t PowerupPickupsActive;                 // bool32
    uint32_t AllowPassOutOfDunk;                   // bool32
    uint32_t CageActive;                           // bool32
    uint32_t IconPickDisabled;                     // bool32
    uint32_t TakeoverBoosterAvailable;             // bool32
    uint32_t NothingEasyFlagrantFoulsEnabled;      // bool32
    uint32_t DisallowAITakeoverForInboundPlays;    // bool32
    uint32_t ViredureDunksAndLayupsEnabled;        // bool32
    uint32_t ParkShotLandingsEnabled;              // bool32
    uint32_t ViredureInGameAmbientEnabled;         // bool32
    uint32_t TakeoverReboundHelperEnabled;         // bool32
    uint32_t AdrenalineBoostShotAttemptResetType;  // ADRENALINE_BOOST_SHOT_ATTEMPT_RESET_TYPE
    uint32_t CrowdEnabled;                         // bool32
    uint32_t CrowdFlashesEnabled;                  // bool32
    int32_t SpecialHotZoneBonus;
    uint32_t SpecialHotZoneBonusSelectionType;  // SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPE
    int32_t NumQuartersToPlay;
    int32_t StreetIgnoreWinByAfterGamePoint;
    uint32_t PlayoffStyleCrowd;                        // bool32
    uint32_t PlayoffStyleAdaptiveCoachingAdjustments;  // bool32
    uint32_t PlayoffStyleStealDelays;                  // bool32
    uint32_t ShotPromotionDisabled;                    // bool32
    uint32_t SituationEnabled;                         // bool32
    uint32_t AllowBallTrails;                          // bool32
    uint32_t SeasonAtmosphereType;                     // GLOBALDATA_SEASON_ATMOSPHERE_TYPE
    int32_t MarlowChallengeGameRoundNumberOverride;
    uint32_t Accolades;                          // bool32
    uint32_t AccoladesTableType;                 // ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPE
    uint32_t BallTexture;                        // string_crc
    uint32_t ManualSwitchMode;                   // GLOBALDATA_MANUAL_SWITCH_MODE
    uint32_t InGameAmbientStyle;                 // GLOBALDATA_INGAME_AMBIENT_STYLE
    uint32_t EnergyAndFatigueTuningType;         // GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPE
    uint32_t TALVENHomeTeamLevel;                // USER_TALVEN_LEVEL
    uint32_t ParkGameIntroType;                  // MVS_STREET_GAME_SETTINGS_FLAGS
    uint32_t ModernOffensiveMovesDisabled;       // bool32
    uint32_t ChillBenchStyleEnabled;             // bool32
    uint32_t OldTimeyVideoCamerasEnabled;        // bool32
    uint32_t CellPhonesEnabled;                  // bool32
    uint32_t HistoricAmbientAnimationsEnabled;   // bool32
    uint32_t AmbientIgnoreTeamInjurySettings;    // bool32
    uint32_t AmbientMarlowShrugAnimAllowed;      // bool32
    uint32_t AreQuickReleaseLayupHeavesAllowed;  // bool32
    uint32_t PlaceholderOnlineBool_1;            // bool32
    uint32_t PlaceholderOnlineBool_2;            // bool32
    uint32_t PlaceholderOnlineBool_3;            // bool32
    uint32_t PlaceholderOnlineBool_4;            // bool32
    uint32_t PlaceholderOnlineBool_5;            // bool32
    uint32_t PlaceholderOnlineBool_6;            // bool32
    uint32_t PlaceholderOnlineBool_7;            // bool32
    uint32_t PlaceholderOnlineBool_8;            // bool32
    uint32_t PlaceholderOnlineBool_9;            // bool32
    uint32_t PlaceholderOnlineBool_10;           // bool32
    uint32_t PlaceholderOnlineBool_11;           // bool32
    uint32_t PlaceholderOnlineBool_12;           // bool32
    uint32_t PlaceholderOnlineBool_13;           // bool32
    uint32_t PlaceholderOnlineBool_14;           // bool32
    uint32_t PlaceholderOnlineBool_15;           // bool32
    uint32_t PlaceholderOnlineBool_16;           // bool32
    uint32_t PlaceholderOnlineBool_17;           // bool32
    uint32_t PlaceholderOnlineBool_18;           // bool32
    uint32_t PlaceholderOnlineBool_19;           // bool32
    uint32_t PlaceholderOnlineBool_20;           // bool32
    int32_t PlaceholderOnlineInt_1;
    int32_t PlaceholderOnlineInt_2;
    int32_t PlaceholderOnlineInt_3;
    int32_t PlaceholderOnlineInt_4;
    int32_t PlaceholderOnlineInt_5;
};

struct GLOBALDATA {
    uint32_t Synced;  // bool32
    STADIUMDATA* StadiumData;
    TEAMDATA* HomeTeamData;
    TEAMDATA* AwayTeamData;
    TEAMDATA* DefaultHomeTeamData;
    TEAMDATA* DefaultAwayTeamData;
    UNIFORMDATA* HomeUniform;
    UNIFORMDATA* AwayUniform;
    void* HomeUserDataPlayback;  // USERDATA
    void* AwayUserDataPlayback;  // USERDATA
    uint8_t HomePlaybookID;      // PLAYBOOK_ID
    uint8_t AwayPlaybookID;      // PLAYBOOK_ID
    GLOBALDATA_CONTROLLER Controller[15];
    GLOBALDATA_CONTROLLER OnlineBackupController[15];
    uint32_t UseCustomStadiumMusic;  // bool32
    uint32_t RosterResetDisabled;    // bool32
    GLOBALDATA_GAME Game;
    uint32_t ControllerSwitchedSide;          // bool32
    uint32_t ForcedControllerIconType;        // GLOBALDATA_CONTROLLER_ICON_TYPE
    uint32_t EnableForcedControllerIconType;  // bool32
};

struct GLOBALDATA_SAVEDITEMS {
    float GameSpeed;
    float PlayerSpeed;
    uint32_t CurrentLeagueID;
    uint32_t CurrentLeagueGameID;
    uint32_t IsEnteredGameFromQlxTodayMap;  // bool32
    uint32_t QuarterLength;                 // GLOBALDATA_QUARTERLENGTH
    uint32_t TimeOfDay;                     // GLOBALDATA_TIMEOFDAY
    uint32_t NetworkPlayType;               // GLOBALDATA_NETWORKPLAY
    uint32_t SituationPossession;           // GLOBALDATA_SITUATION_POSSESSION
    uint32_t SituationPossessionLocation;   // GLOBALDATA_SITUATION_POSSESSION_LOCATION
    uint32_t SituationHomeTeamScore;
    uint32_t SituationAwayTeamScore;
    uint32_t SituationHomeFullTimeouts;
    uint32_t SituationAwayFullTimeouts;
    uint32_t SituationHomeReducedTimeouts;
    uint32_t SituationAwayReducedTimeouts;
    uint32_t SituationHomeFouls;
    uint32_t SituationAwayFouls;
    uint32_t SituationQuarter;
    float SituationTimeRemaining;
    float SituationShotClockTimeRemaining;
    int32_t PlayersPerTeamOnCourt;
    uint32_t SpecialAbilities;  // bool32
    uint32_t FreeThrowHelp;     // bool32
    float FreethrowDifficulty;
    uint32_t ForceUserShotTiming;  // bool32
    uint32_t CourtFocus;           // bool32
    uint32_t ShotClock;            // bool32
    uint32_t OnCourtShotClock;     // bool32
    int32_t ShotClockLength;
    uint32_t OutOfBounds;                         // bool32
    uint32_t BackcourtViolation;                  // bool32
    uint32_t EightSecondsHalfCourt;               // bool32
    uint32_t ThreeSecondsInKey;                   // bool32
    uint32_t DefensiveThreeSecondViolation;       // bool32
    uint32_t FiveSecondsBackToBasket;             // bool32
    uint32_t Goaltending;                         // bool32
    uint32_t Traveling;                           // bool32
    uint32_t DoubleDribble;                       // bool32
    uint32_t IllegalPick;                         // bool32
    uint32_t FoulOut;                             // GLOBALDATA_FOULOUT
    uint32_t OverTheBackRule;                     // bool32
    uint32_t GenericPersonalFoulRule;             // bool32
    uint32_t ChargingRule;                        // bool32
    uint32_t OffensiveOffballFoulRule;            // bool32
    uint32_t DefensiveOffballFoulRule;            // bool32
    uint32_t BlockingRule;                        // bool32
    uint32_t ReachingFoulRule;                    // bool32
    uint32_t ShootingFoulRule;                    // bool32
    uint32_t LooseBallRule;                       // bool32
    uint32_t IntentionalFoul;                     // bool32
    uint32_t KickBall;                            // bool32
    uint32_t TechnicalFoulRule;                   // bool32
    uint32_t FlagrantFoulRule;                    // bool32
    uint32_t TechnicalFoulEjectionRule;           // bool32
    uint32_t FlagrantFoulEjectionRule;            // bool32
    uint32_t ChangeEndsAtHalfRule;                // bool32
    uint32_t ClearPathRule;                       // bool32
    uint32_t FreeThrowAirBallViolation;           // bool32
    uint32_t CoachsChallengeEnabled;              // bool32
    uint32_t InstantBonusInFinalTwoMinutes;       // bool32
    uint32_t AutoPointsOnReachingFoulInTheBonus;  // bool32
    uint32_t HandCheckingBodyupsAllowed;          // bool32
    uint32_t BuzzerBeaterReview;                  // bool32
    int32_t OfficialsCount;
    uint32_t Timeouts_FullTimeouts;
    uint32_t Timeouts_ReducedTimeouts;
    uint32_t Timeouts_FullTimeoutsAwardedPerHalf;
    uint32_t Timeouts_ReducedTimeoutsAwardedPerHalf;
    uint32_t Timeouts_Max2ndHalfFullTimeouts;
    uint32_t Timeouts_Max2ndHalfReducedTimeouts;
    uint32_t Timeouts_EndGameRestriction;  // GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTION
    uint32_t Timeouts_MaxTimeoutsInFinalPeriod;
    uint32_t Timeouts_FullTimeoutsAwardedPerOTPeriod;
    uint32_t Timeouts_ReducedTimeoutsAwardedPerOTPeriod;
    uint32_t Timeouts_MaxOTFullTimeoutsCarryover;
    uint32_t Timeouts_MaxOTReducedTimeoutsCarryover;
    uint32_t Timeouts_FullTimeoutLengthInSeconds;
    uint32_t Timeouts_ReducedTimeoutLengthInSeconds;
    uint32_t Injuries;               // bool32
    uint32_t HomeAlternateUniforms;  // GLOBALDATA_UNIFORM
    uint32_t AwayAlternateUniforms;  // GLOBALDATA_UNIFORM
    int32_t NumberOfContestants;
    uint32_t FreeFlyEnable;                                     // bool32
    uint32_t PlaylistPanelEnabled;                              // bool32
    uint32_t LoadingMovies;                                     // bool32
    uint32_t ShowRatingGrades;                                  // bool32
    uint32_t ShowRosterPage;                                    // GLOBALDATA_ROSTER_PAGE
    uint32_t FreeThrowCameraCuts;                               // GLOBALDATA_FREETHROW_CAMERACUTS
    uint32_t FreeThrowCameraShake;                              // bool32
    uint32_t CameraShake;                                       // bool32
    uint32_t CheatMarlowModeUnlocked;                           // bool32
    uint32_t CheatStadiumForumUnlocked;                         // bool32
    uint32_t CheatDunkContestXQPlayersUnlocked;                 // bool32
    uint32_t CheatABABallUnlocked;                              // bool32
    uint32_t CheatUniformAllStarsUnlocked;                      // bool32
    uint32_t CheatUniformSecondaryUnlocked;                     // bool32
    uint32_t CheatUniformXmasUnlocked;                          // bool32
    uint32_t CheatUniformTolvikUnlocked;                        // bool32
    uint32_t CheatUniformDramelUnlocked;                        // bool32
    uint32_t QuellanDunkTheVillainUnlocked;                     // bool32
    uint32_t QuellanDunkOrangeSplitUnlocked;                    // bool32
    uint32_t QuellanDunkSpinTommyUnlocked;                      // bool32
    uint32_t CheatQuellanEffect;                                // bool32
    uint32_t CheatKesvarTorchShoe;                              // bool32
    uint32_t DLCFacebookTweet;                                  // bool32
    uint32_t VORENTHTimeoutSubtitles;                           // bool32
    uint32_t EightSecsHalfCourtRule;                            // GLOBALDATA_EIGHT_SECONDS_RULE
    uint32_t ThreeSecondsViolationRule;                         // GLOBALDATA_THREE_SECONDS_VIOLATION_RULE
    uint32_t ZoneDefenseAllowed;                                // bool32
    uint32_t BonusType;                                         // GLOBALDATA_BONUSTYPE
    uint32_t OvertimeBonusType;                                 // GLOBALDATA_BONUSTYPE
    uint32_t LastTwoMinutesBonusType;                           // GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE
    uint32_t SuddenDeathOvertime;                               // bool32
    uint32_t AutoPointsOnShootingFoul;                          // bool32
    uint32_t ShotClockResetToPartialLengthIfSameOffensiveTeam;  // bool32
    uint32_t ResetShotClockToPartialTimeOnOffensiveRebound;     // bool32
    uint32_t NumberOfReleasedShoes;
    uint32_t ZOLTUTipsDifficulty;  // ZOLTU_TIPS_DIFFICULTY
    uint32_t TuneDataEraModifier;  // TUNEDATA_ERA_MODIFIER
};

struct GLOBALDATA_PLAYLIST_TRACK_RECORD {
    uint32_t UniqueId;
};

struct GLOBALDATA_PLAYLIST_RECORD {
    uint32_t IsStopped;  // bool32
    uint32_t Mode;       // MUSICDATA_PLAY_MODE
    uint32_t ForcedArtistCrc;
    uint32_t ForcedTrackCrc;
    uint32_t Collection;
    GLOBALDATA_PLAYLIST_TRACK_RECORD Tracks[256];
};

struct GLOBALDATA_USERSAVEDITEMS {
    uint32_t ActionReplays;            // ACTIONREPLAYS
    uint32_t Vibration;                // bool32
    uint32_t PlayerText;               // GLOBALDATA_PLAYERTEXT
    uint32_t ScreenMode;               // GLOBALDATA_SCREEN_MODE
    uint32_t FranchiseTicker;          // bool32
    uint32_t OnlinePopupTimeout;       // GLOBALDATA_POPUP_TIMEOUT
    uint32_t OnlineTimerRotation;      // GLOBALDATA_ONLINE_TIMER_ROTATION
    uint32_t AcceptedFaceCaptureEULA;  // bool32
    uint32_t UserChoseLanguage;        // bool32
    uint32_t FrontendTickerEnabled;    // bool32
    uint32_t DefaultHelpbarMode;       // HELPBAR_MODE
    uint32_t InGameTickerEnabled;      // bool32
    uint32_t KeyboardType;             // GLOBALDATA_KEYBOARD
    int32_t ContentDeliveryVersion;
    GLOBALDATA_PLAYLIST_RECORD Playlist;
    uint32_t Substitute;                        // GLOBALDATA_SETTING_AUTO_MANUAL
    uint32_t PointsOfEmphasis;                  // GLOBALDATA_SETTING_AUTO_MANUAL
    uint32_t RhythmIcons;                       // bool32
    uint32_t PostPlayCuts;                      // GLOBALDATA_POSTPLAYCUTS
    uint32_t ScoreDisplay;                      // GLOBALDATA_SCOREDISPLAY
    uint32_t FreeThrowRoutines;                 // bool32
    uint32_t WaitForFTLanePlayersToArrive;      // bool32
    uint32_t ShotTimingFeedback;                // bool32
    uint32_t ShotQualityFeedback;               // GLOBALDATA_SHOT_QUALITY_FEEDBACK
    uint32_t ShotMeterColor;                    // GLOBALDATA_SHOT_METER_COLOR
    uint32_t FloorGeneralPercentageEnabled;     // bool32
    uint32_t DefensiveLeaderPercentageEnabled;  // bool32
    uint32_t FatigueMeter;                      // bool32
    uint32_t ReadAndReactIndicator;             // bool32
    uint32_t PlayerIntros;                      // bool32
    uint32_t FatigueBarDisplay;                 // bool32
    uint32_t PlayerCelebrations;                // bool32
    uint32_t ZOLTTVLoading;                     // bool32
    uint32_t AudioPresentation;                 // GLOBALDATA_AUDIO_PRESENTATION
    float CommentatorVolume;
    float PAVolume;
    float PAMusicVolume;
    float SoundEffectsVolume;
    uint32_t CommentaryLanguage;           // GLOBALDATA_COMMENTARY_LANGUAGE
    uint32_t PreferredCommentaryLanguage;  // GLOBALDATA_COMMENTARY_LANGUAGE
    uint32_t PickNRollOverlay;             // bool32
    uint32_t SpecialAbilityIcons;          // bool32
    float MenuMusicVolume;
    float HuxvelMusicVolume;
    float CrowdVolume;
    float SmackVolume;
    float CrowdChatterVolume;
    float ViredureAmbienceVolume;
    float MenuSpeechVolume;
    uint32_t EnableNowPlayingOverlay;  // bool32
    uint32_t ThreePtShootoutMeter;     // bool32
    uint32_t Timeout;                  // GLOBALDATA_SETTING_AUTO_MANUAL
    uint32_t PlayerMinutes;            // GLOBALDATA_SETTING_AUTO_MANUAL
    uint32_t PlayVision;               // GLOBALDATA_SHOWTYPE
    uint32_t PlayVisionDisplayMode;    // GLOBALDATA_PLAYVISION_DISPLAY_MODE
    uint32_t PlaycallMessages;         // GLOBALDATA_SHOWTYPE
    uint32_t OffPlaycall;              // GLOBALDATA_SETTING_AUTO_MANUAL
    uint32_t DefPlaycall;              // GLOBALDATA_SETTING_AUTO_MANUAL
    uint32_t LateGameFoul;             // GLOBALDATA_SETTING_AUTO_MANUAL
    uint32_t SubMethod;                // GLOBALDATA_SETTING_SUB_METHOD
    uint32_t TeamCommunication;        // GLOBALDATA_TEAMCOMMUNICATION
    uint32_t FreelanceMode;            // GLOBALDATA_FREELANCE_MODE
    uint8_t FreelanceType;             // FREELANCE_TYPE
    uint32_t FreelanceSeriesOrder;     // GLOBALDATA_FREELANCESERIES_ORDER
    uint32_t FreelanceSeriesRepeat;    // GLOBALDATA_FREELANCESERIES_REPEAT
    uint32_t AICoachAdjustments;       // GLOBALDATA_AICOACHADJUSTMENTS
    uint32_t StadiumLod;               // GLOBALDATA_STADIUM_LOD
    uint32_t PlayerLod;                // GLOBALDATA_PLAYER_LOD
    uint32_t CareerModeVisited;        // bool32
    uint32_t RunPlays;                 // bool32
    uint32_t FatigueUserSetting;       // bool32
    uint32_t _3DSetting;               // FULLSCREENEFFECT_STEREOSCOPICMODE
    float _3DIntensity;
    float _3DDepth;
};

struct SAVED_SETTINGS_DATA {
    uint32_t TeamOffPlayCall;  // GLOBALDATA_SETTING_AUTO_MANUAL
    uint32_t TeamPlayVision;   // GLOBALDATA_SHOWTYPE
    uint32_t WasSaved;         // bool32
};

struct CAMERA_GAMEPLAY_SETTINGS {
    int32_t Zoom;
    int32_t Height;
    uint32_t IsFixedHeight;  // bool32
    uint32_t IsKeyZoom;      // bool32
    uint32_t IsFlip;         // bool32
    uint32_t IsReverse;      // bool32
    uint32_t FlipStyle;      // FLIP_STYLE
};

struct GAMEMODE_SETTINGS {
    uint32_t FantasyDraftType;               // GLOBALDATA_FANTASYDRAFTTYPE
    uint32_t FantasyDraftPlayerPool;         // GLOBALDATA_DRAFTPLAYERPOOLTYPE
    uint32_t FantasyDraftPlayerDuplicates;   // GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE
    uint32_t AllowRosterUpdatesOnLoad;       // bool32
    uint32_t AllowCustomGameStyle;           // bool32
    uint32_t AllowSwitchTeamFromHUD;         // bool32
    uint32_t AllowViewBoxScoreFromCalendar;  // bool32
    uint32_t AlwaysShowFreeTrainingCamps;    // bool32
    uint32_t AutoSave;                       // bool32
    uint32_t BlockSimulationOnMissingStaff;  // bool32
    uint32_t CanUserOwnTeam;                 // bool32
    uint32_t CanUserAskOut;                  // bool32
    uint32_t CareerEndingInjuries;           // bool32
    uint32_t CustomizzAroder;                // bool32
    uint32_t DisplayFuzzyPotential;          // bool32
    uint32_t DisplayGeneratedBigHeads;       // bool32
    uint32_t DisplayMoraleString;            // bool32
    uint32_t DisplayPotential;               // bool32
    uint32_t DisplayUserControlledTeam;      // bool32
    uint32_t FantasyDraftSetOrder;           // bool32
    uint32_t FlexScheduling;                 // bool32
    uint32_t FranchiseFanInterest;           // bool32
    uint32_t FranchiseGameplan;              // bool32
    uint32_t FranchiseOrvessa;               // bool32
    uint32_t FranchisePlayerLock;            // bool32
    uint32_t FranchiseRealignment;           // bool32
    uint32_t FranchiseScouting;              // bool32
    uint32_t FranchiseSocialMedia;           // bool32
    uint32_t FranchiseStaffCarousel;         // bool32
    uint32_t FranchiseTickerAllowed;         // bool32
    uint32_t FranchiseTraining;              // bool32
    uint32_t IsTournament;                   // bool32
    int32_t MaxYears;
    uint32_t MinimumQuarterLengthAllowed;                    // GLOBALDATA_QUARTERLENGTH
    uint32_t MultipleInjuries;                               // bool32
    uint32_t PlayoffTypeR1;                                  // GLOBALDATA_PLAYOFFTYPE
    uint32_t PlayoffTypeR2;                                  // GLOBALDATA_PLAYOFFTYPE
    uint32_t PlayoffTypeR3;                                  // GLOBALDATA_PLAYOFFTYPE
    uint32_t PlayoffTypeR4;                                  // GLOBALDATA_PLAYOFFTYPE
    uint32_t Preseason;                                      // bool32
    uint32_t PublicFranchise;                                // bool32
    uint32_t RetainInjuries;                                 // bool32
    uint32_t SaveOfflineUserContent;                         // bool32
    uint32_t SeasonLength;                                   // GLOBALDATA_SEASONLENGTH
    uint32_t SimCastLive;                                    // bool32
    uint32_t ShouldAlwaysIncludeHistoricYearInLongTeamName;  // bool32
    uint32_t SimulatorQuarterLength;                         // GLOBALDATA_QUARTERLENGTH
    uint32_t StaffSpecialAbilities;                          // bool32
    uint32_t StartFrom;                                      // FRANCHISE_START_FROM_TYPE
    uint32_t StartWithFantasyDraft;                          // bool32
    uint32_t SupportInGameSaves;                             // bool32
    uint32_t UpdateAccessoriesForInjuries;                   // bool32
    uint32_t UseCustomRoster;                                // bool32
    uint32_t IsTimePeriodEnabled_NONE;                       // bool32
    uint32_t IsTimePeriodEnabled_START_OFFSEASON;            // bool32
    uint32_t IsTimePeriodEnabled_LOTTERY_TOURNAMENT;         // bool32
    uint32_t IsTimePeriodEnabled_PLAYER_RETIREMENT;          // bool32
    uint32_t IsTimePeriodEnabled_STAFF_RETIREMENT;           // bool32
    uint32_t IsTimePeriodEnabled_HALL_OF_FAME_INDUCTEES;     // bool32
    uint32_t IsTimePeriodEnabled_JERSEY_RETIREMENT;          // bool32
    uint32_t IsTimePeriodEnabled_LEAGUE_MEETINGS;            // bool32
    uint32_t IsTimePeriodEnabled_TEAM_RELOCATION;            // bool32
    uint32_t IsTimePeriodEnabled_LEAGUE_REALIGNMENT;         // bool32
    uint32_t IsTimePeriodEnabled_LOTTERY;                    // bool32
    uint32_t IsTimePeriodEnabled_STAFF_SIGNING;              // bool32
    uint32_t IsTimePeriodEnabled_CHOOSE_KEEPERS;             // bool32
    uint32_t IsTimePeriodEnabled_CATCHUP_SCOUTING;           // bool32
    uint32_t IsTimePeriodEnabled_DRAFT_COMBINE;              // bool32
    uint32_t IsTimePeriodEnabled_PREDRAFT_WORKOUTS;          // bool32
    uint32_t IsTimePeriodEnabled_PROTECT_PLAYERS;            // bool32
    uint32_t IsTimePeriodEnabled_EXPANSION_DRAFT;            // bool32
    uint32_t IsTimePeriodEnabled_DRAFT;                      // bool32
    uint32_t IsTimePeriodEnabled_DRAFT_SIGNING;              // bool32
    uint32_t IsTimePeriodEnabled_CONTRACT_OPTIONS;           // bool32
    uint32_t IsTimePeriodEnabled_QUALIFYING_OFFERS;          // bool32
    uint32_t IsTimePeriodEnabled_FA_SIGNING;                 // bool32
    uint32_t IsTimePeriodEnabled_PLAYER_PROGRESSION;         // bool32
    uint32_t IsTimePeriodEnabled_KELDRIM;                    // bool32
    uint32_t IsTimePeriodEnabled_ALL_STAR_CITY_SELECTION;    // bool32
    uint32_t IsTimePeriodEnabled_ORVESSA;                    // bool32
    uint32_t IsTimePeriodEnabled_REWARD_CAMPS;               // bool32
    uint32_t IsTimePeriodEnabled_PRESEASON;                  // bool32
    uint32_t IsTimePeriodEnabled_REGULARSEASON;              // bool32
    uint32_t IsTimePeriodEnabled_PLAYOFFS;                   // bool32
    uint32_t FranchiseTradeApproval;                         // bool32
    uint32_t FranchiseTradeLogic;                            // bool32
    uint32_t NinetyDayRule;                                  // bool32
    uint32_t SixtyDayRule;                                   // bool32
    uint32_t ThirtyDayRule;                                  // bool32
    uint32_t FinancialTradeRules;                            // bool32
    uint32_t CPUToUserTradeOffers;                           // bool32
    uint32_t FranchiseTradeOverride;                         // bool32
    uint32_t TradeDeadline;                                  // bool32
    uint32_t CPUTrades;                                      // bool32
    int32_t UserTradeDifficulty;
    int32_t CPUTradeFrequency;
    int32_t BlockbusterTradeFrequency;
    uint32_t UseExistingDraftPickTrades;  // bool32
    int32_t UntouchableThreshold;
    int32_t TradeDeadlineWeeksOffset;
    uint32_t VarnholtRule;  // bool32
    int32_t TradeTeamStyleFactor;
    int32_t TradeFameFactor;
    int32_t TradeEuroDiscountFactor;
    int32_t TradeNewSignPremiumFactor;
    int32_t UntouchableListPremium;
    int32_t TradeSteadyAgeFactor;
    int32_t TradeBuyingAgeFactor;
    int32_t TradeSellingAgeFactor;
    int32_t TradeRebuildAgeFactor;
    int32_t PlayerTypeDiscountAllAround;
    int32_t PlayerTypeDiscountTwoWay;
    int32_t PlayerTypeDiscountOffensive;
    int32_t PlayerTypeDiscountDefensive;
    int32_t PlayerTypeDiscountAthletic;
    int32_t PlayerTypeDiscountRebounding;
    int32_t PlayerTypeDiscountPlaymaking;
    int32_t PlayerTypeDiscountOutside;
    int32_t PlayerTypeDiscountInside;
    int32_t TradeSteadyPickRelativeToPlayer;
    int32_t TradeBuyingPickRelativeToPlayer;
    int32_t TradeSellingPickRelativeToPlayer;
    int32_t TradeRebuildPickRelativeToPlayer;
    int32_t Year2PickDepreciation;
    int32_t Year3PickDepreciation;
    int32_t Year4PickDepreciation;
    int32_t Year5PickDepreciation;
    int32_t TradeSteadyNetValue;
    int32_t TradeBuyingNetValue;
    int32_t TradeSellingNetValue;
    int32_t TradeRebuildNetValue;
    uint32_t FranchisePlayerContracts;  // FRANCHISE_CONTRACTS_SETTING
    uint32_t CPUSigning;                // bool32
    int32_t UserContractNegotiationDifficulty;
    int32_t PlayerNonFinancialAmbitionsFactor;
    int32_t PlayerPotentialFactor;
    int32_t PlayerDurabilityFactor;
    int32_t PlayerMinutesFactor;
    int32_t PlayerFameFactor;
    int32_t PlayerSalaryFactor;
    int32_t MinContractRating;
    int32_t MaxContractRating;
    int32_t CPUInterestInResigningPlayers;
    int32_t MoraleDifficulty;
    int32_t MoraleEffects;
    int32_t ChemistryDifficulty;
    int32_t ChemistryEffects;
    int32_t HumanVsCPUSimulatorDifficulty;
    int32_t UserInjuryFrequency;
    int32_t CPUInjuryFrequency;
    int32_t UserInjuryEffects;
    int32_t CPUInjuryEffects;
    int32_t InjurySeverity;
    int32_t InjuryDuration;
    int32_t CareerEndingInjuryFrequency;
    int32_t DraftClassQuality;
    uint32_t DraftWaitTime;  // FRANCHISE_DRAFT_ELIGIBLE_WAIT_TIME
    int32_t DraftSalaryAdjustment;
    int32_t TrainingEffects;
    int32_t OffseasonProgressionRate;
    int32_t RegressionRate;
    int32_t TrainingIntensityRest;
    int32_t TrainingIntensityVeryLow;
    int32_t TrainingIntensityLow;
    int32_t TrainingIntensityMedium;
    int32_t TrainingIntensityHigh;
    int32_t TrainingIntensityVeryHigh;
    int32_t TrainingEthicMedium;
    int32_t TrainingEthicHigh;
    int32_t TrainingEthicVeryHigh;
    int32_t TrainingEgotismLow;
    int32_t TrainingEgotismMedium;
    int32_t TrainingEgotismHigh;
    int32_t Progression_DrivingLayupAbility_GROWTHFactor;
    int32_t Progression_DrivingLayupAbility_PEAKFactor;
    int32_t Progression_DrivingLayupAbility_DECLINEFactor;
    int32_t Progression_PostFadeawayAbility_GROWTHFactor;
    int32_t Progression_PostFadeawayAbility_PEAKFactor;
    int32_t Progression_PostFadeawayAbility_DECLINEFactor;
    int32_t Progression_PostHookAbility_GROWTHFactor;
    int32_t Progression_PostHookAbility_PEAKFactor;
    int32_t Progression_PostHookAbility_DECLINEFactor;
    int32_t Progression_PostControlAbility_GROWTHFactor;
    int32_t Progression_PostControlAbility_PEAKFactor;
    int32_t Progression_PostControlAbility_DECLINEFactor;
    int32_t Progression_DrawFoulAbility_GROWTHFactor;
    int32_t Progression_DrawFoulAbility_PEAKFactor;
    int32_t Progression_DrawFoulAbility_DECLINEFactor;
    int32_t Progression_ShotCloseAbility_GROWTHFactor;
    int32_t Progression_ShotCloseAbility_PEAKFactor;
    int32_t Progression_ShotCloseAbility_DECLINEFactor;
    int32_t Progression_ShotMidrangeAbility_GROWTHFactor;
    int32_t Progression_ShotMidrangeAbility_PEAKFactor;
    int32_t Progression_ShotMidrangeAbility_DECLINEFactor;
    int32_t Progression_ShotThreeAbility_GROWTHFactor;
    int32_t Progression_ShotThreeAbility_PEAKFactor;
    int32_t Progression_ShotThreeAbility_DECLINEFactor;
    int32_t Progression_ShotFreeThrowAbility_GROWTHFactor;
    int32_t Progression_ShotFreeThrowAbility_PEAKFactor;
    int32_t Progression_ShotFreeThrowAbility_DECLINEFactor;
    int32_t Progression_BallControlAbility_GROWTHFactor;
    int32_t Progression_BallControlAbility_PEAKFactor;
    int32_t Progression_BallControlAbility_DECLINEFactor;
    int32_t Progression_PassIQAbility_GROWTHFactor;
    int32_t Progression_PassIQAbility_PEAKFactor;
    int32_t Progression_PassIQAbility_DECLINEFactor;
    int32_t Progression_PassAccuracyAbility_GROWTHFactor;
    int32_t Progression_PassAccuracyAbility_PEAKFactor;
    int32_t Progression_PassAccuracyAbility_DECLINEFactor;
    int32_t Progression_ReboundOffenseAbility_GROWTHFactor;
    int32_t Progression_ReboundOffenseAbility_PEAKFactor;
    int32_t Progression_ReboundOffenseAbility_DECLINEFactor;
    int32_t Progression_ReboundDefenseAbility_GROWTHFactor;
    int32_t Progression_ReboundDefenseAbility_PEAKFactor;
    int32_t Progression_ReboundDefenseAbility_DECLINEFactor;
    int32_t Progression_InteriorDefenseAbility_GROWTHFactor;
    int32_t Progression_InteriorDefenseAbility_PEAKFactor;
    int32_t Progression_InteriorDefenseAbility_DECLINEFactor;
    int32_t Progression_PerimeterDefenseAbility_GROWTHFactor;
    int32_t Progression_PerimeterDefenseAbility_PEAKFactor;
    int32_t Progression_PerimeterDefenseAbility_DECLINEFactor;
    int32_t Progression_LateralQuicknessAbility_GROWTHFactor;
    int32_t Progression_LateralQuicknessAbility_PEAKFactor;
    int32_t Progression_LateralQuicknessAbility_DECLINEFactor;
    int32_t Progression_PassPerceptionAbility_GROWTHFactor;
    int32_t Progression_PassPerceptionAbility_PEAKFactor;
    int32_t Progression_PassPerceptionAbility_DECLINEFactor;
    int32_t Progression_BlockAbility_GROWTHFactor;
    int32_t Progression_BlockAbility_PEAKFactor;
    int32_t Progression_BlockAbility_DECLINEFactor;
    int32_t Progression_StealAbility_GROWTHFactor;
    int32_t Progression_StealAbility_PEAKFactor;
    int32_t Progression_StealAbility_DECLINEFactor;
    int32_t Progression_DefensiveConsistencyAbility_GROWTHFactor;
    int32_t Progression_DefensiveConsistencyAbility_PEAKFactor;
    int32_t Progression_DefensiveConsistencyAbility_DECLINEFactor;
    int32_t Progression_HelpDefenseIQAbility_GROWTHFactor;
    int32_t Progression_HelpDefenseIQAbility_PEAKFactor;
    int32_t Progression_HelpDefenseIQAbility_DECLINEFactor;
    int32_t Progression_StandingDunkAbility_GROWTHFactor;
    int32_t Progression_StandingDunkAbility_PEAKFactor;
    int32_t Progression_StandingDunkAbility_DECLINEFactor;
    int32_t Progression_DrivingDunkAbility_GROWTHFactor;
    int32_t Progression_DrivingDunkAbility_PEAKFactor;
    int32_t Progression_DrivingDunkAbility_DECLINEFactor;
    int32_t Progression_SpeedAbility_GROWTHFactor;
    int32_t Progression_SpeedAbility_PEAKFactor;
    int32_t Progression_SpeedAbility_DECLINEFactor;
    int32_t Progression_SpeedWithBallAbility_GROWTHFactor;
    int32_t Progression_SpeedWithBallAbility_PEAKFactor;
    int32_t Progression_SpeedWithBallAbility_DECLINEFactor;
    int32_t Progression_QuicknessAbility_GROWTHFactor;
    int32_t Progression_QuicknessAbility_PEAKFactor;
    int32_t Progression_QuicknessAbility_DECLINEFactor;
    int32_t Progression_VerticalAbility_GROWTHFactor;
    int32_t Progression_VerticalAbility_PEAKFactor;
    int32_t Progression_VerticalAbility_DECLINEFactor;
    int32_t Progression_StrengthAbility_GROWTHFactor;
    int32_t Progression_StrengthAbility_PEAKFactor;
    int32_t Progression_StrengthAbility_DECLINEFactor;
    int32_t Progression_StaminaAbility_GROWTHFactor;
    int32_t Progression_StaminaAbility_PEAKFactor;
    int32_t Progression_StaminaAbility_DECLINEFactor;
    int32_t Progression_HustleAbility_GROWTHFactor;
    int32_t Progression_HustleAbility_PEAKFactor;
    int32_t Progression_HustleAbility_DECLINEFactor;
    int32_t Progression_ShotIQAbility_GROWTHFactor;
    int32_t Progression_ShotIQAbility_PEAKFactor;
    int32_t Progression_ShotIQAbility_DECLINEFactor;
    int32_t Progression_OffensiveConsistencyAbility_GROWTHFactor;
    int32_t Progression_OffensiveConsistencyAbility_PEAKFactor;
    int32_t Progression_OffensiveConsistencyAbility_DECLINEFactor;
    int32_t Progression_Intangibles_GROWTHFactor;
    int32_t Progression_Intangibles_PEAKFactor;
    int32_t Progression_Intangibles_DECLINEFactor;
    int32_t Progression_Potential_GROWTHFactor;
    int32_t Progression_Potential_PEAKFactor;
    int32_t Progression_Potential_DECLINEFactor;
    int32_t Progression_DurabilityHeadAbility_GROWTHFactor;
    int32_t Progression_DurabilityHeadAbility_PEAKFactor;
    int32_t Progression_DurabilityHeadAbility_DECLINEFactor;
    int32_t Progression_DurabilityNeckAbility_GROWTHFactor;
    int32_t Progression_DurabilityNeckAbility_PEAKFactor;
    int32_t Progression_DurabilityNeckAbility_DECLINEFactor;
    int32_t Progression_DurabilityBackAbility_GROWTHFactor;
    int32_t Progression_DurabilityBackAbility_PEAKFactor;
    int32_t Progression_DurabilityBackAbility_DECLINEFactor;
    int32_t Progression_DurabilityShoulderLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityShoulderLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityShoulderLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityShoulderRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityShoulderRightAbility_PEAKFactor;
    int32_t Progression_DurabilityShoulderRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityElbowLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityElbowLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityElbowLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityElbowRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityElbowRightAbility_PEAKFactor;
    int32_t Progression_DurabilityElbowRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityHipLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityHipLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityHipLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityHipRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityHipRightAbility_PEAKFactor;
    int32_t Progression_DurabilityHipRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityKneeLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityKneeLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityKneeLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityKneeRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityKneeRightAbility_PEAKFactor;
    int32_t Progression_DurabilityKneeRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityAnkleLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityAnkleLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityAnkleLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityAnkleRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityAnkleRightAbility_PEAKFactor;
    int32_t Progression_DurabilityAnkleRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityFootLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityFootLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityFootLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityFootRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityFootRightAbility_PEAKFactor;
    int32_t Progression_DurabilityFootRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityOtherAbility_GROWTHFactor;
    int32_t Progression_DurabilityOtherAbility_PEAKFactor;
    int32_t Progression_DurabilityOtherAbility_DECLINEFactor;
    int32_t Progression_EmotionAbility_GROWTHFactor;
    int32_t Progression_EmotionAbility_PEAKFactor;
    int32_t Progression_EmotionAbility_DECLINEFactor;
    int32_t Progression_PassVisionAbility_GROWTHFactor;
    int32_t Progression_PassVisionAbility_PEAKFactor;
    int32_t Progression_PassVisionAbility_DECLINEFactor;
    int32_t Progression_PickAndRollDefenseIQAbility_GROWTHFactor;
    int32_t Progression_PickAndRollDefenseIQAbility_PEAKFactor;
    int32_t Progression_PickAndRollDefenseIQAbility_DECLINEFactor;
    int32_t Progression_HandsAbility_GROWTHFactor;
    int32_t Progression_HandsAbility_PEAKFactor;
    int32_t Progression_HandsAbility_DECLINEFactor;
    int32_t Progression_ShotContestAbility_GROWTHFactor;
    int32_t Progression_ShotContestAbility_PEAKFactor;
    int32_t Progression_ShotContestAbility_DECLINEFactor;
    int32_t Progression_ReactionTimeAbility_GROWTHFactor;
    int32_t Progression_ReactionTimeAbility_PEAKFactor;
    int32_t Progression_ReactionTimeAbility_DECLINEFactor;
    int32_t SimulatorPossessionPerGame;
    int32_t SimulatorTeamPaceEffect;
    int32_t SimulatorTeamFastbreakEffect;
    int32_t SimulatorFatigueRate;
    int32_t SimulatorRecoveryRate;
    int32_t SimulatorShots;
    int32_t SimulatorSteals;
    int32_t SimulatorBlocks;
    int32_t SimulatorTurnovers;
    int32_t SimulatorFouls;
    int32_t SimulatorInjuries;
    int32_t SimulatorDunk;
    int32_t SimulatorLayup;
    int32_t SimulatorShotClose;
    int32_t SimulatorShotMedium;
    int32_t SimulatorShotThree;
    int32_t SimulatorDunkPercentage;
    int32_t SimulatorLayupPercentage;
    int32_t SimulatorShotClosePercentage;
    int32_t SimulatorShotMediumPercentage;
    int32_t SimulatorShotThreePercentage;
    int32_t SimulatorShotFreePercentage;
    int32_t SimulatorTeamRebounds;
    int32_t SimulatorAssists;
    int32_t SimulatorShotCurve;
    int32_t SimulatorOffRebCurve;
    int32_t SimulatorDefRebCurve;
    int32_t SimulatorAssistCurve;
    int32_t SimulatorStealCurve;
    int32_t SimulatorBlockCurve;
    int32_t SimulatorFoulCurve;
    int32_t SimulatorTurnoverCurve;
    uint32_t FranchiseSalaryCap;  // bool32
    int32_t SalaryCapValue;
    uint32_t FranchiseHardCap;  // bool32
    int32_t HardCapValue;
    int32_t InflationRate;
    uint32_t FranchiseLuxuryTax;              // bool32
    uint32_t ExtrapolatePlayedToSimStats;     // bool32
    uint32_t ProgressiveFatigue;              // bool32
    uint32_t FranchiseTeamChemistry;          // bool32
    uint32_t ExtrapolatePlayedToSimMinutes;   // bool32
    uint32_t PowerRankingsBasedOnLastNGames;  // bool32
    uint32_t FranchiseRuleChanges;            // bool32
    uint32_t PlayoffsSeedingType;             // PLAYOFFS_SEEDING_TYPE
    uint32_t ExpansionDraft;                  // bool32
    int32_t MaxProtectPlayerCount;
    uint32_t OffseasonFantasyDraft;  // bool32
    int32_t MaxKeeperCount;
    uint32_t InitialKeeperYears;    // FRANCHISE_KEEPER_YEARS_SETTING
    uint32_t OffseasonKeeperYears;  // FRANCHISE_KEEPER_YEARS_SETTING
    int32_t AdditionalRookieKeeperYears;
    uint32_t KeeperDraftOrder;         // FRANCHISE_KEEPER_DRAFT_ORDER
    uint32_t OnlineSigningApproval;    // bool32
    uint32_t QuorumType;               // FRANCHISE_QUORUM_TYPE
    uint32_t Timer_NONE_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_NONE_DurationValue;
    uint32_t Timer_DRAFT_LOBBY_OPEN_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_DRAFT_LOBBY_OPEN_DurationValue;
    uint32_t Timer_DRAFT_PICK_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_DRAFT_PICK_DurationValue;
    uint32_t Timer_DRAFT_START_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_DRAFT_START_DurationValue;
    uint32_t Timer_POWER_RANKINGS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_POWER_RANKINGS_DurationValue;
    uint32_t Timer_TRADE_DEADLINE_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_TRADE_DEADLINE_DurationValue;
    uint32_t Timer_CONTRACT_EXTENSION_DEADLINE_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_CONTRACT_EXTENSION_DEADLINE_DurationValue;
    uint32_t Timer_PLAYER_WAIVER_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_PLAYER_WAIVER_DurationValue;
    uint32_t Timer_FREE_AGENT_SIGNING_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_FREE_AGENT_SIGNING_DurationValue;
    uint32_t Timer_START_OFFSEASON_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_START_OFFSEASON_DurationValue;
    uint32_t Timer_CPU_TRADES_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_CPU_TRADES_DurationValue;
    uint32_t Timer_POST_READY_UP_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_POST_READY_UP_DurationValue;
    uint32_t Timer_USER_CUSTOM_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_USER_CUSTOM_DurationValue;
    uint32_t Timer_PLAYER_RETIREMENT_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_PLAYER_RETIREMENT_DurationValue;
    uint32_t Timer_STAFF_RETIREMENT_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_STAFF_RETIREMENT_DurationValue;
    uint32_t Timer_HALL_OF_FAME_INDUCTEES_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_HALL_OF_FAME_INDUCTEES_DurationValue;
    uint32_t Timer_JERSEY_RETIREMENT_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_JERSEY_RETIREMENT_DurationValue;
    uint32_t Timer_TEAM_RELOCATION_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_TEAM_RELOCATION_DurationValue;
    uint32_t Timer_LOTTERY_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_LOTTERY_DurationValue;
    uint32_t Timer_CHOOSE_KEEPERS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_CHOOSE_KEEPERS_DurationValue;
    uint32_t Timer_CATCHUP_SCOUTING_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_CATCHUP_SCOUTING_DurationValue;
    uint32_t Timer_DRAFT_COMBINE_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_DRAFT_COMBINE_DurationValue;
    uint32_t Timer_PREDRAFT_WORKOUTS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_PREDRAFT_WORKOUTS_DurationValue;
    uint32_t Timer_PROTECT_PLAYERS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_PROTECT_PLAYERS_DurationValue;
    uint32_t Timer_DRAFT_SIGNING_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_DRAFT_SIGNING_DurationValue;
    uint32_t Timer_CONTRACT_OPTIONS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_CONTRACT_OPTIONS_DurationValue;
    uint32_t Timer_QUALIFYING_OFFERS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_QUALIFYING_OFFERS_DurationValue;
    uint32_t Timer_PLAYER_PROGRESSION_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_PLAYER_PROGRESSION_DurationValue;
    uint32_t Timer_MEETINGS_VOTING_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_MEETINGS_VOTING_DurationValue;
    uint32_t Timer_MEETINGS_RESULTS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_MEETINGS_RESULTS_DurationValue;
    uint32_t Timer_REALIGNMENT_SUBMISSION_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_REALIGNMENT_SUBMISSION_DurationValue;
    uint32_t Timer_REALIGNMENT_REVIEW_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_REALIGNMENT_REVIEW_DurationValue;
    uint32_t Timer_STAFF_SIGNING_OFFERS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_STAFF_SIGNING_OFFERS_DurationValue;
    uint32_t Timer_STAFF_SIGNING_CONFIRMATION_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_STAFF_SIGNING_CONFIRMATION_DurationValue;
    uint32_t Timer_FA_SIGNING_OFFERS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_FA_SIGNING_OFFERS_DurationValue;
    uint32_t Timer_FA_SIGNING_CONFIRMATION_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_FA_SIGNING_CONFIRMATION_DurationValue;
};

struct GAMEMODE_SETTINGS_SAVED_PROFILE {
    char16_t Name[20];
    bool FranchiseTradeApproval;
    bool FranchiseTradeLogic;
    bool NinetyDayRule;
    bool SixtyDayRule;
    bool ThirtyDayRule;
    bool FinancialTradeRules;
    bool CPUToUserTradeOffers;
    bool FranchiseTradeOverride;
    bool TradeDeadline;
    bool CPUTrades;
    uint8_t UserTradeDifficulty;
    uint8_t CPUTradeFrequency;
    uint8_t BlockbusterTradeFrequency;
    bool UseExistingDraftPickTrades;
    uint8_t UntouchableThreshold;
    int32_t TradeDeadlineWeeksOffset;
    bool VarnholtRule;
    int32_t TradeTeamStyleFactor;
    int32_t TradeFameFactor;
    int32_t TradeEuroDiscountFactor;
    int32_t TradeNewSignPremiumFactor;
    uint8_t UntouchableListPremium;
    int32_t TradeSteadyAgeFactor;
    int32_t TradeBuyingAgeFactor;
    int32_t TradeSellingAgeFactor;
    int32_t TradeRebuildAgeFactor;
    int32_t PlayerTypeDiscountAllAround;
    int32_t PlayerTypeDiscountTwoWay;
    int32_t PlayerTypeDiscountOffensive;
    int32_t PlayerTypeDiscountDefensive;
    int32_t PlayerTypeDiscountAthletic;
    int32_t PlayerTypeDiscountRebounding;
    int32_t PlayerTypeDiscountPlaymaking;
    int32_t PlayerTypeDiscountOutside;
    int32_t PlayerTypeDiscountInside;
    int32_t TradeSteadyPickRelativeToPlayer;
    int32_t TradeBuyingPickRelativeToPlayer;
    int32_t TradeSellingPickRelativeToPlayer;
    int32_t TradeRebuildPickRelativeToPlayer;
    int32_t Year2PickDepreciation;
    int32_t Year3PickDepreciation;
    int32_t Year4PickDepreciation;
    int32_t Year5PickDepreciation;
    int32_t TradeSteadyNetValue;
    int32_t TradeBuyingNetValue;
    int32_t TradeSellingNetValue;
    int32_t TradeRebuildNetValue;
    uint32_t FranchisePlayerContracts;  // FRANCHISE_CONTRACTS_SETTING
    bool CPUSigning;
    uint8_t UserContractNegotiationDifficulty;
    uint8_t PlayerNonFinancialAmbitionsFactor;
    int32_t PlayerPotentialFactor;
    int32_t PlayerDurabilityFactor;
    int32_t PlayerMinutesFactor;
    int32_t PlayerFameFactor;
    int32_t PlayerSalaryFactor;
    uint8_t MinContractRating;
    uint8_t MaxContractRating;
    uint8_t CPUInterestInResigningPlayers;
    uint8_t MoraleDifficulty;
    uint8_t MoraleEffects;
    uint8_t ChemistryDifficulty;
    uint8_t ChemistryEffects;
    uint8_t HumanVsCPUSimulatorDifficulty;
    uint8_t UserInjuryFrequency;
    uint8_t CPUInjuryFrequency;
    uint8_t UserInjuryEffects;
    uint8_t CPUInjuryEffects;
    uint8_t InjurySeverity;
    uint8_t InjuryDuration;
    uint8_t CareerEndingInjuryFrequency;
    uint8_t DraftClassQuality;
    uint32_t DraftWaitTime;  // FRANCHISE_DRAFT_ELIGIBLE_WAIT_TIME
    int32_t DraftSalaryAdjustment;
    uint8_t TrainingEffects;
    uint8_t OffseasonProgressionRate;
    uint8_t RegressionRate;
    int32_t TrainingIntensityRest;
    int32_t TrainingIntensityVeryLow;
    int32_t TrainingIntensityLow;
    int32_t TrainingIntensityMedium;
    int32_t TrainingIntensityHigh;
    int32_t TrainingIntensityVeryHigh;
    int32_t TrainingEthicMedium;
    int32_t TrainingEthicHigh;
    int32_t TrainingEthicVeryHigh;
    int32_t TrainingEgotismLow;
    int32_t TrainingEgotismMedium;
    int32_t TrainingEgotismHigh;
    int32_t Progression_DrivingLayupAbility_GROWTHFactor;
    int32_t Progression_DrivingLayupAbility_PEAKFactor;
    int32_t Progression_DrivingLayupAbility_DECLINEFactor;
    int32_t Progression_PostFadeawayAbility_GROWTHFactor;
    int32_t Progression_PostFadeawayAbility_PEAKFactor;
    int32_t Progression_PostFadeawayAbility_DECLINEFactor;
    int32_t Progression_PostHookAbility_GROWTHFactor;
    int32_t Progression_PostHookAbility_PEAKFactor;
    int32_t Progression_PostHookAbility_DECLINEFactor;
    int32_t Progression_PostControlAbility_GROWTHFactor;
    int32_t Progression_PostControlAbility_PEAKFactor;
    int32_t Progression_PostControlAbility_DECLINEFactor;
    int32_t Progression_DrawFoulAbility_GROWTHFactor;
    int32_t Progression_DrawFoulAbility_PEAKFactor;
    int32_t Progression_DrawFoulAbility_DECLINEFactor;
    int32_t Progression_ShotCloseAbility_GROWTHFactor;
    int32_t Progression_ShotCloseAbility_PEAKFactor;
    int32_t Progression_ShotCloseAbility_DECLINEFactor;
    int32_t Progression_ShotMidrangeAbility_GROWTHFactor;
    int32_t Progression_ShotMidrangeAbility_PEAKFactor;
    int32_t Progression_ShotMidrangeAbility_DECLINEFactor;
    int32_t Progression_ShotThreeAbility_GROWTHFactor;
    int32_t Progression_ShotThreeAbility_PEAKFactor;
    int32_t Progression_ShotThreeAbility_DECLINEFactor;
    int32_t Progression_ShotFreeThrowAbility_GROWTHFactor;
    int32_t Progression_ShotFreeThrowAbility_PEAKFactor;
    int32_t Progression_ShotFreeThrowAbility_DECLINEFactor;
    int32_t Progression_BallControlAbility_GROWTHFactor;
    int32_t Progression_BallControlAbility_PEAKFactor;
    int32_t Progression_BallControlAbility_DECLINEFactor;
    int32_t Progression_PassIQAbility_GROWTHFactor;
    int32_t Progression_PassIQAbility_PEAKFactor;
    int32_t Progression_PassIQAbility_DECLINEFactor;
    int32_t Progression_PassAccuracyAbility_GROWTHFactor;
    int32_t Progression_PassAccuracyAbility_PEAKFactor;
    int32_t Progression_PassAccuracyAbility_DECLINEFactor;
    int32_t Progression_ReboundOffenseAbility_GROWTHFactor;
    int32_t Progression_ReboundOffenseAbility_PEAKFactor;
    int32_t Progression_ReboundOffenseAbility_DECLINEFactor;
    int32_t Progression_ReboundDefenseAbility_GROWTHFactor;
    int32_t Progression_ReboundDefenseAbility_PEAKFactor;
    int32_t Progression_ReboundDefenseAbility_DECLINEFactor;
    int32_t Progression_InteriorDefenseAbility_GROWTHFactor;
    int32_t Progression_InteriorDefenseAbility_PEAKFactor;
    int32_t Progression_InteriorDefenseAbility_DECLINEFactor;
    int32_t Progression_PerimeterDefenseAbility_GROWTHFactor;
    int32_t Progression_PerimeterDefenseAbility_PEAKFactor;
    int32_t Progression_PerimeterDefenseAbility_DECLINEFactor;
    int32_t Progression_LateralQuicknessAbility_GROWTHFactor;
    int32_t Progression_LateralQuicknessAbility_PEAKFactor;
    int32_t Progression_LateralQuicknessAbility_DECLINEFactor;
    int32_t Progression_PassPerceptionAbility_GROWTHFactor;
    int32_t Progression_PassPerceptionAbility_PEAKFactor;
    int32_t Progression_PassPerceptionAbility_DECLINEFactor;
    int32_t Progression_BlockAbility_GROWTHFactor;
    int32_t Progression_BlockAbility_PEAKFactor;
    int32_t Progression_BlockAbility_DECLINEFactor;
    int32_t Progression_StealAbility_GROWTHFactor;
    int32_t Progression_StealAbility_PEAKFactor;
    int32_t Progression_StealAbility_DECLINEFactor;
    int32_t Progression_DefensiveConsistencyAbility_GROWTHFactor;
    int32_t Progression_DefensiveConsistencyAbility_PEAKFactor;
    int32_t Progression_DefensiveConsistencyAbility_DECLINEFactor;
    int32_t Progression_HelpDefenseIQAbility_GROWTHFactor;
    int32_t Progression_HelpDefenseIQAbility_PEAKFactor;
    int32_t Progression_HelpDefenseIQAbility_DECLINEFactor;
    int32_t Progression_StandingDunkAbility_GROWTHFactor;
    int32_t Progression_StandingDunkAbility_PEAKFactor;
    int32_t Progression_StandingDunkAbility_DECLINEFactor;
    int32_t Progression_DrivingDunkAbility_GROWTHFactor;
    int32_t Progression_DrivingDunkAbility_PEAKFactor;
    int32_t Progression_DrivingDunkAbility_DECLINEFactor;
    int32_t Progression_SpeedAbility_GROWTHFactor;
    int32_t Progression_SpeedAbility_PEAKFactor;
    int32_t Progression_SpeedAbility_DECLINEFactor;
    int32_t Progression_SpeedWithBallAbility_GROWTHFactor;
    int32_t Progression_SpeedWithBallAbility_PEAKFactor;
    int32_t Progression_SpeedWithBallAbility_DECLINEFactor;
    int32_t Progression_QuicknessAbility_GROWTHFactor;
    int32_t Progression_QuicknessAbility_PEAKFactor;
    int32_t Progression_QuicknessAbility_DECLINEFactor;
    int32_t Progression_VerticalAbility_GROWTHFactor;
    int32_t Progression_VerticalAbility_PEAKFactor;
    int32_t Progression_VerticalAbility_DECLINEFactor;
    int32_t Progression_StrengthAbility_GROWTHFactor;
    int32_t Progression_StrengthAbility_PEAKFactor;
    int32_t Progression_StrengthAbility_DECLINEFactor;
    int32_t Progression_StaminaAbility_GROWTHFactor;
    int32_t Progression_StaminaAbility_PEAKFactor;
    int32_t Progression_StaminaAbility_DECLINEFactor;
    int32_t Progression_HustleAbility_GROWTHFactor;
    int32_t Progression_HustleAbility_PEAKFactor;
    int32_t Progression_HustleAbility_DECLINEFactor;
    int32_t Progression_ShotIQAbility_GROWTHFactor;
    int32_t Progression_ShotIQAbility_PEAKFactor;
    int32_t Progression_ShotIQAbility_DECLINEFactor;
    int32_t Progression_OffensiveConsistencyAbility_GROWTHFactor;
    int32_t Progression_OffensiveConsistencyAbility_PEAKFactor;
    int32_t Progression_OffensiveConsistencyAbility_DECLINEFactor;
    int32_t Progression_Intangibles_GROWTHFactor;
    int32_t Progression_Intangibles_PEAKFactor;
    int32_t Progression_Intangibles_DECLINEFactor;
    int32_t Progression_Potential_GROWTHFactor;
    int32_t Progression_Potential_PEAKFactor;
    int32_t Progression_Potential_DECLINEFactor;
    int32_t Progression_DurabilityHeadAbility_GROWTHFactor;
    int32_t Progression_DurabilityHeadAbility_PEAKFactor;
    int32_t Progression_DurabilityHeadAbility_DECLINEFactor;
    int32_t Progression_DurabilityNeckAbility_GROWTHFactor;
    int32_t Progression_DurabilityNeckAbility_PEAKFactor;
    int32_t Progression_DurabilityNeckAbility_DECLINEFactor;
    int32_t Progression_DurabilityBackAbility_GROWTHFactor;
    int32_t Progression_DurabilityBackAbility_PEAKFactor;
    int32_t Progression_DurabilityBackAbility_DECLINEFactor;
    int32_t Progression_DurabilityShoulderLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityShoulderLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityShoulderLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityShoulderRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityShoulderRightAbility_PEAKFactor;
    int32_t Progression_DurabilityShoulderRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityElbowLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityElbowLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityElbowLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityElbowRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityElbowRightAbility_PEAKFactor;
    int32_t Progression_DurabilityElbowRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityHipLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityHipLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityHipLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityHipRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityHipRightAbility_PEAKFactor;
    int32_t Progression_DurabilityHipRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityKneeLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityKneeLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityKneeLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityKneeRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityKneeRightAbility_PEAKFactor;
    int32_t Progression_DurabilityKneeRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityAnkleLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityAnkleLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityAnkleLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityAnkleRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityAnkleRightAbility_PEAKFactor;
    int32_t Progression_DurabilityAnkleRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityFootLeftAbility_GROWTHFactor;
    int32_t Progression_DurabilityFootLeftAbility_PEAKFactor;
    int32_t Progression_DurabilityFootLeftAbility_DECLINEFactor;
    int32_t Progression_DurabilityFootRightAbility_GROWTHFactor;
    int32_t Progression_DurabilityFootRightAbility_PEAKFactor;
    int32_t Progression_DurabilityFootRightAbility_DECLINEFactor;
    int32_t Progression_DurabilityOtherAbility_GROWTHFactor;
    int32_t Progression_DurabilityOtherAbility_PEAKFactor;
    int32_t Progression_DurabilityOtherAbility_DECLINEFactor;
    int32_t Progression_EmotionAbility_GROWTHFactor;
    int32_t Progression_EmotionAbility_PEAKFactor;
    int32_t Progression_EmotionAbility_DECLINEFactor;
    int32_t Progression_PassVisionAbility_GROWTHFactor;
    int32_t Progression_PassVisionAbility_PEAKFactor;
    int32_t Progression_PassVisionAbility_DECLINEFactor;
    int32_t Progression_PickAndRollDefenseIQAbility_GROWTHFactor;
    int32_t Progression_PickAndRollDefenseIQAbility_PEAKFactor;
    int32_t Progression_PickAndRollDefenseIQAbility_DECLINEFactor;
    int32_t Progression_HandsAbility_GROWTHFactor;
    int32_t Progression_HandsAbility_PEAKFactor;
    int32_t Progression_HandsAbility_DECLINEFactor;
    int32_t Progression_ShotContestAbility_GROWTHFactor;
    int32_t Progression_ShotContestAbility_PEAKFactor;
    int32_t Progression_ShotContestAbility_DECLINEFactor;
    int32_t Progression_ReactionTimeAbility_GROWTHFactor;
    int32_t Progression_ReactionTimeAbility_PEAKFactor;
    int32_t Progression_ReactionTimeAbility_DECLINEFactor;
    uint8_t SimulatorPossessionPerGame;
    uint8_t SimulatorTeamPaceEffect;
    uint8_t SimulatorTeamFastbreakEffect;
    uint8_t SimulatorFatigueRate;
    uint8_t SimulatorRecoveryRate;
    uint8_t SimulatorShots;
    uint8_t SimulatorSteals;
    uint8_t SimulatorBlocks;
    uint8_t SimulatorTurnovers;
    uint8_t SimulatorFouls;
    uint8_t SimulatorInjuries;
    uint8_t SimulatorDunk;
    uint8_t SimulatorLayup;
    uint8_t SimulatorShotClose;
    uint8_t SimulatorShotMedium;
    uint8_t SimulatorShotThree;
    uint8_t SimulatorDunkPercentage;
    uint8_t SimulatorLayupPercentage;
    uint8_t SimulatorShotClosePercentage;
    uint8_t SimulatorShotMediumPercentage;
    uint8_t SimulatorShotThreePercentage;
    uint8_t SimulatorShotFreePercentage;
    uint8_t SimulatorTeamRebounds;
    uint8_t SimulatorAssists;
    uint8_t SimulatorShotCurve;
    uint8_t SimulatorOffRebCurve;
    uint8_t SimulatorDefRebCurve;
    uint8_t SimulatorAssistCurve;
    uint8_t SimulatorStealCurve;
    uint8_t SimulatorBlockCurve;
    uint8_t SimulatorFoulCurve;
    uint8_t SimulatorTurnoverCurve;
    bool FranchiseSalaryCap;
    int32_t SalaryCapValue;
    bool FranchiseHardCap;
    int32_t HardCapValue;
    uint8_t InflationRate;
    bool FranchiseLuxuryTax;
    bool ExtrapolatePlayedToSimStats;
    bool ProgressiveFatigue;
    bool FranchiseTeamChemistry;
    bool ExtrapolatePlayedToSimMinutes;
    bool PowerRankingsBasedOnLastNGames;
    bool FranchiseRuleChanges;
    uint32_t PlayoffsSeedingType;  // PLAYOFFS_SEEDING_TYPE
    bool ExpansionDraft;
    int32_t MaxProtectPlayerCount;
    bool OffseasonFantasyDraft;
    int32_t MaxKeeperCount;
    uint32_t InitialKeeperYears;    // FRANCHISE_KEEPER_YEARS_SETTING
    uint32_t OffseasonKeeperYears;  // FRANCHISE_KEEPER_YEARS_SETTING
    int32_t AdditionalRookieKeeperYears;
    uint32_t KeeperDraftOrder;  // FRANCHISE_KEEPER_DRAFT_ORDER
    bool OnlineSigningApproval;
    uint32_t QuorumType;               // FRANCHISE_QUORUM_TYPE
    uint32_t Timer_NONE_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_NONE_DurationValue;
    uint32_t Timer_DRAFT_LOBBY_OPEN_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_DRAFT_LOBBY_OPEN_DurationValue;
    uint32_t Timer_DRAFT_PICK_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_DRAFT_PICK_DurationValue;
    uint32_t Timer_DRAFT_START_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_DRAFT_START_DurationValue;
    uint32_t Timer_POWER_RANKINGS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_POWER_RANKINGS_DurationValue;
    uint32_t Timer_TRADE_DEADLINE_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_TRADE_DEADLINE_DurationValue;
    uint32_t Timer_CONTRACT_EXTENSION_DEADLINE_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_CONTRACT_EXTENSION_DEADLINE_DurationValue;
    uint32_t Timer_PLAYER_WAIVER_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_PLAYER_WAIVER_DurationValue;
    uint32_t Timer_FREE_AGENT_SIGNING_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_FREE_AGENT_SIGNING_DurationValue;
    uint32_t Timer_START_OFFSEASON_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_START_OFFSEASON_DurationValue;
    uint32_t Timer_CPU_TRADES_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_CPU_TRADES_DurationValue;
    uint32_t Timer_POST_READY_UP_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_POST_READY_UP_DurationValue;
    uint32_t Timer_USER_CUSTOM_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_USER_CUSTOM_DurationValue;
    uint32_t Timer_PLAYER_RETIREMENT_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_PLAYER_RETIREMENT_DurationValue;
    uint32_t Timer_STAFF_RETIREMENT_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_STAFF_RETIREMENT_DurationValue;
    uint32_t Timer_HALL_OF_FAME_INDUCTEES_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_HALL_OF_FAME_INDUCTEES_DurationValue;
    uint32_t Timer_JERSEY_RETIREMENT_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_JERSEY_RETIREMENT_DurationValue;
    uint32_t Timer_TEAM_RELOCATION_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_TEAM_RELOCATION_DurationValue;
    uint32_t Timer_LOTTERY_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_LOTTERY_DurationValue;
    uint32_t Timer_CHOOSE_KEEPERS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_CHOOSE_KEEPERS_DurationValue;
    uint32_t Timer_CATCHUP_SCOUTING_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_CATCHUP_SCOUTING_DurationValue;
    uint32_t Timer_DRAFT_COMBINE_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_DRAFT_COMBINE_DurationValue;
    uint32_t Timer_PREDRAFT_WORKOUTS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_PREDRAFT_WORKOUTS_DurationValue;
    uint32_t Timer_PROTECT_PLAYERS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_PROTECT_PLAYERS_DurationValue;
    uint32_t Timer_DRAFT_SIGNING_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_DRAFT_SIGNING_DurationValue;
    uint32_t Timer_CONTRACT_OPTIONS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_CONTRACT_OPTIONS_DurationValue;
    uint32_t Timer_QUALIFYING_OFFERS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_QUALIFYING_OFFERS_DurationValue;
    uint32_t Timer_PLAYER_PROGRESSION_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_PLAYER_PROGRESSION_DurationValue;
    uint32_t Timer_MEETINGS_VOTING_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_MEETINGS_VOTING_DurationValue;
    uint32_t Timer_MEETINGS_RESULTS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_MEETINGS_RESULTS_DurationValue;
    uint32_t Timer_REALIGNMENT_SUBMISSION_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_REALIGNMENT_SUBMISSION_DurationValue;
    uint32_t Timer_REALIGNMENT_REVIEW_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_REALIGNMENT_REVIEW_DurationValue;
    uint32_t Timer_STAFF_SIGNING_OFFERS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_STAFF_SIGNING_OFFERS_DurationValue;
    uint32_t Timer_STAFF_SIGNING_CONFIRMATION_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_STAFF_SIGNING_CONFIRMATION_DurationValue;
    uint32_t Timer_FA_SIGNING_OFFERS_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_FA_SIGNING_OFFERS_DurationValue;
    uint32_t Timer_FA_SIGNING_CONFIRMATION_DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    int32_t Timer_FA_SIGNING_CONFIRMATION_DurationValue;
    uint32_t GameplayStyle;  // TUNEDATA_GAMESTYLE
    bool Injuries;
    uint32_t PlayedQuarterLength;     // GLOBALDATA_QUARTERLENGTH
    uint32_t SimulatorQuarterLength;  // GLOBALDATA_QUARTERLENGTH
};

struct GAMEMODE_SETTINGS_SAVED_PROFILE_MANAGER {
    GAMEMODE_SETTINGS_SAVED_PROFILE Profile[10];
    uint8_t UsedCount;
    GAMEMODE_SETTINGS_SAVED_PROFILE TempProfile;
};

struct TUNEDATA_TUNABLE_SET {
    float Value[2];  // indexed by TUNEDATA_INDEX
};

struct TUNEDATA_TUNABLE_SET_TABLE {
    TUNEDATA_TUNABLE_SET ValueSet[127];  // indexed by TUNEDATA_TUNABLE
};

struct TUNEDATA_SAVED {
    uint32_t GameStyle : 4;    // TUNEDATA_GAMESTYLE
    uint32_t EraModifier : 3;  // TUNEDATA_ERA_MODIFIER
    uint32_t : 25;
    float EraModifierDelta[4][127];  // indexed by TUNEDATA_ERA_MODIFIER, TUNEDATA_TUNABLE
    TUNEDATA_TUNABLE_SET_TABLE CurrentTable;
    TUNEDATA_TUNABLE_SET_TABLE CustomTable;
};

struct TUNEDATA_SAVED_PROFILE {
    char16_t Name[20];
    TUNEDATA_SAVED TuneData;
};

struct TUNEDATA_SAVED_PROFILE_MANAGER {
    TUNEDATA_SAVED_PROFILE Profile[10];
    uint8_t UsedCount;
    TUNEDATA_SAVED_PROFILE TempProfile;
};

struct FEATURE_PROFILES {
    alignas(4) uint8_t FranchiseTrainingSavedProfileManager[2188];  // FRANCHISE_TRAINING::SAVED_PROFILE_MANAGER
    GAMEMODE_SETTINGS_SAVED_PROFILE_MANAGER GameModeSettingsSavedProfileManager;
    TUNEDATA_SAVED_PROFILE_MANAGER TuneDataSavedProfileManager;
    alignas(4) uint8_t
        FranchiseRotationsLineupEntryManager[6824];  // FRANCHISE_ADVANCED_ROTATIONS::LINEUP_ENTRY_MANAGER
};

struct GDS_INGAME_DATA {
    uint8_t ChunkInternal[1703936];
    uint32_t DataSize;
    uint32_t Checksum;
};

struct GDS_AIPROFILE_DATA {
    uint8_t ChunkInternal[261792];
    uint32_t DataSize;
    uint32_t Checksum;
};

struct GDS_BINARY_CACHEDROSTER_DATA {
    uint8_t ChunkInternal[1740800];
    uint32_t DataSize;
    uint32_t Checksum;
};

struct GDS_CONTROLBINDING_DATA {
    uint8_t ChunkInternal[19008];
    uint32_t DataSize;
    uint32_t Checksum;
};

struct GAMEMODE_UNSYNCED_UNSAVED {
    uint32_t Save;  // bool32
};

struct VALUETABLE_ENTRY {
    float CeilingRating;
    int32_t Value;
};
