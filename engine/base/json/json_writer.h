#pragma once
// JSON text output: XQJSON_WRITER writes JSON straight from program data, key by key, without
// building a tree; XQJSON_VALUE::ToText (json_value.h) writes a tree. Both use tab indentation,
// one member per line and short arrays of scalars on one line (format flags in json_value.h).

#include <cstdint>

#include "engine/base/json/json_value.h"

class XQTEXT_SINK;

// Writes `text` (`length` bytes) quoted and escaped. With XQJSON_FORMAT_RAW_UNICODE characters
// above 127 are written as they are.
void XQJson_WriteQuoted(XQTEXT_SINK* stream, const char* text, uint64_t length, uint32_t flags);

// Writes a number as JSON text writes a FLOAT: the engine's general form (XQSTRING::AppendFloat64)
// with 8 digits after the first significant one (16 with XQJSON_FORMAT_DOUBLE_PRECISION), at least
// one digit after the decimal point in fixed form ("12.0"), "1e8" and "1e-5" in exponent form,
// "1.#INF" and "-1.#INF" for the infinities. The text is cut to `size` - 1 characters and
// terminated (32 bytes always hold it); returns the characters written.
int32_t XQJson_FormatNumber(char* buffer, int32_t size, double value, uint32_t flags);

class XQJSON_WRITER {
public:
    struct LEVEL {
        uint8_t isArray;
        uint8_t hasItems;
        uint8_t keyPending;
        uint8_t separatorDone;
        uint32_t flags;
    };

    XQJSON_WRITER(XQHEAPINTERFACE* heap, XQTEXT_SINK* output);
    ~XQJSON_WRITER();
    XQJSON_WRITER(const XQJSON_WRITER&) = delete;
    XQJSON_WRITER& operator=(const XQJSON_WRITER&) = delete;

    void BeginObject(const char* key, uint32_t setFlags = 0, uint32_t clearFlags = 0);
    void BeginArray(const char* key, uint32_t setFlags = 0, uint32_t clearFlags = 0);
    void End();
    void Reset();

    void WriteNull(const char* key);
    void WriteBool(const char* key, bool value);
    void WriteDouble(const char* key, double value);
    void WriteFloat(const char* key, float value);
    void WriteInt(const char* key, int32_t value);
    void WriteInt64(const char* key, int64_t value);
    void WriteUInt32(const char* key, uint32_t value);
    void WriteUInt64(const char* key, uint64_t value);
    void WriteInt128(const char* key, XQJSON_INT128 value);
    void WriteUInt128(const char* key, XQJSON_UINT128 value);
    void WriteVector4(const char* key, const XQFLOAT4& value);
    void WriteString(const char* key, const char* text);
    void WriteStringN(const char* key, const char* text, uint64_t length);
    void WriteString16(const char* key, const char16_t* text);
    void WriteString16N(const char* key, const char16_t* text, uint64_t length);
    void WriteString32N(const char* key, const char32_t* text, uint64_t count);
    void WriteValue(const XQJSON_VALUE* value, uint32_t setFlags = 0, uint32_t clearFlags = 0);

    bool HasError() const { return m_error != 0; }
    int32_t Depth() const { return m_depth; }
    void SetItemsPerLine(uint8_t limit) { m_itemsPerLineLimit = limit; }

private:
    LEVEL& Current() {
        return m_depth >= 0 && m_levels != nullptr && m_depth < static_cast<int32_t>(m_capacity) ? m_levels[m_depth]
                                                                                                 : m_fallback;
    }
    void PushLevel(uint32_t setFlags, uint32_t clearFlags, bool isArray);
    void Separate(bool closing);
    void WriteKey(const char* key);
    void AfterValue();
    void WriteScratch(const char* key);
    void WriteCodePoints(const char* key, const uint32_t* points, uint64_t count);

    int32_t m_error = 0;
    XQHEAPINTERFACE* m_heap;
    XQTEXT_SINK* m_output;
    LEVEL m_fallback;
    XQJSON_VALUE m_scratch;
    uint8_t m_itemsOnLine = 0;
    uint8_t m_itemsPerLineLimit = 32;
    int32_t m_depth = -1;
    uint32_t m_capacity = 0;
    LEVEL* m_levels = nullptr;
};
