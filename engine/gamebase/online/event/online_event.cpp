#include "engine/gamebase/online/event/online_event.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/heap/arena_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/pool_heap.h"
#include "engine/base/support/text_sink.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/event/online_event_buffer.h"
#include "engine/gamebase/online/event/rate_limiter.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xqonline_event");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

std::atomic<int32_t> s_serverTimeKnown{0};
std::atomic<int64_t> s_clockDelta{0};

XQJSON_VALUE* FindMember(XQJSON_VALUE* object, const char* name) {
    return object->Kind() == XQJSON_OBJECT ? object->GetOrAddMember(name, true) : nullptr;
}

// Turns a node into an empty object or array (its key stays).
void MakeKind(XQJSON_VALUE* node, XQJSON_KIND kind) {
    node->Free(true);
    node->type = kind;
    node->payload.bits = 0;
}

// Arenas for the JSON of events built without a heap of their own. An event builds dozens of small
// nodes, keys and texts and frees them all together a moment later: carving them from an arena
// that is emptied at once replaces some two dozen heap calls per event. Each event has its arena to
// itself, so an arena needs no lock; the pool holds at most kPooledArenas (events beyond that use
// the global heap) and an arena that grew past kKeptArenaBytes gives its memory back.
constexpr int32_t kPooledArenas = 8;
constexpr uint64_t kArenaChunkBytes = 4096;
constexpr uint64_t kKeptArenaBytes = 64 * 1024;

constinit XQCRITICAL_SECTION g_arenaLock = XQCRITICAL_SECTION_STATIC_INIT;
XQARENAHEAP* g_freeArenas[kPooledArenas] = {};
int32_t g_freeArenaCount = 0;
int32_t g_arenasMade = 0;

XQARENAHEAP* TakeArena() {
    {
        XQCRITICAL_SECTION_SCOPE hold(&g_arenaLock);
        if (g_freeArenaCount > 0) return g_freeArenas[--g_freeArenaCount];
        if (g_arenasMade >= kPooledArenas) return nullptr;
        ++g_arenasMade;
    }
    XQHEAPINTERFACE* global = get_global_heap();
    void* memory = XQHeap_Allocate(global, sizeof(XQARENAHEAP), 16, 0, kFileTag, __LINE__, 0);
    XQARENAHEAP* arena = memory != nullptr ? new (memory) XQARENAHEAP(kArenaChunkBytes, global) : nullptr;
    if (arena == nullptr || !arena->IsUsable()) {
        if (arena != nullptr) {
            arena->~XQARENAHEAP();
            XQHeap_Free(memory);
        }
        XQCRITICAL_SECTION_SCOPE hold(&g_arenaLock);
        --g_arenasMade;
        return nullptr;
    }
    return arena;
}

void GiveBackArena(XQARENAHEAP* arena) {
    if (arena->GetManagedBytes() > kKeptArenaBytes)
        arena->Release();
    else
        arena->Reset();
    XQCRITICAL_SECTION_SCOPE hold(&g_arenaLock);
    g_freeArenas[g_freeArenaCount++] = arena;
}

XQDATE CurrentTime() {
    XQDATE now = 0;
    if (XQONLINE_EVENT_BUFFER* buffer = XQOnlineEventBuffer_Get(); buffer != nullptr && buffer->GetSystem() != nullptr)
        buffer->GetSystem()->GetCurrentTime(&now);
    else
        XQSystem()->GetCurrentTime(&now);
    return now;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Events

XQONLINE_EVENT::XQONLINE_EVENT(XQHEAPINTERFACE* heap, uint32_t routing, XQDATE time, int64_t contextId,
                               int32_t keepWholeHistory)
    : heap_(heap), contextId_(contextId), keepWholeHistory_(keepWholeHistory) {
    if (heap_ == nullptr) {
        arena_ = TakeArena();
        heap_ = arena_ != nullptr ? static_cast<XQHEAPINTERFACE*>(arena_) : get_global_heap();
    }
    root_.InitEmpty(heap_);
    if (XQOnlineEvent_GetFirstOnlineDate() != nullptr && !XQOnlineEvent_IsServerTimeKnown())
        root_.AddMember("OFFLINE")->SetBool(true);
    root_.AddMember("ROUTING")->SetUInt32(routing);
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0, weekday = 0;
    XQDate_Split(time, &year, &month, &day, &hour, &minute, &second, &millisecond, &weekday);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute, second,
                  millisecond);
    root_.AddMember("TIMESTAMP_STRING")->SetString(stamp);
    root_.AddMember("TIMESTAMP")->SetInt64(time);
    root_.AddMember("BODY");
}

