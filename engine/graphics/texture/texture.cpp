// Image writers of the texture library and texture resource preparation.
#include "engine/graphics/texture/texture.h"

#include <openjpeg.h>

#include <cstring>

#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/memory_stream.h"
#include "engine/base/stream/stream.h"
#include "engine/graphics/dds/dds.h"
#include "engine/graphics/dds/jpeg_codec.h"
#include "engine/graphics/dds/png_image.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/texture/codec.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");
constexpr uint32_t kWriteFailed = XQHash_Const8("WRITE_FAILED");
constexpr uint32_t kFileHash = 0x54455854u;

// The image as one strip of 8-bit four-channel pixels: every face, mip and slice one below the
// other, `width` wide (the largest mip's width).
struct STRIP {
    uint8_t* Pixels = nullptr;
    uint32_t Width = 0;
    uint32_t Height = 0;
    ~STRIP() {
        if (Pixels != nullptr) XQHeap_Free(Pixels);
    }
};

uint32_t MakeStrip(XQDDS* image, int32_t format, STRIP* strip) {
    if (XQDDS_GetData(image) == nullptr) return XQTEXTURE_INVALID_IMAGE;
    const uint32_t faces = XQDDS_GetFaceCount(image);
    const uint32_t mips = XQDDS_GetMipCount(image);
    uint64_t height = 0;
    for (uint32_t f = 0; f < faces; ++f)
        for (uint32_t m = 0; m < mips; ++m) {
            const uint64_t h = (image->Header.Height >> m) != 0 ? image->Header.Height >> m : 1;
            const uint64_t d = (image->Header.Depth >> m) != 0 ? image->Header.Depth >> m : 1;
            height += h * d;
        }
    const uint64_t width = image->Header.Width;
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF || width * height > (1ull << 30))
        return XQTEXTURE_INVALID_IMAGE;
    strip->Width = static_cast<uint32_t>(width);
    strip->Height = static_cast<uint32_t>(height);
    strip->Pixels = static_cast<uint8_t*>(
        XQHeap_Allocate(GetTempHeap(), width * height * 4, 16, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
    if (strip->Pixels == nullptr) return kOutOfMemory;
    uint64_t row = 0;
    for (uint32_t f = 0; f < faces; ++f)
        for (uint32_t m = 0; m < mips; ++m) {
            XQDDS_SURFACE source;
            XQDDS_DescribeSurface(image, static_cast<int32_t>(f), static_cast<int32_t>(m), &source);
            // Files keep the stored colour values: an sRGB image is read through the codec that
            // passes its bytes on rather than the one that decodes them to linear light.
            if (source.Format != 0) XQSurface_SetFlags(&source, source.Flags | XQCODEC_FLAG_ALTERNATIVE);
            if (source.Codec == nullptr) return XQTEXTURE_UNSUPPORTED_FORMAT;
            XQDDS_SURFACE destination;
            XQDDS_SURFACE_Init(&destination, format, source.Width, source.Height, source.Depth,
                               strip->Pixels + row * width * 4, 0);
            destination.RowPitch = static_cast<uint32_t>(width * 4);
            destination.SlicePitch = static_cast<uint32_t>(width * 4 * static_cast<uint64_t>(source.Height));
            if (!XQSurface_Convert(&destination, &source)) return XQTEXTURE_UNSUPPORTED_FORMAT;
            row += static_cast<uint64_t>(source.Height) * (source.Depth == 0 ? 1 : source.Depth);
        }
    return kSuccess;
}

bool WriteAll(XQSTREAM* stream, const void* data, uint64_t size) {
    return XQStream_WriteAll(stream, data, size) == size;
}

// Runs a stream writer on a new file at `path`.
template <class WRITER>
uint32_t SaveToPath(const char* path, WRITER writer) {
    XQFILEHANDLE handle;
    uint32_t result = 0;
    XQFILE::Get()->Open(&result, &handle, path, XQFILE_NO_READ, XQFILE_WRITE, XQFILE_CREATE_NEW_ALWAYS);
    if (result != kSuccess) return result;
    const uint32_t written = writer(&handle);
    uint32_t closed = 0;
    handle.Close(&closed);
    return written != kSuccess ? written : closed;
}

// OpenJPEG's stream callbacks over an XQSTREAM.
OPJ_SIZE_T J2kWrite(void* buffer, OPJ_SIZE_T size, void* user) {
    XQSTREAM* stream = static_cast<XQSTREAM*>(user);
    const uint64_t done = XQStream_WriteAll(stream, buffer, size);
    return done == size ? size : static_cast<OPJ_SIZE_T>(-1);
}
OPJ_OFF_T J2kSkip(OPJ_OFF_T count, void* user) {
    XQSTREAM* stream = static_cast<XQSTREAM*>(user);
    const int64_t target = static_cast<int64_t>(stream->GetPosition()) + count;
    if (target < 0 || !stream->Seek(static_cast<uint64_t>(target))) return -1;
    return count;
}
OPJ_BOOL J2kSeek(OPJ_OFF_T position, void* user) {
    return position >= 0 && static_cast<XQSTREAM*>(user)->Seek(static_cast<uint64_t>(position)) ? OPJ_TRUE : OPJ_FALSE;
}

}  // namespace

