// Table-driven CRC-32 and CRC-64 and the name hashes built on them. Byte ranges go through zlib's
// crc32, which uses the same polynomial and is the fastest implementation at hand; text is hashed
// one byte at a time because it must stop at its terminator.
#include "engine/base/atomic/string/name_hash.h"

#include <string.h>
#include <zlib.h>

#include "engine/base/atomic/string/case_tables.h"
#include "engine/base/atomic/string/utf.h"

const uint32_t XQCrc32Table[256] = {
    0x00000000u, 0x77073096u, 0xEE0E612Cu, 0x990951BAu, 0x076DC419u, 0x706AF48Fu, 0xE963A535u, 0x9E6495A3u, 0x0EDB8832u,
    0x79DCB8A4u, 0xE0D5E91Eu, 0x97D2D988u, 0x09B64C2Bu, 0x7EB17CBDu, 0xE7B82D07u, 0x90BF1D91u, 0x1DB71064u, 0x6AB020F2u,
    0xF3B97148u, 0x84BE41DEu, 0x1ADAD47Du, 0x6DDDE4EBu, 0xF4D4B551u, 0x83D385C7u, 0x136C9856u, 0x646BA8C0u, 0xFD62F97Au,
    0x8A65C9ECu, 0x14015C4Fu, 0x63066CD9u, 0xFA0F3D63u, 0x8D080DF5u, 0x3B6E20C8u, 0x4C69105Eu, 0xD56041E4u, 0xA2677172u,
    0x3C03E4D1u, 0x4B04D447u, 0xD20D85FDu, 0xA50AB56Bu, 0x35B5A8FAu, 0x42B2986Cu, 0xDBBBC9D6u, 0xACBCF940u, 0x32D86CE3u,
    0x45DF5C75u, 0xDCD60DCFu, 0xABD13D59u, 0x26D930ACu, 0x51DE003Au, 0xC8D75180u, 0xBFD06116u, 0x21B4F4B5u, 0x56B3C423u,
    0xCFBA9599u, 0xB8BDA50Fu, 0x2802B89Eu, 0x5F058808u, 0xC60CD9B2u, 0xB10BE924u, 0x2F6F7C87u, 0x58684C11u, 0xC1611DABu,
    0xB6662D3Du, 0x76DC4190u, 0x01DB7106u, 0x98D220BCu, 0xEFD5102Au, 0x71B18589u, 0x06B6B51Fu, 0x9FBFE4A5u, 0xE8B8D433u,
    0x7807C9A2u, 0x0F00F934u, 0x9609A88Eu, 0xE10E9818u, 0x7F6A0DBBu, 0x086D3D2Du, 0x91646C97u, 0xE6635C01u, 0x6B6B51F4u,
    0x1C6C6162u, 0x856530D8u, 0xF262004Eu, 0x6C0695EDu, 0x1B01A57Bu, 0x8208F4C1u, 0xF50FC457u, 0x65B0D9C6u, 0x12B7E950u,
    0x8BBEB8EAu, 0xFCB9887Cu, 0x62DD1DDFu, 0x15DA2D49u, 0x8CD37CF3u, 0xFBD44C65u, 0x4DB26158u, 0x3AB551CEu, 0xA3BC0074u,
    0xD4BB30E2u, 0x4ADFA541u, 0x3DD895D7u, 0xA4D1C46Du, 0xD3D6F4FBu, 0x4369E96Au, 0x346ED9FCu, 0xAD678846u, 0xDA60B8D0u,
    0x44042D73u, 0x33031DE5u, 0xAA0A4C5Fu, 0xDD0D7CC9u, 0x5005713Cu, 0x270241AAu, 0xBE0B1010u, 0xC90C2086u, 0x5768B525u,
    0x206F85B3u, 0xB966D409u, 0xCE61E49Fu, 0x5EDEF90Eu, 0x29D9C998u, 0xB0D09822u, 0xC7D7A8B4u, 0x59B33D17u, 0x2EB40D81u,
    0xB7BD5C3Bu, 0xC0BA6CADu, 0xEDB88320u, 0x9ABFB3B6u, 0x03B6E20Cu, 0x74B1D29Au, 0xEAD54739u, 0x9DD277AFu, 0x04DB2615u,
    0x73DC1683u, 0xE3630B12u, 0x94643B84u, 0x0D6D6A3Eu, 0x7A6A5AA8u, 0xE40ECF0Bu, 0x9309FF9Du, 0x0A00AE27u, 0x7D079EB1u,
    0xF00F9344u, 0x8708A3D2u, 0x1E01F268u, 0x6906C2FEu, 0xF762575Du, 0x806567CBu, 0x196C3671u, 0x6E6B06E7u, 0xFED41B76u,
    0x89D32BE0u, 0x10DA7A5Au, 0x67DD4ACCu, 0xF9B9DF6Fu, 0x8EBEEFF9u, 0x17B7BE43u, 0x60B08ED5u, 0xD6D6A3E8u, 0xA1D1937Eu,
    0x38D8C2C4u, 0x4FDFF252u, 0xD1BB67F1u, 0xA6BC5767u, 0x3FB506DDu, 0x48B2364Bu, 0xD80D2BDAu, 0xAF0A1B4Cu, 0x36034AF6u,
    0x41047A60u, 0xDF60EFC3u, 0xA867DF55u, 0x316E8EEFu, 0x4669BE79u, 0xCB61B38Cu, 0xBC66831Au, 0x256FD2A0u, 0x5268E236u,
    0xCC0C7795u, 0xBB0B4703u, 0x220216B9u, 0x5505262Fu, 0xC5BA3BBEu, 0xB2BD0B28u, 0x2BB45A92u, 0x5CB36A04u, 0xC2D7FFA7u,
    0xB5D0CF31u, 0x2CD99E8Bu, 0x5BDEAE1Du, 0x9B64C2B0u, 0xEC63F226u, 0x756AA39Cu, 0x026D930Au, 0x9C0906A9u, 0xEB0E363Fu,
    0x72076785u, 0x05005713u, 0x95BF4A82u, 0xE2B87A14u, 0x7BB12BAEu, 0x0CB61B38u, 0x92D28E9Bu, 0xE5D5BE0Du, 0x7CDCEFB7u,
    0x0BDBDF21u, 0x86D3D2D4u, 0xF1D4E242u, 0x68DDB3F8u, 0x1FDA836Eu, 0x81BE16CDu, 0xF6B9265Bu, 0x6FB077E1u, 0x18B74777u,
    0x88085AE6u, 0xFF0F6A70u, 0x66063BCAu, 0x11010B5Cu, 0x8F659EFFu, 0xF862AE69u, 0x616BFFD3u, 0x166CCF45u, 0xA00AE278u,
    0xD70DD2EEu, 0x4E048354u, 0x3903B3C2u, 0xA7672661u, 0xD06016F7u, 0x4969474Du, 0x3E6E77DBu, 0xAED16A4Au, 0xD9D65ADCu,
    0x40DF0B66u, 0x37D83BF0u, 0xA9BCAE53u, 0xDEBB9EC5u, 0x47B2CF7Fu, 0x30B5FFE9u, 0xBDBDF21Cu, 0xCABAC28Au, 0x53B39330u,
    0x24B4A3A6u, 0xBAD03605u, 0xCDD70693u, 0x54DE5729u, 0x23D967BFu, 0xB3667A2Eu, 0xC4614AB8u, 0x5D681B02u, 0x2A6F2B94u,
    0xB40BBE37u, 0xC30C8EA1u, 0x5A05DF1Bu, 0x2D02EF8Du,
};

