#include "engine/base/stream/string_builder.h"

#include <cstring>
#include <type_traits>

#include "engine/base/atomic/string/case_tables.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/string_helpers.h"
#include "engine/base/atomic/string/utf.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("string_builder.cpp");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kEof = XQHash_Const8("EOF");
constexpr uint32_t kReadOnly = XQHash_Const8("READ_ONLY");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");
constexpr float kNoTimeLimit = 3.402823466e38f;

int ShiftOf(int charSize) { return charSize >= 4 ? 2 : charSize == 2 ? 1 : 0; }

uint64_t PowerOfTwoAtLeast(uint64_t n) {
    uint64_t p = 1;
    while (p < n && p != 0) p <<= 1;
    return p == 0 ? n : p;
}

template <class C>
int32_t TextLength(const C* text) {
    return XQString_GetLength(text);
}

template <class C>
constexpr int WidthShift() {
    return sizeof(C) == 1 ? 0 : sizeof(C) == 2 ? 1 : 2;
}

// Reads one code point from text of any width, bounded by `end`.
inline uint32_t ReadCodePoint(const char*& p, const char* end) {
    uint8_t lead = static_cast<uint8_t>(*p);
    if (lead < 0x80) {
        ++p;
        return lead;
    }
    int extra = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : lead < 0xFC ? 4 : 5;
    if (end - p <= extra) {
        // A sequence cut by the count: the lead byte is a character by itself.
        ++p;
        return XQString_Windows1252ToUnicode(lead);
    }
    return XQString_DecodeUtf8(p, &p, 1);
}
inline uint32_t ReadCodePoint(const char16_t*& p, const char16_t* end) {
    uint32_t c = *p++;
    if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
        c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00u);
    return c;
}
inline uint32_t ReadCodePoint(const char32_t*& p, const char32_t*) { return static_cast<uint32_t>(*p++); }

// Writes a code point in the given width; returns the bytes written (buffer has room for 6).
inline int PutCodePoint(uint8_t* out, uint32_t c, int shift) {
    if (shift == 0)
        return static_cast<int>(reinterpret_cast<uint8_t*>(XQString_EncodeUtf8(reinterpret_cast<char*>(out), c)) - out);
    if (shift == 1) {
        char16_t units[2];
        int n = 1;
        if (c >= 0x10000) {
            units[0] = static_cast<char16_t>(0xD800 + (((c - 0x10000) >> 10) & 0x3FF));
            units[1] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
            n = 2;
        } else {
            units[0] = static_cast<char16_t>(c);
        }
        std::memcpy(out, units, n * 2);
        return n * 2;
    }
    char32_t unit = c;
    std::memcpy(out, &unit, 4);
    return 4;
}

// The bytes of the whole characters among the first `bytes` bytes of converted text.
uint64_t CompleteBytes(const uint8_t* text, uint64_t bytes, int shift) {
    if (shift == 2) return bytes & ~uint64_t{3};
    if (shift == 1) {
        uint64_t units = bytes / 2;
        if (units > 0) {
            char16_t last;
            std::memcpy(&last, text + (units - 1) * 2, 2);
            if (last >= 0xD800 && last <= 0xDBFF) --units;
        }
        return units * 2;
    }
    uint64_t i = 0;
    while (i < bytes) {
        uint8_t lead = text[i];
        uint64_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : lead < 0xFC ? 5 : 6;
        if (i + n > bytes) break;
        i += n;
    }
    return i;
}

}  // namespace

XQSTRING::XQSTRING() { RecordCreator(kFileTag, __LINE__); }

XQSTRING::XQSTRING(XQHEAPINTERFACE* heap, uint64_t initialCapacity, int charSize, bool keepTerminator, uint32_t fileTag,
                   int line) {
    RecordCreator(fileTag, line);
    Attach(nullptr, 0, 0, true, false, charSize, keepTerminator);
    if (heap != nullptr) Reserve(heap, initialCapacity == 0 ? 1 : initialCapacity);
}

XQSTRING::XQSTRING(const char* text) {
    RecordCreator(kFileTag, __LINE__);
    if (text != nullptr) Append8(text, TextLength(text));
}

XQSTRING::XQSTRING(const char16_t* text) {
    RecordCreator(kFileTag, __LINE__);
    SetFormat(1, 2);
    if (text != nullptr) Append16(text, TextLength(text));
}

XQSTRING::XQSTRING(const char32_t* text) {
    RecordCreator(kFileTag, __LINE__);
    SetFormat(2, 4);
    if (text != nullptr) Append32(text, TextLength(text));
}

