// JSON text to XQJSON_VALUE trees: a token scanner and a tree builder without recursion (an
// explicit stack of at most 64 open containers). Children of the innermost container collect in
// a scratch pool and end in one exactly sized heap block per container.
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/atomic/string/number_reader.h"
#include "engine/base/atomic/string/text_to_number.h"
#include "engine/base/atomic/string/utf.h"
#include "engine/base/compression/compression.h"
#include "engine/base/heap/arena_heap.h"
#include "engine/base/heap/chunk_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/base/json/json_internal.h"
#include "engine/base/json/json_value.h"

namespace {

constexpr uint32_t kFileHash = 0x5A2E7C11u;

inline bool IsSpace(unsigned char c) { return c >= 1 && c <= 32; }

inline void SetCount(XQJSON_VALUE* node, uint32_t count) {
    node->type = (node->type & ((1u << XQJSON_COUNT_SHIFT) - 1)) | (count << XQJSON_COUNT_SHIFT);
}

// Exact powers of ten for the fast decimal path.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Growable scratch text for escaped strings.
struct Scratch {
    XQHEAPINTERFACE* heap;
    char inline_[256];
    char* data = inline_;
    uint64_t length = 0;
    uint64_t capacity = sizeof(inline_);
    bool failed = false;
    explicit Scratch(XQHEAPINTERFACE* h) : heap(h) {}
    ~Scratch() {
        if (data != inline_) XQHeap_FreeEx(data, kFileHash, __LINE__);
    }
    void Append(const char* bytes, uint64_t n) {
        if (failed) return;
        if (length + n > capacity) {
            uint64_t grow = capacity * 2;
            while (grow < length + n) grow *= 2;
            char* block = static_cast<char*>(
                XQHeap_Allocate(heap ? heap : get_global_heap(), grow, 0, 0, kFileHash, __LINE__, 0));
            if (block == nullptr) {
                failed = true;
                return;
            }
            std::memcpy(block, data, length);
            if (data != inline_) XQHeap_FreeEx(data, kFileHash, __LINE__);
            data = block;
            capacity = grow;
        }
        std::memcpy(data + length, bytes, n);
        length += n;
    }
    void AppendCodePoint(uint32_t cp) {
        char bytes[8];
        if (cp > 0x7FFFFFFFu) cp = 0xFFFD;
        char* end = cp <= 0x10FFFF ? XQString_EncodeUtf8(bytes, cp) : XQString_EncodeUtf8(bytes, 0xFFFD);
        Append(bytes, static_cast<uint64_t>(end - bytes));
    }
};

}  // namespace

void XQJSON_PARSER::Reset(const char* text, uint64_t length) {
    start = cursor = text;
    end = text ? text + length : nullptr;
    result = XQJSON_SUCCESS;
    depth = -1;
    line = 1;
}

void XQJSON_PARSER::SkipSpace() {
    const char* p = cursor;
    const char* e = end;
    for (;;) {
        while (p < e && IsSpace(static_cast<unsigned char>(*p))) {
            if (*p == '\n') ++line;
            ++p;
        }
        if (p >= e) break;
        char c = *p;
        if (c == '#' || (c == '/' && p + 1 < e && p[1] == '/')) {
            // To the end of the line; a backslash right before the newline continues it.
            while (p < e && *p != 0) {
                if (*p == '\n') {
                    if (p[-1] != '\\') break;
                    ++line;
                }
                ++p;
            }
            continue;
        }
        if (c == '/' && p + 1 < e && p[1] == '*') {
            p += 2;
            while (p < e && *p != 0 && !(*p == '*' && p + 1 < e && p[1] == '/')) {
                if (*p == '\n') ++line;
                ++p;
            }
            if (p < e && *p == '*') p += 2;
            continue;
        }
        break;
    }
    cursor = p;
}

namespace {

// The usual gap between tokens is nothing or one space: handled here without the full scan for
// newlines and comments.
inline void SkipSpaceQuick(XQJSON_PARSER* parser) {
    const char* p = parser->cursor;
    const char* e = parser->end;
    if (p < e && *p == ' ') ++p;
    if (p < e) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c > 32 && c != '#' && c != '/') {
            parser->cursor = p;
            return;
        }
    }
    parser->SkipSpace();
}

