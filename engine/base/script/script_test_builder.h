#pragma once
// Test helper: assembles script container blocks in their file form (pointer fields as offsets)
// so that tests can relocate, link and run them, or break them on purpose.

#include <cstring>
#include <vector>

#include "engine/base/script/script.h"

namespace script_test {

// Keys and descriptors of the instruction forms the tests use.
struct FORM {
    uint64_t key;
    uint64_t descriptor;
    uint16_t in, out;
};
inline constexpr FORM kBreak{0x00000000463A6222ull, 0x0, 0, 0};
inline constexpr FORM kPushZero{0x00800000159B420Aull, 0x4, 0, 8};
inline constexpr FORM kPushImm{0x01800000159B420Aull, 0x2, 0, 8};
inline constexpr FORM kDup{0x00000000E8F9BB70ull, 0x4, 0, 8};
inline constexpr FORM kPushSlot{0x01000000E8F9BB70ull, 0x1, 0, 8};
inline constexpr FORM kPushSlot16{0x02000000E8F9BB70ull, 0x6, 0, 8};
inline constexpr FORM kPushData{0x014000004E053312ull, 0x1, 0, 8};
inline constexpr FORM kPushAddressed{0x084000004E053312ull, 0xF, 0, 8};
inline constexpr FORM kPushSecond{0x01400000769D2ED3ull, 0x3, 0, 8};
inline constexpr FORM kPushVar{0x014000001C2D0E21ull, 0x1, 0, 8};
inline constexpr FORM kStoreSlot{0x01000000B5414D6Cull, 0x1, 8, 0};
inline constexpr FORM kStoreData{0x010000009EE82DE8ull, 0x1, 8, 0};
inline constexpr FORM kStoreAddressed{0x080000009EE82DE8ull, 0xF, 8, 0};
inline constexpr FORM kStoreVar{0x010000004195F83Dull, 0x1, 8, 0};
inline constexpr FORM kPop{0x0000000087386915ull, 0x0, 8, 0};
inline constexpr FORM kPopN{0x0100000487386915ull, 0x1, 0, 0};
inline constexpr FORM kAdd{0x0080000063F2ADE4ull, 0x0, 16, 8};
inline constexpr FORM kAddImm{0x0180000063F2ADE4ull, 0x20, 8, 8};
inline constexpr FORM kSub{0x00800000C6EA5CDFull, 0x0, 16, 8};
inline constexpr FORM kSubImm{0x01800000C6EA5CDFull, 0x2, 8, 8};
inline constexpr FORM kMul{0x0080000037EAFFA2ull, 0x0, 16, 8};
inline constexpr FORM kMulImm{0x0180000037EAFFA2ull, 0x20, 8, 8};
inline constexpr FORM kDiv{0x00800000232E600Aull, 0x0, 16, 8};
inline constexpr FORM kDivByImm{0x01800000232E600Aull, 0x20, 8, 8};
inline constexpr FORM kImmDiv{0x01800000232E600Aull, 0x2, 8, 8};
inline constexpr FORM kMod{0x00800000891C8D4Bull, 0x0, 16, 8};
inline constexpr FORM kModByImm{0x01800000891C8D4Bull, 0x20, 8, 8};
inline constexpr FORM kImmMod{0x01800000891C8D4Bull, 0x2, 8, 8};
inline constexpr FORM kShl{0x00800000671FF60Aull, 0x0, 16, 8};
inline constexpr FORM kShlImm{0x01800000671FF60Aull, 0x20, 8, 8};
inline constexpr FORM kShr{0x0080000071A77870ull, 0x0, 16, 8};
inline constexpr FORM kShrImm{0x0180000071A77870ull, 0x20, 8, 8};
inline constexpr FORM kAnd{0x00800000991D456Eull, 0x0, 16, 8};
inline constexpr FORM kAndImm{0x01800000991D456Eull, 0x20, 8, 8};
inline constexpr FORM kOr{0x0080000091FCD580ull, 0x0, 16, 8};
inline constexpr FORM kOrImm{0x0180000091FCD580ull, 0x20, 8, 8};
inline constexpr FORM kXor{0x0080000067255981ull, 0x0, 16, 8};
inline constexpr FORM kXorImm{0x0180000067255981ull, 0x20, 8, 8};
inline constexpr FORM kNeg{0x00800000E8BC8A22ull, 0x0, 8, 8};
inline constexpr FORM kNot{0x0080000096ED2376ull, 0x0, 8, 8};
inline constexpr FORM kJump{0x010000022452ABCDull, 0x2, 0, 0};
inline constexpr FORM kJump16{0x020000022452ABCDull, 0x6, 0, 0};  // matched with field 0 as code 2
inline constexpr FORM kPopJump{0x02000002CF6D37F4ull, 0x12, 0, 0};
inline constexpr FORM kJeq{0x010000021572C617ull, 0x2, 16, 0};
inline constexpr FORM kJeqImm{0x020000021572C617ull, 0x202, 8, 0};
inline constexpr FORM kJeqZero{0x010000021572C617ull, 0x402, 8, 0};
inline constexpr FORM kJne{0x01000002EC5CCBA1ull, 0x2, 16, 0};
inline constexpr FORM kJneImm{0x02000002EC5CCBA1ull, 0x202, 8, 0};
inline constexpr FORM kJneZero{0x01000002EC5CCBA1ull, 0x402, 8, 0};
inline constexpr FORM kJlt{0x01000002B4DA89D1ull, 0x2, 16, 0};
inline constexpr FORM kJltImm{0x02000002B4DA89D1ull, 0x202, 8, 0};
inline constexpr FORM kJle{0x01000002DE6AA923ull, 0x2, 16, 0};
inline constexpr FORM kJleImm{0x02000002DE6AA923ull, 0x202, 8, 0};
inline constexpr FORM kJgt{0x01000002572E501Aull, 0x2, 16, 0};
inline constexpr FORM kJgtImm{0x02000002572E501Aull, 0x202, 8, 0};
inline constexpr FORM kJge{0x010000023D9E70E8ull, 0x2, 16, 0};
inline constexpr FORM kJgeImm{0x020000023D9E70E8ull, 0x202, 8, 0};
inline constexpr FORM kJgroupEq{0x0200000671AB9D3Full, 0x12, 0, 0};
inline constexpr FORM kJgroupNe{0x020000065350A58Bull, 0x12, 0, 0};
inline constexpr FORM kMin{0x01800004A17B1DD0ull, 0x1, 16, 8};
inline constexpr FORM kMax{0x018000049D762289ull, 0x1, 16, 8};
inline constexpr FORM kNop{0x0000000020C1AFD2ull, 0x0, 0, 0};
inline constexpr FORM kReturn{0x00000000793E91E8ull, 0x0, 8, 0};
inline constexpr FORM kCall{0x010000005519965Aull, 0x1, 0, 0};
inline constexpr FORM kCallExport{0x010000006AEA5314ull, 0x1, 8, 0};
inline constexpr FORM kCallReference{0x0100000009EC3FCDull, 0x1, 8, 0};

// A native row: key 0x00900000 << 32 | name hash, descriptor 0, 8 result bytes.
inline FORM Native(uint32_t nameHash, uint16_t argumentBytes) {
    return FORM{0x0090000000000000ull | nameHash, 0, argumentBytes, 8};
}

struct BUILDER {
    std::vector<XQSCRIPT_RECORD> records;
    std::vector<uint8_t> code;  // the second area
    std::vector<uint8_t> data;  // the first data area
    struct SYMBOL {
        uint32_t kind;
        uint64_t offset;
    };
    std::vector<SYMBOL> symbols;
    uint32_t localSymbols = 0;
    std::vector<int32_t> exports;
    int32_t importsRequired = 0;

