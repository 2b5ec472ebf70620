#pragma once
// The process-wide synchronous event switchboard. Handlers register at construction for one
// category (a name hash) and one event of it, or all of its events (event 0), or every category
// (category 0). SendEvent calls every matching handler on the sending thread before it returns:
// the exact category's exact event, then its event 0, then the same for category 0. Locks are
// taken in the order manager, category table, category node, event node; the lower ones are
// released around each call into a lower level and around each handler, so handlers may send
// events and construct or destroy handlers.

#include <cstdint>

#include "engine/base/support/intrusive_list.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
class XQHEAP;
class XQFIELDLIST;

inline constexpr uint32_t XQEVENT_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQEVENT_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQEVENT_ALREADY_INITIALIZED = 0xBA484D66u;
inline constexpr uint32_t XQEVENT_NOP = 0x99CF7BE6u;   // the handler did nothing with the event
inline constexpr uint32_t XQEVENT_STOP = 0x3A65792Du;  // the handler took the event: dispatch ends
inline constexpr uint32_t XQEVENT_SENTINEL = 0x3E057203u;
inline constexpr uint32_t XQEVENT_SHUT_DOWN = 0x65BFB3B6u;

class XQEVENT_MANAGER {
public:
    class LIST_HEAD;
    struct CATEGORY;
    struct EVENT;
    struct CATEGORY_TABLE;
    struct WALK;

    class HANDLER : public XQBASECLASS {
    public:
        static constexpr uint32_t TYPE_ID = 0x5B2B7F22u;
        XQBASECLASS_TYPE_OPERATIONS(HANDLER, XQBASECLASS);

        HANDLER(XQEVENT_MANAGER* manager, uint32_t identifier, uint32_t category, uint32_t event);
        ~HANDLER() override;
        HANDLER(const HANDLER&) = delete;
        HANDLER& operator=(const HANDLER&) = delete;

        // Writes one result code to `result`: XQEVENT_NOP, XQEVENT_SUCCESS, XQEVENT_STOP or another.
        virtual void Receive(uint32_t* result, LIST_HEAD* context, uint32_t category, uint32_t event,
                             XQFIELDLIST* payload, XQFIELDLIST* response) = 0;

        bool IsLinked() const { return next != this; }
        uint32_t Category() const { return category; }
        uint32_t Event() const { return event; }
        uint32_t Identifier() const { return identifier; }

    protected:
        friend class XQEVENT_MANAGER;
        HANDLER* previous;
        HANDLER* next;
        XQEVENT_MANAGER* manager;
        uint32_t category;
        uint32_t event;
        uint32_t identifier;
    };

private:
    using HANDLERS = XQINTRUSIVE_LIST<HANDLER, &HANDLER::previous, &HANDLER::next>;

public:
    // Head of a handler list (and of the dispatch context's follow-up list).
    class LIST_HEAD : public HANDLER {
    public:
        static constexpr uint32_t TYPE_ID = 0x5B115CFCu;  // name hash of the class name
        XQBASECLASS_TYPE_OPERATIONS(LIST_HEAD, HANDLER);
        explicit LIST_HEAD(uint32_t eventHash);
        ~LIST_HEAD() override;
        void Receive(uint32_t* result, LIST_HEAD*, uint32_t, uint32_t, XQFIELDLIST*, XQFIELDLIST*) override {
            *result = XQEVENT_NOP;
        }
        void Append(HANDLER* handler);
        HANDLER* First() { return next; }
        HANDLER* End() { return this; }
    };

    static XQEVENT_MANAGER* Get();

    XQEVENT_MANAGER();
    ~XQEVENT_MANAGER();
    XQEVENT_MANAGER(const XQEVENT_MANAGER&) = delete;
    XQEVENT_MANAGER& operator=(const XQEVENT_MANAGER&) = delete;

    uint32_t Init(uint32_t* result, XQHEAPINTERFACE* parentHeap, uint64_t bufferSize);
    uint32_t Shutdown(uint32_t* result, uint32_t code);
    // The result is XQEVENT_NOP when no handler did anything, XQEVENT_SUCCESS when a handler
    // took the event, or the last other code a handler reported.
    uint32_t SendEvent(uint32_t* result, uint32_t category, uint32_t event, XQFIELDLIST* payload,
                       XQFIELDLIST* response);

    uint32_t StateCode() const { return m_state; }
    bool IsRunning() const { return m_table != nullptr; }

private:
    uint32_t Register(HANDLER* handler);
    void Unregister(HANDLER* handler);
    uint32_t DispatchCategory(CATEGORY* node, uint32_t category, uint32_t event, XQFIELDLIST* payload,
                              XQFIELDLIST* response, LIST_HEAD* context, bool* stopped);
    uint32_t DispatchEvent(EVENT* node, uint32_t category, uint32_t event, XQFIELDLIST* payload, XQFIELDLIST* response,
                           LIST_HEAD* context, bool* stopped);

    XQCRITICAL_SECTION m_lock;
    CATEGORY_TABLE* m_table = nullptr;
    XQHEAP* m_heap = nullptr;
    void* m_buffer = nullptr;
    uint64_t m_bufferSize = 0;
    uint32_t m_state = 0;
    XQHEAPINTERFACE* m_parent = nullptr;
};
