#include "host/debug/symbols.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "host/os/module.h"

namespace host {

namespace {

struct StaticSymbol {
    uint64_t start;  // relative to the executable's load bias
    uint64_t size;
    std::string name;
};

struct OwnSymbols {
    uint64_t bias = 0;
    std::vector<StaticSymbol> symbols;
};

int FindBias(dl_phdr_info* info, size_t, void* raw) {
    if (info->dlpi_name == nullptr || info->dlpi_name[0] == 0) {
        *static_cast<uint64_t*>(raw) = info->dlpi_addr;
        return 1;
    }
    return 0;
}

// The executable's .symtab, read from the file once. Sizes and offsets from the file are checked
// against the mapping before use.
const OwnSymbols& LoadOwnSymbols() {
    static OwnSymbols* s_symbols = [] {
        OwnSymbols* own = new OwnSymbols();
        ::dl_iterate_phdr(FindBias, &own->bias);
        char path[4096];
        if (!GetExecutablePath(path, sizeof path)) return own;
        int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return own;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(sizeof(Elf64_Ehdr))) {
            ::close(fd);
            return own;
        }
        size_t size = static_cast<size_t>(st.st_size);
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (map == MAP_FAILED) return own;
        const uint8_t* base = static_cast<const uint8_t*>(map);
        const Elf64_Ehdr* eh = reinterpret_cast<const Elf64_Ehdr*>(base);
        auto inside = [&](uint64_t offset, uint64_t length) { return offset <= size && length <= size - offset; };
        if (std::memcmp(eh->e_ident, ELFMAG, SELFMAG) == 0 && eh->e_ident[EI_CLASS] == ELFCLASS64 &&
            eh->e_shentsize == sizeof(Elf64_Shdr) && inside(eh->e_shoff, uint64_t{eh->e_shnum} * sizeof(Elf64_Shdr))) {
            const Elf64_Shdr* sections = reinterpret_cast<const Elf64_Shdr*>(base + eh->e_shoff);
            for (uint32_t i = 0; i < eh->e_shnum; ++i) {
                const Elf64_Shdr& sh = sections[i];
                if (sh.sh_type != SHT_SYMTAB || sh.sh_link >= eh->e_shnum) continue;
                const Elf64_Shdr& strings = sections[sh.sh_link];
                if (!inside(sh.sh_offset, sh.sh_size) || !inside(strings.sh_offset, strings.sh_size)) continue;
                const Elf64_Sym* syms = reinterpret_cast<const Elf64_Sym*>(base + sh.sh_offset);
                size_t count = sh.sh_size / sizeof(Elf64_Sym);
                const char* names = reinterpret_cast<const char*>(base + strings.sh_offset);
                for (size_t k = 0; k < count; ++k) {
                    if (ELF64_ST_TYPE(syms[k].st_info) != STT_FUNC || syms[k].st_value == 0) continue;
                    if (syms[k].st_name >= strings.sh_size) continue;
                    const char* name = names + syms[k].st_name;
                    size_t length = strnlen(name, strings.sh_size - syms[k].st_name);
                    own->symbols.push_back({syms[k].st_value, syms[k].st_size, std::string(name, length)});
                }
            }
        }
        ::munmap(map, size);
        std::sort(own->symbols.begin(), own->symbols.end(),
                  [](const StaticSymbol& a, const StaticSymbol& b) { return a.start < b.start; });
        return own;
    }();
    return *s_symbols;
}

void CopyDemangled(char* out, size_t size, const char* name) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    const char* text = status == 0 && demangled != nullptr ? demangled : name;
    std::strncpy(out, text, size - 1);
    out[size - 1] = 0;
    std::free(demangled);
}

}  // namespace

bool LookupSymbol(uint64_t address, SymbolInfo* out) {
    std::memset(out, 0, sizeof *out);
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(address), &info) == 0) return false;
    out->moduleBase = reinterpret_cast<uint64_t>(info.dli_fbase);
    const char* path = info.dli_fname != nullptr ? info.dli_fname : "";
    const char* slash = std::strrchr(path, '/');
    std::strncpy(out->module, slash != nullptr ? slash + 1 : path, sizeof out->module - 1);
    if (info.dli_sname != nullptr) {
        CopyDemangled(out->function, sizeof out->function, info.dli_sname);
        return true;
    }
    // Not exported: the executable's own static symbol table.
    const OwnSymbols& own = LoadOwnSymbols();
    uint64_t relative = address - own.bias;
    auto it = std::upper_bound(own.symbols.begin(), own.symbols.end(), relative,
                               [](uint64_t value, const StaticSymbol& s) { return value < s.start; });
    if (it != own.symbols.begin()) {
        --it;
        if (relative < it->start + (it->size != 0 ? it->size : 1)) {
            CopyDemangled(out->function, sizeof out->function, it->name.c_str());
        }
    }
    return true;
}

}  // namespace host