    int Record(const FORM& f, uint32_t extraKind = 0) {
        records.push_back(XQSCRIPT_RECORD{static_cast<uint32_t>(f.key), static_cast<uint32_t>(f.key >> 32) | extraKind,
                                          f.descriptor, nullptr, -1, f.in, f.out});
        return static_cast<int>(records.size()) - 1;
    }
    // A script function starting at the current end of the code.
    int Function(uint32_t nameHash, uint16_t in, uint16_t out, uint32_t localBytes = 24, uint32_t extraKind = 0) {
        records.push_back(XQSCRIPT_RECORD{nameHash, (XQSCRIPT_KIND_FUNCTION << 19) | extraKind,
                                          (static_cast<uint64_t>(localBytes) << 32) | code.size(), nullptr, 0, in,
                                          out});
        return static_cast<int>(records.size()) - 1;
    }
    void Export(int record) { exports.push_back(record); }
    BUILDER& Op(int index) {
        if (index < 0x80) {
            code.push_back(static_cast<uint8_t>(index));
        } else {
            code.push_back(static_cast<uint8_t>(0x80 | (index & 0x7F)));
            code.push_back(static_cast<uint8_t>(index >> 7));
        }
        return *this;
    }
    BUILDER& Byte(int b) {
        code.push_back(static_cast<uint8_t>(b));
        return *this;
    }
    BUILDER& U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) code.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    void DataSlot(double v) {
        uint8_t bytes[8];
        std::memcpy(bytes, &v, 8);
        data.insert(data.end(), bytes, bytes + 8);
    }

