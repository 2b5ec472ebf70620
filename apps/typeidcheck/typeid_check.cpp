// Build-time check that no two declared classes share a type id. Walks the source folders given
// on the command line, finds every class declaration (XQBASECLASS_DECLARE, XQBASECLASS_PLAIN, a
// `TYPE_ID = ...` constant, or a class macro with a fixed id) and computes its id the way the
// compiler does (the name hash of the qualified name, or the fixed value). Tests and fuzz targets
// are skipped: their classes live in their own programs. Exit status 1 lists every clash.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The engine's name hash: zlib's CRC-32 of the bytes; 0 for empty text and 0xFFFFFFFF for a
// hash that would come out as 0.
uint32_t NameHash(const std::string& text) {
    if (text.empty()) return 0;
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : text) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    return crc == 0 ? 0xFFFFFFFFu : crc;
}

struct Declaration {
    std::string what;
    std::string where;
};

// A small scanner over one file's text: the patterns are fixed, so plain matching is enough.
struct Scanner {
    const std::string& text;
    size_t at;

    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r' ||
                                    text[at] == '\\'))
            ++at;
    }
    bool Take(char c) {
        SkipSpace();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    bool Word(std::string* out) {
        SkipSpace();
        size_t start = at;
        while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
        *out = text.substr(start, at - start);
        return at > start;
    }
    bool String(std::string* out) {
        if (!Take('"')) return false;
        size_t start = at;
        while (at < text.size() && text[at] != '"' && text[at] != '\n') ++at;
        if (at >= text.size() || text[at] != '"') return false;
        *out = text.substr(start, at - start);
        ++at;
        return true;
    }
    bool Hex(uint32_t* out) {
        std::string word;
        if (!Word(&word) || word.size() < 3 || word[0] != '0' || (word[1] != 'x' && word[1] != 'X')) return false;
        size_t end = word.size();
        while (end > 2 && (word[end - 1] == 'u' || word[end - 1] == 'U')) --end;
        uint64_t value = 0;
        for (size_t i = 2; i < end; ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(word[i]))) return false;
            value = value * 16 + static_cast<uint64_t>(std::isdigit(static_cast<unsigned char>(word[i]))
                                                           ? word[i] - '0'
                                                           : std::tolower(static_cast<unsigned char>(word[i])) - 'a' + 10);
        }
        if (end == 2 || value > 0xFFFFFFFFull) return false;
        *out = static_cast<uint32_t>(value);
        return true;
    }
};

bool WordBefore(const std::string& text, size_t at) {
    return at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
}

bool Skipped(const std::filesystem::path& path) {
    std::string name = path.filename().string();
    auto endsWith = [&](const char* tail) {
        std::string t = tail;
        return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
    };
    if (endsWith("_test.cpp") || endsWith("_fuzz.cpp") || endsWith("_fuzz_types.h")) return true;
    return !(endsWith(".h") || endsWith(".cpp"));
}

// Every declaration in one file's text, handed to `record` (id, what, offset).
template <class Record>
void Scan(const std::string& text, Record record) {
    auto each = [&](const char* key, auto handle) {
        const std::string k = key;
        for (size_t at = text.find(k); at != std::string::npos; at = text.find(k, at + 1)) {
            if (WordBefore(text, at) && k[0] != '_') continue;
            Scanner s{text, at + k.size()};
            handle(s, at);
        }
    };
    each("XQBASECLASS_DECLARE(", [&](Scanner& s, size_t at) {
        std::string cls, name;
        if (s.Word(&cls) && s.Take(',') && s.String(&name)) record(NameHash(name), name, at);
    });
    each("XQBASECLASS_PLAIN(", [&](Scanner& s, size_t at) {
        std::string name;
        if (s.String(&name) && s.Take(')')) record(NameHash(name), name, at);
    });
    each("TYPE_ID", [&](Scanner& s, size_t at) {
        if (!s.Take('=')) return;
        s.SkipSpace();
        size_t mark = s.at;
        uint32_t id = 0;
        if (s.Hex(&id)) {
            if (s.Take(';')) record(id, "TYPE_ID " + text.substr(mark, s.at - mark - 1), at);
            return;
        }
        s.at = mark;
        std::string word, name;
        if (s.Word(&word) && word == "XQHash_Const8" && s.Take('(') && s.String(&name) && s.Take(')') && s.Take(';'))
            record(NameHash(name), name, at);
    });
    // Class macros with a fixed id as second argument: SOME_CLASS(Name, 0x12345678, ...).
    each("_CLASS(", [&](Scanner& s, size_t at) {
        std::string cls;
        uint32_t id = 0;
        if (!WordBefore(text, at)) return;
        size_t line = text.rfind('\n', at);
        if (text.compare(line == std::string::npos ? 0 : line + 1, 7, "#define") == 0) return;
        if (s.Word(&cls) && s.Take(',') && s.Hex(&id)) record(id, cls, at);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: typeid_check FOLDER...\n");
        return 2;
    }
    std::map<uint32_t, std::vector<Declaration>> ids;
    size_t files = 0;
    for (int a = 1; a < argc; ++a) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(argv[a], error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file() || Skipped(it->path())) continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string text = buffer.str();
            ++files;
            auto record = [&](uint32_t id, const std::string& what, size_t offset) {
                size_t line = 1;
                for (size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
                ids[id].push_back({what, it->path().string() + ":" + std::to_string(line)});
            };
            Scan(text, record);
        }
        if (error) {
            std::fprintf(stderr, "typeid_check: cannot read %s: %s\n", argv[a], error.message().c_str());
            return 2;
        }
    }
    int clashes = 0;
    for (const auto& [id, list] : ids) {
        if (list.size() < 2) continue;
        ++clashes;
        std::fprintf(stderr, "typeid_check: type id 0x%08X is declared %zu times:\n", id, list.size());
        for (const Declaration& d : list) std::fprintf(stderr, "  %s: %s\n", d.where.c_str(), d.what.c_str());
    }
    if (clashes != 0) return 1;
    std::printf("typeid_check: %zu type ids in %zu files, all distinct\n", ids.size(), files);
    return 0;
}
