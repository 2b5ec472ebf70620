#include "engine/base/fieldlist/field_list_json.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/number_reader.h"
#include "engine/base/atomic/string/text_to_number.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/support/text_sink.h"

namespace XQFIELDLIST_JSON {

namespace {

constexpr uint32_t kFileHash = 0x2F7C0A9Fu;
constexpr uint32_t kTopLevelArray = XQHash_Const8("__TOP_LEVEL_ARRAY__");

struct Token {
    uint32_t kind;
    const char* text;
    uint64_t length;
};

struct Reader {
    const char* p;
    const char* end;

    void SkipSpace() {
        for (;;) {
            while (p < end && (*p == '\t' || *p == '\n' || *p == '\r' || *p == ' ')) ++p;
            if (p < end && (*p == '#' || (*p == '/' && p + 1 < end && p[1] == '/'))) {
                while (p < end && *p != '\r' && *p != '\n') ++p;
                continue;
            }
            return;
        }
    }

    static bool EqualNoCase(const char* a, const char* word, uint64_t n) {
        for (uint64_t i = 0; i < n; ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    }

    Token ReadToken() {
        SkipSpace();
        if (p >= end || *p == 0) return {UNEXPECTED_EOF, p, 0};
        char c = *p;
        if (c == '"') {
            const char* start = ++p;
            while (p < end && *p != 0 && !(*p == '"' && p[-1] != '\\')) ++p;
            if (p >= end || *p == 0) return {UNEXPECTED_EOF, start, static_cast<uint64_t>(p - start)};
            Token t = {TOKEN_STRING, start, static_cast<uint64_t>(p - start)};
            ++p;
            return t;
        }
        switch (c) {
            case ',':
                return {TOKEN_COMMA, p++, 1};
            case ':':
                return {TOKEN_COLON, p++, 1};
            case '[':
                return {TOKEN_BEGIN_ARRAY, p++, 1};
            case ']':
                return {TOKEN_END_ARRAY, p++, 1};
            case '{':
                return {TOKEN_BEGIN_OBJECT, p++, 1};
            case '}':
                return {TOKEN_END_OBJECT, p++, 1};
            default:
                break;
        }
        uint64_t avail = static_cast<uint64_t>(end - p);
        if (avail >= 4 && EqualNoCase(p, "null", 4)) return {TOKEN_NULL, (p += 4) - 4, 4};
        if (avail >= 4 && EqualNoCase(p, "true", 4)) return {TOKEN_TRUE, (p += 4) - 4, 4};
        if (avail >= 5 && EqualNoCase(p, "false", 5)) return {TOKEN_FALSE, (p += 5) - 5, 5};
        const char* start = p;
        while (p < end && *p != 0 && !std::strchr("\t\n\r ,:[]{}", *p)) ++p;
        return {TOKEN_NUMBER, start, static_cast<uint64_t>(p - start)};
    }

    // Skips blanks and one ","; a closing brace (or with `arrayClose` a closing bracket) is taken
    // and reported as its token, else XQFIELDLIST_SUCCESS.
    uint32_t SkipSeparator(bool arrayClose);
    uint32_t ReadMember(XQFIELDLIST* list, XQFIELDLIST* names, int nesting);
    uint32_t ReadValue(XQFIELDLIST* list, XQFIELDLIST* names, uint32_t key, int32_t index, int nesting);
    uint32_t StoreValue(XQFIELDLIST* list, uint32_t key, const Token& token, int32_t index);
};

uint32_t Reader::StoreValue(XQFIELDLIST* list, uint32_t key, const Token& t, int32_t index) {
    uint32_t r = XQFIELDLIST_SUCCESS;
    if (t.kind == TOKEN_NULL) {
        list->GetOrCreateXQFieldList(key, 0);
        return XQFIELDLIST_SUCCESS;
    }
    if (t.kind == TOKEN_TRUE || t.kind == TOKEN_FALSE) {
        list->SetBool8(&r, key, t.kind == TOKEN_TRUE ? 1 : 0, index);
        return XQFIELDLIST_SUCCESS;
    }
    if (t.kind == TOKEN_STRING) {
        // Backslash-quote pairs become quotes; nothing else is decoded.
        char* text = static_cast<char*>(XQHeap_Allocate(list->GetHeap() ? list->GetHeap() : get_global_heap(),
                                                        t.length + 1, 0, 0, kFileHash, __LINE__, 0));
        if (text == nullptr) return XQFIELDLIST_OUT_OF_MEMORY;
        uint64_t n = 0;
        for (uint64_t i = 0; i < t.length; ++i) {
            if (t.text[i] == '\\' && i + 1 < t.length && t.text[i + 1] == '"') continue;
            text[n++] = t.text[i];
        }
        text[n] = 0;
        list->SetString8(&r, key, text, index);
        XQHeap_FreeEx(text, kFileHash, __LINE__);
        return XQFIELDLIST_SUCCESS;
    }
    // NUMBER: the number readers take zero-terminated text of at most 256 characters.
    char buffer[260];
    uint64_t n = t.length < 256 ? t.length : 256;
    std::memcpy(buffer, t.text, n);
    buffer[n] = 0;
    if (std::memchr(buffer, '.', n) || std::memchr(buffer, 'e', n) || std::memchr(buffer, 'E', n)) {
        int isFloat = 0;
        list->SetF32(&r, key, static_cast<float>(XQText_ToFloat64(buffer, nullptr, 256, &isFloat)), index);
    } else if (std::memchr(buffer, '+', n) || std::memchr(buffer, '-', n)) {
        int overflow = 0;
        list->SetS64(&r, key, XQString_ToInt64From8(buffer, nullptr, 256, &overflow), index);
    } else {
        int overflow = 0;
        list->SetU64(&r, key, XQString_ToUInt64From8(buffer, nullptr, 256, &overflow), index);
    }
    return XQFIELDLIST_SUCCESS;
}

uint32_t Reader::SkipSeparator(bool arrayClose) {
    SkipSpace();
    if (p < end && *p == ',') {
        ++p;
        SkipSpace();
    }
    if (p < end && *p == '}') {
        ++p;
        return TOKEN_END_OBJECT;
    }
    if (arrayClose && p < end && *p == ']') {
        ++p;
        return TOKEN_END_ARRAY;
    }
    return XQFIELDLIST_SUCCESS;
}

uint32_t Reader::ReadValue(XQFIELDLIST* list, XQFIELDLIST* names, uint32_t key, int32_t index, int nesting) {
    if (uint32_t closed = SkipSeparator(true); closed != XQFIELDLIST_SUCCESS) return closed;
    Token t = ReadToken();
    if (t.kind == UNEXPECTED_EOF) return UNEXPECTED_EOF;
    if (t.kind == TOKEN_BEGIN_OBJECT) {
        if (nesting >= MAX_NESTING) return TOO_DEEP;
        XQFIELDLIST* nested = list->GetOrCreateXQFieldList(key, index);
        if (nested == nullptr) return XQFIELDLIST_OUT_OF_MEMORY;
        nested->DoErrorOnUndefinedField = list->DoErrorOnUndefinedField;
        for (;;) {
            uint32_t r = ReadMember(nested, names, nesting + 1);
            if (r == TOKEN_END_OBJECT) return XQFIELDLIST_SUCCESS;
            if (r != XQFIELDLIST_SUCCESS) return r;
        }
    }
    if (t.kind == TOKEN_BEGIN_ARRAY) {
        if (nesting >= MAX_NESTING) return TOO_DEEP;
        for (int32_t i = 0;; ++i) {
            uint32_t r = ReadValue(list, names, key, i, nesting + 1);
            if (r == TOKEN_END_ARRAY) return XQFIELDLIST_SUCCESS;
            if (r != XQFIELDLIST_SUCCESS) return r;
        }
    }
    return StoreValue(list, key, t, index);
}

uint32_t Reader::ReadMember(XQFIELDLIST* list, XQFIELDLIST* names, int nesting) {
    if (uint32_t closed = SkipSeparator(false); closed != XQFIELDLIST_SUCCESS) return closed;
    const char* before = p;
    Token name = ReadToken();
    if (name.kind != TOKEN_STRING) {
        p = before;
        return name.kind == UNEXPECTED_EOF ? UNEXPECTED_EOF : MEMBER_NAME_NOT_STRING;
    }
    int32_t count = name.length > 0x7FFFFFFE ? 0x7FFFFFFE : static_cast<int32_t>(name.length);
    uint32_t key = XQHash_String8(name.text, count);
    if (names != nullptr) {
        uint32_t r;
        names->SetString8N(&r, key, name.text, name.length, 0);
    }
    SkipSpace();
    if (p >= end || *p != ':') return EXPECTED_COLON;
    ++p;
    return ReadValue(list, names, key, 0, nesting);
}

void WriteName(XQTEXT_SINK* s, uint32_t key, XQFIELDLIST* names) {
    const char* text = nullptr;
    if (names != nullptr) {
        int32_t saved = names->DoErrorOnUndefinedField;
        names->DoErrorOnUndefinedField = 0;
        const XQFIELDLIST_FIELD* f = names->FindString8Field(key);
        if (f) text = static_cast<const char*>(f->GetText(0));
        names->DoErrorOnUndefinedField = saved;
    }
    s->WriteChar('"');
    if (text != nullptr) {
        s->WriteText(text);
    } else {
        char buffer[32];
        int n = std::snprintf(buffer, sizeof(buffer), "<crc>%08x</crc>", key);
        s->Write(buffer, static_cast<uint64_t>(n));
    }
    s->WriteChar('"');
}

void WriteTabs(XQTEXT_SINK* s, int32_t depth) {
    for (int32_t i = 0; i < depth; ++i) s->WriteChar('\t');
}

void WriteNumber(XQTEXT_SINK* s, const char* format, ...) __attribute__((format(printf, 2, 3)));
void WriteNumber(XQTEXT_SINK* s, const char* format, ...) {
    char buffer[64];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (n > 0) s->Write(buffer, static_cast<uint64_t>(n < 63 ? n : 63));
}

void WriteFloat(XQTEXT_SINK* s, float value) {
    char buffer[48];
    int32_t n = XQJson_FormatNumber(buffer, sizeof(buffer), value, 0);
    s->Write(buffer, static_cast<uint64_t>(n));
}

void Write128(XQTEXT_SINK* s, const uint8_t* bytes, bool isSigned) {
    unsigned __int128 v;
    std::memcpy(&v, bytes, 16);
    bool negative = isSigned && (bytes[15] & 0x80);
    if (negative) v = ~v + 1;
    char buffer[48];
    char* p = buffer + sizeof(buffer);
    do {
        *--p = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v);
    if (negative) *--p = '-';
    s->Write(p, static_cast<uint64_t>(buffer + sizeof(buffer) - p));
}

void WriteElement(XQTEXT_SINK* s, const XQFIELDLIST_FIELD* f, int32_t i, XQFIELDLIST* names, bool summary,
                  int32_t* depth) {
    const uint8_t* e = f->Elements() + uint64_t(i) * XQFIELDLIST_FIELD::ElementWidth(f->Type());
    switch (f->Type()) {
        case XQFIELD_U8:
            WriteNumber(s, "%u", unsigned(*e));
            break;
        case XQFIELD_S8:
            WriteNumber(s, "%d", int(int8_t(*e)));
            break;
        case XQFIELD_U16: {
            uint16_t v;
            std::memcpy(&v, e, 2);
            WriteNumber(s, "%u", unsigned(v));
            break;
        }
        case XQFIELD_S16: {
            int16_t v;
            std::memcpy(&v, e, 2);
            WriteNumber(s, "%d", int(v));
            break;
        }
        case XQFIELD_U32: {
            uint32_t v;
            std::memcpy(&v, e, 4);
            WriteNumber(s, "%u", v);
            break;
        }
        case XQFIELD_S32: {
            int32_t v;
            std::memcpy(&v, e, 4);
            WriteNumber(s, "%d", v);
            break;
        }
        case XQFIELD_U64: {
            unsigned long long v;
            std::memcpy(&v, e, 8);
            WriteNumber(s, "%llu", v);
            break;
        }
        case XQFIELD_S64: {
            long long v;
            std::memcpy(&v, e, 8);
            WriteNumber(s, "%lld", v);
            break;
        }
        case XQFIELD_U128:
            Write128(s, e, false);
            break;
        case XQFIELD_S128:
            Write128(s, e, true);
            break;
        case XQFIELD_VECTOR4: {
            float v[4];
            std::memcpy(v, e, 16);
            s->WriteChar('[');
            for (int c = 0; c < 4; ++c) {
                if (c) s->WriteChar(',');
                WriteFloat(s, v[c]);
            }
            s->WriteChar(']');
            break;
        }
        case XQFIELD_BOOL8:
            s->WriteText(*e ? "true" : "false");
            break;
        case XQFIELD_STRINGCRC: {
            uint32_t v;
            std::memcpy(&v, e, 4);
            WriteName(s, v, names);
            break;
        }
        case XQFIELD_F32: {
            float v;
            std::memcpy(&v, e, 4);
            WriteFloat(s, v);
            break;
        }
        case XQFIELD_XQDATE: {
            long long v;
            std::memcpy(&v, e, 8);
            WriteNumber(s, "\"%lld\"", v);
            break;
        }
        case XQFIELD_XQNETWORKADDRESS: {
            XQNETWORKADDRESS a;
            std::memcpy(&a, e, 8);
            WriteNumber(s, "\"%u.%u.%u.%u:%u:%u\"", a.address >> 24, (a.address >> 16) & 255, (a.address >> 8) & 255,
                        a.address & 255, unsigned(a.port), unsigned(a.second));
            break;
        }
        case XQFIELD_STRING8: {
            const char* t = static_cast<const char*>(f->GetText(i));
            s->WriteChar('"');
            s->WriteText(t);
            s->WriteChar('"');
            break;
        }
        case XQFIELD_STRING16: {
            const char16_t* t = static_cast<const char16_t*>(f->GetText(i));
            s->WriteChar('"');
            for (uint64_t u = 0; t && t[u]; ++u) {
                uint32_t c = t[u];
                if (c >= 0xD800 && c < 0xDC00 && t[u + 1] >= 0xDC00 && t[u + 1] < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (t[u + 1] - 0xDC00u);
                    ++u;
                }
                char b[4];
                int n;
                if (c < 0x80)
                    b[0] = static_cast<char>(c), n = 1;
                else if (c < 0x800)
                    b[0] = static_cast<char>(0xC0 | (c >> 6)), b[1] = static_cast<char>(0x80 | (c & 63)), n = 2;
                else if (c < 0x10000)
                    b[0] = static_cast<char>(0xE0 | (c >> 12)), b[1] = static_cast<char>(0x80 | ((c >> 6) & 63)),
                    b[2] = static_cast<char>(0x80 | (c & 63)), n = 3;
                else
                    b[0] = static_cast<char>(0xF0 | (c >> 18)), b[1] = static_cast<char>(0x80 | ((c >> 12) & 63)),
                    b[2] = static_cast<char>(0x80 | ((c >> 6) & 63)), b[3] = static_cast<char>(0x80 | (c & 63)), n = 4;
                s->Write(b, static_cast<uint64_t>(n));
            }
            s->WriteChar('"');
            break;
        }
        case XQFIELD_BINARY: {
            const uint8_t* data = static_cast<const uint8_t*>(f->GetBinaryData(i));
            uint64_t size = f->GetBinarySize(i);
            s->Write("[ ", 2);
            if (data == nullptr) {
                s->WriteText("{null,0}");
            } else if (summary) {
                WriteNumber(s, "{%08X,%llu}", XQCrc32_Compute(data, size), static_cast<unsigned long long>(size));
            } else {
                for (uint64_t b = 0; b < size; ++b) {
                    if (b) s->WriteChar(',');
                    WriteNumber(s, "%u", unsigned(data[b]));
                }
            }
            s->Write(" ]", 2);
            break;
        }
        case XQFIELD_XQFIELDLIST: {
            auto* nested = static_cast<const XQFIELDLIST*>(f->GetText(i));
            if (nested == nullptr || nested->GetCount() == 0) {
                s->Write("null\n", 5);
            } else {
                s->Write("{\n", 2);
                Write(s, nested, names, summary, depth);
                WriteTabs(s, *depth);
                s->WriteChar('}');
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

uint32_t Read(XQFIELDLIST* list, const char* text, XQFIELDLIST* names) {
    if (text == nullptr) return EXPECTED_OPEN_BRACE;
    Reader reader = {text, text + std::strlen(text)};
    reader.SkipSpace();
    XQTEXT_BUFFER wrapped(list->GetHeap());
    if (reader.p < reader.end && *reader.p == '[') {
        // A top-level array is read as the one member "__TOP_LEVEL_ARRAY__".
        wrapped.WriteText("{\"__TOP_LEVEL_ARRAY__\": ");
        wrapped.WriteText(text);
        wrapped.WriteChar('}');
        if (wrapped.Failed()) return XQFIELDLIST_OUT_OF_MEMORY;
        const char* w = wrapped.Text();
        reader = {w, w + wrapped.Length()};
        static_assert(kTopLevelArray != 0);
    }
    reader.SkipSpace();
    if (reader.p >= reader.end || *reader.p != '{') return EXPECTED_OPEN_BRACE;
    ++reader.p;
    for (;;) {
        uint32_t r = reader.ReadMember(list, names, 0);
        if (r == TOKEN_END_OBJECT) return XQFIELDLIST_SUCCESS;
        if (r != XQFIELDLIST_SUCCESS) return r;
    }
}

void Write(XQTEXT_SINK* s, const XQFIELDLIST* list, XQFIELDLIST* names, bool binarySummary, int32_t* depthCounter) {
    if (list == nullptr || list->GetCount() == 0) return;
    int32_t local = 0;
    int32_t* depth = depthCounter ? depthCounter : &local;
    ++*depth;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        const XQFIELDLIST_FIELD* f = list->FieldAt(i);
        WriteTabs(s, *depth);
        WriteName(s, f->key, names);
        s->Write(" : ", 3);
        int32_t n = f->Count();
        if (n > 1) s->Write("[ ", 2);
        for (int32_t e = 0; e < n; ++e) {
            if (e) s->WriteChar(',');
            WriteElement(s, f, e, names, binarySummary, depth);
        }
        if (n > 1) s->Write(" ]", 2);
        if (i + 1 < list->GetCount()) s->WriteChar(',');
        s->WriteChar('\n');
    }
    --*depth;
}

}  // namespace XQFIELDLIST_JSON