const uint64_t XQCrc64Table[256] = {
    0x0000000000000000ull, 0xB32E4CBE03A75F6Full, 0xF4843657A840A05Bull, 0x47AA7AE9ABE7FF34ull, 0x7BD0C384FF8F5E33ull,
    0xC8FE8F3AFC28015Cull, 0x8F54F5D357CFFE68ull, 0x3C7AB96D5468A107ull, 0xF7A18709FF1EBC66ull, 0x448FCBB7FCB9E309ull,
    0x0325B15E575E1C3Dull, 0xB00BFDE054F94352ull, 0x8C71448D0091E255ull, 0x3F5F08330336BD3Aull, 0x78F572DAA8D1420Eull,
    0xCBDB3E64AB761D61ull, 0x7D9BA13851336649ull, 0xCEB5ED8652943926ull, 0x891F976FF973C612ull, 0x3A31DBD1FAD4997Dull,
    0x064B62BCAEBC387Aull, 0xB5652E02AD1B6715ull, 0xF2CF54EB06FC9821ull, 0x41E11855055BC74Eull, 0x8A3A2631AE2DDA2Full,
    0x39146A8FAD8A8540ull, 0x7EBE1066066D7A74ull, 0xCD905CD805CA251Bull, 0xF1EAE5B551A2841Cull, 0x42C4A90B5205DB73ull,
    0x056ED3E2F9E22447ull, 0xB6409F5CFA457B28ull, 0xFB374270A266CC92ull, 0x48190ECEA1C193FDull, 0x0FB374270A266CC9ull,
    0xBC9D3899098133A6ull, 0x80E781F45DE992A1ull, 0x33C9CD4A5E4ECDCEull, 0x7463B7A3F5A932FAull, 0xC74DFB1DF60E6D95ull,
    0x0C96C5795D7870F4ull, 0xBFB889C75EDF2F9Bull, 0xF812F32EF538D0AFull, 0x4B3CBF90F69F8FC0ull, 0x774606FDA2F72EC7ull,
    0xC4684A43A15071A8ull, 0x83C230AA0AB78E9Cull, 0x30EC7C140910D1F3ull, 0x86ACE348F355AADBull, 0x3582AFF6F0F2F5B4ull,
    0x7228D51F5B150A80ull, 0xC10699A158B255EFull, 0xFD7C20CC0CDAF4E8ull, 0x4E526C720F7DAB87ull, 0x09F8169BA49A54B3ull,
    0xBAD65A25A73D0BDCull, 0x710D64410C4B16BDull, 0xC22328FF0FEC49D2ull, 0x85895216A40BB6E6ull, 0x36A71EA8A7ACE989ull,
    0x0ADDA7C5F3C4488Eull, 0xB9F3EB7BF06317E1ull, 0xFE5991925B84E8D5ull, 0x4D77DD2C5823B7BAull, 0x64B62BCAEBC387A1ull,
    0xD7986774E864D8CEull, 0x90321D9D438327FAull, 0x231C512340247895ull, 0x1F66E84E144CD992ull, 0xAC48A4F017EB86FDull,
    0xEBE2DE19BC0C79C9ull, 0x58CC92A7BFAB26A6ull, 0x9317ACC314DD3BC7ull, 0x2039E07D177A64A8ull, 0x67939A94BC9D9B9Cull,
    0xD4BDD62ABF3AC4F3ull, 0xE8C76F47EB5265F4ull, 0x5BE923F9E8F53A9Bull, 0x1C4359104312C5AFull, 0xAF6D15AE40B59AC0ull,
    0x192D8AF2BAF0E1E8ull, 0xAA03C64CB957BE87ull, 0xEDA9BCA512B041B3ull, 0x5E87F01B11171EDCull, 0x62FD4976457FBFDBull,
    0xD1D305C846D8E0B4ull, 0x96797F21ED3F1F80ull, 0x2557339FEE9840EFull, 0xEE8C0DFB45EE5D8Eull, 0x5DA24145464902E1ull,
    0x1A083BACEDAEFDD5ull, 0xA9267712EE09A2BAull, 0x955CCE7FBA6103BDull, 0x267282C1B9C65CD2ull, 0x61D8F8281221A3E6ull,
    0xD2F6B4961186FC89ull, 0x9F8169BA49A54B33ull, 0x2CAF25044A02145Cull, 0x6B055FEDE1E5EB68ull, 0xD82B1353E242B407ull,
    0xE451AA3EB62A1500ull, 0x577FE680B58D4A6Full, 0x10D59C691E6AB55Bull, 0xA3FBD0D71DCDEA34ull, 0x6820EEB3B6BBF755ull,
    0xDB0EA20DB51CA83Aull, 0x9CA4D8E41EFB570Eull, 0x2F8A945A1D5C0861ull, 0x13F02D374934A966ull, 0xA0DE61894A93F609ull,
    0xE7741B60E174093Dull, 0x545A57DEE2D35652ull, 0xE21AC88218962D7Aull, 0x5134843C1B317215ull, 0x169EFED5B0D68D21ull,
    0xA5B0B26BB371D24Eull, 0x99CA0B06E7197349ull, 0x2AE447B8E4BE2C26ull, 0x6D4E3D514F59D312ull, 0xDE6071EF4CFE8C7Dull,
    0x15BB4F8BE788911Cull, 0xA6950335E42FCE73ull, 0xE13F79DC4FC83147ull, 0x521135624C6F6E28ull, 0x6E6B8C0F1807CF2Full,
    0xDD45C0B11BA09040ull, 0x9AEFBA58B0476F74ull, 0x29C1F6E6B3E0301Bull, 0xC96C5795D7870F42ull, 0x7A421B2BD420502Dull,
    0x3DE861C27FC7AF19ull, 0x8EC62D7C7C60F076ull, 0xB2BC941128085171ull, 0x0192D8AF2BAF0E1Eull, 0x4638A2468048F12Aull,
    0xF516EEF883EFAE45ull, 0x3ECDD09C2899B324ull, 0x8DE39C222B3EEC4Bull, 0xCA49E6CB80D9137Full, 0x7967AA75837E4C10ull,
    0x451D1318D716ED17ull, 0xF6335FA6D4B1B278ull, 0xB199254F7F564D4Cull, 0x02B769F17CF11223ull, 0xB4F7F6AD86B4690Bull,
    0x07D9BA1385133664ull, 0x4073C0FA2EF4C950ull, 0xF35D8C442D53963Full, 0xCF273529793B3738ull, 0x7C0979977A9C6857ull,
    0x3BA3037ED17B9763ull, 0x888D4FC0D2DCC80Cull, 0x435671A479AAD56Dull, 0xF0783D1A7A0D8A02ull, 0xB7D247F3D1EA7536ull,
    0x04FC0B4DD24D2A59ull, 0x3886B22086258B5Eull, 0x8BA8FE9E8582D431ull, 0xCC0284772E652B05ull, 0x7F2CC8C92DC2746Aull,
    0x325B15E575E1C3D0ull, 0x8175595B76469CBFull, 0xC6DF23B2DDA1638Bull, 0x75F16F0CDE063CE4ull, 0x498BD6618A6E9DE3ull,
    0xFAA59ADF89C9C28Cull, 0xBD0FE036222E3DB8ull, 0x0E21AC88218962D7ull, 0xC5FA92EC8AFF7FB6ull, 0x76D4DE52895820D9ull,
    0x317EA4BB22BFDFEDull, 0x8250E80521188082ull, 0xBE2A516875702185ull, 0x0D041DD676D77EEAull, 0x4AAE673FDD3081DEull,
    0xF9802B81DE97DEB1ull, 0x4FC0B4DD24D2A599ull, 0xFCEEF8632775FAF6ull, 0xBB44828A8C9205C2ull, 0x086ACE348F355AADull,
    0x34107759DB5DFBAAull, 0x873E3BE7D8FAA4C5ull, 0xC094410E731D5BF1ull, 0x73BA0DB070BA049Eull, 0xB86133D4DBCC19FFull,
    0x0B4F7F6AD86B4690ull, 0x4CE50583738CB9A4ull, 0xFFCB493D702BE6CBull, 0xC3B1F050244347CCull, 0x709FBCEE27E418A3ull,
    0x3735C6078C03E797ull, 0x841B8AB98FA4B8F8ull, 0xADDA7C5F3C4488E3ull, 0x1EF430E13FE3D78Cull, 0x595E4A08940428B8ull,
    0xEA7006B697A377D7ull, 0xD60ABFDBC3CBD6D0ull, 0x6524F365C06C89BFull, 0x228E898C6B8B768Bull, 0x91A0C532682C29E4ull,
    0x5A7BFB56C35A3485ull, 0xE955B7E8C0FD6BEAull, 0xAEFFCD016B1A94DEull, 0x1DD181BF68BDCBB1ull, 0x21AB38D23CD56AB6ull,
    0x9285746C3F7235D9ull, 0xD52F0E859495CAEDull, 0x6601423B97329582ull, 0xD041DD676D77EEAAull, 0x636F91D96ED0B1C5ull,
    0x24C5EB30C5374EF1ull, 0x97EBA78EC690119Eull, 0xAB911EE392F8B099ull, 0x18BF525D915FEFF6ull, 0x5F1528B43AB810C2ull,
    0xEC3B640A391F4FADull, 0x27E05A6E926952CCull, 0x94CE16D091CE0DA3ull, 0xD3646C393A29F297ull, 0x604A2087398EADF8ull,
    0x5C3099EA6DE60CFFull, 0xEF1ED5546E415390ull, 0xA8B4AFBDC5A6ACA4ull, 0x1B9AE303C601F3CBull, 0x56ED3E2F9E224471ull,
    0xE5C372919D851B1Eull, 0xA26908783662E42Aull, 0x114744C635C5BB45ull, 0x2D3DFDAB61AD1A42ull, 0x9E13B115620A452Dull,
    0xD9B9CBFCC9EDBA19ull, 0x6A978742CA4AE576ull, 0xA14CB926613CF817ull, 0x1262F598629BA778ull, 0x55C88F71C97C584Cull,
    0xE6E6C3CFCADB0723ull, 0xDA9C7AA29EB3A624ull, 0x69B2361C9D14F94Bull, 0x2E184CF536F3067Full, 0x9D36004B35545910ull,
    0x2B769F17CF112238ull, 0x9858D3A9CCB67D57ull, 0xDFF2A94067518263ull, 0x6CDCE5FE64F6DD0Cull, 0x50A65C93309E7C0Bull,
    0xE388102D33392364ull, 0xA4226AC498DEDC50ull, 0x170C267A9B79833Full, 0xDCD7181E300F9E5Eull, 0x6FF954A033A8C131ull,
    0x28532E49984F3E05ull, 0x9B7D62F79BE8616Aull, 0xA707DB9ACF80C06Dull, 0x14299724CC279F02ull, 0x5383EDCD67C06036ull,
    0xE0ADA17364673F59ull,
};

