#include "engine/base/json/json_writer.h"

#include <cstring>
#include <type_traits>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/number_format.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/text_sink.h"

namespace {

constexpr uint32_t kFileHash = 0x6C0E9A31u;
const char kTabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";

void WriteTabs(XQTEXT_SINK* s, int n) {
    while (n > 0) {
        int k = n > 32 ? 32 : n;
        s->Write(kTabs, static_cast<uint64_t>(k));
        n -= k;
    }
}

bool IsHexDigit(uint32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Bytes written as they are in front of the first one that needs escaping.
struct SafeTable {
    uint8_t safe[256];
    constexpr SafeTable() : safe() {
        for (int c = 32; c < 127; ++c) safe[c] = 1;
        safe[static_cast<int>('\\')] = 0;
        safe[static_cast<int>('"')] = 0;
        safe[static_cast<int>('`')] = 0;
    }
};
constexpr SafeTable kSafe;

// Units of one call to the escaping routine: at most 10 characters each come out ("\U0010ffff").
constexpr uint64_t kChunkUnits = 96;
constexpr uint64_t kChunkExtension = 96;

template <class C>
bool IsContinuation(C unit) {
    const uint32_t u = static_cast<uint32_t>(static_cast<std::make_unsigned_t<C>>(unit));
    if constexpr (sizeof(C) == 1) return (u & 0xC0) == 0x80;
    if constexpr (sizeof(C) == 2) return u >= 0xDC00 && u <= 0xDFFF;
    return false;
}

// Writes text escaped by the engine's one escaping routine (XQString_AppendEscaped*, JSON
// style, lower-case hexadecimal digits), without quotes. The routine works into a builder; the
// text goes through it in pieces over a stack buffer, cut where no character is split and where
// the next unit is no hexadecimal digit (which would have to be escaped after a numeric escape
// that ended the piece before). 8-bit pieces are copied first, so that decoding a character
// cut off at the end of the text never reads past it.
template <class C>
void WriteEscapedUnits(XQTEXT_SINK* s, const C* text, uint64_t length, uint32_t flags) {
    const uint32_t highestPlain = (flags & XQJSON_FORMAT_RAW_UNICODE) != 0 ? 0x10FFFFu : 127u;
    char out[(kChunkUnits + kChunkExtension + 8) * 10 + 16];
    C units[kChunkUnits + kChunkExtension + 16];
    uint64_t at = 0;
    while (at < length) {
        uint64_t cut = length - at <= kChunkUnits ? length : at + kChunkUnits;
        for (uint64_t extra = 0; cut < length && extra < kChunkExtension + 4; ++extra, ++cut) {
            const uint32_t u = static_cast<uint32_t>(static_cast<std::make_unsigned_t<C>>(text[cut]));
            if (!IsContinuation(text[cut]) && (extra >= kChunkExtension || !IsHexDigit(u))) break;
        }
        const uint64_t n = cut - at;
        std::memcpy(units, text + at, n * sizeof(C));
        std::memset(static_cast<void*>(units + n), 0, 8 * sizeof(C));
        XQSTRING builder(out, sizeof(out), 1);
        if constexpr (sizeof(C) == 1)
            XQString_AppendEscaped8(&builder, units, static_cast<int32_t>(n), '"', true, highestPlain);
        if constexpr (sizeof(C) == 2)
            XQString_AppendEscaped16(&builder, units, static_cast<int32_t>(n), '"', true, highestPlain);
        if constexpr (sizeof(C) == 4)
            XQString_AppendEscaped32(&builder, units, static_cast<int32_t>(n), '"', true, highestPlain);
        s->Write(builder.GetText8(), static_cast<uint64_t>(builder.GetLength()));
        at = cut;
    }
}

void WriteUnsigned(XQTEXT_SINK* s, uint64_t v, bool negative) {
    char buffer[24];
    char* p = buffer + sizeof(buffer);
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative) *--p = '-';
    s->Write(p, static_cast<uint64_t>(buffer + sizeof(buffer) - p));
}

}  // namespace

