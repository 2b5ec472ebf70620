#include "engine/base/stream/string_table.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/case_tables.h"
#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/printf.h"
#include "engine/base/atomic/string/utf.h"
#include "engine/base/boot/boot.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/sort/sort.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/intrusive_list.h"

namespace {

// The storage blocks form a ring in the order they were taken.
using BLOCKS = XQINTRUSIVE_LIST<XQSTRING_TABLE_BLOCK, &XQSTRING_TABLE_BLOCK::Prev, &XQSTRING_TABLE_BLOCK::Next>;

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/stream/string_table.cpp");
constexpr uint32_t kGlobalKey = 0xE2DFD2A7u;
constexpr uint32_t kEntryHeader = 22;  // bytes before an entry's text

uint64_t EntrySize(uint32_t length) { return (kEntryHeader + length + 1 + 7) & ~uint64_t{7}; }

// A byte buffer on the stack when small enough, else on the heap.
class SCRATCH {
public:
    SCRATCH(XQHEAPINTERFACE* heap, uint64_t size) : heap_(heap) {
        data_ = size <= sizeof(stack_) ? stack_
                                       : static_cast<char*>(XQHeap_Allocate(heap != nullptr ? heap : get_global_heap(),
                                                                            size, 0, 0, kFileHash, __LINE__, 0));
    }
    ~SCRATCH() {
        if (data_ != nullptr && data_ != stack_) XQHeap_Free(data_);
    }
    SCRATCH(const SCRATCH&) = delete;
    SCRATCH& operator=(const SCRATCH&) = delete;
    char* Data() { return data_; }

private:
    XQHEAPINTERFACE* heap_;
    char stack_[1024];
    char* data_;
};

// Appends one code point as UTF-8; returns the new end.
char* Encode(char* out, uint32_t codePoint) {
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
        return out;
    }
    return XQString_EncodeUtf8(out, codePoint);
}

template <class CHAR>
int32_t Measure(const CHAR* text) {
    int32_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}

// Converts 16-bit text (surrogate pairs joined) to UTF-8; returns the bytes written.
uint32_t Utf16ToUtf8(const char16_t* text, int32_t length, char* out, bool upper) {
    char* p = out;
    for (int32_t i = 0; i < length; ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        }
        p = Encode(p, upper ? XQString_ToUpperChar(c) : c);
    }
    return static_cast<uint32_t>(p - out);
}

XQSTRING_TABLE* g_global = nullptr;

}  // namespace

XQSTRING_TABLE::XQSTRING_TABLE() : Heap(get_global_heap()) { XQCriticalSection_Init(&Lock, 1); }

XQSTRING_TABLE::~XQSTRING_TABLE() {
    Release();
    XQCriticalSection_Destroy(&Lock);
}

