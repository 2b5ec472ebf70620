// Store invitations the local player accepted: the connect text ("<match id>,<payload>") arrives
// from the store client's join request or from the command line. Its parsing and delivery to the
// application come with the store-client invitations; until then the text is checked for its
// form, logged and refused.

#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/log.h"
#include "engine/gamebase/users/users.h"

uint32_t* XQUSERS::SteamInvites_Received(uint32_t* result, const char* connectText) {
    XQCRITICAL_SECTION_SCOPE hold(GetLock());
    if (connectText == nullptr || connectText[0] == 0) {
        *result = XQUSERS_INVALID;
        return result;
    }
    XQFORMAT_ARGUMENTS<1> args{XQFormatArg(connectText)};
    XQLog_Print("steam_invites.cpp", "XQUSERS::SteamInvites_Received", __LINE__, "XQUSERS",
                u"XQUSERS::SteamInvites_Received{0}\n", args.List());
    *result = XQUSERS_NOT_SUPPORTED;
    return result;
}