// Copies a short text without a library call (the usual key or word); the destination has room
// for `length` bytes and the source is read only inside its `length` bytes.
inline void CopyShort(char* to, const char* from, uint64_t length) {
    if (length >= 8 && length <= 16) {
        uint64_t a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + length - 8, 8);
        std::memcpy(to, &a, 8);
        std::memcpy(to + length - 8, &b, 8);
    } else if (length >= 4 && length < 8) {
        uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + length - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + length - 4, &b, 4);
    } else if (length < 4) {
        for (uint64_t i = 0; i < length; ++i) to[i] = from[i];
    } else {
        std::memcpy(to, from, length);
    }
}

}  // namespace

// Finds the text between the quotes starting at the cursor; a backslash makes the next byte part
// of the string. Counts newlines. The cursor moves past the closing quote.
bool XQJSON_PARSER::LocateString(const char** begin, const char** close, bool* escaped) {
    const char* p = cursor;
    if (p >= end || *p != '"') {
        result = XQJSON_NO_OPENING_QUOTE;
        return false;
    }
    ++p;
    *begin = p;
    bool anyEscape = false;
    const char* e = end;
    for (;;) {
        // Fast scan to the next byte of interest: sixteen bytes at a time while they lie inside
        // the text, then byte by byte.
#if defined(__SSE2__)
        while (e - p >= 16) {
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i hit = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(bytes, _mm_setzero_si128())));
            int mask = _mm_movemask_epi8(hit);
            if (mask != 0) {
                p += __builtin_ctz(static_cast<unsigned>(mask));
                break;
            }
            p += 16;
        }
#endif
        while (p < e) {
            char c = *p;
            if (c == '"' || c == '\\' || c == '\n' || c == 0) break;
            ++p;
        }
        if (p >= e || *p == 0) {
            result = XQJSON_NO_CLOSING_QUOTE;
            cursor = p;
            return false;
        }
        if (*p == '"') break;
        if (*p == '\n') {
            ++line;
            ++p;
            continue;
        }
        anyEscape = true;
        ++p;  // the backslash
        if (p >= e || *p == 0) {
            result = XQJSON_NO_CLOSING_QUOTE;
            cursor = p;
            return false;
        }
        if (*p == '\n') ++line;
        ++p;
    }
    *close = p;
    *escaped = anyEscape;
    cursor = p + 1;
    return true;
}

uint32_t XQJSON_PARSER::DecodeEscaped(const char* begin, const char* close, char** text, uint64_t* length) {
    Scratch out(heap);
    const char* p = begin;
    while (p < close) {
        const char* run = p;
        while (p < close && *p != '\\') ++p;
        if (p > run) out.Append(run, static_cast<uint64_t>(p - run));
        if (p >= close) break;
        ++p;  // backslash; LocateString guarantees a byte follows inside the string
        char c = *p;
        char simple = 0;
        switch (c) {
            case 'n':
                simple = '\n';
                break;
            case 't':
                simple = '\t';
                break;
            case 'r':
                simple = '\r';
                break;
            case 'b':
                simple = '\b';
                break;
            case 'f':
                simple = '\f';
                break;
            case 'a':
                simple = '\a';
                break;
            case 'e':
                simple = 0x1B;
                break;
            case 'v':
                simple = '\v';
                break;
            case '\\':
                simple = '\\';
                break;
            case '"':
                simple = '"';
                break;
            case '\'':
                simple = '\'';
                break;
            case '?':
                simple = '?';
                break;
            default:
                break;
        }
        if (simple) {
            out.Append(&simple, 1);
            ++p;
            continue;
        }
        if (c >= '0' && c <= '7') {
            uint32_t v = 0;
            int n = 0;
            while (n < 3 && p < close && *p >= '0' && *p <= '7') {
                v = v * 8 + static_cast<uint32_t>(*p++ - '0');
                ++n;
            }
            out.AppendCodePoint(v);
            continue;
        }
        if (c == 'x' || c == 'u' || c == 'U') {
            int maxDigits = c == 'x' ? 16 : (c == 'u' ? 4 : 8);
            const char* q = p + 1;
            uint64_t v = 0;
            int n = 0;
            while (n < maxDigits && q < close && HexDigit(*q) >= 0) {
                v = (v << 4) | static_cast<uint64_t>(HexDigit(*q++));
                ++n;
            }
            if (n > 0 && (c != 'u' || n == 4)) {
                out.AppendCodePoint(v > 0x7FFFFFFFu ? 0xFFFD : static_cast<uint32_t>(v));
                p = q;
                continue;
            }
        }
        // Any other escape keeps its backslash.
        out.Append("\\", 1);
    }
    if (out.failed) return XQJSON_OUT_OF_MEMORY;
    if (names) names->AddName(out.data, out.length);
    if (text != nullptr) {
        *text = CopyText(out.data, out.length);
        if (*text == nullptr) return XQJSON_OUT_OF_MEMORY;
    }
    *length = out.length;
    if (text == nullptr) *length = XQJson_HashBytes(out.data, out.length);  // hash-only callers
    return XQJSON_SUCCESS;
}