void XQSTRING_TABLE::LinkEntry(XQSTRING_TABLE_ENTRY* entry) {
    XQSTRING_TABLE_ENTRY*& head = Buckets[static_cast<uint32_t>(BucketCount - 1) & entry->Hash];
    if (head != nullptr) {
        ++CollisionCount;
        entry->Depth = static_cast<uint8_t>(head->Depth + 1);
        if (entry->Depth == 1) ++ChainedBucketCount;
        if (entry->Depth > LongestChain) LongestChain = entry->Depth;
    } else {
        entry->Depth = 0;
    }
    entry->Next = head;
    head = entry;
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::AddEntry(const char* text, uint32_t length, int preferred, uint32_t hash) {
    if (text == nullptr || length == 0) return nullptr;
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    if (Buckets != nullptr) {
        for (XQSTRING_TABLE_ENTRY* e = Buckets[static_cast<uint32_t>(BucketCount - 1) & hash]; e != nullptr;
             e = e->Next)
            if (e->Hash == hash && e->Length == length && std::memcmp(e->Text, text, length) == 0) return e;
    }

    uint64_t size = EntrySize(length);
    char* place = nullptr;
    if (CurrentBlock != nullptr) {
        char* start = CurrentBlock->Last != nullptr
                          ? reinterpret_cast<char*>(CurrentBlock->Last) + EntrySize(CurrentBlock->Last->Length)
                          : reinterpret_cast<char*>(CurrentBlock + 1);
        if (start + size <= CurrentBlock->End) place = start;
    }
    if (place == nullptr) {
        if (BlockSize < 1) return nullptr;
        uint64_t blockBytes = static_cast<uint64_t>(BlockSize);
        if (blockBytes < static_cast<uint64_t>(length) + 73) blockBytes = static_cast<uint64_t>(length) + 73;
        blockBytes = (blockBytes + 7) & ~uint64_t{7};
        void* memory =
            XQHeap_Allocate(Heap != nullptr ? Heap : get_global_heap(), blockBytes, 16, 0, kFileHash, __LINE__, 0);
        if (memory == nullptr) return nullptr;
        XQSTRING_TABLE_BLOCK* block = static_cast<XQSTRING_TABLE_BLOCK*>(memory);
        std::memset(block, 0, sizeof(*block));
        block->Allocated = 1;
        block->End = static_cast<char*>(memory) + blockBytes;
        if (CurrentBlock == nullptr) {
            BLOCKS::Init(block);
            FirstBlock = block;
        } else {
            BLOCKS::InsertAfter(CurrentBlock, block);
        }
        TotalBlockBytes += blockBytes;
        CurrentBlock = block;
        place = reinterpret_cast<char*>(block + 1);
    }

    XQSTRING_TABLE_ENTRY* entry = reinterpret_cast<XQSTRING_TABLE_ENTRY*>(place);
    entry->Next = nullptr;
    entry->Hash = hash;
    entry->Length = length;
    entry->Ordinal = static_cast<uint32_t>(EntryCount++);
    entry->Depth = 0;
    entry->Preferred = preferred ? 1 : 0;
    std::memcpy(place + kEntryHeader, text, length);
    place[kEntryHeader + length] = 0;
    if (CurrentBlock->First == nullptr) CurrentBlock->First = entry;
    CurrentBlock->Last = entry;
    LastEntry = entry;
    TotalEntryBytes += length + 1 + kEntryHeader;

    if (AutoGrow && static_cast<int64_t>(BucketCount) < 2 * static_cast<int64_t>(EntryCount))
        Rehash(2 * static_cast<int64_t>(EntryCount));
    else if (Buckets != nullptr)
        LinkEntry(entry);
    if (AddedCallback != nullptr && Notify) AddedCallback(entry, AddedUserData);
    return entry;
}

void XQSTRING_TABLE::Rehash(int64_t wanted) {
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    int64_t count = 16384;
    while (count < wanted) count <<= 1;
    if (count > 0x40000000) return;
    if ((MayAllocateBuckets && Buckets == nullptr) || (AutoGrow && BucketCount < count)) {
        void* memory = XQHeap_Reallocate(Heap != nullptr ? Heap : get_global_heap(), Buckets,
                                         sizeof(void*) * static_cast<uint64_t>(count), 16, 0, kFileHash, __LINE__, 0);
        if (memory != nullptr) {
            Buckets = static_cast<XQSTRING_TABLE_ENTRY**>(memory);
            BucketCount = static_cast<int32_t>(count);
        }
    }
    if (Buckets == nullptr) return;
    std::memset(Buckets, 0, sizeof(void*) * static_cast<uint64_t>(BucketCount));
    CollisionCount = ChainedBucketCount = LongestChain = 0;
    XQSTRING_TABLE_ITERATOR it;
    for (XQSTRING_TABLE_ENTRY* e = it.First(this); e != nullptr; e = it.Next()) LinkEntry(e);
}

void XQSTRING_TABLE::Release() {
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    if (MayAllocateBuckets && Buckets != nullptr) XQHeap_Free(Buckets);
    Buckets = nullptr;
    if (FirstBlock != nullptr) {
        XQSTRING_TABLE_BLOCK* block = FirstBlock;
        do {
            XQSTRING_TABLE_BLOCK* next = block->Next;
            if (block->Allocated) XQHeap_Free(block);
            block = next;
        } while (block != FirstBlock);
    }
    FirstBlock = CurrentBlock = nullptr;
    LastEntry = nullptr;
    BucketCount = EntryCount = 0;
    AutoGrow = MayAllocateBuckets = 0;
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::AddString8(const char* text, int32_t length, int preferred) {
    if (text == nullptr) return nullptr;
    if (length <= 0) length = Measure(text);
    if (length == 0) return nullptr;
    return AddEntry(text, static_cast<uint32_t>(length), preferred,
                    XQHash_String8(text, length < XQHASH_WHOLE_TEXT ? length : XQHASH_WHOLE_TEXT));
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::AddString16(const char16_t* text, int32_t length, int preferred) {
    if (text == nullptr) return nullptr;
    if (length <= 0) length = Measure(text);
    if (length == 0) return nullptr;
    SCRATCH scratch(Heap, 6ull * static_cast<uint64_t>(length) + 6);
    if (scratch.Data() == nullptr) return nullptr;
    uint32_t bytes = Utf16ToUtf8(text, length, scratch.Data(), false);
    return AddEntry(scratch.Data(), bytes, preferred, XQHash_String8(scratch.Data(), static_cast<int32_t>(bytes)));
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::AddString32(const char32_t* text, int32_t length, int preferred) {
    if (text == nullptr) return nullptr;
    if (length <= 0) length = Measure(text);
    if (length == 0) return nullptr;
    SCRATCH scratch(Heap, 6ull * static_cast<uint64_t>(length) + 6);
    if (scratch.Data() == nullptr) return nullptr;
    char* p = scratch.Data();
    for (int32_t i = 0; i < length; ++i) p = Encode(p, static_cast<uint32_t>(text[i]));
    uint32_t bytes = static_cast<uint32_t>(p - scratch.Data());
    return AddEntry(scratch.Data(), bytes, preferred, XQHash_String8(scratch.Data(), static_cast<int32_t>(bytes)));
}

namespace {

template <bool kUpper>
uint32_t MapCase8(const char* text, int32_t length, char* out) {
    char* p = out;
    const char* s = text;
    const char* end = text + length;
    while (s < end) {
        uint32_t c;
        if (static_cast<unsigned char>(*s) < 0x80) {
            c = static_cast<unsigned char>(*s++);
        } else {
            const char* next = s;
            c = XQString_DecodeUtf8(s, &next, 1);
            s = next > s ? next : s + 1;
        }
        p = Encode(p, kUpper ? XQString_ToUpperChar(c) : XQString_ToLowerChar(c));
    }
    return static_cast<uint32_t>(p - out);
}

}  // namespace

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::AddLower8(const char* text, int32_t length) {
    if (text == nullptr) return nullptr;
    if (length <= 0) length = Measure(text);
    if (length == 0) return nullptr;
    SCRATCH scratch(Heap, 6ull * static_cast<uint64_t>(length) + 6);
    if (scratch.Data() == nullptr) return nullptr;
    uint32_t bytes = MapCase8<false>(text, length, scratch.Data());
    return AddEntry(scratch.Data(), bytes, 0, XQHash_String8(scratch.Data(), static_cast<int32_t>(bytes)));
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::AddUpper8(const char* text, int32_t length) {
    if (text == nullptr) return nullptr;
    if (length <= 0) length = Measure(text);
    if (length == 0) return nullptr;
    SCRATCH scratch(Heap, 6ull * static_cast<uint64_t>(length) + 6);
    if (scratch.Data() == nullptr) return nullptr;
    uint32_t bytes = MapCase8<true>(text, length, scratch.Data());
    return AddEntry(scratch.Data(), bytes, 0, XQHash_String8(scratch.Data(), static_cast<int32_t>(bytes)));
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::AddUpper16(const char16_t* text, int32_t length) {
    if (text == nullptr) return nullptr;
    if (length <= 0) length = Measure(text);
    if (length == 0) return nullptr;
    SCRATCH scratch(Heap, 6ull * static_cast<uint64_t>(length) + 6);
    if (scratch.Data() == nullptr) return nullptr;
    uint32_t bytes = Utf16ToUtf8(text, length, scratch.Data(), true);
    return AddEntry(scratch.Data(), bytes, 0, XQHash_String8(scratch.Data(), static_cast<int32_t>(bytes)));
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::AddFormat16(const char16_t* format, XQFORMAT_ARGUMENT_LIST* arguments) {
    if (format == nullptr) return nullptr;
    XQSTRING text(Heap, 0, 2, true, kFileHash, __LINE__);
    XQString_Format(&text, format, &arguments);
    if (text.GetCharSize() == 2) return AddString16(text.GetText16(), text.GetLength());
    return AddString8(text.GetText8(), text.GetLength());
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::AddPrintf8(const char* format, XQFORMAT_ARGUMENT_LIST* arguments) {
    if (format == nullptr) return nullptr;
    XQSTRING text(Heap, 0, 1, true, kFileHash, __LINE__);
    XQString_PrintfAppend8(&text, format, &arguments);
    return AddString8(text.GetText8(), text.GetLength());
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::AddPrintf16(const char16_t* format, XQFORMAT_ARGUMENT_LIST* arguments) {
    if (format == nullptr) return nullptr;
    XQSTRING text(Heap, 0, 2, true, kFileHash, __LINE__);
    XQString_PrintfAppend16(&text, format, &arguments);
    if (text.GetCharSize() == 2) return AddString16(text.GetText16(), text.GetLength());
    return AddString8(text.GetText8(), text.GetLength());
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::FindByHash(uint32_t hash) {
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    if (Buckets == nullptr) return nullptr;
    for (XQSTRING_TABLE_ENTRY* e = Buckets[static_cast<uint32_t>(BucketCount - 1) & hash]; e != nullptr; e = e->Next)
        if (e->Hash == hash) return e;
    return nullptr;
}

const char* XQSTRING_TABLE::Lookup(uint32_t hash) {
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    if (Buckets == nullptr) return nullptr;
    const XQSTRING_TABLE_ENTRY* found = nullptr;
    for (XQSTRING_TABLE_ENTRY* e = Buckets[static_cast<uint32_t>(BucketCount - 1) & hash]; e != nullptr; e = e->Next) {
        if (e->Hash != hash) continue;
        if (e->Preferred) return e->Text;
        if (found == nullptr) found = e;
    }
    return found != nullptr ? found->Text : nullptr;
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::Find8(const char* text, int32_t length) {
    if (text == nullptr) return nullptr;
    if (length <= 0) length = Measure(text);
    if (length == 0) return nullptr;
    uint32_t hash = XQHash_String8(text, length);
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    if (Buckets == nullptr) return nullptr;
    for (XQSTRING_TABLE_ENTRY* e = Buckets[static_cast<uint32_t>(BucketCount - 1) & hash]; e != nullptr; e = e->Next)
        if (e->Hash == hash && e->Length == static_cast<uint32_t>(length) && std::memcmp(e->Text, text, e->Length) == 0)
            return e;
    return nullptr;
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::Find16(const char16_t* text, int32_t length) {
    if (text == nullptr) return nullptr;
    if (length <= 0) length = Measure(text);
    if (length == 0) return nullptr;
    SCRATCH scratch(Heap, 6ull * static_cast<uint64_t>(length) + 6);
    if (scratch.Data() == nullptr) return nullptr;
    uint32_t bytes = Utf16ToUtf8(text, length, scratch.Data(), false);
    return Find8(scratch.Data(), static_cast<int32_t>(bytes));
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE::Find32(const char32_t* text, int32_t length) {
    if (text == nullptr) return nullptr;
    if (length <= 0) length = Measure(text);
    if (length == 0) return nullptr;
    SCRATCH scratch(Heap, 6ull * static_cast<uint64_t>(length) + 6);
    if (scratch.Data() == nullptr) return nullptr;
    char* p = scratch.Data();
    for (int32_t i = 0; i < length; ++i) p = Encode(p, static_cast<uint32_t>(text[i]));
    return Find8(scratch.Data(), static_cast<int32_t>(p - scratch.Data()));
}

uint32_t* XQSTRING_TABLE::GetText(uint32_t* result, XQSTRING* target, const uint32_t* hash,
                                  const char16_t* formatSpec) {
    uint32_t code = XQSTRING_TABLE_SUCCESS;
    uint32_t value = hash != nullptr ? *hash : 0;
    const char* text = nullptr;
    int32_t length = 0;
    char buffer[64];
    if (value == 0) {
        text = "";
    } else {
        const char* found = LookupsEnabled ? Lookup(value) : nullptr;
        if (found != nullptr) {
            text = found;
            length = Measure(found);
        } else {
            length = std::snprintf(buffer, sizeof(buffer), "<crc>%08x</crc>", value);
            text = buffer;
            code = XQSTRING_TABLE_NOT_FOUND;
        }
    }
    if (target != nullptr) {
        if (formatSpec != nullptr && formatSpec[0] != 0)
            target->AppendFormatted8(text, length, formatSpec);
        else if (length > 0)
            target->Append8(text, length);
    }
    if (result != nullptr) *result = code;
    return result;
}

int XQSTRING_TABLE::CompareEntries(const XQSTRING_TABLE_ENTRY* a, const XQSTRING_TABLE_ENTRY* b) {
    uint32_t ha = a != nullptr ? a->Hash : 0;
    uint32_t hb = b != nullptr ? b->Hash : 0;
    if (ha != hb) return ha < hb ? -1 : 1;
    const char* ta = a != nullptr ? a->Text : "";
    const char* tb = b != nullptr ? b->Text : "";
    int c = std::strcmp(ta, tb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// ---- strings files ----------------------------------------------------------------------------

uint32_t* XQSTRING_TABLE::LoadText(uint32_t* result, const void* bytes, uint64_t count, int preferred, int rawQuotes) {
    uint32_t code = XQSTRING_TABLE_SUCCESS;
    if (result != nullptr) *result = code;
    if (bytes == nullptr || count == 0) return result;
    const unsigned char* in = static_cast<const unsigned char*>(bytes);
    XQCRITICAL_SECTION_SCOPE scope(&Lock);

    // Byte-order mark: UTF-8 is used as it stands; 16- and 32-bit text becomes UTF-8 first.
    int unit = 1;
    bool bigEndian = false;
    if (count > 3 && in[0] == 0xEF && in[1] == 0xBB && in[2] == 0xBF) {
        in += 3;
        count -= 3;
    } else if (count > 4 && in[0] == 0 && in[1] == 0 && in[2] == 0xFE && in[3] == 0xFF) {
        unit = 4;
        bigEndian = true;
    } else if (count > 4 && in[0] == 0xFF && in[1] == 0xFE && in[2] == 0 && in[3] == 0) {
        unit = 4;
    } else if (count > 2 && in[0] == 0xFE && in[1] == 0xFF) {
        unit = 2;
        bigEndian = true;
    } else if (count > 2 && in[0] == 0xFF && in[1] == 0xFE) {
        unit = 2;
    }
    char* converted = nullptr;
    const char* text = reinterpret_cast<const char*>(in);
    uint64_t length = count;
    if (unit > 1) {
        uint64_t units = (count + unit - 1) / unit;
        converted = static_cast<char*>(
            XQHeap_Allocate(Heap != nullptr ? Heap : get_global_heap(), units * 6 + 1, 0, 0, kFileHash, __LINE__, 0));
        if (converted == nullptr) {
            if (result != nullptr) *result = XQSTRING_TABLE_OUT_OF_MEMORY;
            return result;
        }
        char* p = converted;
        for (uint64_t u = 0; u < units; ++u) {
            uint32_t c = 0;
            for (int b = 0; b < unit; ++b) {
                uint64_t at = u * unit + b;
                uint32_t byte = at < count ? in[at] : 0;  // a last partial unit reads zeros
                int shift = bigEndian ? 8 * (unit - 1 - b) : 8 * b;
                c |= byte << shift;
            }
            if (c > 0x10FFFF) c = 0xFFFD;
            p = Encode(p, c);
        }
        *p = 0;
        text = converted;
        length = static_cast<uint64_t>(p - converted);
    }

    const char* end = text + length;
    const char* s = text;
    while (s < end) {
        if (*s != '"') {
            ++s;
            continue;
        }
        const char* begin = ++s;
        bool escaped = false;
        bool closed = false;
        while (s < end) {
            unsigned char c = static_cast<unsigned char>(*s);
            if (c == '"') {
                closed = true;
                break;
            }
            if (!rawQuotes && (c < 0x20 && c != '\t')) break;
            if (c == '\\' && s + 1 < end) {
                unsigned char next = static_cast<unsigned char>(s[1]);
                if (rawQuotes || next > 0x1F) {
                    escaped = true;
                    s += 2;
                    continue;
                }
            }
            ++s;
        }
        if (!closed) {
            code = XQSTRING_TABLE_UNTERMINATED;
            continue;  // the scan goes on from the stopping character
        }
        uint32_t span = static_cast<uint32_t>(s - begin);
        ++s;  // past the closing quote
        if (span == 0) continue;
        XQSTRING_TABLE_ENTRY* entry = nullptr;
        if (!escaped) {
            entry = AddEntry(begin, span, preferred, XQHash_String8(begin, static_cast<int32_t>(span)));
        } else {
            XQSTRING unescaped(Heap, span + 1, 1, true, kFileHash, __LINE__);
            unescaped.AppendUnescaped(begin, '"', span, false);
            int32_t n = unescaped.GetLength();
            if (n == 0) continue;
            entry = AddEntry(unescaped.GetText8(), static_cast<uint32_t>(n), preferred,
                             XQHash_String8(unescaped.GetText8(), n));
        }
        if (entry == nullptr) code = XQSTRING_TABLE_OUT_OF_MEMORY;
    }
    if (converted != nullptr) XQHeap_Free(converted);
    if (result != nullptr) *result = code;
    return result;
}

uint32_t* XQSTRING_TABLE::LoadFile(uint32_t* result, const char* path, int preferred, int rawQuotes) {
    uint32_t code = XQSTRING_TABLE_SUCCESS;
    XQFILE_STREAM stream;
    XQFILE::Get()->Open(&code, &stream, path, XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    if (code != XQFILE_SUCCESS) {
        if (result != nullptr) *result = code;
        return result;
    }
    uint8_t notify = Notify;
    if (FileOpenCallback != nullptr && FileOpenCallback(path, FileOpenUserData) != 0) Notify = 0;
    uint64_t size = stream.GetSize();
    uint64_t position = stream.GetPosition();
    uint64_t count = size > position ? size - position : 0;
    char* buffer = static_cast<char*>(
        XQHeap_Allocate(Heap != nullptr ? Heap : get_global_heap(), count + 1, 0, 0, kFileHash, __LINE__, 0));
    if (buffer == nullptr) {
        code = XQSTRING_TABLE_OUT_OF_MEMORY;
    } else {
        uint64_t done = 0;
        uint32_t readResult = 0;
        stream.Read(&readResult, buffer, position, count, &done, 3.402823466e38f);
        if (done < count) {
            code = XQSTRING_TABLE_SHORT_READ;
        } else {
            buffer[count] = 0;
            LoadText(&code, buffer, count, preferred, rawQuotes);
        }
        XQHeap_Free(buffer);
    }
    Notify = notify;
    stream.Close();
    if (result != nullptr) *result = code;
    return result;
}

uint32_t* XQSTRING_TABLE::Write(uint32_t* result, XQSTREAM* output, int preferredOnly, int withHash, int sorted) {
    uint32_t code = XQSTRING_TABLE_SUCCESS;
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    if (output == nullptr) {
        if (result != nullptr) *result = 0x135E11FBu;  // NULL
        return result;
    }
    uint64_t capacity = EntryCount > 0 ? static_cast<uint64_t>(EntryCount) : 1;
    XQSTRING_TABLE_ENTRY** entries = static_cast<XQSTRING_TABLE_ENTRY**>(
        XQHeap_AllocateDefault(sizeof(void*) * capacity, kFileHash, __LINE__, 16, 0));
    if (entries == nullptr) {
        if (result != nullptr) *result = XQSTRING_TABLE_OUT_OF_MEMORY;
        return result;
    }
    int32_t count = 0;
    XQSTRING_TABLE_ITERATOR it;
    for (XQSTRING_TABLE_ENTRY* e = it.First(this); e != nullptr; e = it.Next())
        if ((!preferredOnly || e->Preferred) && static_cast<uint64_t>(count) < capacity) entries[count++] = e;
    if (sorted && count > 1)
        XQSort_SortPointersDispatch(
            reinterpret_cast<void**>(entries), count,
            [](const void* a, const void* b) {
                return CompareEntries(static_cast<const XQSTRING_TABLE_ENTRY*>(a),
                                      static_cast<const XQSTRING_TABLE_ENTRY*>(b));
            },
            XQSORT_MODE_ASCENDING, XQSORT_ALGORITHM_DEFAULT);

    auto put = [&](const void* data, uint64_t n) {
        uint64_t done = 0;
        uint32_t r = 0;
        output->Write(&r, data, output->GetPosition(), n, &done, 3.402823466e38f);
        if (done != n) code = XQSTRING_TABLE_SHORT_WRITE;
    };
    static const char kEnd[3] = {'"', '\r', '\n'};
    for (int32_t i = 0; i < count; ++i) {
        const XQSTRING_TABLE_ENTRY* e = entries[i];
        if (withHash) {
            char hash[10];
            std::snprintf(hash, sizeof(hash), "%08x ", e->Hash);
            put(hash, 9);
        }
        put("\"", 1);
        bool plain = true;
        for (uint32_t k = 0; k < e->Length; ++k) {
            unsigned char c = static_cast<unsigned char>(e->Text[k]);
            if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
                plain = false;
                break;
            }
        }
        if (plain) {
            put(e->Text, e->Length);
        } else {
            // The escape writer works on characters: decode the UTF-8 text first, so that only
            // controls, the quote and the backslash are escaped and other characters stay whole.
            SCRATCH scratch(Heap, 4ull * e->Length + 4);
            if (scratch.Data() == nullptr) {
                code = XQSTRING_TABLE_OUT_OF_MEMORY;
                continue;
            }
            char32_t* units = reinterpret_cast<char32_t*>(scratch.Data());
            int32_t n = 0;
            for (const char* p = e->Text; p < e->Text + e->Length;) {
                const char* next = p;
                uint32_t c = static_cast<unsigned char>(*p) < 0x80 ? static_cast<unsigned char>(*p)
                                                                   : XQString_DecodeUtf8(p, &next, 1);
                p = next > p ? next : p + 1;
                units[n++] = static_cast<char32_t>(c);
            }
            XQSTRING escaped(Heap, e->Length * 4 + 8, 1, true, kFileHash, __LINE__);
            XQString_AppendEscaped32(&escaped, units, n, '"', false, 0x10FFFF);
            put(escaped.GetText8(), static_cast<uint64_t>(escaped.GetLength()));
        }
        put(kEnd, 3);
    }
    XQHeap_Free(entries);
    if (result != nullptr) *result = code;
    return result;
}

// ---- iteration --------------------------------------------------------------------------------

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE_ITERATOR::First(XQSTRING_TABLE* table) {
    if (table_ != nullptr) XQCriticalSection_Leave(&table_->Lock);
    table_ = nullptr;
    if (table == nullptr) return nullptr;
    XQCriticalSection_Enter(&table->Lock);
    block_ = table->FirstBlock;
    while (block_ != nullptr && block_->First == nullptr) {
        block_ = block_->Next;
        if (block_ == table->FirstBlock) block_ = nullptr;
    }
    if (block_ == nullptr) {
        XQCriticalSection_Leave(&table->Lock);
        return nullptr;
    }
    table_ = table;
    entry_ = block_->First;
    return entry_;
}

XQSTRING_TABLE_ENTRY* XQSTRING_TABLE_ITERATOR::Next() {
    if (table_ == nullptr) return nullptr;
    if (entry_ != block_->Last) {
        entry_ = reinterpret_cast<XQSTRING_TABLE_ENTRY*>(reinterpret_cast<char*>(entry_) + EntrySize(entry_->Length));
        return entry_;
    }
    for (;;) {
        block_ = block_->Next;
        if (block_ == table_->FirstBlock) break;
        if (block_->First != nullptr) {
            entry_ = block_->First;
            return entry_;
        }
    }
    XQCriticalSection_Leave(&table_->Lock);
    table_ = nullptr;
    return nullptr;
}

// ---- the shared table -------------------------------------------------------------------------

XQSTRING_TABLE* XQStringTable_GetGlobal() {
    if (g_global != nullptr) return g_global;
    static XQCRITICAL_SECTION* lock = [] {
        static XQCRITICAL_SECTION l;
        XQCriticalSection_Init(&l, 1);
        return &l;
    }();
    XQCRITICAL_SECTION_SCOPE scope(lock);
    if (g_global != nullptr) return g_global;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    XQSTRING_TABLE* table = boot != nullptr ? static_cast<XQSTRING_TABLE*>(boot->Find(kGlobalKey, nullptr)) : nullptr;
    if (table == nullptr) {
        void* memory = XQHeap_AllocateDefault(sizeof(XQSTRING_TABLE), kFileHash, __LINE__, 16, 1);
        if (memory == nullptr) return nullptr;
        XQSTRING_TABLE* fresh = new (memory) XQSTRING_TABLE();
        fresh->SetHeap(get_global_heap());
        // Build identity texts.
        fresh->AddString8("WIN64");
        fresh->AddString8("WIN64");
        fresh->AddString8("fullcourt");
        fresh->AddString8("fullcourt-build");
        table = boot != nullptr ? static_cast<XQSTRING_TABLE*>(boot->Register(kGlobalKey, fresh)) : fresh;
        if (table != fresh) {
            fresh->~XQSTRING_TABLE();
            XQHeap_Free(fresh);
        }
    }
    table->Registered = 1;
    g_global = table;
    XQFormat_SetNameHashResolver(XQStringTable_FindText);
    return table;
}

const char* XQStringTable_FindText(uint32_t hash) {
    XQSTRING_TABLE* table = XQStringTable_GetGlobal();
    const char* text = table != nullptr && table->LookupsEnabled ? table->Lookup(hash) : nullptr;
    static uint8_t tried = 0;
    if (text == nullptr && table != nullptr && hash != 0 && __atomic_load_n(&tried, __ATOMIC_ACQUIRE) == 0 &&
        __atomic_exchange_n(&tried, static_cast<uint8_t>(1), __ATOMIC_ACQ_REL) == 0) {
        // The first miss runs the start-up, which may load the strings file; then look again.
        uint32_t result = 0;
        XQStringTable_Start(table, &result);
        text = table->LookupsEnabled ? table->Lookup(hash) : nullptr;
    }
    return text != nullptr ? text : "";
}
