#pragma once
// The coaching and game plans, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

struct GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS {
    uint32_t PressureOnball : 3;        // GAMEDATA_PRESSURE_ONBALL
    uint32_t PressureOffball : 3;       // GAMEDATA_PRESSURE_OFFBALL
    uint32_t ForceDirection : 2;        // GAMEDATA_FORCE_DIRECTION
    uint32_t ScreenDefenseOnBall : 3;   // GAMEDATA_SCREENDEFENSE_ONBALL
    uint32_t ScreenDefenseHedge : 3;    // GAMEDATA_SCREENDEFENSE_HEDGE
    uint32_t OffballScreenDefense : 2;  // GAMEDATA_OFFBALL_SCREENDEFENSE
    uint32_t PostDefense : 3;           // GAMEDATA_POSTDEFENSE
    uint32_t DoubleTeamPerimeter : 2;   // GAMEDATA_DOUBLETEAM_PERIMETER
    uint32_t DoubleTeamPost : 3;        // GAMEDATA_DOUBLETEAM_POST
    uint32_t ScreenDefenseOnBall5 : 3;  // GAMEDATA_SCREENDEFENSE_ONBALL
    uint32_t ScreenDefenseHedge5 : 3;   // GAMEDATA_SCREENDEFENSE_HEDGE
    uint32_t SwitchRule : 2;            // GAMEDATA_SWITCH_RULE
    uint32_t OnballHelp : 2;            // GAMEDATA_HELP
    uint32_t ScreenHelp : 2;            // GAMEDATA_HELP
    uint32_t ExtendPressure : 2;        // GAMEDATA_ENABLE
    uint32_t TagOnRoll : 2;             // GAMEDATA_ENABLE
    uint32_t StayAttached : 2;          // GAMEDATA_ENABLE
    uint32_t PreRotate : 1;             // flag
    uint32_t : 21;
};

struct GAMEPLAN_PLAYER {
    uint16_t PlayerId;
    int8_t RotationSpot;
    uint8_t PlayingTime;
};

struct GAMEPLAN_MATCHUP {
    uint16_t MatchupId;
    uint16_t DefenderId;
    GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS DefensiveSettings;
};

struct GAMEPLAN_ADVANCED_ROTATION {
    uint16_t PlayerId[48][5];
};

struct GAMEPLAN {
    bool IsInUse;
    bool IsTainted;
    uint16_t TeamId;
    uint16_t OpponentId;
    GAMEPLAN_PLAYER PlayerGameplan[23];
    GAMEPLAN_MATCHUP MatchupGameplan[23];
    GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS GlobalDefensiveSettings;
    uint16_t ScoringOption[3];
    uint8_t POEOffense[3];  // COACHDATA_POES
    uint8_t POEDefense[3];  // COACHDATA_POES
    uint8_t HelpDefense;
    uint8_t RunPlayTendency;
    uint8_t ZoneUsage;
    uint8_t BenchDepth;
    uint8_t BenchUtilization;
    uint8_t LineupFormFactor;
    uint8_t PlaybookId;         // PLAYBOOK_ID
    uint8_t FreelanceType : 6;  // FREELANCE_TYPE
    uint8_t : 2;
    bool HasAdvancedRotation;
    GAMEPLAN_ADVANCED_ROTATION AdvancedRotation;
};