namespace {

// The length of a range, or 0 when [data, data + count) would wrap around the address space.
inline uint64_t RangeLength(const void* data, uint64_t count) {
    uintptr_t start = reinterpret_cast<uintptr_t>(data);
    if (data == nullptr || count > UINTPTR_MAX - start) return 0;
    return count;
}

inline int32_t UnitLimit(int32_t count) { return count > XQHASH_MAX_UNITS ? XQHASH_MAX_UNITS : count; }

// A register over one of the two tables.
struct Crc32 {
    using Word = uint32_t;
    static Word Step(Word reg, uint8_t byte) { return (reg >> 8) ^ XQCrc32Table[(reg ^ byte) & 0xFF]; }
};
struct Crc64 {
    using Word = uint64_t;
    static Word Step(Word reg, uint8_t byte) { return (reg >> 8) ^ XQCrc64Table[(reg ^ byte) & 0xFF]; }
};

template <class Crc>
inline typename Crc::Word FeedCodePoint(typename Crc::Word reg, uint32_t codePoint) {
    if (codePoint < 0x80) return Crc::Step(reg, static_cast<uint8_t>(codePoint));
    char bytes[6];
    char* end = XQString_EncodeUtf8(bytes, codePoint);
    for (char* p = bytes; p != end; ++p) reg = Crc::Step(reg, static_cast<uint8_t>(*p));
    return reg;
}

// The final-register rule shared by all raw text updates.
template <class Word>
inline Word Finish(Word reg, int32_t count) {
    return (reg == static_cast<Word>(~Word(0)) && count > 0) ? Word(0) : reg;
}

enum class Fold { None, Upper, Lower };

template <class Crc, Fold fold>
typename Crc::Word Update8(typename Crc::Word reg, const char* text, int32_t count) {
    if (text == nullptr) return Finish(reg, count);
    const int32_t limit = UnitLimit(count);
    const char* p = text;
    const char* end = text + (limit > 0 ? limit : 0);
    while (p < end && *p != 0) {
        uint8_t byte = static_cast<uint8_t>(*p);
        if (fold == Fold::None) {
            reg = Crc::Step(reg, byte);
            ++p;
        } else if (byte < 0x80) {
            if (fold == Fold::Upper && byte >= 'a' && byte <= 'z') byte -= 32;
            if (fold == Fold::Lower && byte >= 'A' && byte <= 'Z') byte += 32;
            reg = Crc::Step(reg, byte);
            ++p;
        } else {
            const char* next = p;
            uint32_t c = XQString_DecodeUtf8(p, &next, 1);
            c = fold == Fold::Upper ? XQString_ToUpperChar(c) : XQString_ToLowerChar(c);
            reg = FeedCodePoint<Crc>(reg, c);
            p = next;
        }
    }
    return Finish(reg, count);
}

template <class Crc, Fold fold>
typename Crc::Word Update16(typename Crc::Word reg, const char16_t* text, int32_t count) {
    if (text == nullptr) return Finish(reg, count);
    const int32_t limit = UnitLimit(count);
    for (int32_t i = 0; i < limit && text[i] != 0; ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < limit && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        }
        if (fold == Fold::Upper) c = XQString_ToUpperChar(c);
        if (fold == Fold::Lower) c = XQString_ToLowerChar(c);
        reg = FeedCodePoint<Crc>(reg, c);
    }
    return Finish(reg, count);
}

