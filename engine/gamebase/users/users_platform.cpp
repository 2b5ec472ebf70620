// The user list's operations that rest on the first-party layer: the primary user taken from the
// store client, its refresh, switching users, presence, friends and invitations.

#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/system.h"
#include "engine/base/threads/async_thread.h"
#include "engine/gamebase/controllers/controllers.h"
#include "engine/gamebase/online/firstparty/first_party.h"
#include "engine/gamebase/online/firstparty/invite_text.h"
#include "engine/gamebase/users/users.h"
#include "host/os/os.h"

const uint32_t XQUSERS_RIGHTS[XQUSERS_RIGHT_COUNT] = {
    0x96AE3E43u, 0xB5859E55u, 0x9218525Fu, 0x40E37DBBu, 0xAAF57939u, 0xEE3F7A69u, 0x256EEE1Eu, 0x20CDB2ADu, 0x2F6F0644u,
    0x5094DCA3u, 0xFD1BAE64u, 0x5C53BF60u, 0x569E9BDDu, 0x7C830343u, 0x4D146845u, 0x15F20B31u, 0xC79FB270u, 0xE36C9605u,
    0x60D63E0Cu, 0xCCDDC6B7u, 0x88EF089Eu, 0x47C7DEA1u, 0x70B17EECu, 0x2072C2A8u, 0x2A246497u,
};

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xqusers_platform");
constexpr int32_t kArgumentSize = 4096;

// Runs the first-party layer's user refresh on the global asynchronous thread and then marks the
// list's refresh as finished. Freed by the thread once it ran.
class REFRESH_REQUEST : public XQASYNCTHREAD_REQUEST {
public:
    XQBASECLASS_DECLARE(REFRESH_REQUEST, "XQUSERS::REFRESH_REQUEST", XQ_UNREFLECTED, XQASYNCTHREAD_REQUEST);
    REFRESH_REQUEST(XQONLINE_FIRST_PARTY* firstParty, std::atomic<int32_t>* running)
        : XQASYNCTHREAD_REQUEST(AUTO_FINISH | DELETE), FirstParty(firstParty), Running(running) {}
    void Execute() override {
        uint32_t result = 0;
        FirstParty->RefreshUsers(&result);
        Running->store(0);
    }
    XQONLINE_FIRST_PARTY* FirstParty;
    std::atomic<int32_t>* Running;
};

// The key of the presence texts for the system language.
uint32_t PresenceKey(uint32_t language) {
    switch (language) {
        case 0x98045053u:  // Italian
            return XQHash_Const8("ITALIAN");
        case 0xA5984597u:  // German
            return XQHash_Const8("GERMAN");
        case 0xA8D9CB68u:  // French
            return XQHash_Const8("FRENCH");
        case 0xE47181F5u:  // Chinese (traditional)
            return XQHash_Const8("TCHINESE");
        case 0xEEB488ECu:  // Chinese (simplified)
            return XQHash_Const8("SCHINESE");
        case 0xF3E12338u:  // Japanese
            return XQHash_Const8("JAPANESE");
        case 0xFBA5CCA8u:  // Spanish
            return XQHash_Const8("SPANISH");
        default:
            return XQHash_Const8("ENGLISH");
    }
}

// A connect text: decimal digits, one comma, then data.
bool IsConnectText(const char* text) {
    const char* p = text;
    while (*p >= '0' && *p <= '9') ++p;
    return p != text && *p == ',' && p[1] != 0;
}

// A field whose first element is a 64-bit number.
bool Is64Bit(const XQFIELDLIST_FIELD* field) {
    return field != nullptr && field->Count() >= 1 && (field->Type() == XQFIELD_U64 || field->Type() == XQFIELD_S64);
}

void CopyText(char* field, uint64_t size, const char* text) {
    const uint64_t length = strnlen(text, size - 1);
    std::memmove(field, text, length);
    std::memset(field + length, 0, size - length);
}

}  // namespace

