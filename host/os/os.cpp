#include "host/os/os.h"

#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace host {

uint64_t ThreadId() { return static_cast<uint64_t>(::syscall(SYS_gettid)); }

uint32_t ProcessId() { return static_cast<uint32_t>(::getpid()); }

uint32_t ProcessorCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
        int n = CPU_COUNT(&set);
        if (n > 0) return static_cast<uint32_t>(n);
    }
    long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<uint32_t>(n) : 1u;
}

void YieldThread() { ::sched_yield(); }

void SleepMicroseconds(uint64_t microseconds) {
    if (microseconds == 0) {
        ::sched_yield();
        return;
    }
    timespec ts{static_cast<time_t>(microseconds / 1000000u), static_cast<long>((microseconds % 1000000u) * 1000u)};
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

static_assert(sizeof(pthread_mutex_t) <= 64, "RecursiveMutex storage too small");

RecursiveMutex::RecursiveMutex() {
    pthread_mutexattr_t attr;
    ::pthread_mutexattr_init(&attr);
    ::pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    ::pthread_mutex_init(reinterpret_cast<pthread_mutex_t*>(storage_), &attr);
    ::pthread_mutexattr_destroy(&attr);
}
RecursiveMutex::~RecursiveMutex() { ::pthread_mutex_destroy(reinterpret_cast<pthread_mutex_t*>(storage_)); }
void RecursiveMutex::Lock() { ::pthread_mutex_lock(reinterpret_cast<pthread_mutex_t*>(storage_)); }
bool RecursiveMutex::TryLock() { return ::pthread_mutex_trylock(reinterpret_cast<pthread_mutex_t*>(storage_)) == 0; }
void RecursiveMutex::Unlock() { ::pthread_mutex_unlock(reinterpret_cast<pthread_mutex_t*>(storage_)); }

uint64_t MonotonicNanoseconds() {
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

int64_t WallClockNanoseconds() {
    timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000ll + ts.tv_nsec;
}

int32_t LocalTimeOffsetMinutes(int64_t unixSeconds, bool* daylightOut) {
    time_t t = static_cast<time_t>(unixSeconds);
    tm local{};
    if (::localtime_r(&t, &local) == nullptr) {
        if (daylightOut) *daylightOut = false;
        return 0;
    }
    if (daylightOut) *daylightOut = local.tm_isdst > 0;
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}

int64_t GetEnvironment(const char* name, char* buffer, size_t capacity) {
    if (name == nullptr) return -1;
    const char* value = ::getenv(name);
    if (value == nullptr) return -1;
    size_t len = std::strlen(value);
    if (buffer != nullptr && capacity > 0) {
        size_t n = len < capacity - 1 ? len : capacity - 1;
        std::memcpy(buffer, value, n);
        buffer[n] = 0;
    }
    return static_cast<int64_t>(len);
}

bool SetEnvironment(const char* name, const char* value) {
    if (name == nullptr || *name == 0) return false;
    if (value == nullptr) return ::unsetenv(name) == 0;
    return ::setenv(name, value, 1) == 0;
}

static size_t CopyOut(const char* text, size_t len, char* buffer, size_t capacity) {
    if (buffer == nullptr || capacity == 0) return len;
    size_t n = len < capacity - 1 ? len : capacity - 1;
    std::memcpy(buffer, text, n);
    buffer[n] = 0;
    return n;
}

size_t ExecutablePath(char* buffer, size_t capacity) {
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return 0;
    return CopyOut(path, static_cast<size_t>(n), buffer, capacity);
}

size_t HostName(char* buffer, size_t capacity) {
    char name[256];
    if (::gethostname(name, sizeof(name)) != 0) return 0;
    name[sizeof(name) - 1] = 0;
    return CopyOut(name, std::strlen(name), buffer, capacity);
}

size_t UserLanguage(char* buffer, size_t capacity) {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* v : vars) {
        const char* value = ::getenv(v);
        if (value == nullptr || *value == 0) continue;
        // "en_US.UTF-8" becomes "en-US"; the C and POSIX locales name no language.
        char out[32];
        size_t n = 0;
        for (const char* p = value; *p && *p != '.' && *p != '@' && n < sizeof(out) - 1; ++p)
            out[n++] = (*p == '_') ? '-' : *p;
        out[n] = 0;
        if (n == 0 || std::strcmp(out, "C") == 0 || std::strcmp(out, "POSIX") == 0) continue;
        return CopyOut(out, n, buffer, capacity);
    }
    return CopyOut("en-US", 5, buffer, capacity);
}

size_t CommandLine(char* buffer, size_t capacity) {
    FILE* f = std::fopen("/proc/self/cmdline", "rb");
    if (f == nullptr) return CopyOut("", 0, buffer, capacity);
    char raw[8192];
    size_t n = std::fread(raw, 1, sizeof(raw) - 1, f);
    std::fclose(f);
    while (n > 0 && raw[n - 1] == 0) --n;
    for (size_t i = 0; i < n; ++i)
        if (raw[i] == 0) raw[i] = ' ';
    return CopyOut(raw, n, buffer, capacity);
}

int64_t CommandLineArgument(int32_t index, char* buffer, size_t capacity) {
    if (buffer != nullptr && capacity > 0) buffer[0] = 0;
    if (index < 0) return -1;
    FILE* f = std::fopen("/proc/self/cmdline", "rb");
    if (f == nullptr) return -1;
    int32_t current = 0;
    size_t length = 0;
    bool found = false;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) {
        if (c == 0) {
            if (current == index) {
                found = true;
                break;
            }
            ++current;
            continue;
        }
        if (current != index) continue;
        if (buffer != nullptr && length + 1 < capacity) buffer[length] = static_cast<char>(c);
        ++length;
    }
    std::fclose(f);
    if (!found && (current != index || length == 0)) return -1;
    if (buffer != nullptr && capacity > 0) buffer[length < capacity ? length : capacity - 1] = 0;
    return static_cast<int64_t>(length);
}

size_t PageSize() {
    static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

void* ReserveMemory(size_t size) {
    void* p = ::mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

bool CommitMemory(void* address, size_t size) { return ::mprotect(address, size, PROT_READ | PROT_WRITE) == 0; }

bool DecommitMemory(void* address, size_t size) {
    if (::madvise(address, size, MADV_DONTNEED) != 0) return false;
    return ::mprotect(address, size, PROT_NONE) == 0;
}

bool ReleaseMemory(void* address, size_t size) { return ::munmap(address, size) == 0; }

void* AllocatePages(size_t size) {
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

}  // namespace host
