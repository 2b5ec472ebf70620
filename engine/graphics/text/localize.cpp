// String-table registry and look-up, table checks, the localised formatter and the parameter
// handler map.
#include "engine/graphics/text/localize.h"

#include <cstdarg>
#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/graphics/resource/resource.h"
#include "engine/graphics/resource/resource_database.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint64_t kHeaderBytes = 32;
constexpr uint64_t kNodeBytes = 64;
constexpr uint32_t kMaxKeys = 8;
constexpr int32_t kMaxDepth = 64;

XQLOCALIZE_STRING_TABLE_REGISTRY g_registry = {{&g_registry.Anchor, &g_registry.Anchor}};

uint64_t Load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
void Store64(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }
uint32_t Load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// The byte offset (from the table's start) a stored self-relative field points at; false when
// the field is null or the target is outside the object.
bool Target(const uint8_t* table, uint64_t size, uint64_t field, uint64_t* offset) {
    const uint64_t v = Load64(table + field);
    if (v == 0) return false;
    const uint64_t target = field + (v - 1);  // wraps for targets before the field
    if (target >= size) return false;
    *offset = target;
    return true;
}

struct CHECK {
    const uint8_t* Table;
    uint64_t Size;
    uint64_t Nodes;  // offset of node 0
    uint64_t NodeCount;
    uint64_t Text;  // offset of the text base (UINT64_MAX: none)
};

bool TextTerminated(const CHECK& c, uint32_t offset) {
    if (c.Text == UINT64_MAX) return false;
    uint64_t at = c.Text + static_cast<uint64_t>(offset) * 2;
    while (at + 2 <= c.Size) {
        if (c.Table[at] == 0 && c.Table[at + 1] == 0) return true;
        at += 2;
    }
    return false;
}

bool CheckNode(const CHECK& c, uint64_t index, int32_t depth, uint64_t* budget) {
    if (index >= c.NodeCount || depth > kMaxDepth || *budget == 0) return false;
    --*budget;
    const uint8_t* node = c.Table + c.Nodes + index * kNodeBytes;
    const uint32_t keys = node[0];
    if (keys > kMaxKeys) return false;
    if (node[1] != 0) {
        const uint64_t first = static_cast<uint64_t>(node[2]) | (static_cast<uint64_t>(node[3]) << 8);
        // Children come after their parent, so every walk ends.
        if (first <= index || first + keys >= c.NodeCount) return false;
        for (uint64_t child = first; child <= first + keys; ++child)
            if (!CheckNode(c, child, depth + 1, budget)) return false;
        return true;
    }
    for (uint32_t k = 0; k < keys; ++k) {
        const uint8_t* o = node + 36 + 3 * k;
        const uint32_t offset = o[0] | (static_cast<uint32_t>(o[1]) << 8) | (static_cast<uint32_t>(o[2]) << 16);
        if (!TextTerminated(c, offset)) return false;
    }
    return true;
}

const char16_t* FindInTable(const uint8_t* table, uint32_t id) {
    const uint8_t* nodes = reinterpret_cast<const uint8_t*>(Load64(table + 16));
    const uint8_t* text = reinterpret_cast<const uint8_t*>(Load64(table + 24));
    if (nodes == nullptr) return nullptr;
    const uint8_t* node = nodes;
    while (node[1] != 0) {
        const uint32_t first = node[2] | (static_cast<uint32_t>(node[3]) << 8);
        uint32_t child = first;
        for (uint32_t k = 0; k < node[0]; ++k) {
            if (id < Load32(node + 4 + 4 * k)) break;
            ++child;
        }
        node = nodes + static_cast<uint64_t>(child) * kNodeBytes;
    }
    for (uint32_t k = 0; k < node[0]; ++k) {
        if (Load32(node + 4 + 4 * k) != id) continue;
        const uint8_t* o = node + 36 + 3 * k;
        const uint32_t offset = o[0] | (static_cast<uint32_t>(o[1]) << 8) | (static_cast<uint32_t>(o[2]) << 16);
        return text == nullptr ? nullptr : reinterpret_cast<const char16_t*>(text + static_cast<uint64_t>(offset) * 2);
    }
    return nullptr;
}

XQHEAPINTERFACE* (*g_budgetHeapProvider)(int32_t) = nullptr;

}  // namespace

XQLOCALIZE_STRING_TABLE_REGISTRY* XQLocalize_GetStringTable() { return &g_registry; }

