#include "engine/base/events/event_manager.h"

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileHash = 0x0E7A11C5u;
constexpr uint64_t kDefaultBufferSize = 32768;
std::atomic<XQEVENT_MANAGER*> g_manager{nullptr};

// Folds a handler's (or a lower level's) code into a running result.
void Fold(uint32_t* running, uint32_t code) {
    if (code == XQEVENT_NOP) return;
    if (code == XQEVENT_SUCCESS || code == XQEVENT_STOP) {
        if (*running == XQEVENT_NOP) *running = XQEVENT_SUCCESS;
        return;
    }
    // A failure is never dropped, whether or not a handler reported success before it.
    *running = code;
}

template <class NODE>
bool Search(NODE** items, uint32_t count, uint32_t hash, uint32_t* position) {
    uint32_t low = 0, high = count;
    while (low < high) {
        uint32_t middle = (low + high) / 2;
        uint32_t h = items[middle]->Hash();
        if (h > hash)
            high = middle;
        else if (h < hash)
            low = middle + 1;
        else {
            *position = middle;
            return true;
        }
    }
    *position = low;
    return false;
}

}  // namespace

// A dispatch walking an event node's list; a handler unlinked meanwhile moves the walk on.
struct XQEVENT_MANAGER::WALK {
    HANDLER* next;
    WALK* outer;
};

struct XQEVENT_MANAGER::EVENT {
    XQCRITICAL_SECTION lock;
    LIST_HEAD head;
    WALK* walks = nullptr;
    explicit EVENT(uint32_t eventHash) : head(eventHash) { XQCriticalSection_Init(&lock, 1); }
    ~EVENT() { XQCriticalSection_Destroy(&lock); }
    uint32_t Hash() const { return head.Event(); }
};

struct XQEVENT_MANAGER::CATEGORY {
    XQCRITICAL_SECTION lock;
    XQHEAPINTERFACE* heap;
    EVENT** items = nullptr;
    uint32_t count = 0;
    uint32_t capacity = 0;
    uint32_t hash;
    CATEGORY(XQHEAPINTERFACE* h, uint32_t categoryHash) : heap(h), hash(categoryHash) {
        XQCriticalSection_Init(&lock, 1);
    }
    ~CATEGORY() {
        for (uint32_t i = 0; i < count; ++i) {
            items[i]->~EVENT();
            XQHeap_FreeIn(heap, items[i], kFileHash, __LINE__);
        }
        if (items) XQHeap_FreeIn(heap, items, kFileHash, __LINE__);
        XQCriticalSection_Destroy(&lock);
    }
    uint32_t Hash() const { return hash; }
};

struct XQEVENT_MANAGER::CATEGORY_TABLE {
    XQCRITICAL_SECTION lock;
    XQHEAPINTERFACE* heap;
    CATEGORY** items = nullptr;
    uint32_t count = 0;
    uint32_t capacity = 0;
    explicit CATEGORY_TABLE(XQHEAPINTERFACE* h) : heap(h) { XQCriticalSection_Init(&lock, 1); }
    ~CATEGORY_TABLE() {
        for (uint32_t i = 0; i < count; ++i) {
            items[i]->~CATEGORY();
            XQHeap_FreeIn(heap, items[i], kFileHash, __LINE__);
        }
        if (items) XQHeap_FreeIn(heap, items, kFileHash, __LINE__);
        XQCriticalSection_Destroy(&lock);
    }
};