XQSTRING::XQSTRING(void* buffer, uint64_t capacityBytes, int charSize) {
    RecordCreator(kFileTag, __LINE__);
    Attach(buffer, capacityBytes, 0, false, false, charSize, true);
}

XQSTRING::~XQSTRING() {
    if ((ownership_ & OWNED) && buffer_ != nullptr) XQHeap_FreeEx(buffer_, fileTag_, CreatorLine());
}

XQHEAPINTERFACE* XQSTRING::AllocationHeap() const { return heap_ != nullptr ? heap_ : get_global_heap(); }

uint32_t* XQSTRING::Read(uint32_t* result, void* destination, uint64_t start, uint64_t count, uint64_t* done, float) {
    position_ = start;
    uint64_t n = Peek(destination, count);
    position_ += n;
    if (done != nullptr) *done = n;
    *result = n == count ? kSuccess : kEof;
    return result;
}

uint64_t XQSTRING::Peek(void* destination, uint64_t count) {
    if (position_ >= size_) return 0;
    uint64_t n = size_ - position_ < count ? size_ - position_ : count;
    if (destination != nullptr && n != 0) std::memcpy(destination, static_cast<uint8_t*>(buffer_) + position_, n);
    return n;
}

uint32_t* XQSTRING::Write(uint32_t* result, const void* source, uint64_t start, uint64_t count, uint64_t* done, float) {
    if (ownership_ & READ_ONLY) {
        if (done != nullptr) *done = 0;
        *result = kReadOnly;
        return result;
    }
    const uint64_t term = static_cast<uint64_t>(TerminatorSize());
    position_ = start;
    uint64_t remaining = count;
    uint64_t written = 0;
    const uint8_t* from = static_cast<const uint8_t*>(source);
    while (remaining > 0) {
        uint64_t needed = position_ + remaining + term;
        if (capacity_ < needed || buffer_ == nullptr) Grow(needed);
        if (buffer_ == nullptr || term >= capacity_) break;
        uint64_t chunk = position_ + term >= capacity_ ? 0 : capacity_ - term - position_;
        if (chunk > remaining) chunk = remaining;
        if (chunk == 0) break;
        uint8_t* to = static_cast<uint8_t*>(buffer_) + position_;
        if (from != nullptr) {
            std::memmove(to, from + written, chunk);
        } else {
            std::memset(to, 0, chunk);
        }
        position_ += chunk;
        if (size_ < position_) size_ = position_;
        written += chunk;
        remaining -= chunk;
    }
    if (remaining > 0) SetOverflow();
    if (done != nullptr) *done = written;
    *result = remaining == 0 ? kSuccess : kEof;
    return result;
}

bool XQSTRING::Seek(uint64_t position) {
    position_ = position;
    uint64_t reach = position < capacity_ ? position : capacity_;
    if (size_ < reach) size_ = reach;
    return true;
}

uint32_t XQSTRING::GetLastChar() {
    int32_t length = GetLength();
    return length > 0 ? GetChar(length - 1) : 0;
}

void XQSTRING::Grow(uint64_t bytes) {
    if (bytes == 0) {
        if ((ownership_ & OWNED) && buffer_ != nullptr) XQHeap_FreeEx(buffer_, fileTag_, CreatorLine());
        if (ownership_ & OWNED) {
            buffer_ = nullptr;
            capacity_ = 0;
            size_ = 0;
        }
        ClearOverflow();
        position_ = 0;
        return;
    }
    if (!(ownership_ & OWNED) || HasOverflowed()) {
        if (size_ >= bytes) return;
        OnCapacityExceeded(bytes >> GetCharSizeShift());
        return;
    }
    // The block's allocation mode is left to the heap's defaults (flag byte 0).
    const uint32_t modeFlags = 0;
    void* block = nullptr;
    uint64_t newCapacity = bytes + 4;
    if (buffer_ != nullptr && capacity_ >= bytes) {
        block = XQHeap_Reallocate(AllocationHeap(), buffer_, newCapacity, 1, modeFlags | XQHEAP_FLAG_ZERO, fileTag_,
                                  CreatorLine(), 0);
    } else {
        newCapacity = PowerOfTwoAtLeast(bytes + 4);
        block =
            XQHeap_Reallocate(AllocationHeap(), buffer_, newCapacity, 1,
                              modeFlags | XQHEAP_FLAG_ZERO | XQHEAP_FLAG_NO_OOM_HANDLERS, fileTag_, CreatorLine(), 0);
        if (block == nullptr) {
            newCapacity = bytes + 4;
            block = XQHeap_Reallocate(AllocationHeap(), buffer_, newCapacity, 1, modeFlags | XQHEAP_FLAG_ZERO, fileTag_,
                                      CreatorLine(), 0);
        }
    }
    if (block == nullptr) {
        SetOverflow();
        if (buffer_ == nullptr) {
            capacity_ = 0;
            size_ = 0;
            position_ = 0;
        }
        return;
    }
    ClearOverflow();
    buffer_ = block;
    capacity_ = newCapacity;
    if (size_ > capacity_) size_ = capacity_;
}

