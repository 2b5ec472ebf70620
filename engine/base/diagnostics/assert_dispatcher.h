#pragma once
// The assert dispatcher: every assert and warning of the process (XQDebugMessage_Assert and its
// siblings, debug_message.h) runs through one XQASSERT_DISPATCHER and its handler lists:
// override functions may turn an assert into a warning or back, locator functions may silence a
// message, log functions record it, display functions show it, one action function decides
// whether the caller breaks into the debugger, and finish functions run last. With no handler
// registered nothing is written or shown and every assert returns 0.
//
// A handler is an object of a class derived from one of the kinds below with its own type id
// (XQBASECLASS_TYPE_OPERATIONS); a list holds at most one handler of each class. Handlers unlink
// themselves (Unlink). The dispatcher takes no lock: handlers must be callable from several
// threads at once, and lists change only while no other thread raises asserts (in practice at
// start-up or from configuration callbacks on the main thread). An assert raised on a thread that
// is already inside the dispatcher is dropped.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/typeid/base_class.h"

class XQSTRING;
struct XQFORMAT_ARGUMENT_LIST;
struct XQHEAPINTERFACE;

// Action codes.
inline constexpr uint32_t XQASSERT_ACTION_CONTINUE = 0xD5D0B693u;
inline constexpr uint32_t XQASSERT_ACTION_BREAK = 0xFB28926Au;
inline constexpr uint32_t XQASSERT_ACTION_IGNORE = 0x5C6936AFu;  // carry on and ignore this assert from now on

// A node of a handler list; a node whose next link is itself is in no list.
class XQASSERT_HANDLER_NODE : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_HANDLER_NODE");
    XQBASECLASS_TYPE_OPERATIONS(XQASSERT_HANDLER_NODE, XQBASECLASS);
    XQASSERT_HANDLER_NODE() = default;
    ~XQASSERT_HANDLER_NODE() override { Unlink(); }
    XQASSERT_HANDLER_NODE(const XQASSERT_HANDLER_NODE&) = delete;
    XQASSERT_HANDLER_NODE& operator=(const XQASSERT_HANDLER_NODE&) = delete;

    bool IsLinked() const { return next != this; }
    void Unlink();

    XQASSERT_HANDLER_NODE* previous = this;
    XQASSERT_HANDLER_NODE* next = this;
};

class XQASSERT_DISPLAY_FUNCTION : public XQASSERT_HANDLER_NODE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_DISPLAY_FUNCTION");
    XQBASECLASS_TYPE_OPERATIONS(XQASSERT_DISPLAY_FUNCTION, XQASSERT_HANDLER_NODE);
    // Appends this display's text to the shared display text.
    virtual void Format(XQSTRING* text, int isWarning, uint64_t messageId, const char* channel, const char* subchannel,
                        const char* function, const char* path, const char* fileName, int line, const char16_t* message,
                        XQFORMAT_ARGUMENT_LIST* arguments);
    // Shows the text; 0 declines.
    virtual int Display(XQSTRING* text, int isWarning);
};

class XQASSERT_OVERRIDE_FUNCTION : public XQASSERT_HANDLER_NODE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_OVERRIDE_FUNCTION");
    XQBASECLASS_TYPE_OPERATIONS(XQASSERT_OVERRIDE_FUNCTION, XQASSERT_HANDLER_NODE);
    // Nonzero flips is-warning.
    virtual int Override(int isWarning, uint64_t messageId, const char* channel, const char* subchannel,
                         const char* function, const char* path, const char* fileName, int line,
                         const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments);
};

class XQASSERT_LOG_FUNCTION : public XQASSERT_HANDLER_NODE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_LOG_FUNCTION");
    XQBASECLASS_TYPE_OPERATIONS(XQASSERT_LOG_FUNCTION, XQASSERT_HANDLER_NODE);
    virtual void Log(int isWarning, int entryIsWarning, uint64_t messageId, const char* channel, const char* subchannel,
                     const char* function, const char* path, const char* fileName, int line, const char16_t* message,
                     XQFORMAT_ARGUMENT_LIST* arguments);
};