void XQJson_WriteQuoted(XQTEXT_SINK* s, const char* text, uint64_t length, uint32_t flags) {
    s->WriteChar('"');
    // Most texts need no escape at all: they are written as they are.
    uint64_t plain = 0;
    while (plain < length && kSafe.safe[static_cast<uint8_t>(text[plain])]) ++plain;
    if (plain > 0) s->Write(text, plain);
    if (plain < length) WriteEscapedUnits(s, text + plain, length - plain, flags);
    s->WriteChar('"');
}

int32_t XQJson_FormatNumber(char* buffer, int32_t size, double value, uint32_t flags) {
    // General form, decimal point always shown, default separators and signs.
    struct OPTIONS {
        XQNUMBER_FORMAT single;
        XQNUMBER_FORMAT doubled;
        OPTIONS() {
            single.precision = 8;
            single.decimalPoint = 1;
            single.generalForm = 1;
            doubled = single;
            doubled.precision = 16;
        }
    };
    static const OPTIONS kOptions;
    if (buffer == nullptr || size <= 0) return 0;
    XQSTRING text(buffer, static_cast<uint64_t>(size), 1);
    text.AppendFloat64(&value, (flags & XQJSON_FORMAT_DOUBLE_PRECISION) ? &kOptions.doubled : &kOptions.single);
    return text.GetLength();
}

static void WriteQuotedCodePoints(XQTEXT_SINK* s, const uint32_t* points, uint64_t count, uint32_t flags) {
    s->WriteChar('"');
    WriteEscapedUnits(s, reinterpret_cast<const char32_t*>(points), count, flags);
    s->WriteChar('"');
}

// ---------------------------------------------------------------------------------------------
// Tree to text

void XQJSON_VALUE::ToText(XQTEXT_SINK* s, uint32_t flags) const {
    if (keyHash != 0 && key == nullptr) return;  // read in hash-only mode
    bool compact = (flags & XQJSON_FORMAT_COMPACT) != 0;
    bool flat = (flags & (XQJSON_FORMAT_SINGLE_LINE | XQJSON_FORMAT_COMPACT)) != 0;
    int depth = static_cast<int16_t>(flags & XQJSON_FORMAT_DEPTH_MASK);
    if (!flat) WriteTabs(s, depth);
    if (!(flags & XQJSON_FORMAT_NO_KEYS) && key != nullptr) {
        XQJson_WriteQuoted(s, key, std::strlen(key), flags);
        s->Write(compact ? ":" : ": ", compact ? 1 : 2);
    }
    switch (Kind()) {
        case XQJSON_NONE:
            if (!(flags & XQJSON_FORMAT_SKIP_NULL)) s->Write("null", 4);
            return;
        case XQJSON_STRING: {
            const char* text = payload.string ? payload.string : "";
            XQJson_WriteQuoted(s, text, std::strlen(text), flags);
            return;
        }
        case XQJSON_STRING_CRC:
            WriteUnsigned(s, payload.crc, false);
            return;
        case XQJSON_INT:
            if (IsNegative())
                WriteUnsigned(s, 0 - payload.bits, true);
            else
                WriteUnsigned(s, payload.bits, false);
            return;
        case XQJSON_BOOL:
            if (flags & XQJSON_FORMAT_BOOL_AS_NUMBER)
                s->WriteChar(payload.bits ? '1' : '0');
            else if (payload.bits)
                s->Write("true", 4);
            else
                s->Write("false", 5);
            return;
        case XQJSON_FLOAT: {
            char buffer[48];
            int32_t n = XQJson_FormatNumber(buffer, sizeof(buffer), payload.number, flags);
            s->Write(buffer, static_cast<uint64_t>(n));
            return;
        }
        default:
            break;
    }
    bool object = Kind() == XQJSON_OBJECT;
    s->WriteChar(object ? '{' : '[');
    uint32_t n = Count();
    bool complex = false;
    for (uint32_t i = 0; i < n && !complex; ++i) {
        const XQJSON_VALUE& c = payload.children[i];
        complex = c.key != nullptr || ((c.Kind() == XQJSON_OBJECT || c.Kind() == XQJSON_ARRAY) && c.Count() > 0);
    }
    uint32_t base = flags & ~XQJSON_FORMAT_DEPTH_MASK;
    if (complex) {
        if (!flat) s->WriteChar('\n');
        uint32_t childFlags = base | static_cast<uint16_t>(depth + 1);
        bool first = true;
        for (uint32_t i = 0; i < n; ++i) {
            const XQJSON_VALUE& c = payload.children[i];
            if (c.keyHash != 0 && c.key == nullptr) continue;
            if (!first) s->Write(",\n", flat ? 1 : 2);
            first = false;
            c.ToText(s, childFlags);
        }
        if (!flat) {
            s->WriteChar('\n');
            WriteTabs(s, depth);
        }
    } else {
        if (!compact) s->WriteChar(' ');
        uint32_t written = 0;
        for (uint32_t i = 0; i < n; ++i) {
            const XQJSON_VALUE& c = payload.children[i];
            if (c.keyHash != 0 && c.key == nullptr) continue;
            if (written > 0) {
                if (!flat && written % 32 == 0) {
                    s->Write(",\n", 2);
                    WriteTabs(s, depth);
                } else {
                    s->Write(compact ? "," : ", ", compact ? 1 : 2);
                }
            }
            c.ToText(s, base);
            ++written;
        }
        if (!compact) s->WriteChar(' ');
    }
    s->WriteChar(object ? '}' : ']');
}

