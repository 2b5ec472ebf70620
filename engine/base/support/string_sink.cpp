#include "engine/base/support/string_sink.h"

#include "engine/base/stream/string_builder.h"

void XQSTRING_SINK::Overflow(const char* data, uint64_t length) {
    // Every write reaches here (the sink keeps no window of its own); the builder takes at most
    // 2^31 - 1 characters per call.
    while (length > 0) {
        int32_t piece = length > 0x40000000u ? 0x40000000 : static_cast<int32_t>(length);
        if (m_builder == nullptr || m_builder->Append8(data, piece) < piece) m_failed = true;
        data += piece;
        length -= static_cast<uint64_t>(piece);
    }
}