    // The block in its file form, in 8-byte aligned storage.
    std::vector<uint64_t> Build() const {
        auto pad = [](size_t n) { return (n + 7) & ~size_t{7}; };
        size_t offset = sizeof(XQSCRIPT_CONTAINER);
        const size_t recordsAt = offset;
        offset = pad(offset + records.size() * sizeof(XQSCRIPT_RECORD));
        const size_t symbolsAt = offset;
        offset = pad(offset + symbols.size() * XQSCRIPT_SYMBOL_SIZE);
        const size_t exportsAt = offset;
        offset = pad(offset + exports.size() * 4);
        const size_t dataAt = offset;
        offset = pad(offset + data.size());
        const size_t codeAt = offset;
        offset = pad(offset + code.size());
        std::vector<uint64_t> words(offset / 8, 0);
        uint8_t* block = reinterpret_cast<uint8_t*>(words.data());
        XQSCRIPT_CONTAINER header{};
        header.blockSize = static_cast<uint32_t>(offset);
        header.flags = XQSCRIPT_CONTAINER_RELOCATION_PENDING;
        header.symbolCount = static_cast<uint32_t>(symbols.size());
        header.localSymbolCount = localSymbols;
        header.firstDataSize = data.size();
        header.secondAreaSize = code.size();
        header.recordCount = static_cast<int32_t>(records.size());
        header.exportCount = static_cast<int32_t>(exports.size());
        header.importBindingsRequired = importsRequired;
        std::memcpy(block, &header, sizeof header);
        auto setOffset = [block](size_t field, size_t value) { std::memcpy(block + field, &value, 8); };
        setOffset(offsetof(XQSCRIPT_CONTAINER, records), recordsAt);
        setOffset(offsetof(XQSCRIPT_CONTAINER, symbols), symbolsAt);
        setOffset(offsetof(XQSCRIPT_CONTAINER, exportIndex), exportsAt);
        setOffset(offsetof(XQSCRIPT_CONTAINER, firstData), dataAt);
        setOffset(offsetof(XQSCRIPT_CONTAINER, secondArea), codeAt);
        if (!records.empty()) std::memcpy(block + recordsAt, records.data(), records.size() * sizeof(XQSCRIPT_RECORD));
        for (size_t i = 0; i < symbols.size(); ++i) {
            std::memcpy(block + symbolsAt + 20 * i + 8, &symbols[i].kind, 4);
            std::memcpy(block + symbolsAt + 20 * i + 12, &symbols[i].offset, 8);
        }
        if (!exports.empty()) std::memcpy(block + exportsAt, exports.data(), exports.size() * 4);
        if (!data.empty()) std::memcpy(block + dataAt, data.data(), data.size());
        if (!code.empty()) std::memcpy(block + codeAt, code.data(), code.size());
        return words;
    }
};

// A built block that stays alive with its relocated container.
struct LOADED {
    std::vector<uint64_t> words;
    XQSCRIPT_CONTAINER* container = nullptr;
    uint32_t result = 0;

    explicit LOADED(const BUILDER& b) : words(b.Build()) {
        container = XQScriptContainer_Relocate(words.data(), words.size() * 8, &result);
    }
};

}  // namespace script_test
