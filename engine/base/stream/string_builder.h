#pragma once
// XQSTRING: the engine's growable text object, and at the same time a byte stream. It holds one
// text of 8-bit (UTF-8), 16-bit (UTF-16) or 32-bit (code point) characters, grows its buffer on a
// heap as text is added (powers of two, 4 spare bytes), or works inside a caller's fixed buffer,
// where output that does not fit is cut, the text stays terminated and the sticky overflow bit is
// set. Text of any width can be appended to a builder of any width; it is converted on the way.
// No internal locking: a builder belongs to one thread at a time.
//
//   char line[256];
//   XQSTRING text(line, sizeof line, 1);          // over a fixed buffer, nothing allocated
//   text.Append8("score: ", -1);
//   XQSTRING owned;                               // owned, 8-bit, grows on the global heap
//   owned.Append16(u"caf\u00e9", -1);             // stored as UTF-8

#include <cstdint>

#include "engine/base/stream/stream.h"

struct XQHEAPINTERFACE;
struct XQNUMBER_FORMAT;
struct XQFORMAT_CULTURE;
struct XQFORMAT_ARGUMENT_LIST;
struct XQUINT128;

class XQSTRING : public XQSTREAM {
public:
    static constexpr uint32_t TYPE_ID = 0x7D14C71Au;
    XQBASECLASS_TYPE_OPERATIONS(XQSTRING, XQSTREAM);

    // Ownership bits.
    static constexpr uint32_t OWNED = 1u;
    static constexpr uint32_t READ_ONLY = 2u;

    // Owned, 8-bit, terminated, no buffer until the first write (the global heap serves).
    XQSTRING();
    // Owned builder of `charSize` (1, 2 or 4) characters. With a heap, the heap is recorded and the
    // first allocation waits for the first write.
    XQSTRING(XQHEAPINTERFACE* heap, uint64_t initialCapacity, int charSize, bool keepTerminator, uint32_t fileTag,
             int line);
    // Owned builder holding a copy of the text, in the text's width.
    explicit XQSTRING(const char* text);
    explicit XQSTRING(const char16_t* text);
    explicit XQSTRING(const char32_t* text);
    // Builder over a caller's buffer of `capacityBytes` bytes (not owned, writable, terminated),
    // starting empty.
    XQSTRING(void* buffer, uint64_t capacityBytes, int charSize);
    ~XQSTRING() override;
    XQSTRING(const XQSTRING&) = delete;
    XQSTRING& operator=(const XQSTRING&) = delete;

    // Stream interface.
    uint32_t* Read(uint32_t* result, void* destination, uint64_t start, uint64_t count, uint64_t* done,
                   float timeLimit) override;
    uint32_t* Write(uint32_t* result, const void* source, uint64_t start, uint64_t count, uint64_t* done,
                    float timeLimit) override;
    uint64_t Peek(void* destination, uint64_t count) override;
    uint64_t GetSize() override { return size_; }
    uint64_t GetPosition() const override { return position_; }
    // Sets the position; the size becomes at least min(position, capacity). Never grows, never
    // terminates.
    bool Seek(uint64_t position) override;
    // Appends text of the given width, converting it, then terminates; returns the characters (of
    // this builder's width) written. A null text writes `count` zero characters; a negative count
    // takes the text up to its terminator.
    int32_t Append32(const char32_t* text, int32_t count) override;
    int32_t Append16(const char16_t* text, int32_t count) override;
    int32_t Append8(const char* text, int32_t count) override;
    // Final: the builder's storage width is its own, and calls on builders need no dispatch.
    int GetCharSizeShift() const final { return format_ & 3; }
    uint32_t GetLastChar() override;
    // Makes room for `bytes` bytes (0: releases an owned buffer and empties the builder). A builder
    // that may not grow calls OnCapacityExceeded instead.
    virtual void Grow(uint64_t bytes);
    // Empties the text (position 0, terminated) and clears the overflow bit; the buffer stays.
    virtual void Clear();
    // Hook for derived classes: called with the characters needed when a builder that may not
    // grow runs out of room. Does nothing here.
    virtual void OnCapacityExceeded(uint64_t characters);

    // The stream forms under the builder's own names.
    uint32_t* ReadAt(uint32_t* result, void* destination, uint64_t start, uint64_t count, uint64_t* done) {
        return Read(result, destination, start, count, done, 3.402823466e38f);
    }
    bool SetPosition(uint64_t position) { return Seek(position); }