char* XQJSON_PARSER::CopyText(const char* text, uint64_t length) {
    char* copy;
    if (arena_ != nullptr)
        copy = static_cast<char*>(arena_->Carve(length + 1));
    else if (carver_ != nullptr)
        copy = static_cast<char*>(carver_->Carve(length + 1));
    else
        return XQJson_CopyText(heap, text, length);
    if (copy == nullptr) return nullptr;
    CopyShort(copy, text, length);
    copy[length] = 0;
    return copy;
}

uint32_t XQJSON_PARSER::TakeString(const char* begin, const char* close, bool escaped, char** text, uint64_t* length) {
    if (escaped) return DecodeEscaped(begin, close, text, length);
    uint64_t n = static_cast<uint64_t>(close - begin);
    if (names) names->AddName(begin, n);
    *text = CopyText(begin, n);
    if (*text == nullptr) return XQJSON_OUT_OF_MEMORY;
    *length = n;
    return XQJSON_SUCCESS;
}

uint32_t XQJSON_PARSER::TakeStringHash(const char* begin, const char* close, bool escaped, uint32_t* hash) {
    if (escaped) {
        uint64_t value = 0;
        uint32_t r = DecodeEscaped(begin, close, nullptr, &value);
        *hash = static_cast<uint32_t>(value);
        return r;
    }
    uint64_t n = static_cast<uint64_t>(close - begin);
    if (names) names->AddName(begin, n);
    *hash = XQJson_HashBytes(begin, n);
    return XQJSON_SUCCESS;
}

int XQJSON_PARSER::TakeStringValue(XQJSON_VALUE* token, const char* begin, const char* close, bool escaped) {
    uint32_t r;
    if (hashStrings) {
        uint32_t hash = 0;
        r = TakeStringHash(begin, close, escaped, &hash);
        token->type = XQJSON_STRING_CRC;
        token->payload.bits = hash;
    } else {
        char* text = nullptr;
        uint64_t length = 0;
        r = TakeString(begin, close, escaped, &text, &length);
        token->type = XQJSON_STRING;
        token->payload.string = text;
    }
    if (r != XQJSON_SUCCESS) {
        result = r;
        return XQJSON_TOKEN_STOP;
    }
    return ExpectSeparator();
}

