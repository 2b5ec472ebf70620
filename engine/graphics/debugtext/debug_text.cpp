#include "engine/graphics/debugtext/debug_text.h"

#include <cstring>

#include "engine/base/threads/critical_section.h"

namespace {

constexpr int32_t kKept = 64;

struct RECORDER {
    XQCRITICAL_SECTION Lock;
    XQDEBUGTEXT_RECORD Lines[kKept];
    int32_t First = 0;
    int32_t Count = 0;
    RECORDER() { XQCriticalSection_Init(&Lock, 1); }
};

RECORDER& Recorder() {
    static RECORDER recorder;
    return recorder;
}

}  // namespace

void XQDebugText_Print8(const char* text, float x, float y, float z, uint32_t colour, uint32_t, const void*,
                        const void*, uint32_t flags, uint32_t, float, float) {
    if (text == nullptr) return;
    RECORDER& r = Recorder();
    XQCRITICAL_SECTION_SCOPE hold(&r.Lock);
    int32_t slot = (r.First + r.Count) % kKept;
    if (r.Count == kKept)
        r.First = (r.First + 1) % kKept;
    else
        ++r.Count;
    XQDEBUGTEXT_RECORD& line = r.Lines[slot];
    std::strncpy(line.Text, text, sizeof(line.Text) - 1);
    line.Text[sizeof(line.Text) - 1] = 0;
    line.X = x;
    line.Y = y;
    line.Z = z;
    line.Colour = colour;
    line.Flags = flags;
}

int32_t XQDebugText_TakeRecorded(XQDEBUGTEXT_RECORD* records, int32_t capacity) {
    RECORDER& r = Recorder();
    XQCRITICAL_SECTION_SCOPE hold(&r.Lock);
    int32_t n = 0;
    while (n < capacity && r.Count > 0) {
        records[n++] = r.Lines[r.First];
        r.First = (r.First + 1) % kKept;
        --r.Count;
    }
    r.First = 0;
    r.Count = 0;
    return n;
}
