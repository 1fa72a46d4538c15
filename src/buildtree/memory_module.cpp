// The in-memory library loader for 32-bit PE images.
#include "buildtree/memory_module.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace buildtree {

namespace {

// PE fields used here; offsets from the PE header ("PE\0\0"), values least significant byte first.
//   +0x06  2  number of sections          +0x14  2  optional header size
//   +0x28  4  entry point offset          +0x34  4  preferred base
//   +0x50  4  image size                  +0x54  4  headers size
//   +0x78  4  export directory offset     +0x80  4  import directory offset
//   +0xA0  4  relocation directory offset +0xA4  4  relocation directory size
// The section table follows the optional header (PE header + 24 + its size), 40 bytes a section:
//   +0x08 virtual size, +0x0C virtual address, +0x10 raw size, +0x14 raw data offset,
//   +0x24 characteristics (bit 29 executable, bit 31 writable).
constexpr std::uint32_t PE_SECTIONS = 0x06;
constexpr std::uint32_t PE_OPTIONAL_SIZE = 0x14;
constexpr std::uint32_t PE_ENTRY = 0x28;
constexpr std::uint32_t PE_BASE = 0x34;
constexpr std::uint32_t PE_IMAGE_SIZE = 0x50;
constexpr std::uint32_t PE_HEADERS_SIZE = 0x54;
constexpr std::uint32_t PE_EXPORTS = 0x78;
constexpr std::uint32_t PE_IMPORTS = 0x80;
constexpr std::uint32_t PE_RELOCS = 0xA0;
constexpr std::uint32_t PE_RELOCS_SIZE = 0xA4;
constexpr std::uint32_t PE_HEADER_MIN = 0xA8;
constexpr std::uint32_t SECTION_SIZE = 40;
constexpr std::uint32_t SECTION_EXECUTE = 1u << 29;
constexpr std::uint32_t SECTION_WRITE = 1u << 31;
// Our images are a few hundred KiB; anything far larger is not a library of ours.
constexpr std::uint32_t IMAGE_SIZE_MAX = 256u << 20;
constexpr std::size_t LIBRARY_NAME_MAX = 100;
constexpr std::size_t FUNCTION_NAME_MAX = 260;
constexpr std::uint64_t LOW_4G = 1ull << 32;

// Bounds-checked little-endian reads; anything outside reads as 0.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;

    bool has(std::uint64_t offset, std::uint64_t count) const
    {
        return offset <= size && count <= size - offset;
    }
    std::uint32_t u16(std::uint64_t offset) const
    {
        return has(offset, 2) ? data[offset] | data[offset + 1] << 8 : 0;
    }
    std::uint32_t u32(std::uint64_t offset) const
    {
        return has(offset, 4) ? u16(offset) | u16(offset + 2) << 16 : 0;
    }
    // An ANSI text of at most `max` characters, ending at its terminator or the bytes' end.
    std::string text(std::uint64_t offset, std::size_t max) const
    {
        std::string s;
        for (std::uint64_t i = offset; i < size && s.size() < max && data[i] != 0; ++i) {
            s += static_cast<char>(data[i]);
        }
        return s;
    }
};

void put_u32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

std::size_t page_size()
{
    return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

std::uint64_t round_up(std::uint64_t v, std::uint64_t to)
{
    return (v + to - 1) / to * to;
}

// Read-write memory below 4 GiB for the image: at its preferred base when free, else anywhere low.
std::uint8_t* map_low(std::size_t size, std::uint32_t preferred)
{
    const int flags = MAP_PRIVATE | MAP_ANONYMOUS;
    if (preferred != 0 && preferred % page_size() == 0 && preferred + size <= LOW_4G) {
        void* want = reinterpret_cast<void*>(static_cast<std::uintptr_t>(preferred));
        void* p = ::mmap(want, size, PROT_READ | PROT_WRITE, flags | MAP_FIXED_NOREPLACE, -1, 0);
        if (p == want) {
            return static_cast<std::uint8_t*>(p);
        }
        if (p != MAP_FAILED) {
            ::munmap(p, size); // an old kernel took the flag as a mere hint
        }
    }
#ifdef MAP_32BIT
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, flags | MAP_32BIT, -1, 0);
    if (p != MAP_FAILED && reinterpret_cast<std::uintptr_t>(p) + size <= LOW_4G) {
        return static_cast<std::uint8_t*>(p);
    }
    if (p != MAP_FAILED) {
        ::munmap(p, size);
    }
#endif
    return nullptr;
}

