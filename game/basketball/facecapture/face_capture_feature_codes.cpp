// The face-capture feature codes: one object of its own class per code, registered with the
// feature-code registry when the program starts. Both are off unless data turns them on.

#include "game/basketball/facecapture/face_capture_feature_codes.h"

XQFEATURECODE_KILL_HEADSCAN g_XQFeatureCode_KILL_HEADSCAN(XQHash_Const8("KILL_HEADSCAN"), false);
XQFEATURECODE_KILL_HEADSCAN_IN_PRELUDE g_XQFeatureCode_KILL_HEADSCAN_IN_PRELUDE(
    XQHash_Const8("KILL_HEADSCAN_IN_PRELUDE"), false);
