#pragma once
// The shoot-around of the hub's courts and pre-game: shooters and rebounders of a team taking shots
// at a basket with the balls in play.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

class AI_TEAM;
class AI_BASKET;
class AI_QLX_ACTOR;
class AI_PLAYER;
class AI_BALL;

class AI_SHOOTAROUND : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(AI_SHOOTAROUND, "AI_SHOOTAROUND", XQ_REFLECTED, ::XQBASECLASS);

    // Shots enabled, the basket override cleared and taken-over users ignored; then reset.
    AI_SHOOTAROUND();
    AI_SHOOTAROUND(const AI_SHOOTAROUND&) = delete;
    AI_SHOOTAROUND& operator=(const AI_SHOOTAROUND&) = delete;

    // No team and no basket, no shooters or rebounders, no shot times; the user's created player
    // becomes the in-game actor of the current game record's player (through CurrentUserActor), or
    // null.
    void Reset();
    // The in-game actor linked to the player of the current game record; set by the game-data
    // layer. Without it, or when it answers null, the drill has no user player.
    static AI_PLAYER* (*CurrentUserActor)();

    AI_TEAM* Team2 = nullptr;
    int32_t NumberShooters = 0;
    int32_t NumberShaggers = 0;
    AI_BASKET* Basket = nullptr;
    uint32_t CourtType = 0;  // PHY_COURT_TYPE
    uint32_t AreShotsEnabled = 1;
    uint32_t ShouldRetainSpacing = 0;
    uint32_t UseStationaryShooting = 0;
    uint32_t ClearBasketOverrideEnabled = 1;
    uint32_t IgnoreTakenOverUsers = 1;
    AI_QLX_ACTOR* Shooters[5] = {};
    AI_QLX_ACTOR* Shaggers[2] = {};
    float LastShotTime[5] = {};
    float LastShotTimeAnyone = 0.0f;
    AI_PLAYER* TOVRIN = nullptr;
    AI_BALL** ActiveBalls = nullptr;
    int32_t NumberActiveBalls = 0;
};