// Numbers: plain decimal forms are read here directly (exactly, through the fast path when the
// digits and exponent allow it); every other form goes to the engine's number reader.
bool XQJSON_PARSER::ReadNumber(XQJSON_VALUE* token) {
    const char* p = cursor;
    const char* e = end;
    const char* q = p;
    bool negative = false;
    if (q < e && *q == '-') {
        negative = true;
        ++q;
    }
    const char* digits = q;
    uint64_t mantissa = 0;
    int significant = 0;
    while (q < e && *q >= '0' && *q <= '9') {
        if (significant < 19) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(*q - '0');
            if (mantissa) ++significant;
        } else {
            significant = 99;
        }
        ++q;
    }
    uint64_t intDigits = static_cast<uint64_t>(q - digits);
    bool simple = intDigits > 0 && intDigits <= 256;
    if (simple && q < e) {
        char c = *q;
        if (c == '.' || c == 'e' || c == 'E' || c == 'x' || c == 'X' || c == '#' || c == '$') simple = false;
    }
    if (simple && significant <= 19) {
        // Integer: fits 64 bits when at most 19 significant digits, or 20 below 2^64 (handled by
        // the general reader below).
        if (negative) {
            if (mantissa <= 0x8000000000000000ull) {
                token->type = XQJSON_INT | (mantissa ? XQJSON_SIGN_FLAG : 0);
                token->payload.integer = static_cast<int64_t>(0 - mantissa);
                cursor = q;
                return true;
            }
        } else {
            token->type = XQJSON_INT;
            token->payload.bits = mantissa;
            cursor = q;
            return true;
        }
    }
    if (!simple && intDigits > 0 && q < e && (*q == '.' || *q == 'e' || *q == 'E')) {
        // Decimal fraction and exponent: exact fast path (Clinger) for short mantissas.
        const char* r = q;
        int fractionDigits = 0;
        bool exact = significant <= 19;
        if (r < e && *r == '.') {
            ++r;
            while (r < e && *r >= '0' && *r <= '9') {
                if (significant < 19) {
                    mantissa = mantissa * 10 + static_cast<uint64_t>(*r - '0');
                    if (mantissa) ++significant;
                    ++fractionDigits;
                } else if (*r != '0') {
                    exact = false;
                } else {
                    ++fractionDigits, exact = false;
                }
                ++r;
            }
        }
        int exponent = 0;
        bool expOk = true;
        if (r < e && (*r == 'e' || *r == 'E')) {
            const char* s = r + 1;
            bool expNegative = false;
            if (s < e && (*s == '+' || *s == '-')) expNegative = *s++ == '-';
            if (s < e && *s >= '0' && *s <= '9') {
                while (s < e && *s >= '0' && *s <= '9') {
                    if (exponent < 100000) exponent = exponent * 10 + (*s - '0');
                    ++s;
                }
                if (expNegative) exponent = -exponent;
                r = s;
            } else {
                expOk = false;
            }
        }
        bool special = r < e && (*r == '#');
        int scale = exponent - fractionDigits;
        if (exact && expOk && !special && mantissa < (1ull << 53) && scale >= -22 && scale <= 22 &&
            static_cast<uint64_t>(r - p) <= 256) {
            double v = static_cast<double>(mantissa);
            v = scale < 0 ? v / kPow10[-scale] : v * kPow10[scale];
            token->type = XQJSON_FLOAT;
            token->payload.number = negative ? -v : v;
            cursor = r;
            return true;
        }
    }
    // General reader: hexadecimal, "$", true/false in any case, 1.#INF and the rest. The reader
    // works on zero-terminated text, so a bounded copy is made.
    char buffer[260];
    uint64_t n = 0;
    while (n < 256 && p + n < e && p[n] != 0) {
        buffer[n] = p[n];
        ++n;
    }
    buffer[n] = 0;
    int isFloat = 0;
    const char* stop = buffer;
    double value = XQText_ToFloat64(buffer, &stop, 256, &isFloat);
    if (stop == buffer) return false;
    cursor = p + (stop - buffer);
    if (isFloat) {
        token->type = XQJSON_FLOAT;
        token->payload.number = value;
        return true;
    }
    int signedOverflow = 0, unsignedOverflow = 0;
    int64_t s = XQString_ToInt64From8(buffer, nullptr, 256, &signedOverflow);
    uint64_t u = XQString_ToUInt64From8(buffer, nullptr, 256, &unsignedOverflow);
    bool minus = false;
    for (const char* t = buffer; *t == ' ' || *t == '\t' || *t == '-' || *t == '+'; ++t)
        if (*t == '-') minus = true;
    if ((minus && signedOverflow) || (!minus && unsignedOverflow)) {
        token->type = XQJSON_FLOAT;
        token->payload.number = value;
        return true;
    }
    token->type = XQJSON_INT;
    if (minus && s < 0) {
        token->type |= XQJSON_SIGN_FLAG;
        token->payload.integer = s;
    } else {
        token->payload.bits = minus ? static_cast<uint64_t>(s) : u;
    }
    return true;
}

int XQJSON_PARSER::ExpectSeparator() {
    SkipSpaceQuick(this);
    if (depth < 0) return XQJSON_TOKEN_VALUE;
    if (cursor < end) {
        char c = *cursor;
        if (c == ',' || c == ']' || c == '}') return XQJSON_TOKEN_VALUE;
    }
    result = XQJSON_MISSING_SEPARATOR;
    return XQJSON_TOKEN_STOP;
}