bool XQUSERS::SyncFromStore(XQUSER* user) {
    uint32_t r = 0;
    const uint64_t before = user->Entry.userId;
    XQFriendEntry_SetUserId(&user->Entry, &r, FirstParty->GetFirstUser());
    XQSTRING name(Heap, 128, 1, true, kFileTag, __LINE__);
    FirstParty->GetUserName(&r, &name);
    const char* text = r == XQUSERS_SUCCESS && name.GetText8() != nullptr ? name.GetText8() : "";
    XQFriendEntry_SetName(&user->Entry, &r, text);
    XQFriendEntry_SetDisplayName(&user->Entry, &r, text);
    CopyText(user->SyncedName, sizeof user->SyncedName, user->Entry.name);
    if (FirstParty->IsFirstUserSignedIn()) {
        user->SignedIn = 1;
        user->Entry.onlineState = 1;
        user->Privileges.Kind = XQUSER_ADULT;
        for (uint32_t right : XQUSERS_RIGHTS) XQIdSet_Add(&user->Privileges, &r, right);
    } else {
        user->SignedIn = 0;
        user->Entry.onlineState = 0;
        user->ResetPrivileges();
    }
    return user->Entry.userId != before;
}

uint32_t XQUSERS::CreatePrimaryLocked() {
    if (FirstParty->GetFirstUser() == 0) return XQUSERS_SUCCESS;
    auto* user = static_cast<XQUSER*>(XQHeap_Allocate(Heap, sizeof(XQUSER), 16, 0, kFileTag, __LINE__, 0));
    if (user == nullptr) return XQUSERS_OUT_OF_MEMORY;
    XQUserRecord_Init(user, Heap);
    user->Active = 1;
    SyncFromStore(user);
    uint32_t r = 0;
    XQSTRING folder(Heap, 256, 1, true, kFileTag, __LINE__);
    FirstParty->GetUserText(&r, &folder);
    if (r == XQUSERS_SUCCESS && folder.GetText8() != nullptr)
        CopyText(user->Text, sizeof user->Text, folder.GetText8());
    Primary = user;
    return XQUSERS_SUCCESS;
}

uint32_t* XQUSERS::InitPlatformUsers(uint32_t* result) {
    if (FirstParty == nullptr) return Answer(result, XQUSERS_NO_FIRST_PARTY_ONLINE);
    {
        XQCRITICAL_SECTION_SCOPE hold(&Lock);
        if (Primary == nullptr) {
            const uint32_t created = CreatePrimaryLocked();
            if (created != XQUSERS_SUCCESS) return Answer(result, created);
        } else {
            SyncFromStore(Primary);
        }
    }
    // Connect texts of invitations accepted before the game started.
    char* arguments[64] = {};
    int32_t count = 0;
    char* storage = static_cast<char*>(XQHeap_Allocate(Heap, kArgumentSize * 64, 16, 0, kFileTag, __LINE__, 0));
    if (storage != nullptr) {
        for (int32_t index = 1; count < 64; ++index) {
            char* argument = storage + static_cast<uint64_t>(count) * kArgumentSize;
            const int64_t length = host::CommandLineArgument(index, argument, kArgumentSize);
            if (length < 0) break;
            if (length < kArgumentSize) arguments[count++] = argument;  // a cut text would not parse
        }
        HandOverInvitations(arguments, count);
        XQHeap_Free(storage);
    }
    UpdateReportIdentity();
    return Answer(result, XQUSERS_SUCCESS);
}

int32_t XQUSERS::HandOverInvitations(const char* const* arguments, int32_t count) {
    int32_t handed = 0;
    for (int32_t i = 0; i < count; ++i) {
        const char* argument = arguments[i];
        if (argument == nullptr || std::strstr(argument, "+user") != nullptr || !IsConnectText(argument)) continue;
        uint32_t ignored = 0;
        SteamInvites_Received(&ignored, argument);
        ++handed;
    }
    return handed;
}

