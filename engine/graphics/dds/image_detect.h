#pragma once
// Recognises a single image file held in memory: a DDS image or a PNG image. The resource
// loader uses it to load a lone image file as a one-object context.

#include <cstdint>

enum XQIMAGE_FILE_KIND : int32_t {
    XQIMAGE_FILE_NONE = 0,
    XQIMAGE_FILE_DDS = 1,
    XQIMAGE_FILE_PNG = 2,
};

// The kind of image the bytes begin with: a DDS header that passes validation, or a PNG
// signature with a valid IHDR chunk (strict header test); XQIMAGE_FILE_NONE otherwise.
int32_t XQImage_DetectSingleFile(const void* bytes, uint64_t size);

// Validation of a DDS file header in memory (magic, header size, caps, and the DX10 extension
// when its FourCC says so): true when the bytes start a DDS image this engine can describe.
bool XQDDS_CheckMemoryHeader(const void* bytes, uint64_t size);