template <class Crc>
typename Crc::Word Update32(typename Crc::Word reg, const char32_t* text, int32_t count) {
    if (text == nullptr) return Finish(reg, count);
    const int32_t limit = UnitLimit(count);
    for (int32_t i = 0; i < limit && text[i] != 0; ++i) reg = FeedCodePoint<Crc>(reg, static_cast<uint32_t>(text[i]));
    return Finish(reg, count);
}

// A fresh name hash: 0 for no text, otherwise the complement of the updated register.
template <class Word, class Char, class UpdateFn>
inline Word Hash(const Char* text, int32_t count, UpdateFn update) {
    if (text == nullptr || count <= 0 || text[0] == 0) return 0;
    return static_cast<Word>(~update(static_cast<Word>(~Word(0)), text, count));
}

template <class Word, class Char, class UpdateFn>
inline Word Combine(Word previous, const Char* text, int32_t count, UpdateFn update) {
    if (text == nullptr || count <= 0 || text[0] == 0) return previous;
    if (previous == 0) return Hash<Word>(text, XQHASH_WHOLE_TEXT, update);
    return static_cast<Word>(~update(static_cast<Word>(~previous), text, count));
}

}  // namespace

namespace {

// Slicing by eight for CRC-32, as for CRC-64 below: names are short, too short for the range
// routine's set-up to pay off, but long enough that eight bytes per step halve the time.
struct CRC32_SLICES {
    uint32_t Table[8][256];
};
constexpr CRC32_SLICES MakeCrc32Slices() {
    CRC32_SLICES s{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i;
        for (int bit = 0; bit < 8; ++bit) r = (r & 1u) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
        s.Table[0][i] = r;
    }
    for (int k = 1; k < 8; ++k)
        for (int i = 0; i < 256; ++i) s.Table[k][i] = (s.Table[k - 1][i] >> 8) ^ s.Table[0][s.Table[k - 1][i] & 0xFF];
    return s;
}
constinit const CRC32_SLICES kCrc32Slices = MakeCrc32Slices();

// Feeds n bytes into a raw register, eight per step.
inline uint32_t Crc32Sliced(uint32_t reg, const uint8_t* p, uint64_t n) {
    const auto& t = kCrc32Slices.Table;
    for (; n >= 8; n -= 8, p += 8) {
        uint32_t lo = reg ^ (static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                             static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
        uint32_t hi = static_cast<uint32_t>(p[4]) | static_cast<uint32_t>(p[5]) << 8 |
                      static_cast<uint32_t>(p[6]) << 16 | static_cast<uint32_t>(p[7]) << 24;
        reg = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF] ^
              t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    }
    for (; n != 0; --n, ++p) reg = (reg >> 8) ^ t[0][(reg ^ *p) & 0xFF];
    return reg;
}

}  // namespace