uint32_t* XQUSERS::UpdatePlatformUsers(uint32_t* result) {
    if (FirstParty == nullptr) return Answer(result, XQUSERS_NO_FIRST_PARTY_ONLINE);
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    if (RefreshRunning.load() == 0) {
        bool changed = false;
        if (Primary != nullptr) {
            changed = SyncFromStore(Primary);
        } else {
            CreatePrimaryLocked();
            changed = Primary != nullptr;
        }
        if (changed) UpdateReportIdentity();
        RefreshRunning.store(1);
        XQASYNCTHREAD* thread = XQAsync_GetGlobalThread();
        void* memory = thread != nullptr
                           ? XQHeap_Allocate(get_global_heap(), sizeof(REFRESH_REQUEST), 16, 0, kFileTag, __LINE__, 0)
                           : nullptr;
        auto* request = memory != nullptr ? new (memory) REFRESH_REQUEST(FirstParty, &RefreshRunning) : nullptr;
        RefreshRequestId = request != nullptr ? thread->Queue(request, 1, XQASYNCTHREAD::NORMAL) : -1;
        if (RefreshRequestId < 0) {
            if (request != nullptr) {
                request->~REFRESH_REQUEST();
                XQHeap_Free(request);
            }
            uint32_t refreshed = 0;
            FirstParty->RefreshUsers(&refreshed);
            RefreshRunning.store(0);
        }
    }
    const uint64_t owner = Primary != nullptr ? Primary->Entry.userId : 0;
    for (int32_t port = 0; port < 9; ++port)
        if (XQController_IsPresent(port) >= 0) Controller_SetStoreClientOwner(port, owner);
    return Answer(result, XQUSERS_SUCCESS);
}

uint32_t* XQUSERS::SetActiveUser(uint32_t* result, uint64_t userId) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    if (Primary != nullptr && Primary->Entry.userId == userId) return Answer(result, XQUSERS_SUCCESS);
    XQUSER* found = nullptr;
    for (XQUSER* user = Others.Next; user != &Others; user = user->Next)
        if (user->Entry.userId == userId) {
            found = user;
            break;
        }
    if (found == nullptr) return Answer(result, XQUSER_INVALID_USER);
    XQUserRecord_Unlink(found);
    if (Primary != nullptr) {
        Primary->Active = 0;
        XQUserRecord_LinkBefore(Primary, &Others);
    }
    found->Active = 1;
    Primary = found;
    UpdateReportIdentity();
    return Answer(result, XQUSERS_SUCCESS);
}

uint32_t* XQUSERS::SetPresence(uint32_t* result, CALLBACK* callback, const char* gameValue,
                               const XQFIELDLIST* presenceTexts, const void* data, uint64_t length) {
    if (FirstParty == nullptr) return Answer(result, XQUSERS_NO_FIRST_PARTY_ONLINE);
    if (gameValue == nullptr && presenceTexts == nullptr && data == nullptr) return Answer(result, XQUSERS_INVALID);
    const char* status = "";
    if (presenceTexts != nullptr) {
        const uint32_t key = PresenceKey(XQSystem()->Language);
        const uint32_t english = XQHash_Const8("ENGLISH");
        if (presenceTexts->FindString8Field(key) != nullptr)
            status = presenceTexts->GetString8(key);
        else if (presenceTexts->FindString8Field(english) != nullptr)
            status = presenceTexts->GetString8(english);
        else
            return Answer(result, XQUSERS_INVALID);
        if (status == nullptr) status = "";
    }
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    if (Primary == nullptr) return Answer(result, XQUSERS_NO_USER);
    uint32_t r = 0;
    if (data != nullptr) {
        // Presence data that does not fit the entry is refused before anything changes.
        XQFriendEntry_SetDataBytes(&Primary->Entry, &r, data, length);
        if (r != XQUSERS_SUCCESS) return Answer(result, r);
        Primary->PresenceValue = length;
    }
    CopyText(Primary->PresenceText, sizeof Primary->PresenceText, status);
    XQFriendEntry_SetGameText(&Primary->Entry, &r, gameValue != nullptr ? gameValue : "");
    char gameData[sizeof(XQFRIEND_ENTRY::dataText) + 1] = {};
    std::memcpy(gameData, Primary->Entry.dataText, sizeof Primary->Entry.dataText);
    FirstParty->SetRichPresence(&r, Primary->PresenceText, Primary->Entry.gameText, gameData);
    if (callback != nullptr) callback->Complete(Primary->Entry.userId, XQUSERS_SUCCESS, nullptr, 0, 0);
    return Answer(result, XQUSERS_SUCCESS);
}

