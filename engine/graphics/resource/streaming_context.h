#pragma once
// XQSTREAMINGCONTEXT: a resource context that keeps its package open, reads only the central
// directory at creation and loads single objects on request into a fixed number of slots,
// replacing the least recently used one. Objects are read on a read thread (the global
// asynchronous thread), decoded and initialised on a finish thread (the resource handler
// thread), and the requester is called back from the per-frame update on the main thread.

#include <cstdint>

#include "engine/base/file/file.h"
#include "engine/base/threads/async_thread.h"
#include "engine/base/threads/update_list.h"
#include "engine/graphics/resource/resource.h"

// Result codes of Create.
inline constexpr uint32_t XQSTREAMINGCONTEXT_BAD_DESCRIPTION = 0x99F46691u;
inline constexpr uint32_t XQSTREAMINGCONTEXT_NO_SLOTS = 0xD1CFCA9Bu;
inline constexpr uint32_t XQSTREAMINGCONTEXT_CONTROL_ENTRY_FAILED = 0x3CD40975u;

class XQSTREAMINGCONTEXT : public XQRESOURCECONTEXT {
public:
    XQBASECLASS_DECLARE(XQSTREAMINGCONTEXT, "XQSTREAMINGCONTEXT", XQ_UNREFLECTED, XQRESOURCECONTEXT);

    // (object data or null, tag, context, record, user value)
    using CALLBACK = void (*)(void* data, uint32_t tag, XQSTREAMINGCONTEXT* context, XQRESOURCE_OBJECT* object,
                              void* userValue);

    enum SLOT_STATE : int32_t {
        FREE = 0,
        REQUESTED = 1,
        READING = 2,
        READ = 3,
        READY_TO_REPORT = 4,
        READY = 5,
        FAILED = 6,
    };

    struct SLOT;
    class READ_REQUEST : public XQASYNCTHREAD_REQUEST {
    public:
        XQBASECLASS_DECLARE(READ_REQUEST, "XQSTREAMINGCONTEXT::READ_REQUEST", XQ_UNREFLECTED, XQASYNCTHREAD_REQUEST);
        READ_REQUEST() : XQASYNCTHREAD_REQUEST(AUTO_FINISH) {}
        void Execute() override;
        XQSTREAMINGCONTEXT* Context = nullptr;
        SLOT* Slot = nullptr;
    };
    class FINISH_REQUEST : public XQASYNCTHREAD_REQUEST {
    public:
        XQBASECLASS_DECLARE(FINISH_REQUEST, "XQSTREAMINGCONTEXT::FINISH_REQUEST", XQ_UNREFLECTED,
                            XQASYNCTHREAD_REQUEST);
        FINISH_REQUEST() : XQASYNCTHREAD_REQUEST(AUTO_FINISH) {}
        void Execute() override;
        SLOT* Owner = nullptr;
    };
    struct SLOT {
        SLOT* Next = this;
        SLOT* Prev = this;
        READ_REQUEST Read;
        FINISH_REQUEST FinishRequest;
        XQRESOURCE_OBJECT* Current = nullptr;
        XQRESOURCE_OBJECT* Previous = nullptr;
        CALLBACK Callback = nullptr;
        void* UserValue = nullptr;
        int32_t Priority = XQASYNCTHREAD::NORMAL;
        int32_t InsertPosition = 1;
        uint32_t Tag = 0;
        int32_t State = FREE;

        int32_t GetState() const { return __atomic_load_n(&State, __ATOMIC_ACQUIRE); }
        void SetState(int32_t state) { __atomic_store_n(&State, state, __ATOMIC_RELEASE); }
    };

    XQSTREAMINGCONTEXT();
    ~XQSTREAMINGCONTEXT() override;

    int Create(const XQRESOURCECONTEXT_CREATE_DESC* desc, XQASYNCTHREAD_REQUEST* completion) override;
    int Destroy(int deleteWhenFlagged) override;

    // The object's data when it is ready now (the callback is called at once too), else null.
    static void* RequestObject(XQSTREAMINGCONTEXT* context, XQRESOURCE_OBJECT* object, uint32_t tag, CALLBACK callback,
                               void* userValue);
    // Per frame: reports finished slots and starts the reads of requested ones.
    void Update();
    static void CancelAll(XQSTREAMINGCONTEXT* context);
    void ReadObject(SLOT* slot);
    void FinishObject(SLOT* slot, bool success);

    XQASYNCTHREAD* ReadThread = nullptr;
    XQASYNCTHREAD* FinishThread = nullptr;
    int32_t InsertPosition = 1;
    int32_t Priority = XQASYNCTHREAD::NORMAL;

    class UPDATE_NODE : public XQUPDATE_LIST_ENTRY {
    public:
        XQBASECLASS_DECLARE(UPDATE_NODE, "XQSTREAMINGCONTEXT::UPDATE_NODE", XQ_UNREFLECTED, XQUPDATE_LIST_ENTRY);
        void Update() override { Owner->Update(); }
        XQSTREAMINGCONTEXT* Owner = nullptr;
    };
    UPDATE_NODE UpdateNode;
    SLOT SlotList;  // sentinel; least recently used first
    int32_t SlotCount = 1;
    SLOT* Slots = nullptr;
    uint8_t UpdateRegistered = 0;
    XQFILEHANDLE Stream;
    uint8_t* Directory = nullptr;
    const uint8_t** EntryPointers = nullptr;

private:
    bool ReleaseObject(XQRESOURCE_OBJECT* object);
    void MoveToEnd(SLOT* slot);
    void UnlinkSlot(SLOT* slot);
};
