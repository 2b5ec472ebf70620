#pragma once
// Assert reports. XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION turns every assert and warning into a JSON
// report (where it was raised, what it said and with which arguments, the call stack, the build),
// sends it over TCP to the report service "XQAssertProcessor", whose address the debug client
// XQDEBUGCLIENT asks of the debug server, and writes a pointer to the report's web view and the
// report itself into the channel log.
//
// The debug server is reached only at the configured address; without one it is 127.0.0.1. The
// report's web-view link is built from a configured host, by default the same loopback host.

#include <cstdint>

#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/diagnostics/handler_config.h"
#include "engine/base/net/socket.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/update_list.h"

class XQJSON_WRITER;
struct XQNETWORKADDRESS;

inline constexpr uint32_t XQDEBUGCLIENT_REQUEST_CODE = 0xF4CE4BB3u;
inline constexpr uint16_t XQDEBUGCLIENT_DEFAULT_PORT = 45323;
inline constexpr uint32_t XQDEBUGCLIENT_NULL = 0x135E11FBu;
inline constexpr uint32_t XQDEBUGCLIENT_WRONG_RUN_MODE = 0x263C1F5Fu;
inline constexpr uint32_t XQDEBUGCLIENT_FAILED = 0x6E7364F1u;
// Feature codes: the debug server's address; the report environment shown in the web view.
inline constexpr uint32_t XQDEBUGCLIENT_SERVER_FEATURE = 0xB2486D72u;
inline constexpr uint32_t XQASSERT_ENVIRONMENT_FEATURE = 0x517C7ED8u;
inline constexpr uint32_t XQASSERT_ENVIRONMENT_DEFAULT = 0x8321FC23u;
inline constexpr uint32_t XQASSERT_PLUGIN_LIST_KEY = 0x09B18ECBu;

// A report plug-in adds members to every report after "IS_WARNING".
class XQDEBUGMESSAGE_XQASSERT_PLUGIN : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQDEBUGMESSAGE_XQASSERT_PLUGIN");
    XQBASECLASS_TYPE_OPERATIONS(XQDEBUGMESSAGE_XQASSERT_PLUGIN, XQBASECLASS);
    XQDEBUGMESSAGE_XQASSERT_PLUGIN() = default;
    ~XQDEBUGMESSAGE_XQASSERT_PLUGIN() override { Unregister(); }
    XQDEBUGMESSAGE_XQASSERT_PLUGIN(const XQDEBUGMESSAGE_XQASSERT_PLUGIN&) = delete;
    XQDEBUGMESSAGE_XQASSERT_PLUGIN& operator=(const XQDEBUGMESSAGE_XQASSERT_PLUGIN&) = delete;

    virtual void AddToReport(XQJSON_WRITER* writer);
    // Links the plug-in last in the process's list unless it is already linked.
    void Register();
    void Unregister();

    XQDEBUGMESSAGE_XQASSERT_PLUGIN* previous = this;
    XQDEBUGMESSAGE_XQASSERT_PLUGIN* next = this;
};

// What sets the reports of one log function apart from those of another.
struct XQASSERT_REPORT_FORM {
    int32_t writeBinPath;        // "BIN_PATH" is written
    int32_t aggregateIsWarning;  // "AGGREGATE" is the current is-warning (else always false)
    int32_t withPlugins;         // the report plug-ins add their members
    // Where the web-view line of the channel log says it comes from.
    const char* viewFile;
    const char* viewFunction;
    int viewLine;
};

// The common part of the log functions that turn asserts into JSON reports: the update that
// stores the default configuration of their section and the application name, the handler that
// follows changes of the section, and the link into the dispatcher while the section's
// "REGISTER_HANDLER" is true.
class XQASSERT_REPORT_LOG_FUNCTION : public XQASSERT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_REPORT_LOG_FUNCTION");
    XQBASECLASS_TYPE_OPERATIONS(XQASSERT_REPORT_LOG_FUNCTION, XQASSERT_LOG_FUNCTION);
    static constexpr const char* DEFAULT_CONFIG = "\n{\n\t\"REGISTER_HANDLER\" : true,\n}\n";

    // Neither `section` nor `form` is copied. Start() brings the function up.
    XQASSERT_REPORT_LOG_FUNCTION(const char* section, const XQASSERT_REPORT_FORM* form);
    // Unlinks the node, removes the update entry; the configuration handler unregisters itself.
    ~XQASSERT_REPORT_LOG_FUNCTION() override;

    void Log(int isWarning, int entryIsWarning, uint64_t messageId, const char* channel, const char* subchannel,
             const char* function, const char* path, const char* fileName, int line, const char16_t* message,
             XQFORMAT_ARGUMENT_LIST* arguments) override;
    // The update: default configuration, application name, locator cache. Idempotent.
    void RegisterDefaults();
    uint32_t* OnConfigChanged(uint32_t* result);
    virtual void ApplyRegistration(int32_t registered);
    int32_t IsRegistered() const { return registered_; }
    const char* GetApplicationName() const { return applicationName_; }
    const char* GetSection() const { return section_; }

