#pragma once
// The operating-system layer: what the engine needs of the kernel, with our own names.
// Only this folder includes POSIX headers; engine and game code call these functions.

#include <cstddef>
#include <cstdint>

namespace host {

// ---- threads -------------------------------------------------------------------------------

// The kernel's id of the calling thread (never 0).
uint64_t ThreadId();
// The process id.
uint32_t ProcessId();
// Number of processors this process may run on.
uint32_t ProcessorCount();
// Gives up the rest of the calling thread's time slice.
void YieldThread();
// Sleeps at least the given number of microseconds (0 yields).
void SleepMicroseconds(uint64_t microseconds);

// A recursive mutex with no bookkeeping of its own; the engine's owner-tracking lock builds on it.
// Storage is opaque so that this header stays free of system headers.
class RecursiveMutex {
public:
    RecursiveMutex();
    ~RecursiveMutex();
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    void Lock();
    bool TryLock();
    void Unlock();

private:
    alignas(16) unsigned char storage_[64];
};

// ---- clocks --------------------------------------------------------------------------------

// Monotonic counter in nanoseconds since an arbitrary point; never goes backwards.
uint64_t MonotonicNanoseconds();
// Ticks per second of MonotonicNanoseconds (the performance-counter frequency).
constexpr uint64_t kMonotonicFrequency = 1000000000ull;
// Wall-clock time in nanoseconds since 1970-01-01 UTC.
int64_t WallClockNanoseconds();
// Offset of local time from UTC, in minutes, at the given wall-clock time (seconds since 1970);
// positive east of Greenwich. Also returns whether daylight saving is in force.
int32_t LocalTimeOffsetMinutes(int64_t unixSeconds, bool* daylightOut);

// ---- environment and process ---------------------------------------------------------------

// Copies the value of an environment variable into buffer (terminated, truncated to fit).
// Returns the value's full length, or -1 when the variable does not exist.
int64_t GetEnvironment(const char* name, char* buffer, size_t capacity);
// Sets (value non-null) or removes (value null) an environment variable. True on success.
bool SetEnvironment(const char* name, const char* value);
// Full path of the running executable; returns its length, 0 on failure.
size_t ExecutablePath(char* buffer, size_t capacity);
// The machine's host name; returns its length, 0 on failure.
size_t HostName(char* buffer, size_t capacity);
// The user's preferred language as an ISO 639 code with optional region ("en-US"), from the locale
// environment; "en-US" when none is set. Returns its length.
size_t UserLanguage(char* buffer, size_t capacity);
// The command line the process was started with, arguments separated by single spaces.
size_t CommandLine(char* buffer, size_t capacity);
// One argument of the command line (0 is the program), whole even when it holds spaces: its full
// length, or -1 when there is no such argument. Writes at most capacity - 1 bytes and a zero.
int64_t CommandLineArgument(int32_t index, char* buffer, size_t capacity);

// ---- virtual memory ------------------------------------------------------------------------

size_t PageSize();
// Reserves address space without backing it; null on failure.
void* ReserveMemory(size_t size);
// Makes a reserved range readable and writable; false on failure.
bool CommitMemory(void* address, size_t size);
// Returns a committed range to the system, keeping the reservation.
bool DecommitMemory(void* address, size_t size);
// Releases a reservation made by ReserveMemory.
bool ReleaseMemory(void* address, size_t size);
// Reserves and commits in one call; null on failure.
void* AllocatePages(size_t size);

}  // namespace host