void XQSTRING::Clear() {
    position_ = 0;
    Terminate();
    ClearOverflow();
}

void XQSTRING::OnCapacityExceeded(uint64_t) {}

void XQSTRING::Attach(void* buffer, uint64_t capacityBytes, uint64_t positionBytes, bool owned, bool readOnly,
                      int charSize, bool keepTerminator) {
    if ((ownership_ & OWNED) && buffer_ != nullptr && buffer_ != buffer)
        XQHeap_FreeEx(buffer_, fileTag_, CreatorLine());
    ClearOverflow();
    int shift = ShiftOf(charSize);
    SetFormat(shift, keepTerminator ? (1 << shift) : 0);
    buffer_ = buffer;
    capacity_ = capacityBytes;
    size_ = capacityBytes;
    position_ = positionBytes;
    ownership_ = (owned ? OWNED : 0u) | (readOnly ? READ_ONLY : 0u);
    if (owned) {
        if (buffer == nullptr) return;
        heap_ = XQHeap_GetOwner(buffer);
    }
    if (buffer != nullptr && capacityBytes != 0) TerminateFast();
}

bool XQSTRING::Reserve(XQHEAPINTERFACE* heap, uint64_t initialCapacity) {
    Grow(0);
    if (initialCapacity != 0) {
        ownership_ = OWNED;
        buffer_ = nullptr;
        size_ = capacity_ = position_ = 0;
        ClearOverflow();
        heap_ = heap;
        return true;
    }
    void* block = XQHeap_Allocate(AllocationHeap(), 0, 1, XQHEAP_FLAG_ZERO, fileTag_, CreatorLine(), 0);
    if (block != nullptr) {
        XQHEAPINTERFACE* keep = heap_;
        Attach(block, 0, 0, true, false, GetCharSize(), TerminatorSize() != 0);
        heap_ = keep;
    } else {
        SetOverflow();
        size_ = capacity_ = 0;
    }
    heap_ = heap;
    return buffer_ != nullptr;
}

uint32_t* XQSTRING::Allocate(uint32_t* result, uint64_t bytes, bool keepTerminator, uint32_t fileTag, int line) {
    Grow(0);
    RecordCreator(fileTag, line);
    if (keepTerminator) bytes += GetCharSize();
    void* block = XQHeap_Allocate(AllocationHeap(), bytes, 0, XQHEAP_FLAG_ZERO, fileTag, line, 0);
    if (block == nullptr) {
        *result = kOutOfMemory;
        return result;
    }
    XQHEAPINTERFACE* keep = heap_;
    Attach(block, bytes, 0, true, false, GetCharSize(), keepTerminator);
    if (heap_ == nullptr) heap_ = keep;
    *result = kSuccess;
    return result;
}

void* XQSTRING::Detach(bool exact, uint32_t fileTag, int line) {
    if (!(ownership_ & OWNED)) return nullptr;
    RecordCreator(fileTag, line);
    if (buffer_ == nullptr || size_ < capacity_) {
        uint64_t charSize = static_cast<uint64_t>(GetCharSize());
        Grow(exact ? size_ : (size_ > charSize ? size_ : charSize));
    }
    void* result = buffer_;
    buffer_ = nullptr;
    size_ = capacity_ = position_ = 0;
    ClearOverflow();
    return result;
}