int section_protection(std::uint32_t characteristics)
{
    if (characteristics & SECTION_WRITE) {
        return PROT_READ | PROT_WRITE; // never also executable
    }
    return (characteristics & SECTION_EXECUTE) ? PROT_READ | PROT_EXEC : PROT_READ;
}

struct Section {
    std::uint32_t virtual_size;
    std::uint32_t address;
    std::uint32_t raw_size;
    std::uint32_t raw_offset;
    std::uint32_t characteristics;
};

std::vector<Section> read_sections(const Bytes& work, std::uint32_t pe)
{
    const std::uint64_t table = pe + 24ull + work.u16(pe + PE_OPTIONAL_SIZE);
    const std::uint32_t count = work.u16(pe + PE_SECTIONS);
    std::vector<Section> sections;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t s = table + std::uint64_t{i} * SECTION_SIZE;
        sections.push_back({work.u32(s + 0x08), work.u32(s + 0x0C), work.u32(s + 0x10),
                            work.u32(s + 0x14), work.u32(s + 0x24)});
    }
    return sections;
}

// Copies the headers and each section's raw data into the image. False when one reaches outside.
bool copy_sections(const Bytes& work, const std::vector<Section>& sections, std::uint8_t* image,
                   std::uint32_t image_size, std::uint32_t headers_size)
{
    if (headers_size > image_size || !work.has(0, headers_size)) {
        return false;
    }
    std::memcpy(image, work.data, headers_size);
    for (const Section& s : sections) {
        const bool fits = work.has(s.raw_offset, s.raw_size) &&
                          std::uint64_t{s.address} + s.raw_size <= image_size;
        if (!fits) {
            return false;
        }
        std::memcpy(image + s.address, work.data + s.raw_offset, s.raw_size);
    }
    return true;
}

// Headers and gaps read-only, then each section as it asks (whole pages, later sections win).
bool protect_sections(std::uint8_t* image, std::size_t mapped, const std::vector<Section>& sections)
{
    bool ok = ::mprotect(image, mapped, PROT_READ) == 0;
    const std::uint64_t page = page_size();
    for (const Section& s : sections) {
        const std::uint64_t start = s.address / page * page;
        const std::uint64_t end = std::min<std::uint64_t>(
            round_up(std::uint64_t{s.address} + s.virtual_size, page), mapped);
        if (start < end) {
            ok = ::mprotect(image + start, end - start, section_protection(s.characteristics)) ==
                     0 &&
                 ok;
        }
    }
    return ok;
}

// Import descriptor fields (20 bytes): +0 lookup table, +4 time stamp, +12 library name,
// +16 import address table.
constexpr std::uint32_t IMPORT_DESCRIPTOR_SIZE = 20;
constexpr std::uint32_t IMPORT_BY_ORDINAL = 1u << 31;

// Fills one descriptor's import address table. False when a table reaches outside the image.
bool bind_descriptor(const Bytes& image, std::uint8_t* writable, std::uint64_t descriptor,
                     SystemLoader& loader, std::uintptr_t library)
{
    const std::uint32_t address_table = image.u32(descriptor + 16);
    // The names come from the lookup table only when the descriptor has a time stamp.
    const std::uint32_t names =
        image.u32(descriptor + 4) != 0 ? image.u32(descriptor) : address_table;
    for (std::uint64_t i = 0;; ++i) {
        if (!image.has(names + 4 * i, 4) || !image.has(address_table + 4 * i, 4)) {
            return false;
        }
        const std::uint32_t entry = image.u32(names + 4 * i);
        if (entry == 0) {
            return true;
        }
        std::uint32_t function = 0;
        if (library != 0 && (entry & IMPORT_BY_ORDINAL)) {
            function =
                loader.function_by_ordinal(library, static_cast<std::uint16_t>(entry & 0xFFFF));
        } else if (library != 0) {
            function = loader.function_by_name(
                library, image.text(std::uint64_t{entry} + 2, FUNCTION_NAME_MAX));
        }
        put_u32(writable + address_table + 4 * i, function);
    }
}

} // namespace