class XQASSERT_LOCATOR_FUNCTION : public XQASSERT_HANDLER_NODE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_LOCATOR_FUNCTION");
    XQBASECLASS_TYPE_OPERATIONS(XQASSERT_LOCATOR_FUNCTION, XQASSERT_HANDLER_NODE);
    // Nonzero silences the message.
    virtual int Locate(int isWarning, uint64_t messageId, const char* function, const char* path, const char* fileName,
                       int line);
    virtual void ActionTaken(uint32_t action, int isWarning, uint64_t messageId, const char* function, const char* path,
                             const char* fileName, int line);
};

class XQASSERT_FINISH_FUNCTION : public XQASSERT_HANDLER_NODE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_FINISH_FUNCTION");
    XQBASECLASS_TYPE_OPERATIONS(XQASSERT_FINISH_FUNCTION, XQASSERT_HANDLER_NODE);
    virtual void Finish(int isWarning);
};

class XQASSERT_ACTION_FUNCTION : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_ACTION_FUNCTION");
    XQBASECLASS_TYPE_OPERATIONS(XQASSERT_ACTION_FUNCTION, XQBASECLASS);
    // Writes the action code and returns its address.
    virtual uint32_t* Decide(uint32_t* action, int isWarning, uint64_t messageId, const char* channel,
                             const char* subchannel, const char* function, const char* path, const char* fileName,
                             int line, const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments);
};

class XQASSERT_DISPATCHER {
public:
    // The process-wide dispatcher (shared through the object directory).
    static XQASSERT_DISPATCHER* Get();

    // Runs a message through the lists; 1 when the caller must break into the debugger.
    int Process(int isWarning, const char* condition, const char* channel, const char* subchannel, const char* function,
                const char* path, int line, const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments);

    // Link a handler first (atFront) or last. Nothing happens when the node is already linked or
    // a handler of the same class is in the list.
    void AddDisplayFunction(XQASSERT_DISPLAY_FUNCTION* node, int atFront);
    void AddOverrideFunction(XQASSERT_OVERRIDE_FUNCTION* node, int atFront);
    void AddLocatorFunction(XQASSERT_LOCATOR_FUNCTION* node, int atFront);
    void AddLogFunction(XQASSERT_LOG_FUNCTION* node, int atFront);
    void AddFinishFunction(XQASSERT_FINISH_FUNCTION* node, int atFront);
    // Returns the previous action function.
    XQASSERT_ACTION_FUNCTION* SetActionFunction(XQASSERT_ACTION_FUNCTION* function);
    // The result when a display function declines (initially 1).
    void SetDeclinedResult(int32_t result) { declinedResult_ = result; }

    XQASSERT_DISPATCHER();
    XQASSERT_DISPATCHER(const XQASSERT_DISPATCHER&) = delete;
    XQASSERT_DISPATCHER& operator=(const XQASSERT_DISPATCHER&) = delete;

private:
    XQASSERT_ACTION_FUNCTION* action_ = nullptr;
    XQASSERT_DISPLAY_FUNCTION displays_;
    XQASSERT_OVERRIDE_FUNCTION overrides_;
    XQASSERT_LOG_FUNCTION logs_;
    XQASSERT_LOCATOR_FUNCTION locators_;
    XQASSERT_FINISH_FUNCTION finishes_;
    int32_t declinedResult_ = 1;
};

// The log function every dispatcher starts with: one line per message on standard error
// ("ASSERT" or "WARNING", channel/subchannel, path(line), function, condition and the formatted
// message). The channel log that replaces it unlinks it (Unlink).
XQASSERT_LOG_FUNCTION* XQAssert_GetStandardErrorLog();

// Identity of an assert message: CRC-64 over the condition, the message template, the function
// and the file name (each with its terminator); the line and the arguments do not count.
uint64_t XQAssert_MessageId(const char* condition, const char16_t* message, const char* function, const char* fileName);

// The heap of debug messages and reports: 8 MiB taken from the global heap on first use; null
// when that block cannot be had (the next call tries again).
XQHEAPINTERFACE* XQDebugMessage_Preinit_GetHeap();