    // Buffers.
    void Attach(void* buffer, uint64_t capacityBytes, uint64_t positionBytes, bool owned, bool readOnly, int charSize,
                bool keepTerminator);
    bool Reserve(XQHEAPINTERFACE* heap, uint64_t initialCapacity);
    uint32_t* Allocate(uint32_t* result, uint64_t bytes, bool keepTerminator, uint32_t fileTag, int line);
    // Hands the buffer to the caller (free it with XQHeap_Free) and leaves the builder empty; null
    // when the builder does not own its buffer.
    void* Detach(bool exact, uint32_t fileTag, int line);
    // Converts the text to characters of `charSize` bytes; false for a read-only builder.
    bool SetCharSize(int charSize);
    // The text in the given width (converted when needed); null when the conversion is refused.
    char* GetText8();
    char16_t* GetText16();
    char32_t* GetText32();
    void Assign(const XQSTRING* other);
    void CommitPosition() { Seek(position_); }
    uint64_t WriteRaw(const void* bytes, uint64_t count);
    void Terminate();

    // Text.
    int32_t GetLength() const { return static_cast<int32_t>(position_ >> GetCharSizeShift()); }
    int GetCharSize() const { return 1 << GetCharSizeShift(); }
    void* GetBuffer() const { return buffer_; }
    uint64_t GetCapacity() const { return capacity_; }
    bool HasOverflowed() const { return (status_ & 1u) != 0; }
    bool IsOwned() const { return (ownership_ & OWNED) != 0; }
    XQHEAPINTERFACE* GetHeap() const { return heap_; }
    int32_t AppendString(const XQSTRING* other);
    // Formatter fast path: copies ASCII units from `p` into an 8-bit builder's room up to `end`, a
    // '\\' or a '{'; returns where it stopped (at once for other builders), text terminated.
    // Append8 without the virtual call when 8-bit text fits an 8-bit builder's room.
    int32_t AppendFast8(const char* text, int32_t count) {
        if (GetCharSizeShift() == 0 && buffer_ != nullptr && !(ownership_ & READ_ONLY) && count >= 0) {
            const uint64_t term = static_cast<uint64_t>(TerminatorSize());
            if (capacity_ >= position_ + term + static_cast<uint64_t>(count)) {
                __builtin_memcpy(static_cast<uint8_t*>(buffer_) + position_, text, static_cast<unsigned long>(count));
                position_ += static_cast<uint64_t>(count);
                if (size_ < position_) size_ = position_;
                TerminateFast();
                return count;
            }
        }
        return Append8(text, count);
    }
    // Formatter fast path for writing in place: the address where `count` more bytes go in a
    // writable 8-bit builder that has room for them and its terminator, else null. CommitFast8
    // then takes the `count` bytes written there into the text.
    char* ReserveFast8(int32_t count) {
        if (GetCharSizeShift() != 0 || buffer_ == nullptr || (ownership_ & READ_ONLY) || count < 0) return nullptr;
        if (capacity_ < position_ + static_cast<uint64_t>(TerminatorSize()) + static_cast<uint64_t>(count))
            return nullptr;
        return static_cast<char*>(buffer_) + position_;
    }
    void CommitFast8(int32_t count) {
        // ReserveFast8 made sure the terminator fits after the `count` bytes.
        const uint64_t term = static_cast<uint64_t>(TerminatorSize());
        position_ += static_cast<uint64_t>(count);
        uint8_t* at = static_cast<uint8_t*>(buffer_) + position_;
        if (term == 1) {
            at[0] = 0;
        } else {
            for (uint64_t i = 0; i < term; ++i) at[i] = 0;
        }
        if (size_ < position_ + term) size_ = position_ + term;
    }
    const char16_t* AppendFormatLiteral16(const char16_t* p, const char16_t* end) {
        if (buffer_ == nullptr || GetCharSizeShift() != 0 || (ownership_ & READ_ONLY)) return p;
        const uint64_t term = static_cast<uint64_t>(TerminatorSize());
        const uint64_t room = capacity_ > position_ + term ? capacity_ - position_ - term : 0;
        const char16_t* stop = end - p > static_cast<int64_t>(room) ? p + room : end;
        uint8_t* out = static_cast<uint8_t*>(buffer_) + position_;
        const char16_t* q = p;
        // Four units at a time while all are ASCII and none is '\\' or '{'.
        constexpr uint64_t kLow = 0x0001000100010001ull;
        constexpr uint64_t kHigh = 0x8000800080008000ull;
        while (stop - q >= 4) {
            uint64_t w;
            __builtin_memcpy(&w, q, 8);
            const uint64_t backslash = w ^ (kLow * 0x5C);
            const uint64_t brace = w ^ (kLow * 0x7B);
            const uint64_t special = ((backslash - kLow) & ~backslash) | ((brace - kLow) & ~brace);
            if (((w & 0xFF80FF80FF80FF80ull) | (special & kHigh)) != 0) break;
            out[0] = static_cast<uint8_t>(w);
            out[1] = static_cast<uint8_t>(w >> 16);
            out[2] = static_cast<uint8_t>(w >> 32);
            out[3] = static_cast<uint8_t>(w >> 48);
            out += 4;
            q += 4;
        }
        for (; q < stop; ++q) {
            const char16_t c = *q;
            if (c >= 0x80 || c == u'\\' || c == u'{') break;
            *out++ = static_cast<uint8_t>(c);
        }
        if (q != p) {
            position_ += static_cast<uint64_t>(q - p);
            if (size_ < position_) size_ = position_;
            TerminateFast();
        }
        return q;
    }
    // Appends one code point.
    int32_t AppendChar(uint32_t codePoint);
    uint32_t GetChar(int32_t index) const;
    void Insert(int32_t index, const char* text, int32_t count);
    void Insert(int32_t index, const char16_t* text, int32_t count);
    void Insert(int32_t index, const char32_t* text, int32_t count);
    void Remove(int32_t index, int32_t count);
    int32_t Find(const char* needle) const;
    int32_t Find(const char16_t* needle) const;
    int32_t Find(const char32_t* needle) const;
    int32_t FindLast(const char* needle) const;
    int32_t FindLast(const char16_t* needle) const;
    int32_t FindLast(const char32_t* needle) const;
    int32_t FindLastNoCase(const char* needle) const;
    int32_t FindLastNoCase(const char16_t* needle) const;
    int32_t FindLastNoCase(const char32_t* needle) const;
    int32_t FindChar(uint32_t c) const;
    int32_t FindLastChar(uint32_t c) const;
    // Replaces every occurrence of `find` (whole identifiers only with `wholeWord`); returns true
    // when anything was replaced.
    bool Replace(const char* find, const char* replacement, bool wholeWord, bool ignoreCase);
    bool Replace(const char16_t* find, const char16_t* replacement, bool wholeWord, bool ignoreCase);
    bool Replace(const char32_t* find, const char32_t* replacement, bool wholeWord, bool ignoreCase);
    // Appends `text` (length 0: up to its terminator) with every occurrence replaced; returns true
    // when anything was replaced.
    bool AppendReplaced(const char* text, int32_t length, const char* find, const char* replacement, bool wholeWord,
                        bool ignoreCase);
    bool AppendReplaced(const char16_t* text, int32_t length, const char16_t* find, const char16_t* replacement,
                        bool wholeWord, bool ignoreCase);
    bool AppendReplaced(const char32_t* text, int32_t length, const char32_t* find, const char32_t* replacement,
                        bool wholeWord, bool ignoreCase);
    void ToLower();
    void ToUpper();
    // Name hash of the text (the same value in every width).
    uint32_t GetHash() const;