namespace {

// Finds or creates the node of `hash` in a sorted pointer array on the private heap.
template <class NODE, class... ARGS>
NODE* FindOrCreate(XQHEAPINTERFACE* heap, NODE**& items, uint32_t& count, uint32_t& capacity, uint32_t hash,
                   ARGS... args) {
    uint32_t at;
    if (Search(items, count, hash, &at)) return items[at];
    void* block = XQHeap_Allocate(heap, sizeof(NODE), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) return nullptr;
    NODE* node = new (block) NODE(args...);
    if (count == capacity) {
        uint32_t grown = capacity == 0 ? 1 : capacity * 2;
        auto** array = static_cast<NODE**>(
            XQHeap_Reallocate(heap, items, uint64_t(grown) * sizeof(NODE*), 8, 0, kFileHash, __LINE__, 0));
        if (array == nullptr) {
            node->~NODE();
            XQHeap_FreeIn(heap, node, kFileHash, __LINE__);
            return nullptr;
        }
        items = array;
        capacity = grown;
    }
    std::memmove(&items[at + 1], &items[at], uint64_t(count - at) * sizeof(NODE*));
    items[at] = node;
    ++count;
    return node;
}

template <class NODE>
NODE* Find(NODE** items, uint32_t count, uint32_t hash) {
    uint32_t at;
    return Search(items, count, hash, &at) ? items[at] : nullptr;
}

// The first node whose hash is above `after` (all nodes in order when walking with `first`).
template <class NODE>
NODE* NextAbove(NODE** items, uint32_t count, uint32_t after, bool first) {
    if (first) return count ? items[0] : nullptr;
    uint32_t at;
    if (Search(items, count, after, &at)) ++at;
    return at < count ? items[at] : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Handlers

XQEVENT_MANAGER::HANDLER::HANDLER(XQEVENT_MANAGER* owner, uint32_t identifierHash, uint32_t categoryHash,
                                  uint32_t eventHash)
    : previous(this), next(this), manager(owner), category(categoryHash), event(eventHash), identifier(identifierHash) {
    if (manager != nullptr) manager->Register(this);
}

XQEVENT_MANAGER::HANDLER::~HANDLER() {
    if (manager != nullptr) manager->Unregister(this);
}

XQEVENT_MANAGER::LIST_HEAD::LIST_HEAD(uint32_t eventHash)
    : HANDLER(nullptr, XQEVENT_SENTINEL, XQEVENT_SENTINEL, eventHash) {}

XQEVENT_MANAGER::LIST_HEAD::~LIST_HEAD() {
    // Handlers still linked are left on their own.
    HANDLER* h = next;
    while (h != this) {
        HANDLER* n = h->next;
        HANDLERS::Init(h);
        h = n;
    }
    HANDLERS::Init(this);
}

void XQEVENT_MANAGER::LIST_HEAD::Append(HANDLER* handler) { HANDLERS::PushBack(this, handler); }

// ---------------------------------------------------------------------------------------------
// Manager

XQEVENT_MANAGER::XQEVENT_MANAGER() { XQCriticalSection_Init(&m_lock, 1); }

XQEVENT_MANAGER::~XQEVENT_MANAGER() {
    uint32_t result;
    Shutdown(&result, XQEVENT_SHUT_DOWN);
    XQCriticalSection_Destroy(&m_lock);
}

XQEVENT_MANAGER* XQEVENT_MANAGER::Get() {
    XQEVENT_MANAGER* manager = g_manager.load(std::memory_order_acquire);
    if (manager != nullptr) return manager;
    XQHEAPINTERFACE* global = get_global_heap();
    void* block = XQHeap_Allocate(global, sizeof(XQEVENT_MANAGER), 8, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) return nullptr;
    XQEVENT_MANAGER* created = new (block) XQEVENT_MANAGER();
    uint32_t result;
    if (created->Init(&result, global, kDefaultBufferSize) != XQEVENT_SUCCESS) {
        created->~XQEVENT_MANAGER();
        XQHeap_FreeEx(block, kFileHash, __LINE__);
        return nullptr;
    }
    XQEVENT_MANAGER* expected = nullptr;
    if (!g_manager.compare_exchange_strong(expected, created, std::memory_order_acq_rel)) {
        // Another thread created it first: keep the registered one.
        created->~XQEVENT_MANAGER();
        XQHeap_FreeEx(block, kFileHash, __LINE__);
        return expected;
    }
    return created;
}

uint32_t XQEVENT_MANAGER::Init(uint32_t* result, XQHEAPINTERFACE* parentHeap, uint64_t bufferSize) {
    XQCRITICAL_SECTION_SCOPE scope(&m_lock);
    if (m_heap != nullptr || m_buffer != nullptr || m_bufferSize != 0) return *result = XQEVENT_ALREADY_INITIALIZED;
    if (parentHeap == nullptr) parentHeap = get_global_heap();
    m_parent = parentHeap;
    void* heapBlock = parentHeap
                          ? XQHeap_Allocate(parentHeap, sizeof(XQHEAP), 16, XQHEAP_FLAG_OBJECT, kFileHash, __LINE__, 0)
                          : nullptr;
    if (heapBlock != nullptr) m_heap = new (heapBlock) XQHEAP(1);
    if (m_heap != nullptr) {
        m_buffer = XQHeap_Allocate(parentHeap, bufferSize, 16, 0, kFileHash, __LINE__, 0);
        if (m_buffer != nullptr) m_bufferSize = bufferSize;
    }
    if (m_heap == nullptr || m_buffer == nullptr) return Shutdown(result, XQEVENT_OUT_OF_MEMORY);
    m_heap->Configure(0, nullptr, "XQEVENT_MANAGER::Init");
    if (!m_heap->AddRegion(m_buffer, m_bufferSize, kFileHash, __LINE__, 0, nullptr))
        return Shutdown(result, XQEVENT_OUT_OF_MEMORY);
    void* tableBlock = XQHeap_Allocate(m_heap, sizeof(CATEGORY_TABLE), 16, 0, kFileHash, __LINE__, 0);
    if (tableBlock == nullptr) return Shutdown(result, XQEVENT_OUT_OF_MEMORY);
    m_table = new (tableBlock) CATEGORY_TABLE(m_heap);
    m_state = 0;
    return *result = XQEVENT_SUCCESS;
}

uint32_t XQEVENT_MANAGER::Shutdown(uint32_t* result, uint32_t code) {
    XQCRITICAL_SECTION_SCOPE scope(&m_lock);
    m_state = code;
    if (m_table != nullptr) {
        m_table->~CATEGORY_TABLE();
        XQHeap_FreeIn(m_heap, m_table, kFileHash, __LINE__);
        m_table = nullptr;
    }
    if (m_heap != nullptr) {
        if (m_buffer != nullptr) m_heap->_RemoveRegion(m_buffer);
        m_heap->~XQHEAP();
        XQHeap_FreeIn(m_parent, m_heap, kFileHash, __LINE__);
        m_heap = nullptr;
    }
    if (m_buffer != nullptr) {
        XQHeap_FreeIn(m_parent, m_buffer, kFileHash, __LINE__);
        m_buffer = nullptr;
    }
    m_bufferSize = 0;
    return *result = code;
}

uint32_t XQEVENT_MANAGER::Register(HANDLER* handler) {
    XQCRITICAL_SECTION_SCOPE managerScope(&m_lock);
    if (m_table == nullptr) return XQEVENT_OUT_OF_MEMORY;
    XQCRITICAL_SECTION_SCOPE tableScope(&m_table->lock);
    CATEGORY* category =
        FindOrCreate<CATEGORY>(m_heap, m_table->items, m_table->count, m_table->capacity, handler->category,
                               static_cast<XQHEAPINTERFACE*>(m_heap), handler->category);
    if (category == nullptr) return XQEVENT_OUT_OF_MEMORY;
    XQCRITICAL_SECTION_SCOPE categoryScope(&category->lock);
    EVENT* event = FindOrCreate<EVENT>(m_heap, category->items, category->count, category->capacity, handler->event,
                                       handler->event);
    if (event == nullptr) return XQEVENT_OUT_OF_MEMORY;
    XQCRITICAL_SECTION_SCOPE eventScope(&event->lock);
    event->head.Append(handler);
    return XQEVENT_SUCCESS;
}

void XQEVENT_MANAGER::Unregister(HANDLER* handler) {
    XQCRITICAL_SECTION_SCOPE managerScope(&m_lock);
    if (m_table == nullptr || !handler->IsLinked()) return;
    XQCRITICAL_SECTION_SCOPE tableScope(&m_table->lock);
    CATEGORY* category = Find(m_table->items, m_table->count, handler->category);
    if (category == nullptr) return;
    XQCRITICAL_SECTION_SCOPE categoryScope(&category->lock);
    EVENT* event = Find(category->items, category->count, handler->event);
    if (event == nullptr) return;
    XQCRITICAL_SECTION_SCOPE eventScope(&event->lock);
    for (WALK* walk = event->walks; walk != nullptr; walk = walk->outer)
        if (walk->next == handler) walk->next = handler->next;
    HANDLERS::Unlink(handler);
}

uint32_t XQEVENT_MANAGER::DispatchEvent(EVENT* node, uint32_t category, uint32_t event, XQFIELDLIST* payload,
                                        XQFIELDLIST* response, LIST_HEAD* context, bool* stopped) {
    uint32_t running = XQEVENT_NOP;
    XQCriticalSection_Enter(&node->lock);
    WALK walk = {node->head.First(), node->walks};
    node->walks = &walk;
    while (walk.next != node->head.End()) {
        HANDLER* handler = walk.next;
        walk.next = handler->next;
        XQCriticalSection_Leave(&node->lock);
        uint32_t code = XQEVENT_NOP;
        handler->Receive(&code, context, category, event, payload, response);
        XQCriticalSection_Enter(&node->lock);
        Fold(&running, code);
        if (code == XQEVENT_STOP) {
            *stopped = true;
            break;
        }
    }
    node->walks = walk.outer;
    XQCriticalSection_Leave(&node->lock);
    return running;
}

uint32_t XQEVENT_MANAGER::DispatchCategory(CATEGORY* node, uint32_t category, uint32_t event, XQFIELDLIST* payload,
                                           XQFIELDLIST* response, LIST_HEAD* context, bool* stopped) {
    uint32_t running = XQEVENT_NOP;
    XQCriticalSection_Enter(&node->lock);
    if (event != 0) {
        uint32_t hashes[2] = {event, 0};
        for (uint32_t h : hashes) {
            EVENT* e = Find(node->items, node->count, h);
            if (e == nullptr) continue;
            XQCriticalSection_Leave(&node->lock);
            Fold(&running, DispatchEvent(e, category, event, payload, response, context, stopped));
            XQCriticalSection_Enter(&node->lock);
            if (*stopped) break;
        }
    } else {
        // Every event node in ascending hash order; nodes added meanwhile are found by hash.
        uint32_t last = 0;
        for (EVENT* e = NextAbove(node->items, node->count, 0, true); e != nullptr;
             e = NextAbove(node->items, node->count, last, false)) {
            last = e->Hash();
            XQCriticalSection_Leave(&node->lock);
            Fold(&running, DispatchEvent(e, category, event, payload, response, context, stopped));
            XQCriticalSection_Enter(&node->lock);
            if (*stopped) break;
        }
    }
    XQCriticalSection_Leave(&node->lock);
    return running;
}

uint32_t XQEVENT_MANAGER::SendEvent(uint32_t* result, uint32_t category, uint32_t event, XQFIELDLIST* payload,
                                    XQFIELDLIST* response) {
    XQCRITICAL_SECTION_SCOPE managerScope(&m_lock);
    if (m_heap == nullptr || m_table == nullptr) return *result = XQEVENT_OUT_OF_MEMORY;
    LIST_HEAD context(XQEVENT_SENTINEL);
    uint32_t running = XQEVENT_NOP;
    bool stopped = false;
    CATEGORY_TABLE* table = m_table;
    XQCriticalSection_Enter(&table->lock);
    if (category != 0) {
        uint32_t hashes[2] = {category, 0};
        for (uint32_t h : hashes) {
            CATEGORY* c = Find(table->items, table->count, h);
            if (c == nullptr) continue;
            XQCriticalSection_Leave(&table->lock);
            Fold(&running, DispatchCategory(c, category, event, payload, response, &context, &stopped));
            XQCriticalSection_Enter(&table->lock);
            if (stopped) break;
        }
    } else {
        uint32_t last = 0;
        for (CATEGORY* c = NextAbove(table->items, table->count, 0, true); c != nullptr;
             c = NextAbove(table->items, table->count, last, false)) {
            last = c->Hash();
            XQCriticalSection_Leave(&table->lock);
            Fold(&running, DispatchCategory(c, category, event, payload, response, &context, &stopped));
            XQCriticalSection_Enter(&table->lock);
            if (stopped) break;
        }
    }
    XQCriticalSection_Leave(&table->lock);
    return *result = running;
}