uint32_t* XQUSERS::GetFriends(uint32_t* result, CALLBACK* callback, XQHEAPINTERFACE* heap, int32_t capacity,
                              int32_t flag) {
    if (FirstParty == nullptr) return Answer(result, XQUSERS_NO_FIRST_PARTY_ONLINE);
    if (capacity <= 0) return Answer(result, XQFIRSTPARTY_INVALID_MAX_FRIENDS);
    void* block =
        XQHeap_Allocate(heap, sizeof(XQFRIEND_ENTRY) * static_cast<uint64_t>(capacity), 16, 0, kFileTag, __LINE__, 0);
    if (block == nullptr) return Answer(result, XQUSERS_OUT_OF_MEMORY);
    auto* friends = static_cast<XQFRIEND_ENTRY*>(block);
    int32_t count = 0;
    FirstParty->GetFriends(result, friends, capacity, &count, flag == 1 ? 1 : 0);
    if (*result == XQUSERS_SUCCESS) {
        if (count < 0) count = 0;
        if (count > capacity) count = capacity;
        if (count > 0 && count < capacity) {
            if (void* shrunk = XQHeap_Reallocate(heap, friends, sizeof(XQFRIEND_ENTRY) * static_cast<uint64_t>(count),
                                                 16, 0, kFileTag, __LINE__, 0))
                friends = static_cast<XQFRIEND_ENTRY*>(shrunk);
        }
        uint64_t userId = 0;
        {
            XQCRITICAL_SECTION_SCOPE hold(&Lock);
            userId = Primary != nullptr ? Primary->Entry.userId : 0;
        }
        if (callback != nullptr) callback->Complete(userId, XQUSERS_SUCCESS, friends, count, count);
    }
    XQHeap_Free(friends);
    return result;
}

uint32_t* XQUSERS::CompleteRequest(uint32_t* result, CALLBACK* callback) {
    uint64_t userId = 0;
    {
        XQCRITICAL_SECTION_SCOPE hold(&Lock);
        userId = Primary != nullptr ? Primary->Entry.userId : 0;
    }
    if (callback != nullptr) callback->Complete(userId, XQUSERS_SUCCESS, nullptr, 0, 0);
    return Answer(result, XQUSERS_SUCCESS);
}

uint32_t* XQUSERS::ShowSendInviteDialog(uint32_t* result, const XQFIELDLIST_FIELD* recipients,
                                        const XQFIELDLIST_FIELD* session, const void* payload, uint64_t length) {
    if (FirstParty == nullptr) return Answer(result, XQUSERS_NO_FIRST_PARTY_ONLINE);
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    if (Primary == nullptr || !Is64Bit(recipients)) return Answer(result, XQINVITE_NO_USER);
    const auto invitee = static_cast<uint64_t>(recipients->GetElement64(0));
    if (invitee == 0) return Answer(result, XQINVITE_NO_INVITEE);
    const uint64_t sessionId = Is64Bit(session) ? static_cast<uint64_t>(session->GetElement64(0)) : 0;
    if (sessionId == 0) return Answer(result, XQINVITE_NO_SESSION);
    XQSTRING text(Heap, 256, 1, true, kFileTag, __LINE__);
    XQOnlineInvite_BuildText(result, Heap, sessionId, payload, length, &text);
    if (*result != XQUSERS_SUCCESS) return result;
    const char* invite = text.GetText8();
    XQFORMAT_ARGUMENTS<1> args{XQFormatArg(invite)};
    XQLog_Print("users_platform.cpp", "XQUSERS::ShowSendInviteDialog", __LINE__, "XQUSERS",
                u"XQUSERS::ShowSendInviteDialog{0}\n", args.List());
    return FirstParty->InviteUserToGame(result, invitee, invite);
}