void XQCrc32_Update(uint32_t* reg, const void* data, uint64_t byteCount) {
    uint64_t n = RangeLength(data, byteCount);
    if (reg == nullptr || n == 0) return;
    // Short ranges (keys, names) cost less sliced than through the library's set-up.
    if (n <= 64) {
        *reg = Crc32Sliced(*reg, static_cast<const uint8_t*>(data), n);
        return;
    }
    // zlib works on finished values: complement in and out to keep the register raw.
    *reg = ~static_cast<uint32_t>(crc32_z(~*reg, static_cast<const Bytef*>(data), static_cast<z_size_t>(n)));
}

namespace {

// Slicing by eight: table k advances the register over a byte followed by k zero bytes, so eight
// lookups consume eight bytes at once. Built by the compiler from the one-byte table.
struct CRC64_SLICES {
    uint64_t Table[8][256];
};
constexpr CRC64_SLICES MakeCrc64Slices() {
    CRC64_SLICES s{};
    for (int i = 0; i < 256; ++i) {
        uint64_t r = static_cast<uint64_t>(i);
        for (int bit = 0; bit < 8; ++bit) r = (r & 1u) ? (r >> 1) ^ 0xC96C5795D7870F42ull : r >> 1;
        s.Table[0][i] = r;
    }
    for (int k = 1; k < 8; ++k)
        for (int i = 0; i < 256; ++i) s.Table[k][i] = (s.Table[k - 1][i] >> 8) ^ s.Table[0][s.Table[k - 1][i] & 0xFF];
    return s;
}
constinit const CRC64_SLICES kCrc64Slices = MakeCrc64Slices();

}  // namespace

