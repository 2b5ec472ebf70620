#pragma once
// Call stacks for diagnostics. Return addresses are captured on the calling thread and can be
// made module-relative: the high 32 bits hold the case-insensitive name hash of the module's file
// name (0 for the program's own executable), the low 32 bits the offset from the module's start;
// an address in no loaded module keeps its value with bit 63 set. Each thread keeps its own table
// of loaded modules, rebuilt when an address is not found in it, so no lock is needed.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/typeid/base_class.h"

class XQJSON_WRITER;
struct XQHEAPINTERFACE;

inline constexpr uint32_t XQSTACKTRACE_NO_EXECUTABLE_PATH = 0xF19811B5u;
inline constexpr uint32_t XQSTACKTRACE_ENUMERATION_FAILED = 0xCE003431u;
inline constexpr uint32_t XQSTACKTRACE_UNKNOWN_MODULE = 0x2DA11925u;
inline constexpr uint64_t XQSTACKTRACE_UNKNOWN_BIT = 1ull << 63;
// Object-directory key of the fiber-local slot of the module tables.
inline constexpr uint32_t XQSTACKTRACE_SLOT_KEY = 0xE38F6AB5u;

struct XQSTACKTRACE_MODULE {
    uint32_t nameHash;
    const char* name;  // lower case, in the table's pool; null when it did not fit
    uint64_t start;
    uint64_t end;  // exclusive
};

class XQSTACKTRACE_MODULE_TABLE : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0xB4158572u;
    XQBASECLASS_TYPE_OPERATIONS(XQSTACKTRACE_MODULE_TABLE, XQBASECLASS);
    static constexpr uint32_t MAX_MODULES = 256;
    static constexpr int32_t POOL_BYTES = 4096;

    uint64_t count = 0;
    XQSTACKTRACE_MODULE modules[MAX_MODULES] = {};
    int32_t poolUsed = 0;
    char pool[POOL_BYTES] = {};
};

struct XQSTACKTRACE_FRAME {
    uint64_t address;  // absolute, or module-relative when asked
    char module[255];
    char function[255];
    char file[255];
    uint32_t line;
};

// Captures at most `maxFrames` return addresses of the caller, leaving out `skip` frames besides
// its own; made module-relative when `makeRelative` is set. Always "SUCCESS".
uint32_t XQStackTrace_Capture(uint64_t* addresses, uint32_t* count, uint32_t maxFrames, int makeRelative,
                              uint32_t skip);
// Captures and names the frames (module, function; file and line where known). Always "SUCCESS".
uint32_t XQStackTrace_CaptureAndTranslate(XQSTACKTRACE_FRAME* frames, uint32_t* count, uint32_t maxFrames,
                                          XQHEAPINTERFACE* heap, const char* searchPath, int makeRelative,
                                          uint32_t skip);
// Makes absolute addresses module-relative in place.
uint32_t XQStackTrace_MakeRelative(uint64_t* addresses, uint32_t count);
// Adds a module to the calling thread's table; the module at `ownPath` gets no name. Always true.
bool XQStackTrace_AddModule(const char* path, uint64_t start, uint64_t size, const char* ownPath);
// The calling thread's module with that name hash, or null.
const XQSTACKTRACE_MODULE* XQStackTrace_FindModule(uint32_t nameHash);
XQSTACKTRACE_MODULE_TABLE* XQStackTrace_GetModuleTable();
// Empties the calling thread's table (the next miss rebuilds it).
void XQStackTrace_ClearModuleTable();

// Append "TRANSLATED_CALLSTACK" (objects of ADDRESS, MODULE, FILE, LINE, FUNCTION) or
// "CALLSTACK" (texts "module!offset", or a bare offset for the executable) to an open object.
void XQStackTrace_WriteTranslated(XQJSON_WRITER* writer, const XQSTACKTRACE_FRAME* frames, uint32_t count);
void XQStackTrace_WriteCallstack(XQJSON_WRITER* writer, const uint64_t* addresses, uint32_t count);
// The text of one "CALLSTACK" element into a buffer of at least 48 bytes plus the module name.
void XQStackTrace_FormatAddress(char* buffer, uint32_t size, uint64_t relative);

// Tells listeners that a library was loaded at run time (event category 0xEAC1ED83, event
// 0x9FAEBC3A, no payload).
void XQStackTrace_NotifyModuleLoaded();