int XQJSON_PARSER::ScanToken(XQJSON_VALUE* token) {
    if (token->key != nullptr) XQJson_FreeText(token->key);
    if (token->Kind() == XQJSON_STRING && token->payload.string != nullptr) XQJson_FreeText(token->payload.string);
    token->key = nullptr;
    token->keyHash = 0;
    token->type = 0;
    token->payload.bits = 0;
    token->heap = heap;

    SkipSpaceQuick(this);
    while (cursor < end && *cursor == ',') {
        ++cursor;
        SkipSpaceQuick(this);
    }
    if (cursor >= end || *cursor == 0) {
        result = XQJSON_UNEXPECTED_END;
        return XQJSON_TOKEN_STOP;
    }
    char c = *cursor;
    if (c == ']' || c == '}') {
        if (--depth < -1) {
            result = XQJSON_UNBALANCED_CLOSE;
            depth = -1;
            return XQJSON_TOKEN_STOP;
        }
        ++cursor;
        token->type = c == '}' ? XQJSON_OBJECT : XQJSON_ARRAY;
        return XQJSON_TOKEN_CLOSE;
    }
    bool hasKey = false;
    if (c == '"') {
        // The string is located once; it is a key when a colon follows it (after whitespace).
        const char* begin;
        const char* close;
        bool escaped;
        if (!LocateString(&begin, &close, &escaped)) return XQJSON_TOKEN_STOP;
        const char* p = cursor;
        int newlines = 0;
        while (p < end && IsSpace(static_cast<unsigned char>(*p))) newlines += *p++ == '\n';
        uint32_t r;
        if (p < end && *p == ':') {
            line += newlines;
            cursor = p + 1;
            if (keepKeyText) {
                char* text = nullptr;
                uint64_t length = 0;
                r = TakeString(begin, close, escaped, &text, &length);
                if (r == XQJSON_SUCCESS) {
                    token->key = text;
                    token->keyHash = XQJson_HashBytes(text, length);
                }
            } else {
                r = TakeStringHash(begin, close, escaped, &token->keyHash);
            }
            if (r != XQJSON_SUCCESS) {
                result = r;
                return XQJSON_TOKEN_STOP;
            }
            SkipSpaceQuick(this);
            hasKey = true;
            c = cursor < end ? *cursor : 0;
        } else {
            // The string is the value itself.
            return TakeStringValue(token, begin, close, escaped);
        }
    }
    if (c == '"') {
        const char* begin;
        const char* close;
        bool escaped;
        if (!LocateString(&begin, &close, &escaped)) return XQJSON_TOKEN_STOP;
        return TakeStringValue(token, begin, close, escaped);
    }
    if (c == '[' || c == '{') {
        ++depth;
        ++cursor;
        token->type = c == '{' ? XQJSON_OBJECT : XQJSON_ARRAY;
        return XQJSON_TOKEN_OPEN;
    }
    if (c == 't' || c == 'f' || c == 'n') {
        const char* word = c == 't' ? "true" : (c == 'f' ? "false" : "null");
        uint64_t n = std::strlen(word);
        bool match = static_cast<uint64_t>(end - cursor) >= n && std::memcmp(cursor, word, n) == 0 &&
                     (cursor + n >= end || !IsWordChar(cursor[n]));
        if (match) {
            cursor += n;
            if (c == 'n') {
                token->type = XQJSON_NONE;
            } else {
                token->type = XQJSON_BOOL;
                token->payload.bits = c == 't' ? 1 : 0;
            }
            return ExpectSeparator();
        }
    } else if (c != 0 && ReadNumber(token)) {
        return ExpectSeparator();
    }
    if (hasKey) {
        token->type = XQJSON_NONE;  // a member without value reads as null
        return ExpectSeparator();
    }
    result = XQJSON_NOT_A_VALUE;
    return XQJSON_TOKEN_STOP;
}

int XQJSON_PARSER::Begin(const char* text, XQJSON_VALUE* token, bool wantFirstChild) {
    Reset(text, text ? std::strlen(text) : 0);
    if (text == nullptr || *text == 0) {
        result = XQJSON_EMPTY_TEXT;
        return XQJSON_TOKEN_STOP;
    }
    int code = ScanToken(token);
    if (!wantFirstChild) return code;
    if (code == XQJSON_TOKEN_OPEN) return ScanToken(token);
    if (code != XQJSON_TOKEN_STOP) result = XQJSON_NOT_A_CONTAINER;
    return XQJSON_TOKEN_STOP;
}

namespace {

// Moves the token's key, hash, type word and payload into a node (freed first).
void TakeToken(XQJSON_VALUE* node, XQJSON_VALUE* token) {
    if (node->type != 0 || node->key != nullptr) node->Free(false);
    node->key = token->key;
    node->keyHash = token->keyHash;
    node->type = token->type;
    node->payload = token->payload;
    token->key = nullptr;
    token->keyHash = 0;
    token->type = 0;
    token->payload.bits = 0;
}

struct Level {
    XQJSON_VALUE* node;
    bool wasEmpty;
};

// True when blocks for `heap` go to the global heap. They are then carved from chunks of it (an
// allocation hook on the global heap sees the chunks).
bool CarvesForGlobalHeap(XQHEAPINTERFACE* heap) {
    XQHEAPINTERFACE* global = get_global_heap();
    return global != nullptr && (heap == nullptr || heap == global);
}

}  // namespace

