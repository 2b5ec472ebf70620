#pragma once
// For fuzz targets: writing seed inputs and splitting one input into several texts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Writes directory/seed<number>: the selector byte first when one is given (0 to 255), then the
// bytes. Nothing is written for an empty input without a selector.
inline void XQFuzz_WriteSeed(const char* directory, int number, const void* bytes, size_t size, int selector = -1) {
    if (size == 0 && selector < 0) return;
    std::string path = std::string(directory) + "/seed" + std::to_string(number);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    if (selector >= 0) std::fputc(selector, f);
    std::fwrite(bytes, 1, size, f);
    std::fclose(f);
}

// Splits the input at its first count - 1 zero bytes into count texts; later zero bytes stay in
// the last text.
inline void XQFuzz_SplitAtZeros(const uint8_t* data, size_t size, std::string* parts, int count) {
    int part = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && part < count - 1) {
            ++part;
            continue;
        }
        parts[part].push_back(static_cast<char>(data[i]));
    }
}

// Joins texts with zero bytes between them, the inverse of XQFuzz_SplitAtZeros.
template <typename Texts>
std::string XQFuzz_JoinWithZeros(const Texts& texts) {
    std::string joined;
    bool first = true;
    for (const auto& text : texts) {
        if (!first) joined.push_back('\0');
        joined += text;
        first = false;
    }
    return joined;
}

// Reads a whole file, such as a fuzz input kept as a test fixture; empty when it cannot be read.
inline std::vector<uint8_t> XQFuzz_ReadFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    uint8_t chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}