const char16_t* XQLocalize_FindString(XQLOCALIZE_STRING_TABLE_REGISTRY* registry, uint32_t id) {
    if (registry == nullptr) return nullptr;
    for (XQLOCALIZE_LINK* link = registry->Anchor.Next; link != &registry->Anchor; link = link->Next) {
        const char16_t* text = FindInTable(reinterpret_cast<const uint8_t*>(link), id);
        if (text != nullptr) return text;
    }
    return nullptr;
}

uint32_t XQLocalize_ValidateStringTable(const void* table, uint64_t size) {
    const uint8_t* t = static_cast<const uint8_t*>(table);
    if (t == nullptr || size < kHeaderBytes || (reinterpret_cast<uintptr_t>(t) & 7u) != 0)
        return XQLOCALIZE_INVALID_STRING_TABLE;
    CHECK c{t, size, 0, 0, UINT64_MAX};
    // Nodes and texts lie after the header, whose fields loading rewrites.
    if (!Target(t, size, 16, &c.Nodes) || c.Nodes < kHeaderBytes) return XQLOCALIZE_INVALID_STRING_TABLE;
    if ((c.Nodes & 7u) != 0 || size - c.Nodes < kNodeBytes) return XQLOCALIZE_INVALID_STRING_TABLE;
    c.NodeCount = (size - c.Nodes) / kNodeBytes;
    if (Load64(t + 24) != 0) {
        uint64_t text = 0;
        if (!Target(t, size, 24, &text) || text < kHeaderBytes || (text & 1u) != 0)
            return XQLOCALIZE_INVALID_STRING_TABLE;
        c.Text = text;
    }
    uint64_t budget = c.NodeCount;
    return CheckNode(c, 0, 0, &budget) ? kSuccess : XQLOCALIZE_INVALID_STRING_TABLE;
}

int XQLocalize_OnStringTableLoaded(void*, void* table, uint64_t size) {
    if (XQLocalize_ValidateStringTable(table, size) != kSuccess) return 0;
    uint8_t* t = static_cast<uint8_t*>(table);
    for (uint64_t field = 0; field < kHeaderBytes; field += 8) {
        const uint64_t v = Load64(t + field);
        Store64(t + field, v == 0 ? 0 : reinterpret_cast<uint64_t>(t + field) + (v - 1));
    }
    XQLOCALIZE_LINK* link = reinterpret_cast<XQLOCALIZE_LINK*>(t);
    link->Next = g_registry.Anchor.Next;
    link->Previous = &g_registry.Anchor;
    g_registry.Anchor.Next->Previous = link;
    g_registry.Anchor.Next = link;
    return 1;
}

int XQLocalize_OnStringTableUnloading(void*, void* table) {
    uint8_t* t = static_cast<uint8_t*>(table);
    XQLOCALIZE_LINK* link = reinterpret_cast<XQLOCALIZE_LINK*>(t);
    if (link->Next != nullptr && link->Previous != nullptr) {
        link->Previous->Next = link->Next;
        link->Next->Previous = link->Previous;
    }
    link->Next = link->Previous = link;
    for (uint64_t field = 0; field < kHeaderBytes; field += 8) {
        const uint64_t address = Load64(t + field);
        Store64(t + field, address == 0 ? 0 : address - reinterpret_cast<uint64_t>(t + field) + 1);
    }
    return 1;
}

// ---- formatting ----

uint32_t XQLocalize_ReadParameterKey(const char16_t** cursor) {
    static const char16_t kEmpty[1] = {0};
    const char16_t* p = *cursor;
    const char16_t* start = p;
    while (*p != 0 && *p != u':' && *p != u'}') ++p;
    const uint32_t hash = p == start ? 0u : XQHash_StringNoCase16(start, static_cast<int32_t>(p - start));
    if (*p == u':') {
        *cursor = p + 1;
    } else if (*p == u'}') {
        *cursor = kEmpty;
    } else {
        *cursor = p;
    }
    return hash;
}

void XQLocalize_FormatStringId(XQSTRING* builder, const void* value, const char16_t* format) {
    const uint32_t id = value != nullptr ? *static_cast<const uint32_t*>(value) : 0;
    const char16_t* text = XQLocalize_FindString(XQLocalize_GetStringTable(), id);
    builder->AppendFormatted16(text != nullptr ? text : u"", 0, format);
}

void XQLocalize_ProcessParameterArgument(XQSTRING* builder, const void* value, const char16_t* format) {
    XQLOCALIZE_PARAMETER_HANDLER_LIST::FindAndProcessParameter(
        builder, static_cast<XQLOCALIZE_PARAMETER_HANDLER_MAP* const*>(value), format);
}