bool XQJSON_PARSER::OwnChildren(XQJSON_VALUE* container) {
    uint32_t count = container->Count();
    if (carver_ == nullptr || count == 0 || (container->type & XQJSON_OWNED_FLAG) != 0 ||
        !CarvesForGlobalHeap(container->heap))
        return container->OwnChildren();
    uint8_t* block = static_cast<uint8_t*>(carver_->Carve(16 + uint64_t(count) * sizeof(XQJSON_VALUE)));
    if (block == nullptr) return false;
    *reinterpret_cast<uint64_t*>(block) = count;  // the capacity prefix of every children array
    std::memcpy(block + 16, container->payload.children, count * sizeof(XQJSON_VALUE));
    container->payload.children = reinterpret_cast<XQJSON_VALUE*>(block + 16);
    container->type |= XQJSON_OWNED_FLAG;
    return true;
}

uint32_t XQJSON_PARSER::Build(XQJSON_VALUE* node) {
    XQJSON_VALUE token;
    token.InitEmpty(heap);
    XQJSON_VALUE* poolTop = poolStart;
    Level levels[XQJSON_MAX_LEVELS];
    int top = -1;

    int code = ScanToken(&token);
    if (code == XQJSON_TOKEN_VALUE) {
        TakeToken(node, &token);
        if (result == XQJSON_SUCCESS) SkipSpace();  // the parser stops where whatever follows begins
        return result;
    }
    if (code != XQJSON_TOKEN_OPEN) {
        token.Free(false);
        return result;
    }
    bool merge = node->Kind() == token.Kind() && node->Count() > 0;
    if (!merge) {
        node->Free(false);
        node->type = token.type;
        node->payload.bits = 0;
    }
    levels[++top] = {node, !merge};

    while (!IsDone() && top >= 0) {
        Level& level = levels[top];
        XQJSON_VALUE* container = level.node;
        code = ScanToken(&token);
        if (code == XQJSON_TOKEN_STOP) break;
        if (code == XQJSON_TOKEN_CLOSE) {
            if (token.Kind() != container->Kind()) {
                result = XQJSON_MISMATCHED_CLOSE;
                break;
            }
            XQJSON_VALUE* children = container->payload.children;
            bool pooled = (container->type & XQJSON_OWNED_FLAG) == 0 && container->Count() > 0 &&
                          children >= poolStart && children < poolEnd;
            if (!OwnChildren(container)) {
                result = XQJSON_OUT_OF_MEMORY;
                break;
            }
            if (pooled) poolTop = children;
            --top;
            continue;
        }
        XQJSON_VALUE* target = nullptr;
        if (!level.wasEmpty && token.keyHash != 0) {
            target = container->FindMemberNode(token.keyHash);
            if (target != nullptr && target->Kind() == XQJSON_ARRAY) target->Free(true);
        }
        bool fresh = target == nullptr;
        if (fresh) {
            uint32_t count = container->Count();
            bool borrowed = (container->type & XQJSON_OWNED_FLAG) == 0;
            if (borrowed && (count == 0 || container->payload.children + count == poolTop) && poolTop < poolEnd &&
                count < (1u << 27) - 1) {
                if (count == 0) container->payload.children = poolTop;
                target = poolTop++;
                target->InitEmpty(container->heap);
                SetCount(container, count + 1);
            } else {
                XQJSON_VALUE* old = container->payload.children;
                bool wasPooled = borrowed && count > 0 && old + count == poolTop;
                target = container->AppendChild();
                if (target == nullptr) {
                    result = XQJSON_OUT_OF_MEMORY;
                    break;
                }
                if (wasPooled) poolTop = old;  // the pooled children moved to the heap
            }
        }
        if (code == XQJSON_TOKEN_VALUE || fresh || target->Kind() != token.Kind()) {
            TakeToken(target, &token);
            if (code == XQJSON_TOKEN_OPEN) target->payload.bits = 0;
        } else {
            // An existing container of the same kind: keep it and merge into it.
            XQJson_FreeText(token.key);
            token.key = nullptr;
        }
        if (code == XQJSON_TOKEN_OPEN) {
            if (top + 1 < 0) {
                result = XQJSON_NEGATIVE_LEVEL;
                break;
            }
            if (top + 1 >= XQJSON_MAX_LEVELS) {
                result = XQJSON_TOO_DEEP;
                break;
            }
            levels[top + 1] = {target, target->Count() == 0};
            ++top;
        }
    }
    token.Free(false);
    if (result != XQJSON_SUCCESS)
        node->Free(false);
    else
        SkipSpace();  // the parser stops where whatever follows the document begins
    return result;
}

