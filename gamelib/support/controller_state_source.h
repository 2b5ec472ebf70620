#pragma once
// Controller states read through a process-wide registry of sources. The registry always holds
// the device source, which reads the platform's controllers and is the sentinel of a circular
// list; code can push a source of its own in front, and from then on every query is answered by
// the most recently added source until it is removed.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

struct alignas(16) CONTROLLER_STATE {
    uint64_t Device;
    uint32_t Flags;
    uint32_t Value;
    int32_t Rows[15];
    int32_t SubRecordCount;  // at most 2
    float SubRecords[2][16];
};

class CONTROLLER_STATE_SOURCE : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("CONTROLLER_STATE_SOURCE");
    XQBASECLASS_TYPE_OPERATIONS(CONTROLLER_STATE_SOURCE, XQBASECLASS);

    CONTROLLER_STATE_SOURCE() = default;
    // Leaves the registry's list: the neighbours are joined and the source points to itself.
    ~CONTROLLER_STATE_SOURCE() override { Unlink(); }
    CONTROLLER_STATE_SOURCE(const CONTROLLER_STATE_SOURCE&) = delete;
    CONTROLLER_STATE_SOURCE& operator=(const CONTROLLER_STATE_SOURCE&) = delete;

    virtual void GetControllerState(int32_t index, CONTROLLER_STATE* out) = 0;

    bool IsLinked() const { return Next != this; }
    void Unlink() {
        Previous->Next = Next;
        Next->Previous = Previous;
        Previous = this;
        Next = this;
    }

    uint32_t Word = 0;
    CONTROLLER_STATE_SOURCE* Previous = this;
    CONTROLLER_STATE_SOURCE* Next = this;
};

// Reads the platform's controllers; indices of 9 and above read as empty.
class CONTROLLER_DEVICE_SOURCE : public CONTROLLER_STATE_SOURCE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("CONTROLLER_DEVICE_SOURCE");
    XQBASECLASS_TYPE_OPERATIONS(CONTROLLER_DEVICE_SOURCE, CONTROLLER_STATE_SOURCE);

    void GetControllerState(int32_t index, CONTROLLER_STATE* out) override;
};

class CONTROLLER_STATE_SOURCE_REGISTRY : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("CONTROLLER_STATE_SOURCE_REGISTRY");
    XQBASECLASS_TYPE_OPERATIONS(CONTROLLER_STATE_SOURCE_REGISTRY, XQBASECLASS);

    // Publishes itself as the process-wide registry.
    explicit CONTROLLER_STATE_SOURCE_REGISTRY(CONTROLLER_DEVICE_SOURCE* device);
    // Clears the process-wide pointer.
    ~CONTROLLER_STATE_SOURCE_REGISTRY() override;
    CONTROLLER_STATE_SOURCE_REGISTRY(const CONTROLLER_STATE_SOURCE_REGISTRY&) = delete;
    CONTROLLER_STATE_SOURCE_REGISTRY& operator=(const CONTROLLER_STATE_SOURCE_REGISTRY&) = delete;

    // Answered by the most recently added source, or by the device source.
    void GetControllerState(int32_t index, CONTROLLER_STATE* out);
    // Refused unless the source is unlinked; links it in front of all others.
    bool AddSource(CONTROLLER_STATE_SOURCE* source);
    // False for a source the list does not hold.
    bool RemoveSource(CONTROLLER_STATE_SOURCE* source);

    CONTROLLER_DEVICE_SOURCE* Device;
};

// The registry made at start-up; null after its destruction.
CONTROLLER_STATE_SOURCE_REGISTRY* ControllerStateSources_Get();