void XQLOCALIZESTRINGBUFFER::Format(XQSTRING* buffer, uint32_t id, ...) {
    va_list arguments;
    va_start(arguments, id);
    XQFORMAT_ARGUMENT_LIST* list = va_arg(arguments, XQFORMAT_ARGUMENT_LIST*);
    va_end(arguments);
    if (list != nullptr) list->cursor = 0;
    const char16_t* text = XQLocalize_FindString(XQLocalize_GetStringTable(), id);
    if (text == nullptr) {
        XQDebugMessage_Assert("false", "XQLIBRARY", "XQLOCALIZE", "XQLOCALIZESTRINGBUFFER::Format", "xqlocalize",
                              __LINE__, u"unable to localize string", nullptr);
        return;
    }
    XQString_Format(buffer, text, &list);
}

// ---- parameter handlers ----

namespace {

void LinkInit(XQLOCALIZE_LINK* link) { link->Next = link->Previous = link; }
void Unlink(XQLOCALIZE_LINK* link) {
    link->Previous->Next = link->Next;
    link->Next->Previous = link->Previous;
    LinkInit(link);
}
XQLOCALIZE_PARAMETER_HANDLER* HandlerOf(XQLOCALIZE_LINK* link) {
    return static_cast<XQLOCALIZE_HANDLER_LINK*>(link)->Owner;
}

}  // namespace

XQLOCALIZE_PARAMETER_HANDLER::XQLOCALIZE_PARAMETER_HANDLER(const char* key) : Key(XQHash_StringNoCase8(key)) {
    LinkInit(&Link);
    Link.Owner = this;
}

XQLOCALIZE_PARAMETER_HANDLER::~XQLOCALIZE_PARAMETER_HANDLER() {
    if (Link.Next != &Link) Unlink(&Link);
}

int32_t XQLOCALIZE_PARAMETER_HANDLER::AddRef() {
    if (++References == 1) XQLOCALIZE_PARAMETER_HANDLER_MAP::Prepend(XQLocalize_GetGlobalHandlerMap(), this);
    return References;
}

int32_t XQLOCALIZE_PARAMETER_HANDLER::Release() {
    if (References > 0 && --References == 0)
        XQLOCALIZE_PARAMETER_HANDLER_MAP::Remove(XQLocalize_GetGlobalHandlerMap(), this);
    return References;
}

void XQLOCALIZE_PARAMETER_HANDLER_LIST::FindAndProcessParameter(XQSTRING* builder,
                                                                XQLOCALIZE_PARAMETER_HANDLER_MAP* const* map,
                                                                const char16_t* format) {
    if (format == nullptr) {
        XQDebugMessage_Assert("false", "XQLIBRARY", "XQLOCALIZE", "LocalizeToString", "xqlocalize", __LINE__,
                              u"missing parameter type for ToString(XQLOCALIZE_PARAMETER_HANDLER_LIST)", nullptr);
        return;
    }
    const char16_t* rest = format;
    const uint32_t key = XQLocalize_ReadParameterKey(&rest);
    if (key == 0) {
        XQDebugMessage_Assert("false", "XQLIBRARY", "XQLOCALIZE", "LocalizeToString", "xqlocalize", __LINE__,
                              u"empty parameter type for ToString(XQLOCALIZE_PARAMETER_HANDLER_LIST)", nullptr);
        return;
    }
    XQLOCALIZE_PARAMETER_HANDLER_MAP* m = map != nullptr ? *map : nullptr;
    if (m == nullptr) return;
    XQLOCALIZE_PARAMETER_HANDLER_LIST* list = m->Find(key);
    if (list != nullptr && list->Link.Next != &list->Link) {
        HandlerOf(list->Link.Next)->ProcessParameter(m, builder, rest);
        return;
    }
    if (m->ReportMissingHandlers != 0) {
        XQFORMAT_ARGUMENTS<1> args{XQFormatArg(key)};
        XQDebugMessage_Warning("false", "XQLOCALIZE", "MISSING_HANDLER",
                               "XQLOCALIZE_PARAMETER_HANDLER_LIST::FindAndProcessParameter", "xqlocalize", __LINE__,
                               u"Handler for parameter not found.", args.List());
    }
}

void XQLOCALIZE_PARAMETER_HANDLER_MAP::Create(XQLOCALIZE_PARAMETER_HANDLER_MAP** out, XQHEAPINTERFACE* heap) {
    auto* map = static_cast<XQLOCALIZE_PARAMETER_HANDLER_MAP*>(
        XQHeap_Allocate(heap != nullptr ? heap : get_global_heap(), sizeof(XQLOCALIZE_PARAMETER_HANDLER_MAP), 8, 0,
                        0x4C4F4341u, __LINE__, 0));
    *out = map;
    if (map == nullptr) return;
    for (int32_t i = 0; i < XQLOCALIZE_HANDLER_MAP_CAPACITY; ++i) {
        LinkInit(&map->Anchors[i].Link);
        map->Keys[i] = 0;
        map->Values[i] = &map->Anchors[i];
    }
    map->LargestProbe = 0;
    map->KeyCount = 0;
    map->ReportMissingHandlers = 1;
    map->HighWater = 0;
    map->Capacity = XQLOCALIZE_HANDLER_MAP_CAPACITY;
}