protected:
    // Registers the update entry and reads the configuration once; called by the creator.
    void Start(int32_t updatePriority);
    // Hands the finished report text on (the report service, the report-message log).
    virtual void Deliver(const char* report, uint64_t length, const char* fileName, const char* function, int line) = 0;

private:
    class UPDATE : public XQUPDATE_LIST_ENTRY {
    public:
        static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_REPORT_LOG_FUNCTION::UPDATE");
        XQBASECLASS_TYPE_OPERATIONS(UPDATE, XQUPDATE_LIST_ENTRY);
        void Update() override { owner->RegisterDefaults(); }
        XQASSERT_REPORT_LOG_FUNCTION* owner = nullptr;
    };

    const char* section_;
    const XQASSERT_REPORT_FORM* form_;
    UPDATE update_;
    // Applies later changes of the section.
    XQDIAGNOSTICS_CONFIG_HANDLER configHandler_;
    int32_t registered_ = 0;
    char applicationName_[256] = {};
};

class XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION : public XQASSERT_REPORT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION");
    XQBASECLASS_TYPE_OPERATIONS(XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION, XQASSERT_REPORT_LOG_FUNCTION);
    static constexpr const char* SECTION = "XQDEBUGMESSAGE_XQASSERT";

    // The process's function, created on first use (it registers its update and configuration).
    static XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION* Get();

    XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION();
    ~XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION() override;

    // Linking also takes the start-up log on standard error out of the dispatcher.
    void ApplyRegistration(int32_t registered) override;

protected:
    // Sends the report to the report service.
    void Deliver(const char* report, uint64_t length, const char* fileName, const char* function, int line) override;

private:
    XQSOCKET connection_;
    XQCRITICAL_SECTION connectionLock_;  // two threads reporting at once take turns
};

// The report members from "VERSION" to "IS_WARNING" in the given form, then, when the form says
// so, the plug-ins' members.
void XQAssert_WriteReportRecord(const XQASSERT_REPORT_FORM* form, XQJSON_WRITER* writer, int translated, uint32_t skip,
                                int isWarning, int entryIsWarning, uint64_t messageId, uint64_t tick, uint32_t buildId,
                                const char* channel, const char* subchannel, const char* functionName, const char* path,
                                const char* fileName, int line, const char16_t* message,
                                XQFORMAT_ARGUMENT_LIST* arguments, const char* applicationName);
// The report members from "VERSION" to "IS_WARNING", then the plug-ins' members.
void XQDebugMessage_WriteReportRecord(XQASSERT_LOG_FUNCTION* function, XQJSON_WRITER* writer, int translated,
                                      uint32_t skip, int isWarning, int entryIsWarning, uint64_t messageId,
                                      uint64_t tick, uint32_t buildId, const char* channel, const char* subchannel,
                                      const char* functionName, const char* path, const char* fileName, int line,
                                      const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments,
                                      const char* applicationName);
// "ARGUMENTS" (when any) and "MESSAGE": the template with "%s" for the first placeholders.
void XQDebugMessage_WriteMessageAndArguments(XQJSON_WRITER* writer, const char16_t* message,
                                             XQFORMAT_ARGUMENT_LIST* arguments, int32_t maxLength,
                                             int32_t maxArguments);
// The build name cut twice at its last underscore (each time only when one exists after the first
// character), at most size - 1 bytes.
void XQDebugMessage_MakeApplicationName(char* out, uint32_t size, const char* buildName);
// The name hash of the build's identity text.
uint32_t XQDebugMessage_GetBuildId();
// The web-view host of reports (default "http://127.0.0.1"); the text is not copied.
void XQDebugMessage_SetReportViewHost(const char* host);

class XQDEBUGCLIENT {
public:
    static XQDEBUGCLIENT* Get();
    // Asks the debug server for the address of a service. The answer is the server's result code
    // (or the socket layer's code on a failed exchange).
    static uint32_t StartService(XQDEBUGCLIENT* client, uint32_t* result, const char* service,
                                 XQNETWORKADDRESS* address);
    // Overrides the debug server's address (null: back to the feature code, else loopback). A port
    // of 0 means the default port.
    static void SetServerAddress(const XQNETWORKADDRESS* address);
};
