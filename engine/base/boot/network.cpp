#include "engine/base/boot/network.h"

#include <atomic>
#include <new>

#include "host/net/network_interfaces.h"

void XQNETWORK::MODE_LISTENER::Unlink() {
    if (owner != nullptr) {
        XQCRITICAL_SECTION_SCOPE scope(&owner->modeLock_);
        MODE_LISTENERS::Unlink(this);
    } else {
        MODE_LISTENERS::Unlink(this);
    }
    owner = nullptr;
}

void XQNETWORK::STATE_LISTENER::Unlink() {
    if (owner != nullptr) {
        XQCRITICAL_SECTION_SCOPE scope(&owner->stateLock_);
        STATE_LISTENERS::Unlink(this);
    } else {
        STATE_LISTENERS::Unlink(this);
    }
    owner = nullptr;
}

XQNETWORK::XQNETWORK() {
    XQCriticalSection_Init(&stateLock_, 1);
    XQCriticalSection_Init(&modeLock_, 1);
}

XQNETWORK::~XQNETWORK() {
    // The socket layer is stopped by the platform class's destructor (its virtual operations are
    // gone by now); here the lists are emptied and the locks destroyed.
    error_ = XQNETWORK_SHUT_DOWN;
    {
        XQCRITICAL_SECTION_SCOPE scope(&stateLock_);
        while (STATE_LISTENERS::IsLinked(&stateListeners_)) {
            STATE_LISTENER* node = stateListeners_.next;
            node->owner = nullptr;
            node->Unlink();
        }
    }
    {
        XQCRITICAL_SECTION_SCOPE scope(&modeLock_);
        while (MODE_LISTENERS::IsLinked(&modeListeners_)) {
            MODE_LISTENER* node = modeListeners_.next;
            node->owner = nullptr;
            node->Unlink();
        }
    }
    XQCriticalSection_Destroy(&stateLock_);
    XQCriticalSection_Destroy(&modeLock_);
}

uint32_t XQNETWORK::AddModeListener(uint32_t* result, MODE_LISTENER* node) {
    XQCRITICAL_SECTION_SCOPE scope(&modeLock_);
    if (node->IsLinked()) node->Unlink();
    MODE_LISTENERS::PushBack(&modeListeners_, node);
    node->owner = this;
    return *result = XQNETWORK_SUCCESS;
}

uint32_t XQNETWORK::AddStateListener(uint32_t* result, STATE_LISTENER* node) {
    XQCRITICAL_SECTION_SCOPE scope(&stateLock_);
    if (node->IsLinked()) node->Unlink();
    STATE_LISTENERS::PushBack(&stateListeners_, node);
    node->owner = this;
    return *result = XQNETWORK_SUCCESS;
}

uint32_t XQNETWORK::RemoveStateListener(uint32_t* result, STATE_LISTENER* node) {
    XQCRITICAL_SECTION_SCOPE scope(&stateLock_);
    STATE_LISTENERS::Unlink(node);
    node->owner = nullptr;
    return *result = XQNETWORK_SUCCESS;
}

uint32_t XQNETWORK::SetMode(uint32_t* result, uint32_t mode) {
    if (mode == mode_) return *result = mode_;
    XQCRITICAL_SECTION_SCOPE scope(&modeLock_);
    mode_ = mode;
    for (MODE_LISTENER* node = modeListeners_.next; node != &modeListeners_;) {
        MODE_LISTENER* next = node->next;  // read first: a listener may leave inside Notify
        node->Notify(mode);
        node = next;
    }
    return *result = mode_;
}

uint32_t XQNETWORK::SetState(uint32_t* result, uint32_t state) {
    XQCRITICAL_SECTION_SCOPE scope(&stateLock_);
    state_ = state;
    for (STATE_LISTENER* node = stateListeners_.next; node != &stateListeners_;) {
        STATE_LISTENER* next = node->next;
        node->Notify(state);
        node = next;
    }
    return *result = state_;
}

uint32_t XQNETWORK::Start(uint32_t* result) {
    {
        XQCRITICAL_SECTION_SCOPE scope(&stateLock_);
        if (state_ != XQNETWORK_NOT_CONNECTED) return *result = state_;
        SetState(result, XQNETWORK_CONNECTING);
    }
    int32_t systemError = 0;
    if (!StartSockets(&systemError)) return SetError(result, XQNETWORK_START_FAILED, systemError);
    localAddress_ = FindLocalAddress();
    return SetState(result, XQNETWORK_CONNECTED);
}

uint32_t XQNETWORK::SetError(uint32_t* result, uint32_t error, int32_t systemError) {
    XQCRITICAL_SECTION_SCOPE scope(&stateLock_);
    error_ = error;
    systemError_ = systemError;
    if (state_ == XQNETWORK_CONNECTED) {
        SetState(result, XQNETWORK_DISCONNECTING);
        StopSockets();
        SetState(result, XQNETWORK_NOT_CONNECTED);
    }
    return *result = state_;
}

XQNETWORK_PLATFORM::~XQNETWORK_PLATFORM() {
    uint32_t result = 0;
    if (GetState() == XQNETWORK_CONNECTED) SetError(&result, XQNETWORK_SHUT_DOWN, 0);
}

bool XQNETWORK_PLATFORM::StartSockets(int32_t* systemError) {
    *systemError = 0;
    return true;
}

uint32_t XQNETWORK_PLATFORM::FindLocalAddress() { return host::LocalIPv4Address(); }

XQNETWORK* XQNetwork_Get() {
    static std::atomic<XQNETWORK*> instance{nullptr};
    XQNETWORK* network = instance.load(std::memory_order_acquire);
    if (network != nullptr) return network;
    alignas(XQNETWORK_PLATFORM) static unsigned char memory[sizeof(XQNETWORK_PLATFORM)];
    static std::atomic<int> built{0};
    if (built.exchange(1) == 0) {
        network = new (memory) XQNETWORK_PLATFORM();
        uint32_t result = 0;
        network->Start(&result);
        instance.store(network, std::memory_order_release);
        return network;
    }
    while ((network = instance.load(std::memory_order_acquire)) == nullptr) {
    }
    return network;
}
