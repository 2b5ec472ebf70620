#pragma once
// Crash dumps in our own text format, written by a fatal-signal handler or on request.
//
//   FULLCOURT CRASH DUMP 1
//   code: 0x<code>             (the signal number, or a request code such as 0xE0000001)
//   signal: <n> <name>
//   address: 0x<fault address>
//   pid: <process id>
//   thread: <thread id>
//   full: 0|1
//   frame: 0x<address>          (innermost first)
//   module: 0x<start> 0x<end> <path>
//   map: <line of /proc/self/maps>      (full dumps only)
//   end
//
// Everything on the signal path uses only calls that are safe inside a signal handler.

#include <cstdint>

namespace host {

struct CrashInfo {
    uint32_t code;   // signal number, or the requester's code
    int32_t signal;  // 0 when the dump was requested without a signal
    uint64_t faultAddress;
    uint32_t threadId;
    const uint64_t* frames;  // return addresses of the crashing thread, innermost first
    uint32_t frameCount;
};

// Outcome of a dump: status 0 success, 1 the file could not be created, 2 writing failed; the
// operating-system error number that went with it.
struct CrashDumpOutcome {
    int32_t status;
    int32_t error;
};

// Writes a dump file (created anew, mode 0600). Safe to call inside a signal handler.
CrashDumpOutcome WriteCrashDump(const char* path, const CrashInfo& info, bool fullMemory);

// Installs handlers for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT that write a dump to `path`
// (copied; at most 1,023 characters) and then let the signal take its default course. A second
// call replaces the path. False when the path is too long or a handler cannot be installed.
bool InstallCrashHandler(const char* path, bool fullMemory);
// Restores the handlers that were in place before InstallCrashHandler.
void RemoveCrashHandler();

// The calling thread's id.
uint32_t CurrentThreadId();

}  // namespace host

namespace host {

// Creates every folder along the path: each prefix that ends before a "/" or "\" not following
// a ":"; the last element is not created. False when a folder could not be made.
bool CreateFoldersForPath(const char* path);

}  // namespace host
