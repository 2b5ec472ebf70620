#pragma once
// The presentation, camera and performance types, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

struct PLAYERDATA;

struct CAMERA_PIPELINE_ELEMENT {
    alignas(16) float FocusLocation[4];   // float<4>
    alignas(16) float FocusVelocity[4];   // float<4>
    alignas(16) float CameraPosition[4];  // float<4>
    void* Shot;                           // CAMERA_SHOT
    int32_t CameraRoll;                   // angle
    float FocalLength;
};

struct CAMERA_BLIMP {
    uint32_t BlimpCameraTargetType;                        // CAMERA_BLIMP_TARGET_TYPE
    int32_t BlimpCameraPitchAngle;                         // angle
    alignas(16) float CurrentBlimpCameraLocation[4];       // float<4>
    alignas(16) float CurrentBlimpCameraFocusLocation[4];  // float<4>
    float TimerForNoise;
};

struct CAMERA_CLAMP {
    uint32_t Enabled;  // bool32
    float XMin;
    float XMax;
    float YMin;
    float YMax;
    float ZMin;
    float ZMax;
};

struct CAMERA_HANDHELD_VECTOR3 {
    int16_t x;
    int16_t y;
    int16_t z;
};

struct CAMERA_HERO {
    uint32_t Distance;              // CAMERA_HERO_DISTANCE_FROM_TARGET
    uint32_t Angle;                 // CAMERA_HERO_ANGLE
    uint32_t Side;                  // CAMERA_HERO_SIDE
    uint32_t Movement;              // CAMERA_HERO_MOVEMENT
    uint32_t HandheldSetting;       // CAMERA_HERO_HANDHELD
    alignas(16) float Position[4];  // float<4>
    int32_t DollyDirection;
    alignas(16) float DollyStartPoint[4];       // float<4>
    alignas(16) float DollyEndPoint[4];         // float<4>
    alignas(16) float DollyCurrentLocation[4];  // float<4>
    alignas(16) float DollyOffset[4];           // float<4>
    void* FocusActor;                           // ANIMATION_ACTOR
    float NextDistance;
    float Delta;
    float OscillationTimer;
    float HoldTimer;
    float PreviousAngleDelta;
    uint32_t HoldCamera;            // bool32
    uint32_t KeepDistanceConstant;  // bool32
    int32_t NumOscillations;
};

struct CAMERA_MOVE {
    alignas(16) float CurrentPosition[4];  // float<4>
    alignas(16) float StartPosition[4];    // float<4>
    alignas(16) float TargetPosition[4];   // float<4>
    float Duration;
    float CurrentTime;
    uint32_t IsActive;  // bool32
};

struct CAMERA_RAIL {
    float Offset;
    uint32_t Speed;                 // CAMERA_RAIL_SPEED
    uint32_t Side;                  // CAMERA_RAIL_SIDE
    alignas(16) float Position[4];  // float<4>
};

struct CAMERA_RELATIVE {
    alignas(16) float Offset[4];    // float<4>
    alignas(16) float Position[4];  // float<4>
    float MinY;
    float Lead;
    uint32_t UseFacing;  // bool32
};

struct CAMERA_SPACE_TWEEN {
    uint32_t Active;     // bool32
    uint32_t Op;         // CAMERA_TWEEN_OP
    uint32_t Edge1Axis;  // CAMERA_AXIS
    float Edge1Min;
    float Edge1Max;
    uint32_t Edge2Axis;  // CAMERA_AXIS
    float Edge2Min;
    float Edge2Max;
    uint32_t TweenAxis;  // CAMERA_AXIS
    float TweenMin;
    float TweenMid;
    float TweenMax;
};

struct CAMERA_STADIUM {
    uint32_t Id;                    // CAMERA_STADIUM_ID
    void* Parameters;               // CAMERA_STADIUM_PARAMETERS
    alignas(16) float Position[4];  // float<4>
    alignas(16) float Up[4];        // float<4>
};