bool XQSTRING::SetCharSize(int charSize) {
    const int newShift = ShiftOf(charSize);
    const int oldShift = GetCharSizeShift();
    if (newShift == oldShift) return true;
    if (ownership_ & READ_ONLY) return false;
    const int term = TerminatorSize();
    const int32_t length = GetLength();
    if (buffer_ == nullptr || length == 0) {
        SetFormat(newShift, term != 0 ? (1 << newShift) : 0);
        return true;
    }
    const uint64_t lengthBytes = position_;
    void* source = nullptr;
    void* oldOwned = nullptr;
    if (ownership_ & OWNED) {
        oldOwned = buffer_;
        source = buffer_;
        buffer_ = XQHeap_Allocate(AllocationHeap(), 1, 1, XQHEAP_FLAG_ZERO, fileTag_, CreatorLine(), 0);
        capacity_ = size_ = buffer_ != nullptr ? 1 : 0;
        if (buffer_ == nullptr) {
            SetOverflow();
        } else {
            ClearOverflow();
        }
    } else {
        // Work from a copy so that a wider result cannot overwrite text not yet converted.
        source = XQHeap_Allocate(GetTempHeap(), lengthBytes, 0, 0, fileTag_, CreatorLine(), 0);
        if (source != nullptr) {
            std::memcpy(source, buffer_, lengthBytes);
            oldOwned = source;
        } else {
            source = static_cast<uint8_t*>(buffer_) + capacity_ - lengthBytes;
            std::memmove(source, buffer_, lengthBytes);
        }
    }
    SetFormat(newShift, term != 0 ? (1 << newShift) : 0);
    position_ = 0;
    int32_t written = 0;
    if (oldShift == 0) written = AppendConverted(static_cast<const char*>(source), length);
    if (oldShift == 1) written = AppendConverted(static_cast<const char16_t*>(source), length);
    if (oldShift == 2) written = AppendConverted(static_cast<const char32_t*>(source), length);
    if (oldOwned != nullptr) XQHeap_FreeEx(oldOwned, fileTag_, CreatorLine());
    return written > 0;
}

char* XQSTRING::GetText8() {
    static char empty = 0;
    if (!SetCharSize(1)) return nullptr;
    return buffer_ != nullptr ? static_cast<char*>(buffer_) : &empty;
}
char16_t* XQSTRING::GetText16() {
    static char16_t empty = 0;
    if (!SetCharSize(2)) return nullptr;
    return buffer_ != nullptr ? static_cast<char16_t*>(buffer_) : &empty;
}
char32_t* XQSTRING::GetText32() {
    static char32_t empty = 0;
    if (!SetCharSize(4)) return nullptr;
    return buffer_ != nullptr ? static_cast<char32_t*>(buffer_) : &empty;
}

void XQSTRING::Assign(const XQSTRING* other) {
    if (other == this || other == nullptr) return;
    Grow(0);
    if ((ownership_ & OWNED) && heap_ == nullptr && buffer_ == nullptr) heap_ = other->heap_;
    uint32_t result = 0;
    Write(&result, other->buffer_, 0, other->size_, nullptr, kNoTimeLimit);
    position_ = other->position_;
    SetFormat(other->GetCharSizeShift(), other->TerminatorSize());
}

uint64_t XQSTRING::WriteRaw(const void* bytes, uint64_t count) {
    uint32_t result = 0;
    uint64_t done = 0;
    Write(&result, bytes, position_, count, &done, kNoTimeLimit);
    return done;
}

void XQSTRING::Terminate() {
    const uint64_t term = static_cast<uint64_t>(TerminatorSize());
    if (term == 0 || (ownership_ & READ_ONLY)) return;
    uint64_t needed = position_ + term;
    if (capacity_ < needed || buffer_ == nullptr) Grow(needed);
    if (buffer_ == nullptr || capacity_ < term) {
        SetOverflow();
        return;
    }
    if (capacity_ < position_ + term) {
        SetOverflow();
        position_ = (capacity_ - term) & ~(term - 1);
    }
    std::memset(static_cast<uint8_t*>(buffer_) + position_, 0, term);
    if (size_ < position_ + term) size_ = position_ + term;
}