    // Formatted appends, used by the message formatter's handlers (format.h).
    // Text rules: an optional maximum length, then C (C escapes), J (JSON escapes), U, L.
    void AppendFormatted8(const char* text, int32_t length, const char16_t* format);
    void AppendFormatted16(const char16_t* text, int32_t length, const char16_t* format);
    void AppendFormatted32(const char32_t* text, int32_t length, const char16_t* format);
    // Digits of an unsigned value in base 2-16 (other bases write nothing), at least
    // `minimumDigits`, with `groupSeparator` after every `groupSize` digits from the right.
    void AppendInteger128(const XQUINT128* value, int32_t base, bool upperCase, int32_t minimumDigits,
                          int32_t groupSize, char16_t groupSeparator, bool fullWidth);
    void AppendInteger64(uint64_t value, int32_t base, bool upperCase, int32_t minimumDigits, int32_t groupSize,
                         char16_t groupSeparator, bool fullWidth);
    // '-' for negative values, then the magnitude; no grouping.
    void AppendSignedInteger(int64_t value, int32_t base, int32_t minimumDigits);
    // With `fullWidth`, U+0020 becomes U+3000 and U+0021-U+007E become U+FF01-U+FF5E.
    void AppendNumberText(const char16_t* text, bool fullWidth);
    // GUID layouts of a 128-bit value: 8-4-4-4-12 digits; the same behind two directory levels
    // made of its first two bytes; the Windows field layout (lower or upper case).
    void AppendGuid(const XQUINT128* value);
    void AppendFileGuid(const XQUINT128* value);
    void AppendWinGuid(const XQUINT128* value, bool upperCase);
    // A millisecond time value through a standard or custom date pattern (null culture: the
    // calling thread's).
    void AppendDateTime(const int64_t* value, const char16_t* format, const XQFORMAT_CULTURE* culture);
    // Appends text with C escapes decoded until `stop`, a 0 byte or `maxBytes` bytes; returns the
    // position where it stopped.
    const char* AppendUnescaped(const char* text, uint32_t stop, int64_t maxBytes, bool binary);
    // Floating-point numbers (null options: the defaults of that width).
    void AppendFloat32(const float* value, const XQNUMBER_FORMAT* options);
    void AppendFloat64(const double* value, const XQNUMBER_FORMAT* options);
    // Lays out a digit string d0.d1d2... x radix^exponent.
    void AppendDigits(const char* digits, int32_t exponent, const XQNUMBER_FORMAT* options, int32_t precision);
    // printf-style formatting of an 8-bit or 16-bit format; arguments from the list's cursor.
    void Printf8(const char* format, XQFORMAT_ARGUMENT_LIST* const* arguments);
    void Printf16(const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* arguments);

protected:
    void SetOverflow() { status_ |= 1u; }
    void ClearOverflow() { status_ &= ~1u; }
    int TerminatorSize() const { return (format_ >> 2) & 7; }
    void SetFormat(int shift, int terminatorSize) { format_ = static_cast<uint8_t>(shift | (terminatorSize << 2)); }
    void RecordCreator(uint32_t fileTag, int line) {
        fileTag_ = fileTag;
        status_ = (status_ & 1u) | ((static_cast<uint32_t>(line) & 0xFFFFFFu) << 1);
    }
    int CreatorLine() const { return static_cast<int>((status_ >> 1) & 0xFFFFFFu); }
    XQHEAPINTERFACE* AllocationHeap() const;
    // Terminate without the growth checks when the terminator fits.
    void TerminateFast() {
        const uint64_t term = static_cast<uint64_t>(TerminatorSize());
        if (term != 0 && buffer_ != nullptr && !(ownership_ & READ_ONLY) && capacity_ >= position_ + term) {
            uint8_t* at = static_cast<uint8_t*>(buffer_) + position_;
            at[0] = 0;
            for (uint64_t i = 1; i < term; ++i) at[i] = 0;
            if (size_ < position_ + term) size_ = position_ + term;
            return;
        }
        Terminate();
    }
    template <class C>
    int32_t AppendConverted(const C* text, int32_t count);
    template <class C>
    void InsertText(int32_t index, const C* text, int32_t count);
    template <class C>
    bool ReplaceText(const C* find, const C* replacement, bool wholeWord, bool ignoreCase);
    template <class C>
    bool ReplaceInPlace(const C* find, int32_t findLength, const C* replacement, int32_t replacementLength,
                        bool wholeWord, bool ignoreCase);
    template <class C>
    bool AppendReplacedText(const C* text, int32_t length, const C* find, const C* replacement, bool wholeWord,
                            bool ignoreCase);
    template <class C>
    int32_t FindText(const C* needle, int mode) const;
    void ChangeCase(bool upper);

    void* buffer_ = nullptr;
    uint64_t size_ = 0;
    uint64_t capacity_ = 0;
    uint64_t position_ = 0;
    uint32_t ownership_ = OWNED;
    uint8_t format_ = 1 << 2;  // 8-bit, 1-byte terminator
    uint32_t status_ = 0;
    uint32_t fileTag_ = 0;
    XQHEAPINTERFACE* heap_ = nullptr;
};