// ---------------------------------------------------------------------------------------------
// Writer

XQJSON_WRITER::XQJSON_WRITER(XQHEAPINTERFACE* heap, XQTEXT_SINK* output) : m_heap(heap), m_output(output) {
    m_fallback = {0, 0, 0, 1, 0};
    m_scratch.InitEmpty(heap);
}

XQJSON_WRITER::~XQJSON_WRITER() { Reset(); }

void XQJSON_WRITER::Reset() {
    while (m_depth >= 0) End();
    if (m_levels) XQHeap_FreeEx(m_levels, kFileHash, __LINE__);
    m_levels = nullptr;
    m_capacity = 0;
    m_scratch.Free(false);
    m_output = nullptr;
    m_fallback = {0, 0, 0, 1, 0};
}

void XQJSON_WRITER::Separate(bool closing) {
    LEVEL& level = Current();
    if (level.separatorDone) return;
    level.separatorDone = 1;
    if (!closing && level.hasItems) m_output->WriteChar(',');
    bool compact = (level.flags & XQJSON_FORMAT_COMPACT) != 0;
    bool inlineItem = (level.flags & XQJSON_FORMAT_SINGLE_LINE) || (closing && !level.hasItems && !level.keyPending);
    // The closing bracket of a single-line level stays on the line of its last item.
    if (inlineItem && (m_itemsOnLine < m_itemsPerLineLimit || closing)) {
        if (!closing) ++m_itemsOnLine;
        if (!compact) m_output->WriteChar(' ');
    } else {
        m_output->WriteChar('\n');
        m_itemsOnLine = 0;
        WriteTabs(m_output, closing ? m_depth : m_depth + 1);
    }
}

void XQJSON_WRITER::WriteKey(const char* key) {
    Separate(false);
    LEVEL& level = Current();
    if (key == nullptr || (level.flags & XQJSON_FORMAT_NO_KEYS) || level.isArray || m_depth < 0) return;
    if (level.keyPending) {
        WriteNull(nullptr);
        Separate(false);
    }
    XQJson_WriteQuoted(m_output, key, std::strlen(key), level.flags);
    bool compact = (level.flags & XQJSON_FORMAT_COMPACT) != 0;
    m_output->Write(compact ? ":" : ": ", compact ? 1 : 2);
    Current().keyPending = 1;
}

void XQJSON_WRITER::AfterValue() {
    LEVEL& level = Current();
    level.hasItems = 1;
    level.keyPending = 0;
    level.separatorDone = 0;
}