uint32_t XQDDS_WriteDdsStream(XQDDS* image, XQSTREAM* stream) {
    if (!XQDDS_WriteHeader(image, stream) || !XQDDS_WriteData(image, stream) || !XQDDS_WriteText(image, stream))
        return kWriteFailed;
    return kSuccess;
}

uint32_t XQDDS_WritePngStream(XQDDS* image, XQSTREAM* stream, int32_t zlibLevel, uint32_t largestDataChunk) {
    STRIP strip;
    const uint32_t made = MakeStrip(image, XQFORMAT_R8G8B8A8_UNORM, &strip);
    if (made != kSuccess) return made;
    const uint8_t header[13] = {static_cast<uint8_t>(strip.Width >> 24),
                                static_cast<uint8_t>(strip.Width >> 16),
                                static_cast<uint8_t>(strip.Width >> 8),
                                static_cast<uint8_t>(strip.Width),
                                static_cast<uint8_t>(strip.Height >> 24),
                                static_cast<uint8_t>(strip.Height >> 16),
                                static_cast<uint8_t>(strip.Height >> 8),
                                static_cast<uint8_t>(strip.Height),
                                8,
                                6,
                                0,
                                0,
                                0};
    XQPNG_IMAGE png{};
    uint32_t result = kSuccess;
    if (png.SetHeader(header) == 0 || png.SetPixelsRgba8(strip.Pixels, static_cast<int64_t>(strip.Width) * 4) == 0) {
        result = kOutOfMemory;
    } else if (png.Write(stream, zlibLevel, largestDataChunk) == 0) {
        result = kWriteFailed;
    }
    png.Clear();
    return result;
}

uint32_t XQDDS_WriteTgaStream(XQDDS* image, XQSTREAM* stream) {
    STRIP strip;
    const uint32_t made = MakeStrip(image, XQFORMAT_B8G8R8A8_UNORM, &strip);
    if (made != kSuccess) return made;
    if (strip.Width > 0xFFFF || strip.Height > 0xFFFF) return XQTEXTURE_INVALID_IMAGE;
    // Uncompressed true colour, 32 bits, 8 alpha bits, rows from the top.
    const uint8_t header[18] = {0,
                                0,
                                2,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                static_cast<uint8_t>(strip.Width),
                                static_cast<uint8_t>(strip.Width >> 8),
                                static_cast<uint8_t>(strip.Height),
                                static_cast<uint8_t>(strip.Height >> 8),
                                32,
                                0x28};
    if (!WriteAll(stream, header, sizeof(header)) ||
        !WriteAll(stream, strip.Pixels, static_cast<uint64_t>(strip.Width) * strip.Height * 4))
        return kWriteFailed;
    return kSuccess;
}

uint32_t XQDDS_WriteJpegStream(XQDDS* image, XQSTREAM* stream, int32_t quality) {
    STRIP strip;
    const uint32_t made = MakeStrip(image, XQFORMAT_R8G8B8A8_UNORM, &strip);
    if (made != kSuccess) return made;
    if (strip.Width > 0xFFFF || strip.Height > 0xFFFF) return XQTEXTURE_INVALID_IMAGE;
    return XQJpeg_Encode(stream, strip.Pixels, static_cast<int32_t>(strip.Width), static_cast<int32_t>(strip.Height),
                         quality, nullptr);
}