uint32_t XQJSON_PARSER::ParseIntoN(uint32_t* out, XQJSON_VALUE* node, const char* text, uint64_t length) {
    Reset(text, length);
    XQJSON_VALUE pool[XQJSON_SCRATCH_NODES];
    XQJSON_VALUE* savedStart = poolStart;
    XQJSON_VALUE* savedEnd = poolEnd;
    if (poolStart == nullptr || poolEnd <= poolStart) {
        poolStart = pool;
        poolEnd = pool + XQJSON_SCRATCH_NODES;
    }
    XQARENAHEAP* savedArena = arena_;
    XQCHUNKHEAP_CARVER* savedCarver = carver_;
    // Texts are carved straight from an arena heap, unless a hook wants to see every block.
    arena_ = heap != nullptr && heap->hook == nullptr ? XQTypeCast<XQARENAHEAP>(heap) : nullptr;
    if (text == nullptr || length == 0 || *text == 0) {
        result = XQJSON_EMPTY_TEXT;
    } else if (arena_ == nullptr && CarvesForGlobalHeap(heap)) {
        // Texts and children arrays bound for the global heap are carved from chunks of it: one
        // allocation per chunk instead of one per block, and each chunk goes back to the global
        // heap when the last block carved from it is freed, wherever the tree has gone by then.
        XQCHUNKHEAP_CARVER carver(nullptr, length);
        carver_ = &carver;
        Build(node);
        carver_ = savedCarver;
    } else {
        carver_ = nullptr;
        Build(node);
        carver_ = savedCarver;
    }
    arena_ = savedArena;
    poolStart = savedStart;
    poolEnd = savedEnd;
    if (out) *out = result;
    return result;
}

uint32_t XQJSON_PARSER::ParseInto(uint32_t* out, XQJSON_VALUE* node, const char* text) {
    return ParseIntoN(out, node, text, text ? std::strlen(text) : 0);
}

namespace {

// A node allocated on the parser's heap and filled by `parse`; null (nothing kept) when the
// node cannot be allocated or the text does not parse.
template <class PARSE>
XQJSON_VALUE* NewParsedNode(XQJSON_PARSER* parser, PARSE&& parse) {
    XQHEAPINTERFACE* heap = parser->heap;
    XQJSON_VALUE* node = static_cast<XQJSON_VALUE*>(
        XQHeap_Allocate(heap ? heap : get_global_heap(), sizeof(XQJSON_VALUE), 16, 0, kFileHash, __LINE__, 0));
    if (node == nullptr) {
        parser->result = XQJSON_OUT_OF_MEMORY;
        return nullptr;
    }
    node->InitEmpty(heap);
    uint32_t r;
    if (parse(&r, node) != XQJSON_SUCCESS) {
        node->Free(false);
        XQHeap_FreeEx(node, kFileHash, __LINE__);
        return nullptr;
    }
    return node;
}

}  // namespace

XQJSON_VALUE* XQJSON_PARSER::ParseNew(const char* text) {
    return NewParsedNode(this, [&](uint32_t* r, XQJSON_VALUE* node) { return ParseInto(r, node, text); });
}

uint64_t XQJSON_PARSER::ExpandLimit() const {
    return expandLimit == 0 || expandLimit > XQCOMPRESS_MAX_EXPANDED_SIZE ? XQCOMPRESS_MAX_EXPANDED_SIZE : expandLimit;
}