XQONLINE_EVENT::~XQONLINE_EVENT() {
    root_.Free(false);
    if (arena_ != nullptr) GiveBackArena(arena_);
}

void XQONLINE_EVENT::CopyTo(XQJSON_VALUE* target) const {
    if (target == nullptr) return;
    // A copy outlives the event: it never takes the event's arena as its heap.
    if (target->heap == nullptr && arena_ != nullptr) target->heap = get_global_heap();
    target->CopyFrom(&root_);
}

int32_t XQONLINE_EVENT::MatchesHistoryEntry(const XQJSON_VALUE*) const { return 0; }

XQJSON_VALUE* XQONLINE_EVENT::GetBody() { return FindMember(&root_, "BODY"); }

XQJSON_VALUE* XQONLINE_EVENT::GetOrMakeBody() {
    XQJSON_VALUE* body = root_.GetOrAddMember("BODY", false);
    if (body->Kind() != XQJSON_OBJECT) {
        MakeKind(body, XQJSON_OBJECT);
    }
    return body;
}

uint32_t* XQONLINE_EVENT::GetRouting(uint32_t* result) const {
    *result = static_cast<uint32_t>(root_.GetInt64(XQHash_Const8("ROUTING"), 0));
    return result;
}

char* XQONLINE_EVENT::WriteMessage(uint64_t* length) const {
    // The text outlives the event in the buffer's queue: it goes on the telemetry heap.
    XQHEAPINTERFACE* telemetry = XQTelemetryMessage_Preinit_GetHeap();
    XQTEXT_BUFFER text(telemetry != nullptr ? telemetry : heap_);
    text.Reserve(512);  // most messages fit: one block instead of a run of growing ones
    root_.ToText(&text, XQJSON_FORMAT_COMPACT | XQJSON_FORMAT_SINGLE_LINE);
    text.Write(",", 1);
    *length = text.Length();
    return static_cast<char*>(text.Detach());
}

void XQONLINE_EVENT::Send() {
    if (sent_ != 0) return;
    if (XQONLINE_EVENT_RATE_LIMITER* limiter = XQOnlineEventRateLimiter_Get();
        limiter != nullptr && limiter->ShouldFilter(this) != 0)
        return;
    sent_ = 1;
    XQONLINE_EVENT_CONTEXT* context = nullptr;
    if (contextId_ != -1) {
        if (XQONLINE_EVENT_CONTEXT_MANAGER* manager = XQOnlineEventContextManager_Get())
            context = manager->FindContext(static_cast<uint64_t>(contextId_));
    }
    if (context != nullptr) {
        XQJSON_VALUE* slot = GetOrMakeBody()->AddMember("CONTEXT");
        if (slot != nullptr) {
            slot->CopyFrom(&context->json);
            slot->SetKey("CONTEXT");
        }
    }
    if (XQONLINE_EVENT_BUFFER* buffer = XQOnlineEventBuffer_Get()) {
        // The text is written beside the event's JSON and copied once into the queue's block.
        XQTEXT_BUFFER text(heap_);
        text.Reserve(512);
        root_.ToText(&text, XQJSON_FORMAT_COMPACT | XQJSON_FORMAT_SINGLE_LINE);
        text.Write(",", 1);
        uint32_t result = 0;
        if (const char* line = text.Text(); line != nullptr) buffer->AddMessageCopy(&result, line, text.Length());
    }
    if (context != nullptr) {
        XQJSON_VALUE* body = GetBody();
        if (body != nullptr) body->RemoveChild(body->FindMember(XQHash_Const8("CONTEXT")));
        uint32_t result = 0;
        context->AddToHistory(&result, this);
    }
}

// ---------------------------------------------------------------------------------------------
// Telemetry events

XQTELEMETRY_EVENT::XQTELEMETRY_EVENT(uint32_t nameHash, uint32_t priority, int64_t contextId, int32_t keepWholeHistory)
    : XQONLINE_EVENT(nullptr, XQONLINE_EVENT_ROUTING_TELEMETRY, CurrentTime(), contextId, keepWholeHistory),
      nameHash_(nameHash),
      priority_(priority > 2 ? 2 : priority) {
    XQJSON_VALUE* body = GetOrMakeBody();
    body->AddMember("NAME")->SetUInt32(nameHash_);
    body->AddMember("PRIORITY")->SetUInt32(priority_);
}

XQTELEMETRY_EVENT::~XQTELEMETRY_EVENT() {
    if (!WasSent()) Send();
}