void XQLOCALIZE_PARAMETER_HANDLER_MAP::Destroy(XQLOCALIZE_PARAMETER_HANDLER_MAP** holder) {
    XQLOCALIZE_PARAMETER_HANDLER_MAP* map = *holder;
    if (map == nullptr) return;
    for (int32_t i = XQLOCALIZE_HANDLER_MAP_CAPACITY - 1; i >= 0; --i) {
        XQLOCALIZE_LINK* anchor = &map->Anchors[i].Link;
        while (anchor->Next != anchor) Unlink(anchor->Next);
    }
    XQHeap_Free(map);
    *holder = nullptr;
}

XQLOCALIZE_PARAMETER_HANDLER_LIST* XQLOCALIZE_PARAMETER_HANDLER_MAP::Find(uint32_t key) {
    if (key == 0) return nullptr;
    const int32_t home = static_cast<int32_t>(key & 255u);
    for (int32_t d = 0; d <= LargestProbe && d < Capacity; ++d) {
        const int32_t slot = (home + d) & 255;
        if (Keys[slot] == key) return Values[slot];
    }
    return nullptr;
}

void XQLOCALIZE_PARAMETER_HANDLER_MAP::InsertKey(XQLOCALIZE_PARAMETER_HANDLER_MAP* map, uint32_t key) {
    if (map->KeyCount >= map->Capacity) {
        XQFORMAT_ARGUMENTS<1> args{XQFormatArg(key)};
        XQDebugMessage_Assert("false", "XQLOCALIZE", "HANDLER_MAP", "XQLOCALIZE_PARAMETER_HANDLER_MAP::InsertKey",
                              "xqlocalize", __LINE__, u"HashMa\tp for Parameter handlers is full.", args.List());
        return;
    }
    const float load = static_cast<float>(map->KeyCount) / static_cast<float>(map->Capacity);
    if (load > 0.9f) {
        XQFORMAT_ARGUMENTS<1> args{XQFormatArg(load)};
        XQDebugMessage_Assert("false", "XQLOCALIZE", "HANDLER_MAP", "XQLOCALIZE_PARAMETER_HANDLER_MAP::InsertKey",
                              "xqlocalize", __LINE__, u"HashMap for Parameter handlers is under high load.",
                              args.List());
        return;
    }
    const int32_t home = static_cast<int32_t>(key & 255u);
    int32_t empty = home;
    while (map->Keys[empty] != 0) empty = (empty + 1) & 255;
    uint32_t carriedKey = key;
    XQLOCALIZE_PARAMETER_HANDLER_LIST* carriedValue = map->Values[empty];
    int32_t slot = home;
    int32_t d = 0;
    while (map->Keys[slot] != 0) {
        const int32_t occupantDistance = (slot - static_cast<int32_t>(map->Keys[slot] & 255u)) & 255;
        if (occupantDistance < d) {
            const uint32_t k = map->Keys[slot];
            XQLOCALIZE_PARAMETER_HANDLER_LIST* v = map->Values[slot];
            map->Keys[slot] = carriedKey;
            map->Values[slot] = carriedValue;
            carriedKey = k;
            carriedValue = v;
            if (d > map->LargestProbe) map->LargestProbe = d;
            d = occupantDistance;
        }
        slot = (slot + 1) & 255;
        ++d;
    }
    map->Keys[slot] = carriedKey;
    map->Values[slot] = carriedValue;
    if (d > map->LargestProbe) map->LargestProbe = d;
    ++map->KeyCount;
    if (map->KeyCount > map->HighWater) map->HighWater = map->KeyCount;
}