struct CAMERA_SUBJECT {
    struct CAMERA_SUBJECT_NODE {
        uint32_t Type;  // PT_ACTOR_NODE
        float Weight;
        alignas(16) float Offset[4];  // float<4>
    };
    uint32_t Target;  // CAMERA_TARGET
    void* Actor;      // AI_QLX_ACTOR
    PLAYERDATA* PlayerData;
    void* Character;  // ANIMATED_CHARACTER
    void* AnmActor;   // ANIMATION_ACTOR
    CAMERA_SUBJECT::CAMERA_SUBJECT_NODE Node[3];
    alignas(16) float Offset[4];  // float<4>
    float Lead;
    float CameraOcclusionTimer;
    float CameraOcclusionResetTimer;
    float JustificationBlendTime;
    float ActorCorrection;
    alignas(16) float Location[4];  // float<4>
    alignas(16) float Velocity[4];  // float<4>
};

struct CAMERA_TEASER_RELATIVE {
    float Distance;
    float RelativeFacing;
    float Height;
    alignas(16) float Position[4];  // float<4>
};

struct CAMERA_WIRE {
    alignas(16) float Position[4];  // float<4>
    uint32_t Zone;                  // CAMERA_WIRE_ZONE
    uint32_t Speed;                 // CAMERA_WIRE_SPEED
    uint32_t StopAtEnd;             // bool32
    int32_t Direction;
    float YMin;
    float YMax;
};

struct CFX_EFFECT {
    struct BAD_TV {
        float ColorOffsetRX;
        float ColorOffsetRY;
        float ColorOffsetGX;
        float ColorOffsetGY;
        float ColorOffsetBX;
        float ColorOffsetBY;
        float ScrollDir;
        float ScrollSpeed;
        float ScanLineBrightness;
        float ScanLineDistance;
        float ScanLineThickness;
        float Saturation;
        float GrainSize;
        float GrainIntensity;
        float WaveRepitition;
        float WaveWidth;
    };
    struct BLEACH_BYPASS {
        float Opacity;
    };
    struct CAMERA_FLASH {
        float Duration;
        float Lift;
        float Gain;
    };
    struct COLOR_DESAT {
        alignas(16) float KeyColor[4];  // float<4>
        float DesatScale;
        float Threshold;
    };
    struct COLOR_SHIFT {
        float OffsetRX;
        float OffsetRY;
        float OffsetGX;
        float OffsetGY;
        float OffsetBX;
        float OffsetBY;
        float Vibrate;
    };
    struct COLOR_TONE {
        alignas(16) float BaseTone[4];   // float<4>
        alignas(16) float StainTone[4];  // float<4>
        float Desat;
        float ToneAmount;
        float Contrast;
        float Brightness;
    };
    struct DARKEN_SCREEN {
        float Amount;
    };
    struct FILM_GRAIN {
        float SpeedX;
        float SpeedY;
        float ScratchThreshold;
        float ScratchWidth;
        float Jitter;
        float Flash;
        alignas(16) float BaseTone[4];   // float<4>
        alignas(16) float StainTone[4];  // float<4>
        float Desat;
        float ToneAmount;
        float GrainSize;
        float GrainIntensity;
        float VignetteThreshold;
        float VignetteGrad;
        float Contrast;
    };
    struct GRAINY {
        alignas(16) float BaseTone[4];   // float<4>
        alignas(16) float StainTone[4];  // float<4>
        float GrainSize;
        float GrainIntensity;
        float Desat;
        float ToneAmount;
        float Brightness;
        float Contrast;
        float VignetteThreshold;
        float VignetteGrad;
    };
    struct H_BLUR {
        float Taps;
        float Duration;
        float Speed;
    };
    struct H_BLUR_VIGNETTE {
        float Grad;
        float Threshold;
        float Mod;
    };
    struct POSTERIZE {
        float Lift;
        float NumberOfColors;
    };
    struct POST_EDGE {
        float EdgeThreshold;
        float FallOff;
        alignas(16) float EdgeColor[4];  // float<4>
    };
    struct V_BLUR {
        float Taps;
        float Duration;
        float Speed;
    };
    struct V_BLUR_VIGNETTE {
        float Grad;
        float Threshold;
        float Mod;
    };
    CFX_EFFECT::COLOR_TONE ColorTone;
    CFX_EFFECT::BLEACH_BYPASS BleachBypass;
    CFX_EFFECT::POSTERIZE Posterize;
    CFX_EFFECT::COLOR_DESAT ColorDesat;
    CFX_EFFECT::CAMERA_FLASH CameraFlash;
    CFX_EFFECT::DARKEN_SCREEN DarkenScreen;
    CFX_EFFECT::GRAINY Grainy;
    CFX_EFFECT::FILM_GRAIN FilmGrain;
    CFX_EFFECT::POST_EDGE PostEdge;
    CFX_EFFECT::COLOR_SHIFT ColorShift;
    CFX_EFFECT::H_BLUR_VIGNETTE HorBlurVignette;
    CFX_EFFECT::V_BLUR_VIGNETTE VirBlurVignette;
    CFX_EFFECT::H_BLUR HorBlur;
    CFX_EFFECT::V_BLUR VerBlur;
    CFX_EFFECT::BAD_TV BadTv;
};

