#pragma once
// One entry of a list of players sorted by a key (distance, depth, ...).

class AI_PLAYER;

struct MTH_SORT_PLAYER {
    const AI_PLAYER* Player = nullptr;
    float Key = 0.0f;
};