template <class C>
int32_t XQSTRING::AppendConverted(const C* text, int32_t count) {
    const int shift = GetCharSizeShift();
    if (count < 0) count = text != nullptr ? TextLength(text) : 0;
    uint64_t done = 0;
    uint32_t result = 0;
    // Fast path: text that fits the buffer as it is is written directly; conversions take the
    // ASCII characters directly and leave the rest to the general path below.
    if (buffer_ != nullptr && text != nullptr && !(ownership_ & READ_ONLY)) {
        const uint64_t term = static_cast<uint64_t>(TerminatorSize());
        const uint64_t room = capacity_ > position_ + term ? capacity_ - position_ - term : 0;
        if (WidthShift<C>() == shift) {
            const uint64_t bytes = static_cast<uint64_t>(count) << shift;
            if (bytes <= room) {
                std::memcpy(static_cast<uint8_t*>(buffer_) + position_, text, bytes);
                position_ += bytes;
                if (size_ < position_) size_ = position_;
                TerminateFast();
                return count;
            }
        } else {
            const int32_t fits =
                static_cast<int32_t>((room >> shift) < static_cast<uint64_t>(count) ? (room >> shift) : count);
            int32_t i = 0;
            uint8_t* out = static_cast<uint8_t*>(buffer_) + position_;
            if (shift == 0) {
                for (; i < fits && static_cast<uint32_t>(static_cast<std::make_unsigned_t<C>>(text[i])) < 0x80; ++i) {
                    out[i] = static_cast<uint8_t>(text[i]);
                }
            } else if (shift == 1) {
                for (; i < fits && static_cast<uint32_t>(static_cast<std::make_unsigned_t<C>>(text[i])) < 0x80; ++i) {
                    const char16_t unit = static_cast<char16_t>(text[i]);
                    std::memcpy(out + i * 2, &unit, 2);
                }
            } else {
                for (; i < fits && static_cast<uint32_t>(static_cast<std::make_unsigned_t<C>>(text[i])) < 0x80; ++i) {
                    const char32_t unit = static_cast<char32_t>(text[i]);
                    std::memcpy(out + i * 4, &unit, 4);
                }
            }
            position_ += static_cast<uint64_t>(i) << shift;
            if (size_ < position_) size_ = position_;
            done = static_cast<uint64_t>(i) << shift;
            text += i;
            count -= i;
            if (count == 0) {
                TerminateFast();
                return i;
            }
        }
    }
    if (text == nullptr || WidthShift<C>() == shift) {
        Write(&result, text, position_, static_cast<uint64_t>(count) << shift, &done, kNoTimeLimit);
    } else {
        uint8_t chunk[512 + 8];
        size_t used = 0;
        const C* p = text;
        const C* end = text + count;
        while (p < end) {
            used += PutCodePoint(chunk + used, ReadCodePoint(p, end), shift);
            if (used >= 512 || p >= end) {
                uint64_t wrote = 0;
                const uint64_t start = position_;
                Write(&result, chunk, position_, used, &wrote, kNoTimeLimit);
                if (wrote < used && position_ == start + wrote) {
                    // Cut by a full buffer: keep whole characters only.
                    wrote = CompleteBytes(chunk, wrote, shift);
                    position_ = start + wrote;
                }
                done += wrote;
                used = 0;
                if (result != kSuccess) break;
            }
        }
    }
    TerminateFast();
    return static_cast<int32_t>(done >> shift);
}

int32_t XQSTRING::Append8(const char* text, int32_t count) { return AppendConverted(text, count); }

int32_t XQSTRING::Append16(const char16_t* text, int32_t count) { return AppendConverted(text, count); }
int32_t XQSTRING::Append32(const char32_t* text, int32_t count) { return AppendConverted(text, count); }

int32_t XQSTRING::AppendChar(uint32_t codePoint) {
    char32_t c = codePoint;
    return Append32(&c, 1);
}

int32_t XQSTRING::AppendString(const XQSTRING* other) {
    if (other == nullptr) return 0;
    switch (other->GetCharSizeShift()) {
        case 0:
            return Append8(static_cast<const char*>(other->buffer_), other->buffer_ ? other->GetLength() : 0);
        case 1:
            return Append16(static_cast<const char16_t*>(other->buffer_), other->buffer_ ? other->GetLength() : 0);
        default:
            return Append32(static_cast<const char32_t*>(other->buffer_), other->buffer_ ? other->GetLength() : 0);
    }
}

uint32_t XQSTRING::GetChar(int32_t index) const {
    if (buffer_ == nullptr || index < 0 || index >= GetLength()) return 0;
    switch (GetCharSizeShift()) {
        case 0:
            return static_cast<const uint8_t*>(buffer_)[index];
        case 1:
            return static_cast<const char16_t*>(buffer_)[index];
        default:
            return static_cast<const char32_t*>(buffer_)[index];
    }
}

template <class C>
void XQSTRING::InsertText(int32_t index, const C* text, int32_t count) {
    if (count <= 0 || text == nullptr) return;
    const int shift = GetCharSizeShift();
    if (WidthShift<C>() != shift) {
        XQSTRING temp(nullptr, 0, sizeof(C), true, kFileTag, __LINE__);
        temp.AppendConverted(text, count);
        temp.SetCharSize(1 << shift);
        if (temp.buffer_ == nullptr) return;
        switch (shift) {
            case 0:
                InsertText(index, static_cast<const char*>(temp.buffer_), temp.GetLength());
                break;
            case 1:
                InsertText(index, static_cast<const char16_t*>(temp.buffer_), temp.GetLength());
                break;
            default:
                InsertText(index, static_cast<const char32_t*>(temp.buffer_), temp.GetLength());
                break;
        }
        return;
    }
    const int64_t length = GetLength();
    int64_t at = index < 0 ? 0 : (index > length ? length : index);
    const uint64_t term = static_cast<uint64_t>(TerminatorSize());
    int64_t n = count;
    uint64_t needed = (static_cast<uint64_t>(length + n) << shift) + term;
    if (capacity_ < needed) Grow(needed);
    if (capacity_ < needed) {
        SetOverflow();
        if (term >= capacity_) return;
        n = static_cast<int64_t>((capacity_ - term) >> shift) - length;
    }
    if (n > 0 && buffer_ != nullptr) {
        C* base = static_cast<C*>(buffer_);
        std::memmove(base + at + n, base + at, static_cast<size_t>(length - at) * sizeof(C));
        std::memcpy(base + at, text, static_cast<size_t>(n) * sizeof(C));
        position_ = static_cast<uint64_t>(length + n) << shift;
        if (size_ < position_) size_ = position_;
        Terminate();
    } else {
        SetOverflow();
    }
}