struct NOISE_PARAMETERS {
    int32_t NumOctaves;
    float Persistance;
    float StartingFrequency;
    float FrequencyIncreaseFactor;
};

struct PLAYER_MOTION_SPLINE_DATA {
    float dx;
    float dy;
    float dz;
    float lastSplineValue;
    float timeInSlide;
    float slideDuration;
};

struct MULTI_TUNNEL_ANIM_PARAMS {
    float StartTime;
    uint32_t HideOnAnimOver;     // bool32
    uint32_t UseFloorAdjust;     // bool32
    uint32_t MarkerName;         // string_crc
    uint32_t* FreezeOnAnimOver;  // bool32
};

struct COMMENTARY_NOVELTY_ENTRY {
    uint32_t InUse;         // bool32
    uint32_t LineType : 1;  // COMMENTARY_NOVELTY_LINE_TYPE
    uint32_t : 31;
    uint16_t Variation;
    uint16_t Line;
    int16_t PlayerTeamId;
    int16_t TimeLeft;
};

struct INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM {
    uint32_t UID;            // string_crc
    uint32_t QuestionText;   // string_crc
    uint32_t AnswerText[2];  // string_crc
    int32_t AnswerFollowers[2];
    int32_t AnswerTeammateChemistry[2];
    uint32_t QuestionActor;  // string_crc
    char QuestionPerformance[32];
    char AnswerPerformances[2][32];
};

struct PRESENTATION_TUNING {
    struct CROWD {
        struct LEAD_TYPE_DATA {
            uint16_t SecondsLeftInGame;
            uint8_t LeadClose;
            uint8_t LeadGeneric;
            uint8_t LeadSizable;
            uint8_t LeadLarge;
            uint8_t LeadMiracle;
            uint8_t LeadGameOver;
            uint8_t LeadBlowout;
        };
        PRESENTATION_TUNING::CROWD::LEAD_TYPE_DATA LeadTypeData[20];
    };
    PRESENTATION_TUNING::CROWD Crowd;
};

struct PLAYER_DESCRIPTION {
    alignas(16) uint8_t Destination[64];  // PLAYER_SERVER_DESTINATION
    uint32_t State;                       // PLAYER_SERVER_STATE
    uint64_t Puid;
    uint16_t SpecialMove;
    uint32_t IsTurboing;                // bool32
    uint32_t IsRTPressed;               // bool32
    uint32_t IsControlDir;              // bool32
    uint32_t IsSitting;                 // bool32
    uint32_t IsColliding;               // bool32
    uint32_t DontSendSpectatorPackets;  // bool32
    uint32_t IsNearTandemBike;          // bool32
    uint32_t SlotName;                  // string_crc
    uint8_t SlotIndex;
    uint8_t OverallRating;
    uint8_t PlayingTeam;
    uint32_t PlayingTeamIndex;
    uint32_t PlayingCourtName;         // string_crc
    uint32_t PlayingCourtPhysicalCrc;  // string_crc
    uint32_t RemoteActivity;           // string_crc
    void* ReplayLocal;                 // matrix
    void* ReplayWorld;                 // matrix
    void* ReplayLeftHand;              // ANM_POSE_RESULT
    void* ReplayRightHand;             // ANM_POSE_RESULT
    uint32_t ReplayResetCloth;         // bool32
    void* Actor;                       // AI_QLX_ACTOR
    alignas(16) float Location[4];     // float<4>
};
