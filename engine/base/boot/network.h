#pragma once
// XQNETWORK: the network start-up object. It starts the socket layer once, finds the machine's
// local IPv4 address and holds two values with listener lists: its state ("NOT_CONNECTED",
// "CONNECTING", "CONNECTED", "DISCONNECTING") and its mode ("INTERNET" when created). Listeners
// derive from MODE_LISTENER or STATE_LISTENER, join a list through the network object, are told
// every new value on the thread that sets it while that list's lock is held, and leave the list
// when destroyed. A listener may leave its own list from inside Notify; it must not remove other
// listeners there.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/typeid/base_class.h"

inline constexpr uint32_t XQNETWORK_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQNETWORK_NOT_CONNECTED = XQHash_Const8("NOT_CONNECTED");
inline constexpr uint32_t XQNETWORK_CONNECTING = XQHash_Const8("CONNECTING");
inline constexpr uint32_t XQNETWORK_CONNECTED = XQHash_Const8("CONNECTED");
inline constexpr uint32_t XQNETWORK_DISCONNECTING = XQHash_Const8("DISCONNECTING");
inline constexpr uint32_t XQNETWORK_MODE_INTERNET = 0xBAC0DC1Du;
inline constexpr uint32_t XQNETWORK_START_FAILED = 0x7E3367AEu;
inline constexpr uint32_t XQNETWORK_WRONG_VERSION = 0x45CE1401u;
inline constexpr uint32_t XQNETWORK_SHUT_DOWN = 0x65BFB3B6u;
inline constexpr uint32_t XQNETWORK_NO_ADDRESS = 0xFFFFFFFFu;

class XQNETWORK : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQNETWORK");
    XQBASECLASS_TYPE_OPERATIONS(XQNETWORK, XQBASECLASS);

    class MODE_LISTENER : public XQBASECLASS {
    public:
        static constexpr uint32_t TYPE_ID = XQHash_Const8("XQNETWORK::MODE_LISTENER");
        XQBASECLASS_TYPE_OPERATIONS(MODE_LISTENER, XQBASECLASS);
        MODE_LISTENER() = default;
        ~MODE_LISTENER() override { Unlink(); }
        MODE_LISTENER(const MODE_LISTENER&) = delete;
        MODE_LISTENER& operator=(const MODE_LISTENER&) = delete;
        virtual void Notify(uint32_t mode) = 0;
        void Unlink();
        bool IsLinked() const { return next != this; }

    private:
        friend class XQNETWORK;
        MODE_LISTENER* previous = this;
        MODE_LISTENER* next = this;
        XQNETWORK* owner = nullptr;
    };

    class STATE_LISTENER : public XQBASECLASS {
    public:
        static constexpr uint32_t TYPE_ID = XQHash_Const8("XQNETWORK::STATE_LISTENER");
        XQBASECLASS_TYPE_OPERATIONS(STATE_LISTENER, XQBASECLASS);
        STATE_LISTENER() = default;
        ~STATE_LISTENER() override { Unlink(); }
        STATE_LISTENER(const STATE_LISTENER&) = delete;
        STATE_LISTENER& operator=(const STATE_LISTENER&) = delete;
        virtual void Notify(uint32_t state) = 0;
        void Unlink();
        bool IsLinked() const { return next != this; }

    private:
        friend class XQNETWORK;
        STATE_LISTENER* previous = this;
        STATE_LISTENER* next = this;
        XQNETWORK* owner = nullptr;
    };

    XQNETWORK();
    ~XQNETWORK() override;
    XQNETWORK(const XQNETWORK&) = delete;
    XQNETWORK& operator=(const XQNETWORK&) = delete;

    // Starts the socket layer and finds the local address; result: the state afterwards.
    uint32_t Start(uint32_t* result);
    // Records a failure and, when connected, stops the socket layer; result: the state.
    uint32_t SetError(uint32_t* result, uint32_t error, int32_t systemError);
    // Stores the state and tells every state listener, also when it did not change.
    uint32_t SetState(uint32_t* result, uint32_t state);
    // Stores the mode and tells the mode listeners; nothing when the mode is unchanged.
    virtual uint32_t SetMode(uint32_t* result, uint32_t mode);

    uint32_t AddModeListener(uint32_t* result, MODE_LISTENER* node);
    uint32_t AddStateListener(uint32_t* result, STATE_LISTENER* node);
    uint32_t RemoveStateListener(uint32_t* result, STATE_LISTENER* node);

    uint32_t GetState() const { return state_; }
    uint32_t GetMode() const { return mode_; }
    uint32_t GetLocalAddress() const { return localAddress_; }
    uint32_t GetError() const { return error_; }
    int32_t GetSystemError() const { return systemError_; }

protected:
    // The socket layer's start and stop, and the local address; the platform class supplies them.
    virtual bool StartSockets(int32_t* systemError) = 0;
    virtual void StopSockets() = 0;
    virtual uint32_t FindLocalAddress() = 0;

private:
    using MODE_LISTENERS = XQINTRUSIVE_LIST<MODE_LISTENER, &MODE_LISTENER::previous, &MODE_LISTENER::next>;
    using STATE_LISTENERS = XQINTRUSIVE_LIST<STATE_LISTENER, &STATE_LISTENER::previous, &STATE_LISTENER::next>;

    class MODE_HEAD : public MODE_LISTENER {
    public:
        void Notify(uint32_t) override {}
    };
    class STATE_HEAD : public STATE_LISTENER {
    public:
        void Notify(uint32_t) override {}
    };

    STATE_HEAD stateListeners_;
    XQCRITICAL_SECTION stateLock_;
    MODE_HEAD modeListeners_;
    XQCRITICAL_SECTION modeLock_;
    uint32_t localAddress_ = 0;
    uint32_t state_ = XQNETWORK_NOT_CONNECTED;
    uint32_t mode_ = XQNETWORK_MODE_INTERNET;
    uint32_t error_ = 0;
    int32_t systemError_ = 0;
};

// The machine's network object (sockets need no library start on this platform).
class XQNETWORK_PLATFORM : public XQNETWORK {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQNETWORK_PLATFORM");
    XQBASECLASS_TYPE_OPERATIONS(XQNETWORK_PLATFORM, XQNETWORK);
    ~XQNETWORK_PLATFORM() override;

protected:
    bool StartSockets(int32_t* systemError) override;
    void StopSockets() override {}
    uint32_t FindLocalAddress() override;
};

// The process's network object, created and started on first use.
XQNETWORK* XQNetwork_Get();