MemoryModule::MemoryModule(SystemLoader& loader, EntryHook call_entry)
    : m_loader(loader), m_call_entry(std::move(call_entry))
{
}

MemoryModule::~MemoryModule()
{
    if (m_attached && m_entry_rva != 0 && m_call_entry) {
        m_call_entry(m_image + m_entry_rva, m_image, 0);
    }
    for (const std::uintptr_t library : m_import_modules) {
        m_loader.release(library);
    }
    if (m_memory) {
        ::munmap(m_memory, m_mapped);
    }
}

bool memory_apply_relocations(MemoryModule& module, std::uint32_t pe_header)
{
    const Bytes image{module.m_memory, module.m_size};
    const std::uint32_t delta = module.m_image - image.u32(pe_header + PE_BASE);
    if (delta == 0) {
        return true;
    }
    const std::uint32_t directory = image.u32(pe_header + PE_RELOCS);
    const std::uint32_t directory_size = image.u32(pe_header + PE_RELOCS_SIZE);
    std::uint64_t done = 0;
    while (done < directory_size) {
        const std::uint64_t block = std::uint64_t{directory} + done;
        const std::uint32_t page = image.u32(block);
        const std::uint32_t block_size = image.u32(block + 4);
        // A block shorter than its own header would never end the walk.
        if (block_size < 8 || !image.has(block, block_size)) {
            return false;
        }
        for (std::uint32_t e = 0; e < (block_size - 8) / 2; ++e) {
            const std::uint32_t entry = image.u16(block + 8 + 2 * e);
            const std::uint64_t target = std::uint64_t{page} + (entry & 0xFFF);
            // Type 0 is padding; every other type adds the delta to the 32-bit value there.
            if ((entry >> 12) != 0 && image.has(target, 4)) {
                put_u32(module.m_memory + target, image.u32(target) + delta);
            }
        }
        done += block_size;
    }
    return true;
}

bool memory_resolve_imports(MemoryModule& module, std::uint32_t pe_header)
{
    const Bytes image{module.m_memory, module.m_size};
    const std::uint32_t directory = image.u32(pe_header + PE_IMPORTS);
    if (directory == 0) {
        return true;
    }
    for (std::uint64_t d = directory;; d += IMPORT_DESCRIPTOR_SIZE) {
        if (!image.has(d, IMPORT_DESCRIPTOR_SIZE)) {
            return false;
        }
        if (image.u32(d + 16) == 0) {
            return true;
        }
        const std::string name = image.text(image.u32(d + 12), LIBRARY_NAME_MAX);
        std::uintptr_t library = module.m_loader.find_loaded(name);
        if (library == 0) {
            library = module.m_loader.load(name);
            if (library != 0) {
                module.m_import_modules.push_back(library);
            }
        }
        if (!bind_descriptor(image, module.m_memory, d, module.m_loader, library)) {
            return false;
        }
    }
}