void XQSTRING::Insert(int32_t index, const char* text, int32_t count) { InsertText(index, text, count); }
void XQSTRING::Insert(int32_t index, const char16_t* text, int32_t count) { InsertText(index, text, count); }
void XQSTRING::Insert(int32_t index, const char32_t* text, int32_t count) { InsertText(index, text, count); }

void XQSTRING::Remove(int32_t index, int32_t count) {
    if (buffer_ == nullptr) return;
    const int shift = GetCharSizeShift();
    const uint64_t lengthBytes = position_;
    uint64_t start = static_cast<uint64_t>(index < 0 ? 0 : index) << shift;
    if (start > lengthBytes) start = lengthBytes;
    uint64_t n = static_cast<uint64_t>(count < 0 ? 0 : count) << shift;
    if (n > lengthBytes - start) n = lengthBytes - start;
    if (n == 0) return;
    uint8_t* base = static_cast<uint8_t*>(buffer_);
    std::memmove(base + start, base + start + n, lengthBytes - start - n);
    std::memset(base + lengthBytes - n, 0, n);
    position_ = lengthBytes - n;
}

// mode 0: first occurrence, 1: last, 2: last ignoring case.
template <class C>
int32_t XQSTRING::FindText(const C* needle, int mode) const {
    if (buffer_ == nullptr || needle == nullptr) return -1;
    const int shift = GetCharSizeShift();
    if (WidthShift<C>() != shift) {
        XQSTRING temp(nullptr, 0, sizeof(C), true, kFileTag, __LINE__);
        temp.AppendConverted(needle, -1);
        temp.SetCharSize(1 << shift);
        switch (shift) {
            case 0:
                return FindText(temp.GetText8(), mode);
            case 1:
                return FindText(temp.GetText16(), mode);
            default:
                return FindText(temp.GetText32(), mode);
        }
    }
    const C* text = static_cast<const C*>(buffer_);
    const int32_t n = TextLength(needle);
    const C* found = nullptr;
    if constexpr (sizeof(C) == 1) {
        found = mode == 0   ? XQString_FindSubstring8(text, needle, n)
                : mode == 1 ? XQString_FindStringFromEnd(text, needle, n)
                            : XQString_FindStringFromEndNoCase(text, needle, n);
    } else if constexpr (sizeof(C) == 2) {
        found = mode == 0   ? XQString_FindSubstring16(text, needle, n)
                : mode == 1 ? XQString_FindStringFromEnd(text, needle, n)
                            : XQString_FindStringFromEndNoCase(text, needle, n);
    } else {
        found = mode == 0   ? XQString_FindSubstring32(text, needle, n)
                : mode == 1 ? XQString_FindStringFromEnd(text, needle, n)
                            : XQString_FindStringFromEndNoCase(text, needle, n);
    }
    return found != nullptr ? static_cast<int32_t>(found - text) : -1;
}

int32_t XQSTRING::Find(const char* n) const { return FindText(n, 0); }
int32_t XQSTRING::Find(const char16_t* n) const { return FindText(n, 0); }
int32_t XQSTRING::Find(const char32_t* n) const { return FindText(n, 0); }
int32_t XQSTRING::FindLast(const char* n) const { return FindText(n, 1); }
int32_t XQSTRING::FindLast(const char16_t* n) const { return FindText(n, 1); }
int32_t XQSTRING::FindLast(const char32_t* n) const { return FindText(n, 1); }
int32_t XQSTRING::FindLastNoCase(const char* n) const { return FindText(n, 2); }
int32_t XQSTRING::FindLastNoCase(const char16_t* n) const { return FindText(n, 2); }
int32_t XQSTRING::FindLastNoCase(const char32_t* n) const { return FindText(n, 2); }
int32_t XQSTRING::FindChar(uint32_t c) const {
    char text[2] = {static_cast<char>(c & 0xFF), 0};
    return FindText(static_cast<const char*>(text), 0);
}
int32_t XQSTRING::FindLastChar(uint32_t c) const {
    char text[2] = {static_cast<char>(c & 0xFF), 0};
    return FindText(static_cast<const char*>(text), 1);
}

