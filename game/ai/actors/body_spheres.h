#pragma once
// Body spheres of the match AI's actors: the collision spheres of a body (centre, radius and the
// body region they cover). Every actor's contact record points at its active table: the default
// table, or the process-wide shared copy while a move state that takes the ball in the air runs.
// The shared copy exists from the first acquire of a match to the release that ends it.

#include <cstdint>

class AI_ACTOR;

struct AI_BODY_SPHERE {
    float X, Y, Z, W;  // centre; W is 1
    float Radius;
    int32_t RegionBit;  // body region bit number, 1 to 17
};

struct AI_BODY_SPHERE_TABLE {
    int32_t Count;
    AI_BODY_SPHERE* Spheres;
};

inline constexpr int32_t AI_BODY_SPHERE_COUNT = 29;
// Entries of the shared copy whose radius is widened for catching and rebounding in the air.
inline constexpr int32_t AI_BODY_SPHERE_WIDE_A = 21;
inline constexpr int32_t AI_BODY_SPHERE_WIDE_B = 28;
inline constexpr float AI_BODY_SPHERE_WIDE_RADIUS = 10.0f;

// The default table (no entries until the body model provides them).
const AI_BODY_SPHERE_TABLE* AiBodySpheres_GetDefault();
void AiBodySpheres_SetDefault(const AI_BODY_SPHERE_TABLE* table);

// Makes sure the shared table exists and counts one more user. The first acquire allocates it on
// the AI budget's heap with the default entries and the widened radii. Gives the shared table, or
// null, counting nothing, when it cannot be allocated.
AI_BODY_SPHERE_TABLE* AiBodySpheres_AcquireShared();
// Counts one user less and frees the shared table with the last; a release without an acquire
// does nothing.
void AiBodySpheres_ReleaseShared();
// Makes the shared table the actor's active table when it exists; otherwise does nothing.
void AiBodySpheres_UseShared(AI_ACTOR* actor);
// The shared table (null between matches) and its count of users.
AI_BODY_SPHERE_TABLE* AiBodySpheres_GetShared();
int32_t AiBodySpheres_GetSharedUsers();

// Points the collision model `model` at `spheres` (AI_BODY_SPHERE_COUNT entries) and fills them with
// the default table's entries, or with zeros when the default table has fewer.
void AI_CollisionModel_SetBodySpheres(AI_BODY_SPHERE_TABLE* model, AI_BODY_SPHERE* spheres);

// The actor's active body-sphere table (the default one until set). The actor's contact record
// will hold it; until the actor class is built, a small table of actors stands in for it.
void AI_Actor_SetBodySphereTable(AI_ACTOR* actor, const AI_BODY_SPHERE_TABLE* table);
const AI_BODY_SPHERE_TABLE* AI_Actor_GetBodySphereTable(const AI_ACTOR* actor);