uint32_t XQDDS_WriteJpeg2000Stream(XQDDS* image, XQSTREAM* stream, float rate, int32_t jp2) {
    STRIP strip;
    const uint32_t made = MakeStrip(image, XQFORMAT_R8G8B8A8_UNORM, &strip);
    if (made != kSuccess) return made;
    opj_image_cmptparm_t components[4];
    std::memset(components, 0, sizeof(components));
    for (opj_image_cmptparm_t& c : components) {
        c.dx = c.dy = 1;
        c.w = strip.Width;
        c.h = strip.Height;
        c.prec = 8;
    }
    opj_image_t* j2k = opj_image_create(4, components, OPJ_CLRSPC_SRGB);
    if (j2k == nullptr) return kOutOfMemory;
    j2k->x1 = strip.Width;
    j2k->y1 = strip.Height;
    j2k->comps[3].alpha = 1;
    const uint64_t count = static_cast<uint64_t>(strip.Width) * strip.Height;
    for (uint64_t i = 0; i < count; ++i)
        for (int c = 0; c < 4; ++c) j2k->comps[c].data[i] = strip.Pixels[4 * i + static_cast<uint64_t>(c)];
    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    parameters.tcp_numlayers = 1;
    // Each resolution level halves the image; small images get fewer levels.
    int32_t levels = 1;
    for (uint32_t side = strip.Width < strip.Height ? strip.Width : strip.Height; side > 1 && levels < 6; side >>= 1)
        ++levels;
    parameters.numresolution = levels;
    if (rate > 0.0f) {
        parameters.tcp_rates[0] = rate;
        parameters.cp_disto_alloc = 1;
        parameters.irreversible = 1;
    } else {
        parameters.tcp_rates[0] = 0.0f;
        parameters.cp_disto_alloc = 1;
    }
    uint32_t result = XQTEXTURE_ENCODE_FAILED;
    opj_codec_t* codec = opj_create_compress(jp2 != 0 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
    opj_stream_t* out = opj_stream_create(1 << 16, OPJ_FALSE);
    if (codec != nullptr && out != nullptr) {
        opj_stream_set_write_function(out, J2kWrite);
        opj_stream_set_skip_function(out, J2kSkip);
        opj_stream_set_seek_function(out, J2kSeek);
        opj_stream_set_user_data(out, stream, nullptr);
        if (opj_setup_encoder(codec, &parameters, j2k) && opj_start_compress(codec, j2k, out) &&
            opj_encode(codec, out) && opj_end_compress(codec, out))
            result = kSuccess;
    }
    if (out != nullptr) opj_stream_destroy(out);
    if (codec != nullptr) opj_destroy_codec(codec);
    opj_image_destroy(j2k);
    return result;
}

uint32_t XQDDS_SaveDds(XQDDS* image, const char* path) {
    return SaveToPath(path, [&](XQSTREAM* s) { return XQDDS_WriteDdsStream(image, s); });
}
uint32_t XQDDS_SavePng(XQDDS* image, const char* path, int32_t zlibLevel, uint32_t largestDataChunk) {
    return SaveToPath(path, [&](XQSTREAM* s) { return XQDDS_WritePngStream(image, s, zlibLevel, largestDataChunk); });
}
uint32_t XQDDS_SaveTga(XQDDS* image, const char* path) {
    return SaveToPath(path, [&](XQSTREAM* s) { return XQDDS_WriteTgaStream(image, s); });
}
uint32_t XQDDS_SaveJpeg(XQDDS* image, const char* path, int32_t quality) {
    return SaveToPath(path, [&](XQSTREAM* s) { return XQDDS_WriteJpegStream(image, s, quality); });
}
uint32_t XQDDS_SaveJpeg2000(XQDDS* image, const char* path, float rate, int32_t jp2) {
    return SaveToPath(path, [&](XQSTREAM* s) { return XQDDS_WriteJpeg2000Stream(image, s, rate, jp2); });
}

uint32_t XQTexture_PrepareResourceObject(uint32_t typeHash, void* data, uint64_t* size, XQHEAPINTERFACE* heap,
                                         int32_t detailLevel) {
    (void)heap;
    if (typeHash != XQHash_Const8("dds") && typeHash != XQHash_Const8("DDS") && typeHash != XQHash_Const8("tld") &&
        typeHash != XQHash_Const8("TLD"))
        return kSuccess;
    XQDDS image;
    XQDDS_Construct(&image);
    if (data == nullptr || size == nullptr || !XQDDS_LoadFromMemory(&image, data, *size)) {
        XQDDS_Destruct(&image);
        return XQTEXTURE_INVALID_TEXTURE;
    }
    const uint32_t mips = XQDDS_GetMipCount(&image);
    uint32_t drop = detailLevel > 0 ? static_cast<uint32_t>(detailLevel) : 0u;
    if (drop > mips - 1) drop = mips - 1;
    if (drop == 0 || image.Header.Depth > 1) {
        XQDDS_Destruct(&image);
        return kSuccess;
    }
    // Move the kept mips of every face to the front of the data, then rewrite the header.
    uint8_t* bytes = static_cast<uint8_t*>(data);
    const uint64_t headerBytes = static_cast<uint64_t>(image.Data - bytes);
    const uint32_t faces = XQDDS_GetFaceCount(&image);
    uint64_t to = 0;
    for (uint32_t f = 0; f < faces; ++f) {
        const uint64_t from = XQDDS_GetDataOffset(&image, static_cast<int32_t>(f), static_cast<int32_t>(drop));
        const uint64_t end = XQDDS_GetDataOffset(&image, static_cast<int32_t>(f), INT32_MAX);
        std::memmove(image.Data + to, image.Data + from, end - from);
        to += end - from;
    }
    const uint32_t width = (image.Header.Width >> drop) != 0 ? image.Header.Width >> drop : 1;
    const uint32_t height = (image.Header.Height >> drop) != 0 ? image.Header.Height >> drop : 1;
    XQDDS_HEADER* header = reinterpret_cast<XQDDS_HEADER*>(bytes);
    XQDDS_HEADER stored;
    std::memcpy(&stored, header, sizeof(stored));
    stored.Width = width;
    stored.Height = height;
    stored.MipCount = mips - drop;
    if (stored.MipCount <= 1) stored.Flags &= ~0x20000u;
    if ((stored.Flags & XQDDS_FLAG_PITCH) != 0) {
        stored.PitchOrLinearSize = static_cast<uint32_t>((static_cast<uint64_t>(width) * image.BitsPerElement + 7) / 8);
    }
    std::memcpy(header, &stored, sizeof(stored));
    *size = headerBytes + to;
    XQDDS_Destruct(&image);
    return kSuccess;
}
