#include "host/debug/crash_dump.h"

#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "host/os/module.h"

namespace host {

namespace {

// A small buffered writer that uses nothing but write(2).
struct Writer {
    int fd = -1;
    bool failed = false;
    int error = 0;
    char buffer[1024];
    uint32_t used = 0;

    void Flush() {
        uint32_t done = 0;
        while (done < used && !failed) {
            ssize_t n = ::write(fd, buffer + done, used - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                failed = true;
                error = errno;
                break;
            }
            done += static_cast<uint32_t>(n);
        }
        used = 0;
    }
    void Put(const char* text, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            if (used == sizeof buffer) Flush();
            buffer[used++] = text[i];
        }
    }
    void Text(const char* text) { Put(text, strlen(text)); }
    void Hex(uint64_t value) {
        char digits[19] = "0x";
        char tmp[16];
        int n = 0;
        do {
            tmp[n++] = "0123456789abcdef"[value & 15];
            value >>= 4;
        } while (value != 0);
        int at = 2;
        while (n > 0) digits[at++] = tmp[--n];
        Put(digits, static_cast<size_t>(at));
    }
    void Dec(int64_t value) {
        char tmp[24];
        int n = 0;
        bool negative = value < 0;
        uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        do {
            tmp[n++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (negative) Put("-", 1);
        while (n > 0) Put(&tmp[--n], 1);
    }
};

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGILL:
            return "SIGILL";
        case SIGFPE:
            return "SIGFPE";
        case SIGABRT:
            return "SIGABRT";
        case 0:
            return "NONE";
        default:
            return "OTHER";
    }
}

bool WriteModule(const char* path, uint64_t start, uint64_t size, void* user) {
    Writer* w = static_cast<Writer*>(user);
    w->Text("module: ");
    w->Hex(start);
    w->Text(" ");
    w->Hex(start + size);
    w->Text(" ");
    w->Text(path != nullptr ? path : "");
    w->Text("\n");
    return true;
}

void CopyMaps(Writer* w) {
    int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char chunk[512];
    bool lineStart = true;
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (lineStart) w->Text("map: ");
            w->Put(&chunk[i], 1);
            lineStart = chunk[i] == '\n';
        }
    }
    if (!lineStart) w->Text("\n");
    ::close(fd);
}

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
struct sigaction g_previous[sizeof kSignals / sizeof kSignals[0]];
std::atomic<bool> g_installed{false};
char g_path[1024];
std::atomic<bool> g_full{false};
std::atomic<int> g_inHandler{0};

void OnFatalSignal(int signal, siginfo_t* info, void*) {
    // Only the first crashing thread writes; others wait for the process to end.
    if (g_inHandler.exchange(1) == 0) {
        uint64_t frames[64];
        void* raw[64];
        int count = ::backtrace(raw, 64);
        for (int i = 0; i < count; ++i) frames[i] = reinterpret_cast<uint64_t>(raw[i]);
        CrashInfo crash{static_cast<uint32_t>(signal),
                        signal,
                        info != nullptr ? reinterpret_cast<uint64_t>(info->si_addr) : 0,
                        CurrentThreadId(),
                        frames,
                        static_cast<uint32_t>(count > 0 ? count : 0)};
        WriteCrashDump(g_path, crash, g_full.load());
    }
    // Let the signal take its default course.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

}  // namespace

uint32_t CurrentThreadId() { return static_cast<uint32_t>(::syscall(SYS_gettid)); }

CrashDumpOutcome WriteCrashDump(const char* path, const CrashInfo& info, bool fullMemory) {
    CrashDumpOutcome outcome{0, 0};
    if (path == nullptr || path[0] == 0) return {1, ENOENT};
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return {1, errno};
    Writer w;
    w.fd = fd;
    w.Text("FULLCOURT CRASH DUMP 1\ncode: ");
    w.Hex(info.code);
    w.Text("\nsignal: ");
    w.Dec(info.signal);
    w.Text(" ");
    w.Text(SignalName(info.signal));
    w.Text("\naddress: ");
    w.Hex(info.faultAddress);
    w.Text("\npid: ");
    w.Dec(::getpid());
    w.Text("\nthread: ");
    w.Dec(info.threadId);
    w.Text(fullMemory ? "\nfull: 1\n" : "\nfull: 0\n");
    for (uint32_t i = 0; i < info.frameCount && info.frames != nullptr; ++i) {
        w.Text("frame: ");
        w.Hex(info.frames[i]);
        w.Text("\n");
    }
    EnumerateModules(WriteModule, &w);
    if (fullMemory) CopyMaps(&w);
    w.Text("end\n");
    w.Flush();
    if (w.failed) outcome = {2, w.error};
    if (::close(fd) != 0 && outcome.status == 0) outcome = {2, errno};
    return outcome;
}

bool InstallCrashHandler(const char* path, bool fullMemory) {
    if (path == nullptr) return false;
    size_t length = strlen(path);
    if (length == 0 || length >= sizeof g_path) return false;
    // backtrace loads its unwinder on first use; do that now, not inside the handler.
    void* warm[2];
    ::backtrace(warm, 2);
    memcpy(g_path, path, length + 1);
    g_full.store(fullMemory);
    if (g_installed.exchange(true)) return true;
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
        struct sigaction action {};
        action.sa_sigaction = OnFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        if (::sigaction(kSignals[i], &action, &g_previous[i]) != 0) return false;
    }
    return true;
}

void RemoveCrashHandler() {
    if (!g_installed.exchange(false)) return;
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
}

}  // namespace host

#include <sys/stat.h>

namespace host {

bool CreateFoldersForPath(const char* path) {
    if (path == nullptr) return false;
    char prefix[4096];
    size_t length = strlen(path);
    if (length >= sizeof prefix) return false;
    bool ok = true;
    for (size_t i = 1; i < length; ++i) {
        if ((path[i] != '/' && path[i] != '\\') || path[i - 1] == ':') continue;
        memcpy(prefix, path, i);
        prefix[i] = 0;
        if (::mkdir(prefix, 0755) != 0 && errno != EEXIST) ok = false;
    }
    return ok;
}

}  // namespace host