namespace {

template <class C>
const C* SearchFor(const C* text, const C* find, int32_t findLength, bool wholeWord, bool ignoreCase) {
    if constexpr (sizeof(C) == 1) {
        if (wholeWord)
            return ignoreCase ? XQString_FindWordNoCase8(text, find, findLength)
                              : XQString_FindWord8(text, find, findLength);
        return ignoreCase ? XQString_FindSubstringNoCase8(text, find, findLength)
                          : XQString_FindSubstring8(text, find, findLength);
    } else if constexpr (sizeof(C) == 2) {
        if (wholeWord)
            return ignoreCase ? XQString_FindWordNoCase16(text, find, findLength)
                              : XQString_FindWord16(text, find, findLength);
        return ignoreCase ? XQString_FindSubstringNoCase16(text, find, findLength)
                          : XQString_FindSubstring16(text, find, findLength);
    } else {
        if (wholeWord)
            return ignoreCase ? XQString_FindWordNoCase32(text, find, findLength)
                              : XQString_FindWord32(text, find, findLength);
        return ignoreCase ? XQString_FindSubstringNoCase32(text, find, findLength)
                          : XQString_FindSubstring32(text, find, findLength);
    }
}

}  // namespace

template <class C>
bool XQSTRING::AppendReplacedText(const C* text, int32_t length, const C* find, const C* replacement, bool wholeWord,
                                  bool ignoreCase) {
    if (text == nullptr) return false;
    if (length == 0) length = TextLength(text);
    if (find == nullptr || find[0] == 0) {
        AppendConverted(text, length);
        return false;
    }
    const int32_t findLength = TextLength(find);
    const int32_t replacementLength = replacement != nullptr ? TextLength(replacement) : 0;
    int32_t p = 0;
    bool replaced = false;
    while (length >= p + findLength) {
        const C* match = SearchFor(text + p, find, findLength, wholeWord, ignoreCase);
        if (match == nullptr) break;
        int32_t m = static_cast<int32_t>(match - text);
        if (m + findLength > length) break;
        AppendConverted(text + p, m - p);
        if (replacementLength > 0) AppendConverted(replacement, replacementLength);
        p = m + findLength;
        replaced = true;
    }
    AppendConverted(text + p, length - p);
    return replaced;
}

bool XQSTRING::AppendReplaced(const char* t, int32_t l, const char* f, const char* r, bool w, bool i) {
    return AppendReplacedText(t, l, f, r, w, i);
}
bool XQSTRING::AppendReplaced(const char16_t* t, int32_t l, const char16_t* f, const char16_t* r, bool w, bool i) {
    return AppendReplacedText(t, l, f, r, w, i);
}
bool XQSTRING::AppendReplaced(const char32_t* t, int32_t l, const char32_t* f, const char32_t* r, bool w, bool i) {
    return AppendReplacedText(t, l, f, r, w, i);
}

template <class C>
bool XQSTRING::ReplaceInPlace(const C* find, int32_t findLength, const C* replacement, int32_t replacementLength,
                              bool wholeWord, bool ignoreCase) {
    int32_t p = 0;
    bool replaced = false;
    while (buffer_ != nullptr && GetLength() >= p + findLength) {
        const C* text = static_cast<const C*>(buffer_);
        const C* match = SearchFor(text + p, find, findLength, wholeWord, ignoreCase);
        if (match == nullptr) break;
        const int32_t m = static_cast<int32_t>(match - text);
        if (replacementLength < findLength) {
            Remove(m, findLength - replacementLength);
            if (replacementLength > 0)
                std::memcpy(static_cast<C*>(buffer_) + m, replacement, replacementLength * sizeof(C));
        } else if (replacementLength > findLength) {
            const int32_t extra = replacementLength - findLength;
            const int32_t before = GetLength();
            InsertText(m, replacement, extra);
            if (GetLength() != before + extra) break;  // no room in a fixed buffer
            std::memcpy(static_cast<C*>(buffer_) + m + extra, replacement + extra, findLength * sizeof(C));
        } else {
            std::memcpy(static_cast<C*>(buffer_) + m, replacement, replacementLength * sizeof(C));
        }
        p = m + replacementLength;
        replaced = true;
    }
    // Reports whether anything was replaced, also when the text became empty.
    return replaced;
}