void XQCrc64_Update(uint64_t* reg, const void* data, uint64_t byteCount) {
    uint64_t n = RangeLength(data, byteCount);
    if (reg == nullptr || n == 0) return;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint64_t r = *reg;
    const auto& t = kCrc64Slices.Table;
    for (; n >= 8; n -= 8, p += 8) {
        r ^= static_cast<uint64_t>(p[0]) | static_cast<uint64_t>(p[1]) << 8 | static_cast<uint64_t>(p[2]) << 16 |
             static_cast<uint64_t>(p[3]) << 24 | static_cast<uint64_t>(p[4]) << 32 | static_cast<uint64_t>(p[5]) << 40 |
             static_cast<uint64_t>(p[6]) << 48 | static_cast<uint64_t>(p[7]) << 56;
        r = t[7][r & 0xFF] ^ t[6][(r >> 8) & 0xFF] ^ t[5][(r >> 16) & 0xFF] ^ t[4][(r >> 24) & 0xFF] ^
            t[3][(r >> 32) & 0xFF] ^ t[2][(r >> 40) & 0xFF] ^ t[1][(r >> 48) & 0xFF] ^ t[0][r >> 56];
    }
    for (; n != 0; --n, ++p) r = Crc64::Step(r, *p);
    *reg = r;
}