void XQTELEMETRY_EVENT::CopyTo(XQJSON_VALUE* target) const { XQONLINE_EVENT::CopyTo(target); }

int32_t XQTELEMETRY_EVENT::MatchesHistoryEntry(const XQJSON_VALUE* entry) const {
    if (entry == nullptr || entry->Kind() != XQJSON_OBJECT) return 0;
    const XQJSON_VALUE* body = entry->FindMemberNode(XQHash_Const8("BODY"));
    if (body == nullptr || body->Kind() != XQJSON_OBJECT) return 0;
    const XQJSON_VALUE* name = body->FindMemberNode(XQHash_Const8("NAME"));
    return name != nullptr && name->Kind() == XQJSON_INT && static_cast<uint32_t>(name->AsInt64(0)) == nameHash_ ? 1
                                                                                                                 : 0;
}

void XQTELEMETRY_EVENT::AppendMetric(const char* name, int32_t kind, const void* value) {
    if (name == nullptr || value == nullptr) return;
    XQJSON_VALUE* body = GetOrMakeBody();
    XQJSON_VALUE* metrics = body->GetOrAddMember("METRICS", false);
    if (metrics->Kind() != XQJSON_ARRAY) {
        MakeKind(metrics, XQJSON_ARRAY);
    }
    XQJSON_VALUE* metric = metrics->AppendElement();
    if (metric == nullptr) return;
    MakeKind(metric, XQJSON_OBJECT);
    metric->AddMember("NAME")->SetString(name);
    metric->AddMember("TYPE")->SetInt(kind);
    XQJSON_VALUE* slot = metric->AddMember("VALUE");
    switch (kind) {
        case XQTELEMETRY_METRIC_FLOAT:
            slot->SetFloat(*static_cast<const float*>(value));
            break;
        case XQTELEMETRY_METRIC_U64:
            slot->SetUInt64(*static_cast<const uint64_t*>(value));
            break;
        case XQTELEMETRY_METRIC_BOOL:
            slot->SetBool(*static_cast<const bool*>(value));
            break;
        default:
            slot->SetInt(*static_cast<const int32_t*>(value));
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Contexts

XQONLINE_EVENT_CONTEXT::XQONLINE_EVENT_CONTEXT(XQHEAPINTERFACE* heap, uint32_t type, uint64_t id) : type(type), id(id) {
    json.InitEmpty(heap);
    json.AddMember("TYPE")->SetUInt32(type);
    json.AddMember("ID")->SetUInt64(id);
}

XQONLINE_EVENT_CONTEXT::~XQONLINE_EVENT_CONTEXT() { json.Free(false); }

void XQONLINE_EVENT_CONTEXT::EnableHistory() {
    XQJSON_VALUE* history = json.GetOrAddMember("HISTORY", false);
    if (history->Kind() != XQJSON_ARRAY) {
        MakeKind(history, XQJSON_ARRAY);
    }
}

uint32_t* XQONLINE_EVENT_CONTEXT::AddToHistory(uint32_t* result, const XQONLINE_EVENT* event) {
    *result = XQONLINE_EVENT_NO_HISTORY;
    XQJSON_VALUE* history = json.GetOrAddMember("HISTORY", true);
    if (history == nullptr || history->Kind() != XQJSON_ARRAY || event == nullptr) return result;
    if (event->KeepsWholeHistory() == 0) {
        for (int32_t i = 0; i < static_cast<int32_t>(history->Count());) {
            if (event->MatchesHistoryEntry(history->Child(static_cast<uint32_t>(i))) != 0)
                history->RemoveChild(i);
            else
                ++i;
        }
    }
    XQJSON_VALUE* entry = history->AppendElement();
    if (entry == nullptr) return result;
    event->CopyTo(entry);
    *result = kSuccess;
    return result;
}

namespace {

// Contexts by id in a table of chained nodes; the nodes come from a pool of node-sized blocks.
class CONTEXT_MANAGER_HASHMAP final : public XQONLINE_EVENT_CONTEXT_MANAGER {
public:
    static constexpr uint32_t TYPE_ID = 0x76F234DFu;
    XQBASECLASS_TYPE_OPERATIONS(CONTEXT_MANAGER_HASHMAP, XQONLINE_EVENT_CONTEXT_MANAGER);

    struct NODE {
        NODE* next;
        uint64_t key;
        XQONLINE_EVENT_CONTEXT* context;
        uint32_t hash;
    };
    static constexpr uint32_t kBuckets = 256;

    explicit CONTEXT_MANAGER_HASHMAP(XQHEAPINTERFACE* heap) : heap_(heap) {}

    XQONLINE_EVENT_CONTEXT* CreateContext(uint32_t type, uint64_t id) override {
        if (XQONLINE_EVENT_CONTEXT* existing = FindContext(id)) {
            std::fprintf(stderr, "XQONLINE_EVENT: You can't create 2 contexts with the same Id (%llu)!\n",
                         static_cast<unsigned long long>(id));
            return existing;
        }
        void* memory = XQHeap_Allocate(heap_, sizeof(XQONLINE_EVENT_CONTEXT), 16, 0, kFileTag, __LINE__, 0);
        if (memory == nullptr) return nullptr;
        auto* context = new (memory) XQONLINE_EVENT_CONTEXT(heap_, type, id);
        auto* node = static_cast<NODE*>(XQHeap_Allocate(heap_, sizeof(NODE), 16, 0, kFileTag, __LINE__, 0));
        if (node == nullptr) return context;  // returned, not mapped
        const uint32_t hash = Hash(id);
        *node = NODE{buckets_[hash % kBuckets], id, context, hash};
        buckets_[hash % kBuckets] = node;
        return context;
    }

    XQONLINE_EVENT_CONTEXT* FindContext(uint64_t id) override {
        for (NODE* node = buckets_[Hash(id) % kBuckets]; node != nullptr; node = node->next)
            if (node->key == id) return node->context;
        return nullptr;
    }

    void DestroyContext(uint64_t id) override {
        for (NODE** link = &buckets_[Hash(id) % kBuckets]; *link != nullptr; link = &(*link)->next) {
            NODE* node = *link;
            if (node->key != id) continue;
            *link = node->next;
            node->context->~XQONLINE_EVENT_CONTEXT();
            XQHeap_Free(node->context);
            XQHeap_Free(node);
            return;
        }
    }

private:
    static uint32_t Hash(uint64_t id) {
        uint64_t x = id * 0x9E3779B97F4A7C15ull;
        return static_cast<uint32_t>(x >> 32);
    }
    XQHEAPINTERFACE* heap_;
    NODE* buckets_[kBuckets] = {};
};

}  // namespace

XQONLINE_EVENT_CONTEXT_MANAGER* XQOnlineEventContextManager_Get() {
    static std::atomic<XQONLINE_EVENT_CONTEXT_MANAGER*> s_manager{nullptr};
    if (XQONLINE_EVENT_CONTEXT_MANAGER* manager = s_manager.load(std::memory_order_acquire)) return manager;
    XQHEAPINTERFACE* heap = XQTelemetryMessage_Preinit_GetHeap();
    if (heap == nullptr) return nullptr;
    void* memory = XQHeap_Allocate(heap, sizeof(CONTEXT_MANAGER_HASHMAP), 16, 0, kFileTag, __LINE__, 0);
    if (memory == nullptr) return nullptr;
    auto* manager = new (memory) CONTEXT_MANAGER_HASHMAP(heap);
    XQONLINE_EVENT_CONTEXT_MANAGER* expected = nullptr;
    if (!s_manager.compare_exchange_strong(expected, manager)) {
        manager->~CONTEXT_MANAGER_HASHMAP();
        XQHeap_Free(memory);
        return expected;
    }
    return manager;
}

XQDATE* XQOnlineEvent_GetFirstOnlineDate() {
    static std::atomic<XQDATE*> s_cell{nullptr};
    if (XQDATE* cell = s_cell.load(std::memory_order_acquire)) return cell;
    XQHEAPINTERFACE* heap = XQTelemetryMessage_Preinit_GetHeap();
    if (heap == nullptr) return nullptr;
    auto* cell = static_cast<XQDATE*>(XQHeap_Allocate(heap, sizeof(XQDATE), 16, 0, kFileTag, __LINE__, 0));
    if (cell == nullptr) return nullptr;
    *cell = 0;
    XQDATE* expected = nullptr;
    if (!s_cell.compare_exchange_strong(expected, cell)) {
        XQHeap_Free(cell);
        return expected;
    }
    return cell;
}

void XQOnlineEvent_SetServerTimeKnown(bool known) { s_serverTimeKnown.store(known ? 1 : 0); }
bool XQOnlineEvent_IsServerTimeKnown() { return s_serverTimeKnown.load() != 0; }

void XQOnlineEvent_SetClockDelta(int64_t delta) { s_clockDelta.store(delta); }
int64_t XQOnlineEvent_GetClockDelta() { return s_clockDelta.load(); }