void XQJSON_WRITER::PushLevel(uint32_t setFlags, uint32_t clearFlags, bool isArray) {
    LEVEL& parent = Current();
    uint32_t parentFlags = m_depth >= 0 ? parent.flags : 0;
    parent.hasItems = 1;
    parent.keyPending = 0;
    ++m_depth;
    if (static_cast<uint32_t>(m_depth) >= m_capacity) {
        LEVEL* grown =
            static_cast<LEVEL*>(XQHeap_Reallocate(m_heap ? m_heap : get_global_heap(), m_levels,
                                                  (m_capacity + 1) * sizeof(LEVEL), 8, 0, kFileHash, __LINE__, 0));
        if (grown == nullptr) {
            m_error = 1;
        } else {
            m_levels = grown;
            ++m_capacity;
        }
    }
    LEVEL& level = Current();
    level.isArray = isArray ? 1 : 0;
    level.hasItems = 0;
    level.keyPending = 0;
    level.separatorDone = 0;
    level.flags = m_depth == 0 ? setFlags : (setFlags | (parentFlags & ~clearFlags));
}

void XQJSON_WRITER::BeginObject(const char* key, uint32_t setFlags, uint32_t clearFlags) {
    LEVEL& level = Current();
    if (key == nullptr && m_depth >= 0 && level.hasItems && !level.keyPending) {
        bool compact = (level.flags & XQJSON_FORMAT_COMPACT) != 0;
        m_output->Write(compact ? "," : ", ", compact ? 1 : 2);
    } else {
        WriteKey(key);
    }
    m_output->WriteChar('{');
    PushLevel(setFlags, clearFlags, false);
}

void XQJSON_WRITER::BeginArray(const char* key, uint32_t setFlags, uint32_t clearFlags) {
    WriteKey(key);
    m_output->WriteChar('[');
    PushLevel(setFlags, clearFlags, true);
}

void XQJSON_WRITER::End() {
    if (m_depth < 0) return;
    Separate(true);
    m_output->WriteChar(Current().isArray ? ']' : '}');
    --m_depth;
    AfterValue();
}

void XQJSON_WRITER::WriteNull(const char* key) {
    WriteKey(key);
    if (!(Current().flags & XQJSON_FORMAT_SKIP_NULL)) m_output->Write("null", 4);
    AfterValue();
}

void XQJSON_WRITER::WriteScratch(const char* key) {
    WriteKey(key);
    m_scratch.ToText(m_output, (Current().flags & ~XQJSON_FORMAT_DEPTH_MASK) | XQJSON_FORMAT_SINGLE_LINE);
    AfterValue();
}

void XQJSON_WRITER::WriteBool(const char* key, bool value) {
    m_scratch.SetBool(value);
    WriteScratch(key);
}
void XQJSON_WRITER::WriteDouble(const char* key, double value) {
    m_scratch.SetDouble(value);
    WriteScratch(key);
}
void XQJSON_WRITER::WriteFloat(const char* key, float value) {
    m_scratch.SetFloat(value);
    WriteScratch(key);
}
void XQJSON_WRITER::WriteInt(const char* key, int32_t value) {
    m_scratch.SetInt(value);
    WriteScratch(key);
}
void XQJSON_WRITER::WriteInt64(const char* key, int64_t value) {
    m_scratch.SetInt64(value);
    WriteScratch(key);
}
void XQJSON_WRITER::WriteUInt32(const char* key, uint32_t value) {
    m_scratch.SetUInt32(value);
    WriteScratch(key);
}
void XQJSON_WRITER::WriteUInt64(const char* key, uint64_t value) {
    m_scratch.SetUInt64(value);
    WriteScratch(key);
}
void XQJSON_WRITER::WriteInt128(const char* key, XQJSON_INT128 value) {
    m_scratch.SetInt128(value);
    WriteScratch(key);
}
void XQJSON_WRITER::WriteUInt128(const char* key, XQJSON_UINT128 value) {
    m_scratch.SetUInt128(value);
    WriteScratch(key);
}
void XQJSON_WRITER::WriteVector4(const char* key, const XQFLOAT4& value) {
    m_scratch.SetVector4(value);
    WriteScratch(key);
}