uint32_t XQCrc32_Compute(const void* data, uint64_t byteCount) { return XQCrc32_Continue(0, data, byteCount); }
uint64_t XQCrc64_Compute(const void* data, uint64_t byteCount) { return XQCrc64_Continue(0, data, byteCount); }

uint32_t XQCrc32_Continue(uint32_t previous, const void* data, uint64_t byteCount) {
    uint32_t reg = ~previous;
    XQCrc32_Update(&reg, data, byteCount);
    return ~reg;
}

uint64_t XQCrc64_Continue(uint64_t previous, const void* data, uint64_t byteCount) {
    uint64_t reg = ~previous;
    XQCrc64_Update(&reg, data, byteCount);
    return ~reg;
}

uint32_t XQCrc32_UpdateString8(uint32_t reg, const char* text, int32_t count) {
    return Update8<Crc32, Fold::None>(reg, text, count);
}
uint32_t XQCrc32_UpdateString16(uint32_t reg, const char16_t* text, int32_t count) {
    return Update16<Crc32, Fold::None>(reg, text, count);
}
uint32_t XQCrc32_UpdateString32(uint32_t reg, const char32_t* text, int32_t count) {
    return Update32<Crc32>(reg, text, count);
}
uint32_t XQCrc32_UpdateStringNoCase8(uint32_t reg, const char* text, int32_t count) {
    return Update8<Crc32, Fold::Upper>(reg, text, count);
}
uint32_t XQCrc32_UpdateStringNoCase16(uint32_t reg, const char16_t* text, int32_t count) {
    return Update16<Crc32, Fold::Upper>(reg, text, count);
}
uint32_t XQCrc32_UpdateStringLowerCase8(uint32_t reg, const char* text, int32_t count) {
    return Update8<Crc32, Fold::Lower>(reg, text, count);
}
uint64_t XQCrc64_UpdateString8(uint64_t reg, const char* text, int32_t count) {
    return Update8<Crc64, Fold::None>(reg, text, count);
}
uint64_t XQCrc64_UpdateString16(uint64_t reg, const char16_t* text, int32_t count) {
    return Update16<Crc64, Fold::None>(reg, text, count);
}
uint64_t XQCrc64_UpdateStringNoCase8(uint64_t reg, const char* text, int32_t count) {
    return Update8<Crc64, Fold::Upper>(reg, text, count);
}