std::unique_ptr<MemoryModule> memory_load_library(const std::uint8_t* first,
                                                  const std::uint8_t* last, std::size_t work_size,
                                                  SystemLoader& loader, EntryHook call_entry,
                                                  Problems& problems)
{
    const std::size_t size = first && last > first ? static_cast<std::size_t>(last - first) : 0;
    if (size < 2 || first[0] != 'M' || first[1] != 'Z') {
        problems.push_back({"Error", " No valid PE File  ", ui::MessageIcon::ERROR});
        return nullptr;
    }
    // The work copy is zero beyond the image, so short headers read as zeros.
    if (work_size < size) {
        return nullptr;
    }
    std::vector<std::uint8_t> copy(work_size, 0);
    std::memcpy(copy.data(), first, size);
    const Bytes work{copy.data(), copy.size()};
    const std::uint32_t pe = work.u32(0x3C);
    const std::uint32_t image_size = work.u32(pe + PE_IMAGE_SIZE);
    if (!work.has(pe, PE_HEADER_MIN) || image_size == 0 || image_size > IMAGE_SIZE_MAX) {
        return nullptr;
    }
    std::unique_ptr<MemoryModule> module(new MemoryModule(loader, std::move(call_entry)));
    module->m_mapped = round_up(image_size, page_size());
    module->m_memory = map_low(module->m_mapped, work.u32(pe + PE_BASE));
    if (!module->m_memory) {
        return nullptr;
    }
    module->m_image =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(module->m_memory));
    module->m_size = image_size;
    module->m_entry_rva = work.u32(pe + PE_ENTRY);
    const std::vector<Section> sections = read_sections(work, pe);
    const bool laid_out = copy_sections(work, sections, module->m_memory, image_size,
                                        work.u32(pe + PE_HEADERS_SIZE)) &&
                          memory_apply_relocations(*module, pe) &&
                          memory_resolve_imports(*module, pe) &&
                          protect_sections(module->m_memory, module->m_mapped, sections);
    if (!laid_out) {
        return nullptr;
    }
    if (module->m_entry_rva != 0) {
        module->m_attached = true;
        const std::uint32_t entry = module->m_image + module->m_entry_rva;
        if (!module->m_call_entry || module->m_call_entry(entry, module->m_image, 1) == 0) {
            return nullptr; // released, the entry point told of the detach
        }
    }
    return module;
}

std::uint32_t memory_get_proc_address(const MemoryModule& module, std::string_view name)
{
    const Bytes image{module.bytes(), module.size()};
    const std::uint32_t pe = image.u32(0x3C);
    const std::uint32_t directory = image.u32(pe + PE_EXPORTS);
    if (directory == 0 || !image.has(directory, 40)) {
        return 0;
    }
    // Export directory: +20 function count, +24 name count, +28 functions, +32 names, +36 ordinals.
    const std::uint32_t function_count = image.u32(directory + 20);
    const std::uint32_t name_count = image.u32(directory + 24);
    const std::uint32_t functions = image.u32(directory + 28);
    const std::uint32_t names = image.u32(directory + 32);
    const std::uint32_t ordinals = image.u32(directory + 36);
    for (std::uint64_t i = 0; i < name_count && image.has(names + 4 * i, 4); ++i) {
        if (image.text(image.u32(names + 4 * i), FUNCTION_NAME_MAX) != name) {
            continue;
        }
        const std::uint32_t ordinal = image.u16(ordinals + 2 * i);
        return ordinal < function_count ? module.image() + image.u32(functions + 4ull * ordinal)
                                        : 0;
    }
    return 0;
}

void memory_free_library(std::unique_ptr<MemoryModule>& module)
{
    module.reset();
}

std::uint32_t refuse_entry_call(std::uint32_t, std::uint32_t, std::uint32_t)
{
    return 0;
}

std::uintptr_t DlSystemLoader::find_loaded(const std::string& name)
{
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) {
        // Only asked whether it is there: the library stays loaded by whoever loaded it.
        ::dlclose(handle);
    }
    return reinterpret_cast<std::uintptr_t>(handle);
}

std::uintptr_t DlSystemLoader::load(const std::string& name)
{
    return reinterpret_cast<std::uintptr_t>(::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL));
}

std::uint32_t DlSystemLoader::function_by_name(std::uintptr_t library, const std::string& name)
{
    const auto address =
        reinterpret_cast<std::uintptr_t>(::dlsym(reinterpret_cast<void*>(library), name.c_str()));
    return address < LOW_4G ? static_cast<std::uint32_t>(address) : 0;
}

std::uint32_t DlSystemLoader::function_by_ordinal(std::uintptr_t, std::uint16_t)
{
    return 0;
}

void DlSystemLoader::release(std::uintptr_t library)
{
    ::dlclose(reinterpret_cast<void*>(library));
}

} // namespace buildtree