void XQLOCALIZE_PARAMETER_HANDLER_MAP::RemoveKey(XQLOCALIZE_PARAMETER_HANDLER_MAP* map, uint32_t key) {
    if (key == 0) return;
    const int32_t home = static_cast<int32_t>(key & 255u);
    int32_t slot = -1;
    for (int32_t d = 0; d <= map->LargestProbe && d < map->Capacity; ++d) {
        const int32_t s = (home + d) & 255;
        if (map->Keys[s] == key) {
            slot = s;
            break;
        }
    }
    if (slot < 0) return;
    XQLOCALIZE_PARAMETER_HANDLER_LIST* removed = map->Values[slot];
    int32_t current = slot;
    for (int32_t n = 0; n < map->Capacity - 1; ++n) {
        const int32_t next = (current + 1) & 255;
        const uint32_t k = map->Keys[next];
        if (k == 0 || static_cast<int32_t>(k & 255u) == next) break;
        map->Keys[current] = k;
        map->Values[current] = map->Values[next];
        current = next;
    }
    map->Keys[current] = 0;
    map->Values[current] = removed;
    --map->KeyCount;
}

void XQLOCALIZE_PARAMETER_HANDLER_MAP::Prepend(XQLOCALIZE_PARAMETER_HANDLER_MAP** holder,
                                               XQLOCALIZE_PARAMETER_HANDLER* handler) {
    XQLOCALIZE_PARAMETER_HANDLER_MAP* map = *holder;
    if (map == nullptr || handler == nullptr) return;
    XQLOCALIZE_PARAMETER_HANDLER_LIST* list = map->Find(handler->Key);
    if (list == nullptr) {
        InsertKey(map, handler->Key);
        list = map->Find(handler->Key);
        if (list == nullptr) return;
    }
    if (handler->Link.Next != &handler->Link) Unlink(&handler->Link);
    XQLOCALIZE_LINK* anchor = &list->Link;
    handler->Link.Next = anchor->Next;
    handler->Link.Previous = anchor;
    anchor->Next->Previous = &handler->Link;
    anchor->Next = &handler->Link;
}

void XQLOCALIZE_PARAMETER_HANDLER_MAP::Remove(XQLOCALIZE_PARAMETER_HANDLER_MAP** holder,
                                              XQLOCALIZE_PARAMETER_HANDLER* handler) {
    if (handler == nullptr) return;
    Unlink(&handler->Link);
    XQLOCALIZE_PARAMETER_HANDLER_MAP* map = *holder;
    if (map == nullptr) return;
    XQLOCALIZE_PARAMETER_HANDLER_LIST* list = map->Find(handler->Key);
    if (list == nullptr) {
        XQFORMAT_ARGUMENTS<1> args{XQFormatArg(handler->Key)};
        XQDebugMessage_Assert("false", "XQLOCALIZE", "HANDLER_MAP", "XQLOCALIZE_PARAMETER_HANDLER_MAP::Remove",
                              "xqlocalize", __LINE__, u"Remove() called without first calling Prepend()", args.List());
        return;
    }
    if (list->Link.Next == &list->Link) RemoveKey(map, handler->Key);
}

void XQLocalize_SetBudgetHeapProvider(XQHEAPINTERFACE* (*provider)(int32_t)) { g_budgetHeapProvider = provider; }

XQLOCALIZE_PARAMETER_HANDLER_MAP** XQLocalize_GetGlobalHandlerMap() {
    static XQLOCALIZE_PARAMETER_HANDLER_MAP* map = [] {
        XQLOCALIZE_PARAMETER_HANDLER_MAP* created = nullptr;
        XQHEAPINTERFACE* heap = g_budgetHeapProvider != nullptr ? g_budgetHeapProvider(25) : nullptr;
        XQLOCALIZE_PARAMETER_HANDLER_MAP::Create(&created, heap);
        return created;
    }();
    return &map;
}

// ---- the string-table resource handler ----

namespace {

class XQLOCALIZE_RESOURCE_HANDLER final : public XQRESOURCEHANDLER {
public:
    XQLOCALIZE_RESOURCE_HANDLER() : XQRESOURCEHANDLER(XQLOCALIZE_STRING_TABLE_TYPE) {}

    bool Init(XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT_FILE_HEADER*, XQRESOURCECONTEXT*) override {
        return XQLocalize_OnStringTableLoaded(this, object->Data, XQResourceObject_GetDataSize(object)) == 1;
    }
    bool Deinit(XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT_FILE_HEADER*) override {
        // Only a table this handler listed is unlisted (a refused one never was).
        for (XQLOCALIZE_LINK* link = g_registry.Anchor.Next; link != &g_registry.Anchor; link = link->Next) {
            if (link == object->Data) {
                XQLocalize_OnStringTableUnloading(this, object->Data);
                break;
            }
        }
        return true;
    }
};

}  // namespace

void XQLocalize_RegisterResourceHandler() {
    static XQLOCALIZE_RESOURCE_HANDLER handler;
    if (handler.Links.Next == &handler.Links) XQResource_AddHandler(XQResource_GetDatabase(), &handler);
}