template <class C>
bool XQSTRING::ReplaceText(const C* find, const C* replacement, bool wholeWord, bool ignoreCase) {
    if (find == nullptr || find[0] == 0) return false;
    const int32_t findLength = TextLength(find);
    const int32_t replacementLength = replacement != nullptr ? TextLength(replacement) : 0;
    const int shift = GetCharSizeShift();
    if ((ownership_ & OWNED) && (findLength != replacementLength || WidthShift<C>() != shift)) {
        if (!SetCharSize(sizeof(C))) return false;
        const int32_t length = GetLength();
        C* old = static_cast<C*>(Detach(false, kFileTag, __LINE__));
        bool replaced = false;
        if (old != nullptr) {
            if (length > 0) replaced = AppendReplacedText(old, length, find, replacement, wholeWord, ignoreCase);
            XQHeap_FreeEx(old, kFileTag, __LINE__);
        }
        Terminate();
        return replaced;
    }
    if (WidthShift<C>() == shift)
        return ReplaceInPlace(find, findLength, replacement, replacementLength, wholeWord, ignoreCase);
    // A fixed buffer of another width: convert the texts to the builder's width.
    XQSTRING findText(nullptr, 0, 1 << shift, true, kFileTag, __LINE__);
    XQSTRING replacementText(nullptr, 0, 1 << shift, true, kFileTag, __LINE__);
    findText.AppendConverted(find, findLength);
    replacementText.AppendConverted(replacement, replacementLength);
    switch (shift) {
        case 0:
            return ReplaceInPlace(findText.GetText8(), findText.GetLength(), replacementText.GetText8(),
                                  replacementText.GetLength(), wholeWord, ignoreCase);
        case 1:
            return ReplaceInPlace(findText.GetText16(), findText.GetLength(), replacementText.GetText16(),
                                  replacementText.GetLength(), wholeWord, ignoreCase);
        default:
            return ReplaceInPlace(findText.GetText32(), findText.GetLength(), replacementText.GetText32(),
                                  replacementText.GetLength(), wholeWord, ignoreCase);
    }
}

bool XQSTRING::Replace(const char* f, const char* r, bool w, bool i) { return ReplaceText(f, r, w, i); }
bool XQSTRING::Replace(const char16_t* f, const char16_t* r, bool w, bool i) { return ReplaceText(f, r, w, i); }
bool XQSTRING::Replace(const char32_t* f, const char32_t* r, bool w, bool i) { return ReplaceText(f, r, w, i); }

void XQSTRING::ChangeCase(bool upper) {
    if (buffer_ == nullptr || (ownership_ & READ_ONLY)) return;
    const int shift = GetCharSizeShift();
    const int32_t length = GetLength();
    int32_t i = 0;
    for (; i < length; ++i) {
        uint32_t c = GetChar(i);
        if (c >= 0x80) break;
        uint32_t mapped = c;
        if (upper && c >= 'a' && c <= 'z') mapped = c - 32;
        if (!upper && c >= 'A' && c <= 'Z') mapped = c + 32;
        if (mapped == c) continue;
        if (shift == 0) static_cast<uint8_t*>(buffer_)[i] = static_cast<uint8_t>(mapped);
        if (shift == 1) static_cast<char16_t*>(buffer_)[i] = static_cast<char16_t>(mapped);
        if (shift == 2) static_cast<char32_t*>(buffer_)[i] = mapped;
    }
    if (i == length) return;
    // Text beyond ASCII: rebuild it through the case tables.
    XQSTRING copy(nullptr, 0, 1 << shift, true, kFileTag, __LINE__);
    copy.AppendString(this);
    Clear();
    auto map = [upper](uint32_t c) { return upper ? XQString_ToUpperChar(c) : XQString_ToLowerChar(c); };
    if (shift == 0) {
        const char* p = static_cast<const char*>(copy.buffer_);
        const char* end = p + length;
        while (p < end) AppendChar(map(ReadCodePoint(p, end)));
    } else if (shift == 1) {
        const char16_t* p = static_cast<const char16_t*>(copy.buffer_);
        const char16_t* end = p + length;
        while (p < end) AppendChar(map(ReadCodePoint(p, end)));
    } else {
        const char32_t* p = static_cast<const char32_t*>(copy.buffer_);
        for (int32_t k = 0; k < length; ++k) AppendChar(map(p[k]));
    }
}

void XQSTRING::ToLower() { ChangeCase(false); }
void XQSTRING::ToUpper() { ChangeCase(true); }

uint32_t XQSTRING::GetHash() const {
    if (buffer_ == nullptr) return 0;
    switch (GetCharSizeShift()) {
        case 0:
            return XQHash_String8(static_cast<const char*>(buffer_), GetLength());
        case 1:
            return XQHash_String16(static_cast<const char16_t*>(buffer_), GetLength());
        default:
            return XQHash_String32(static_cast<const char32_t*>(buffer_), GetLength());
    }
}