void XQJSON_WRITER::WriteStringN(const char* key, const char* text, uint64_t length) {
    WriteKey(key);
    if (text == nullptr) {
        m_output->Write("null", 4);
    } else {
        uint64_t n = 0;
        while (n < length && text[n]) ++n;
        XQJson_WriteQuoted(m_output, text, n, Current().flags);
    }
    AfterValue();
}

void XQJSON_WRITER::WriteString(const char* key, const char* text) {
    WriteStringN(key, text, text ? std::strlen(text) : 0);
}

void XQJSON_WRITER::WriteCodePoints(const char* key, const uint32_t* points, uint64_t count) {
    WriteKey(key);
    if (points == nullptr)
        m_output->Write("null", 4);
    else
        WriteQuotedCodePoints(m_output, points, count, Current().flags);
    AfterValue();
}

void XQJSON_WRITER::WriteString16N(const char* key, const char16_t* text, uint64_t length) {
    if (text == nullptr) {
        WriteCodePoints(key, nullptr, 0);
        return;
    }
    WriteKey(key);
    uint64_t n = 0;
    while (n < length && text[n]) ++n;
    m_output->WriteChar('"');
    WriteEscapedUnits(m_output, text, n, Current().flags);
    m_output->WriteChar('"');
    AfterValue();
}

void XQJSON_WRITER::WriteString16(const char* key, const char16_t* text) { WriteString16N(key, text, UINT64_MAX); }

void XQJSON_WRITER::WriteString32N(const char* key, const char32_t* text, uint64_t count) {
    if (text == nullptr) {
        WriteCodePoints(key, nullptr, 0);
        return;
    }
    WriteKey(key);
    uint64_t n = 0;
    while (n < count && text[n]) ++n;
    m_output->WriteChar('"');
    WriteEscapedUnits(m_output, text, n, Current().flags);
    m_output->WriteChar('"');
    AfterValue();
}

void XQJSON_WRITER::WriteValue(const XQJSON_VALUE* value, uint32_t setFlags, uint32_t clearFlags) {
    if (value == nullptr || (value->keyHash != 0 && value->key == nullptr)) return;
    XQJSON_KIND kind = value->Kind();
    if (kind == XQJSON_OBJECT) {
        BeginObject(value->key, setFlags, clearFlags);
        for (uint32_t i = 0; i < value->Count(); ++i) WriteValue(&value->payload.children[i], 0, 0);
        End();
        return;
    }
    if (kind == XQJSON_ARRAY) {
        WriteKey(value->key);
        m_output->WriteChar('[');
        PushLevel(setFlags, clearFlags, true);
        LEVEL& level = Current();
        uint32_t n = value->Count();
        if (n <= m_itemsPerLineLimit && !(level.flags & XQJSON_FORMAT_SINGLE_LINE)) {
            bool plain = (level.flags & XQJSON_FORMAT_NO_KEYS) != 0;
            if (!plain) {
                plain = true;
                for (uint32_t i = 0; i < n && plain; ++i) {
                    const XQJSON_VALUE& c = value->payload.children[i];
                    plain =
                        c.key == nullptr && !((c.Kind() == XQJSON_OBJECT || c.Kind() == XQJSON_ARRAY) && c.Count() > 0);
                }
            }
            if (plain) level.flags |= XQJSON_FORMAT_SINGLE_LINE;
        }
        for (uint32_t i = 0; i < n; ++i) WriteValue(&value->payload.children[i], 0, 0);
        End();
        return;
    }
    WriteKey(value->key);
    value->ToText(m_output,
                  (Current().flags & ~XQJSON_FORMAT_DEPTH_MASK) | XQJSON_FORMAT_SINGLE_LINE | XQJSON_FORMAT_NO_KEYS);
    AfterValue();
}
