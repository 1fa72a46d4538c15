// Maps 32-bit Windows library images (PE) held in memory: lays out the sections, applies the base
// relocations, binds the imports through the system loader, protects each section and calls the
// entry point through a hook; exported functions are then found by name.
//
// 32-bit addresses: the image is mapped below 4 GiB (at its preferred base when that range is
// free, else with MAP_32BIT), so its own addresses, the relocation delta and the export addresses
// are exact 32-bit values. Import address table slots are 32 bits: the system loader gives 32-bit
// addresses, and a function lying above 4 GiB counts as not found (0). Memory is mapped
// read-write; each section gets its protection after binding, and a section that asks for
// writable and executable gets read-write: no page is ever writable and executable at once.
#pragma once

#include "buildtree/problems.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

// The system's library loader, as the import binding uses it. Handles are opaque; 0 is none.
class SystemLoader {
public:
    virtual ~SystemLoader() = default;
    // The handle of a library already loaded in the process, or 0.
    virtual std::uintptr_t find_loaded(const std::string& name) = 0;
    // Loads a library; 0 when it cannot be loaded.
    virtual std::uintptr_t load(const std::string& name) = 0;
    // A function's 32-bit address; 0 when missing (or out of 32-bit reach).
    virtual std::uint32_t function_by_name(std::uintptr_t library, const std::string& name) = 0;
    virtual std::uint32_t function_by_ordinal(std::uintptr_t library, std::uint16_t ordinal) = 0;
    // Releases a library this loader loaded.
    virtual void release(std::uintptr_t library) = 0;
};

// The system loader of this platform: dlopen and dlsym. Ordinals are not known to it (0).
class DlSystemLoader : public SystemLoader {
public:
    std::uintptr_t find_loaded(const std::string& name) override;
    std::uintptr_t load(const std::string& name) override;
    std::uint32_t function_by_name(std::uintptr_t library, const std::string& name) override;
    std::uint32_t function_by_ordinal(std::uintptr_t library, std::uint16_t ordinal) override;
    void release(std::uintptr_t library) override;
};

// Calls an image's entry point (32-bit address) with (image address, reason, 0); returns the
// entry's result. Reasons: 1 process attach, 0 process detach.
using EntryHook =
    std::function<std::uint32_t(std::uint32_t entry, std::uint32_t image, std::uint32_t reason)>;

// The entry call of this platform: 32-bit image code cannot run in this 64-bit process, so the
// call is refused (returns 0) and an image with an entry point does not load.
std::uint32_t refuse_entry_call(std::uint32_t entry, std::uint32_t image, std::uint32_t reason);

// One mapped image: its memory, entry point and the libraries its imports loaded. Ending the
// object releases it: the entry point is told of the detach (when attach was called), the
// loaded libraries are released and the memory is unmapped.
class MemoryModule {
public:
    ~MemoryModule();
    MemoryModule(const MemoryModule&) = delete;
    MemoryModule& operator=(const MemoryModule&) = delete;

    // The image's address (its module handle), below 4 GiB.
    std::uint32_t image() const { return m_image; }
    std::uint32_t size() const { return m_size; }
    // The mapped bytes (readable, `size()` of them).
    const std::uint8_t* bytes() const { return m_memory; }
    // Handles the import binding had to load, in load order.
    const std::vector<std::uintptr_t>& import_modules() const { return m_import_modules; }

private:
    friend std::unique_ptr<MemoryModule> memory_load_library(const std::uint8_t*,
                                                             const std::uint8_t*, std::size_t,
                                                             SystemLoader&, EntryHook, Problems&);
    friend bool memory_apply_relocations(MemoryModule&, std::uint32_t);
    friend bool memory_resolve_imports(MemoryModule&, std::uint32_t);
    MemoryModule(SystemLoader& loader, EntryHook call_entry);

    SystemLoader& m_loader;
    EntryHook m_call_entry;
    std::uint8_t* m_memory = nullptr;
    std::size_t m_mapped = 0;
    std::uint32_t m_image = 0;
    std::uint32_t m_size = 0;
    std::uint32_t m_entry_rva = 0;
    bool m_attached = false;
    std::vector<std::uintptr_t> m_import_modules;
};

// Maps the image whose bytes are [first, last). `work_size` is the size of the zeroed work copy
// the headers are read from; it must be at least the image's size. Returns null on failure: not
// an "MZ" image (reported in `problems` as " No valid PE File  "), malformed headers or sections,
// no memory below 4 GiB, or an entry point that refuses the attach (the image is released again).
std::unique_ptr<MemoryModule> memory_load_library(const std::uint8_t* first,
                                                  const std::uint8_t* last, std::size_t work_size,
                                                  SystemLoader& loader, EntryHook call_entry,
                                                  Problems& problems);

// The address of the exported function `name` (exact, case-sensitive), or 0 when not exported.
std::uint32_t memory_get_proc_address(const MemoryModule& module, std::string_view name);

// Releases the module (as its end does) and empties the pointer.
void memory_free_library(std::unique_ptr<MemoryModule>& module);

// Load steps, on the freshly copied image with its PE header at `pe_header`: the base relocations
// (nothing when the image stands at its preferred base) and the import binding. Each returns
// false for a directory that reaches outside the image.
bool memory_apply_relocations(MemoryModule& module, std::uint32_t pe_header);
bool memory_resolve_imports(MemoryModule& module, std::uint32_t pe_header);

} // namespace buildtree
