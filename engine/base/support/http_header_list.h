#pragma once
// Ordered list of HTTP header name/value pairs. Names match without regard to case through
// their case-insensitive name hash; values keep their text and a case-sensitive hash so a value
// can be tested against a known word cheaply. Duplicate names are kept; lookups find the first.

#include <cstdint>

struct XQHEAPINTERFACE;

struct XQHTTP_HEADER {
    XQHTTP_HEADER* previous;
    XQHTTP_HEADER* next;
    char* name;          // stored in the entry's own block, after it
    char* value;         // stored in the entry's own block, after the name
    uint32_t nameHash;   // case-insensitive name hash of the name
    uint32_t valueHash;  // CRC-32 name hash of the exact value text

    // Links the entry to itself; the texts live as long as the entry (the list keeps them in the
    // entry's block).
    XQHTTP_HEADER(char* ownedName, char* ownedValue);
};

class XQHTTP_HEADER_LIST {
public:
    explicit XQHTTP_HEADER_LIST(XQHEAPINTERFACE* heap);
    XQHTTP_HEADER_LIST(const XQHTTP_HEADER_LIST& other);
    XQHTTP_HEADER_LIST& operator=(const XQHTTP_HEADER_LIST&) = delete;
    ~XQHTTP_HEADER_LIST();

    uint32_t Add(uint32_t* result, const char* name, const char* value);
    uint32_t AddBounded(uint32_t* result, const char* name, uint64_t nameLength, const char* value,
                        uint64_t valueLength);
    uint32_t AppendAll(uint32_t* result, const XQHTTP_HEADER_LIST* other);
    void Clear();

    XQHTTP_HEADER* Find(const char* name) const;
    const char* GetValue(const char* name) const;
    int64_t GetInteger(const char* name) const;
    bool HasValue(const char* name, uint32_t valueHash) const;
    XQHTTP_HEADER* GetAt(int32_t index) const;
    int32_t GetCount() const;

    XQHTTP_HEADER* First() const { return m_sentinel.next == &m_sentinel ? nullptr : m_sentinel.next; }
    XQHTTP_HEADER* Next(const XQHTTP_HEADER* entry) const { return entry->next == &m_sentinel ? nullptr : entry->next; }
    XQHEAPINTERFACE* Heap() const { return m_heap; }

private:
    XQHEAPINTERFACE* m_heap;
    mutable XQHTTP_HEADER m_sentinel;
};