// The name hash that start-up computes tens of thousands of times: the text's length first, then
// eight bytes per step, with the values of the shared rule (no text gives 0, a text whose register
// ends all ones gives 0xFFFFFFFF).
uint32_t XQHash_String8(const char* text, int32_t count) {
    if (text == nullptr || count <= 0 || text[0] == 0) return 0;
    size_t n = strnlen(text, static_cast<size_t>(UnitLimit(count)));
    uint32_t reg = Crc32Sliced(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>(text), n);
    return reg == 0xFFFFFFFFu ? 0xFFFFFFFFu : ~reg;
}

uint32_t XQHash_String16(const char16_t* text, int32_t count) {
    return Hash<uint32_t>(text, count, XQCrc32_UpdateString16);
}
uint32_t XQHash_String32(const char32_t* text, int32_t count) {
    return Hash<uint32_t>(text, count, XQCrc32_UpdateString32);
}
uint32_t XQHash_StringNoCase8(const char* text, int32_t count) {
    return Hash<uint32_t>(text, count, XQCrc32_UpdateStringNoCase8);
}
uint32_t XQHash_StringNoCase16(const char16_t* text, int32_t count) {
    return Hash<uint32_t>(text, count, XQCrc32_UpdateStringNoCase16);
}
uint32_t XQHash_StringLowerCase8(const char* text, int32_t count) {
    return Hash<uint32_t>(text, count, XQCrc32_UpdateStringLowerCase8);
}
uint32_t XQHash_Combine8(uint32_t previous, const char* text, int32_t count) {
    return Combine<uint32_t>(previous, text, count, XQCrc32_UpdateString8);
}
uint32_t XQHash_Combine16(uint32_t previous, const char16_t* text, int32_t count) {
    return Combine<uint32_t>(previous, text, count, XQCrc32_UpdateString16);
}
uint64_t XQHash64_String8(const char* text, int32_t count) {
    return Hash<uint64_t>(text, count, XQCrc64_UpdateString8);
}
uint64_t XQHash64_String16(const char16_t* text, int32_t count) {
    return Hash<uint64_t>(text, count, XQCrc64_UpdateString16);
}
uint64_t XQHash64_StringNoCase8(const char* text, int32_t count) {
    return Hash<uint64_t>(text, count, XQCrc64_UpdateStringNoCase8);
}
uint64_t XQHash64_Combine8(uint64_t previous, const char* text, int32_t count) {
    return Combine<uint64_t>(previous, text, count, XQCrc64_UpdateString8);
}
uint64_t XQHash64_Combine16(uint64_t previous, const char16_t* text, int32_t count) {
    return Combine<uint64_t>(previous, text, count, XQCrc64_UpdateString16);
}
