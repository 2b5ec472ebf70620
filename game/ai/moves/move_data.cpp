#include "game/ai/moves/move_data.h"

MVS_BLOCK_COLLISION_MODEL::MVS_BLOCK_COLLISION_MODEL() { AI_CollisionModel_SetBodySpheres(&model, spheres); }