uint32_t XQJSON_PARSER::ParseBuffer(uint32_t* out, XQJSON_VALUE* node, const void* buffer, uint64_t length) {
    const uint8_t* b = static_cast<const uint8_t*>(buffer);
    auto finish = [&](uint32_t code) {
        result = code;
        if (out) *out = code;
        return code;
    };
    if (b == nullptr || length <= 1) return finish(XQJSON_BUFFER_TOO_SHORT);
    uint8_t first = b[0];
    if (first == '{' || first == '\t' || first == '\n' || first == ' ' || first == '"')
        return ParseIntoN(out, node, reinterpret_cast<const char*>(b), length);

    void* inflated = nullptr;
    uint64_t inflatedLength = 0;
    auto le16 = [&](uint64_t at) { return static_cast<uint32_t>(b[at] | (b[at + 1] << 8)); };
    auto le32 = [&](uint64_t at) { return le16(at) | (le16(at + 2) << 16); };
    if (length >= 4 && b[0] == 0x50 && b[1] == 0x4B && b[2] == 0x03 && b[3] == 0x04) {
        if (length < 30) return finish(XQJSON_TRUNCATED_ARCHIVE);
        uint32_t method = le16(8);
        uint64_t compressed = le32(18);
        uint64_t plain = le32(22);
        uint64_t dataStart = 30ull + le16(26) + le16(28);
        if (dataStart > length || compressed > length - dataStart) return finish(XQJSON_TRUNCATED_ARCHIVE);
        const uint8_t* data = b + dataStart;
        if (method == 0 || method == 23) return ParseIntoN(out, node, reinterpret_cast<const char*>(data), compressed);
        if (plain == 0 || plain > ExpandLimit()) return finish(XQJSON_TRUNCATED_ARCHIVE);
        // The declared size only bounds the output: the buffer grows with what the data decodes to.
        uint32_t r = XQDecompress_Growing(&inflated, &inflatedLength, data, compressed, method, heap, plain, __LINE__);
        if (r != XQCOMPRESS_SUCCESS) return finish(r == XQCOMPRESS_OUT_OF_MEMORY ? XQJSON_OUT_OF_MEMORY : r);
    } else if (b[0] == 0x1F && b[1] == 0x8B) {
        const uint8_t* payload = nullptr;
        uint64_t payloadSize = 0;
        uint8_t method = 0;
        uint32_t plain = 0;
        if (XQGzip_ParseHeader(b, length, &payload, &payloadSize, &method, &plain, nullptr, nullptr, nullptr) == 0)
            return finish(XQJSON_BAD_GZIP_HEADER);
        if (plain == 0 || plain > ExpandLimit()) return finish(XQJSON_TRUNCATED_ARCHIVE);
        uint32_t r =
            XQDecompress_Growing(&inflated, &inflatedLength, payload, payloadSize, method, heap, plain, __LINE__);
        if (r != XQCOMPRESS_SUCCESS) return finish(r == XQCOMPRESS_OUT_OF_MEMORY ? XQJSON_OUT_OF_MEMORY : r);
    } else {
        uint32_t header = (uint32_t(b[0]) << 8) | b[1];
        bool zlib = header % 31 == 0 && (b[1] & 0x20) == 0 && (b[0] & 0x0F) == 8;
        if (!zlib) return finish(XQJSON_UNKNOWN_BUFFER);
        if (!XQInflate_Whole(&inflated, &inflatedLength, b, length, heap, 15, ExpandLimit()) || inflatedLength == 0) {
            if (inflated) XQHeap_FreeEx(inflated, kFileHash, __LINE__);
            return finish(XQJSON_ZLIB_FAILED);
        }
    }
    static_cast<char*>(inflated)[inflatedLength] = 0;
    uint32_t r = ParseIntoN(out, node, static_cast<const char*>(inflated), inflatedLength);
    XQHeap_FreeEx(inflated, kFileHash, __LINE__);
    return r;
}

XQJSON_VALUE* XQJSON_PARSER::ParseBufferNew(const void* buffer, uint64_t length) {
    return NewParsedNode(this, [&](uint32_t* r, XQJSON_VALUE* node) { return ParseBuffer(r, node, buffer, length); });
}

const char* XQJSON_VALUE::ParseWithHeap(const char* text, XQHEAPINTERFACE* parseHeap, bool keepKeyText,
                                        bool hashStrings) {
    if (type != 0 || key != nullptr) Free(false);
    if (text == nullptr) return nullptr;
    XQJSON_PARSER parser;
    parser.heap = parseHeap;
    parser.keepKeyText = keepKeyText ? 1 : 0;
    parser.hashStrings = hashStrings ? 1 : 0;
    uint32_t r;
    parser.ParseInto(&r, this, text);
    return parser.cursor;
}

const char* XQJSON_VALUE::Parse(const char* text, bool keepKeyText, bool hashStrings) {
    return ParseWithHeap(text, heap, keepKeyText, hashStrings);
}
