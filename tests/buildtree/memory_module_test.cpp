// The in-memory library loader on small PE images built here byte by byte: layout, relocation,
// import binding through a test resolver, exports, protections and the entry point seen through
// the hook. No image code is ever run.
#include "buildtree/memory_module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <map>
#include <sys/mman.h>

using namespace buildtree;

namespace {

// Image layout (file offsets equal the section addresses):
//   0x0000 headers   0x1000 .text (code)   0x2000 .rdata (imports, exports)
//   0x3000 .data (address tables, pointers to relocate)   0x4000 .reloc
constexpr std::uint32_t IMAGE_SIZE = 0x5000;
constexpr std::uint32_t PE = 0x40;
constexpr std::uint32_t ENTRY = 0x1000;

struct Image {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(IMAGE_SIZE, 0);

    void u16(std::uint32_t at, std::uint32_t v)
    {
        bytes[at] = v & 0xFF;
        bytes[at + 1] = (v >> 8) & 0xFF;
    }
    void u32(std::uint32_t at, std::uint32_t v)
    {
        u16(at, v & 0xFFFF);
        u16(at + 2, v >> 16);
    }
    void text(std::uint32_t at, const std::string& s)
    {
        std::memcpy(&bytes[at], s.c_str(), s.size() + 1);
    }
    void section(int i, const char* name, std::uint32_t address, std::uint32_t characteristics)
    {
        const std::uint32_t s = PE + 24 + 0xE0 + 40 * i;
        std::memcpy(&bytes[s], name, std::strlen(name));
        u32(s + 0x08, 0x1000); // virtual size
        u32(s + 0x0C, address);
        u32(s + 0x10, 0x1000);  // raw size
        u32(s + 0x14, address); // raw data offset
        u32(s + 0x24, characteristics);
    }
    void hint_name(std::uint32_t at, const std::string& name) { text(at + 2, name); }
};

// A complete little library: preferred base `base`, entry point `entry` (0: none).
Image make_image(std::uint32_t base, std::uint32_t entry = ENTRY)
{
    Image m;
    m.bytes[0] = 'M';
    m.bytes[1] = 'Z';
    m.u32(0x3C, PE);
    m.text(PE, "PE");
    m.u16(PE + 0x04, 0x14C); // i386
    m.u16(PE + 0x06, 4);     // sections
    m.u16(PE + 0x14, 0xE0);  // optional header size
    m.u16(PE + 0x18, 0x10B); // PE32
    m.u32(PE + 0x28, entry);
    m.u32(PE + 0x34, base);
    m.u32(PE + 0x38, 0x1000);
    m.u32(PE + 0x3C, 0x1000);
    m.u32(PE + 0x50, IMAGE_SIZE);
    m.u32(PE + 0x54, 0x1000);
    m.u32(PE + 0x74, 16);
    m.u32(PE + 0x78, 0x2400); // exports
    m.u32(PE + 0x80, 0x2000); // imports
    m.u32(PE + 0xA0, 0x4000); // relocations
    m.u32(PE + 0xA4, 16 + 12);
    m.section(0, ".text", 0x1000, 0x60000020);
    m.section(1, ".rdata", 0x2000, 0x40000040);
    m.section(2, ".data", 0x3000, 0xC0000040);
    m.section(3, ".reloc", 0x4000, 0x42000040);
    std::memset(&m.bytes[0x1000], 0xCC, 0x1000);

    // Pointers the relocation must move, and one a padding entry must leave alone.
    m.u32(0x3000, base + 0x1010);
    m.u32(0x3004, base + 0x3000);
    m.u32(0x3008, 0x12345678);
    m.u32(0x1010, base + 0x2400);
    m.u32(0x4000, 0x3000); // block 1: page, size, entries (type 3 twice, then padding)
    m.u32(0x4004, 16);
    m.u16(0x4008, 0x3000);
    m.u16(0x400A, 0x3004);
    m.u16(0x400C, 0x0008);
    m.u16(0x400E, 0x0000);
    m.u32(0x4010, 0x1000); // block 2: a pointer inside the code
    m.u32(0x4014, 12);
    m.u16(0x4018, 0x3010);

    // Descriptor 1 has a time stamp: names from its lookup table, written to its address table.
    m.u32(0x2000, 0x2100);
    m.u32(0x2004, 0xFFFFFFFF);
    m.u32(0x200C, 0x2300);
    m.u32(0x2010, 0x3100);
    m.text(0x2300, "KERNEL32.dll");
    m.u32(0x2100, 0x2200);
    m.u32(0x2104, 0x80000007);
    m.hint_name(0x2200, "Alpha");
    m.u32(0x3100, 0x2280); // stale names in the address table, which must not be read
    m.u32(0x3104, 0x2280);
    m.hint_name(0x2280, "Wrong");
    // Descriptor 2 has none: names from the address table itself; its lookup table is stale.
    m.u32(0x2014, 0x2140);
    m.u32(0x2020, 0x2310);
    m.u32(0x2024, 0x3200);
    m.text(0x2310, "libsound.so");
    m.u32(0x2140, 0x2280);
    m.u32(0x3200, 0x2220);
    m.u32(0x3204, 0x2240);
    m.hint_name(0x2220, "Beta");
    m.hint_name(0x2240, "Missing");
    // Descriptor 3: a library that cannot be loaded; its functions resolve to 0.
    m.u32(0x2034, 0x2340);
    m.u32(0x2038, 0x3300);
    m.text(0x2340, "nowhere.dll");
    m.u32(0x3300, 0x2200);

    // Exports: two names, ordinals crossed over.
    m.u32(0x2400 + 20, 2);
    m.u32(0x2400 + 24, 2);
    m.u32(0x2400 + 28, 0x2440);
    m.u32(0x2400 + 32, 0x2450);
    m.u32(0x2400 + 36, 0x2460);
    m.u32(0x2440, 0x1000);
    m.u32(0x2444, 0x1020);
    m.u32(0x2450, 0x2480);
    m.u32(0x2454, 0x24A0);
    m.u16(0x2460, 1);
    m.u16(0x2462, 0);
    m.text(0x2480, "OpenOPNDriver");
    m.text(0x24A0, "CloseOPNDriver");
    return m;
}

// A resolver standing in for the system loader, recording what it was asked.
struct TestLoader : SystemLoader {
    std::vector<std::string> loaded;
    std::vector<std::uintptr_t> released;

    std::uintptr_t find_loaded(const std::string& name) override
    {
        return name == "KERNEL32.dll" ? 0x100 : 0;
    }
    std::uintptr_t load(const std::string& name) override
    {
        loaded.push_back(name);
        return name == "libsound.so" ? 0x200 : 0;
    }
    std::uint32_t function_by_name(std::uintptr_t lib, const std::string& name) override
    {
        static const std::map<std::pair<std::uintptr_t, std::string>, std::uint32_t> known = {
            {{0x100, "Alpha"}, 0x7000A000}, {{0x200, "Beta"}, 0x7000B000}};
        const auto it = known.find({lib, name});
        return it == known.end() ? 0 : it->second;
    }
    std::uint32_t function_by_ordinal(std::uintptr_t lib, std::uint16_t ordinal) override
    {
        return lib == 0x100 && ordinal == 7 ? 0x70007007 : 0;
    }
    void release(std::uintptr_t lib) override { released.push_back(lib); }
};

struct EntryCall {
    std::uint32_t entry, image, reason;
    bool operator==(const EntryCall&) const = default;
};

std::uint32_t read_u32(const MemoryModule& m, std::uint32_t at)
{
    const std::uint8_t* p = m.bytes() + at;
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::unique_ptr<MemoryModule> load(const Image& image, TestLoader& loader,
                                   std::vector<EntryCall>& calls, std::uint32_t attach_result = 1,
                                   Problems* reported = nullptr)
{
    Problems problems;
    auto module = memory_load_library(
        image.bytes.data(), image.bytes.data() + image.bytes.size(), image.bytes.size(), loader,
        [&calls, attach_result](std::uint32_t e, std::uint32_t i, std::uint32_t r) {
            calls.push_back({e, i, r});
            return r == 1 ? attach_result : 1;
        },
        problems);
    if (reported != nullptr)
        *reported = problems;
    return module;
}

// Permissions ("r-xp") of the mapping that holds `address`, from /proc/self/maps.
std::string protection_at(std::uintptr_t address)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char perms[5] = {};
        if (std::sscanf(line.c_str(), "%lx-%lx %4s", &from, &to, perms) == 3 && address >= from &&
            address < to) {
            return perms;
        }
    }
    return "";
}

// A free low address range for preferred bases, found by asking for one.
std::uint32_t free_low_base()
{
    void* p = ::mmap(nullptr, 0x10000, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    EXPECT_NE(p, MAP_FAILED);
    ::munmap(p, 0x10000);
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}

// Holds a free low range, so that an image preferring it must be mapped elsewhere.
class TakenBase {
public:
    TakenBase() : m_base(free_low_base())
    {
        void* want = reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_base));
        m_ok = ::mmap(want, IMAGE_SIZE, PROT_NONE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0) == want;
    }
    ~TakenBase()
    {
        ::munmap(reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_base)), IMAGE_SIZE);
    }
    std::uint32_t base() const { return m_base; }
    bool ok() const { return m_ok; }

private:
    std::uint32_t m_base;
    bool m_ok = false;
};

} // namespace

TEST(MemoryModule, AtItsPreferredBaseNothingIsRelocated)
{
    const std::uint32_t base = free_low_base();
    TestLoader loader;
    std::vector<EntryCall> calls;
    auto module = load(make_image(base), loader, calls);
    ASSERT_TRUE(module);
    ASSERT_EQ(module->image(), base);
    EXPECT_EQ(read_u32(*module, 0x3000), base + 0x1010);
    EXPECT_EQ(read_u32(*module, 0x1010), base + 0x2400);
    EXPECT_EQ(std::memcmp(module->bytes(), make_image(base).bytes.data(), 0x200), 0) << "headers";
}

TEST(MemoryModule, ElsewhereEveryRelocationAddsTheDelta)
{
    const TakenBase taken;
    ASSERT_TRUE(taken.ok());
    const std::uint32_t base = taken.base();
    TestLoader loader;
    std::vector<EntryCall> calls;
    auto module = load(make_image(base), loader, calls);
    ASSERT_TRUE(module);
    const std::uint32_t image = module->image();
    ASSERT_NE(image, base);
    EXPECT_EQ(read_u32(*module, 0x3000), image + 0x1010);
    EXPECT_EQ(read_u32(*module, 0x3004), image + 0x3000);
    EXPECT_EQ(read_u32(*module, 0x1010), image + 0x2400);
    EXPECT_EQ(read_u32(*module, 0x3008), 0x12345678u) << "padding entries change nothing";
}

TEST(MemoryModule, ImportsAreBoundThroughTheLoader)
{
    TestLoader loader;
    std::vector<EntryCall> calls;
    auto module = load(make_image(0x10000000), loader, calls);
    ASSERT_TRUE(module);
    // With a time stamp: names from the lookup table (by name and by ordinal).
    EXPECT_EQ(read_u32(*module, 0x3100), 0x7000A000u);
    EXPECT_EQ(read_u32(*module, 0x3104), 0x70007007u);
    // Without: names from the address table, which receives the addresses.
    EXPECT_EQ(read_u32(*module, 0x3200), 0x7000B000u);
    EXPECT_EQ(read_u32(*module, 0x3204), 0u) << "a missing function is 0";
    EXPECT_EQ(read_u32(*module, 0x3300), 0u) << "a library that cannot load gives 0";
    // Only libraries that were not loaded yet are loaded, and kept for release.
    EXPECT_EQ(loader.loaded, (std::vector<std::string>{"libsound.so", "nowhere.dll"}));
    EXPECT_EQ(module->import_modules(), std::vector<std::uintptr_t>{0x200});
    memory_free_library(module);
    EXPECT_FALSE(module);
    EXPECT_EQ(loader.released, std::vector<std::uintptr_t>{0x200});
}

TEST(MemoryModule, ExportsAreFoundByExactName)
{
    TestLoader loader;
    std::vector<EntryCall> calls;
    auto module = load(make_image(0x10000000), loader, calls);
    ASSERT_TRUE(module);
    EXPECT_EQ(memory_get_proc_address(*module, "OpenOPNDriver"), module->image() + 0x1020);
    EXPECT_EQ(memory_get_proc_address(*module, "CloseOPNDriver"), module->image() + 0x1000);
    EXPECT_EQ(memory_get_proc_address(*module, "openopndriver"), 0u);
    EXPECT_EQ(memory_get_proc_address(*module, "OpenOPN"), 0u);
    EXPECT_EQ(memory_get_proc_address(*module, ""), 0u);
}

TEST(MemoryModule, SectionsGetTheirProtectionNeverWritableAndExecutable)
{
    Image image = make_image(0x10000000);
    image.section(3, ".reloc", 0x4000, 0xE0000020); // asks for write and execute together
    TestLoader loader;
    std::vector<EntryCall> calls;
    auto module = load(image, loader, calls);
    ASSERT_TRUE(module);
    const std::uintptr_t at = module->image();
    EXPECT_EQ(protection_at(at), "r--p");
    EXPECT_EQ(protection_at(at + 0x1000), "r-xp");
    EXPECT_EQ(protection_at(at + 0x2000), "r--p");
    EXPECT_EQ(protection_at(at + 0x3000), "rw-p");
    EXPECT_EQ(protection_at(at + 0x4000), "rw-p");
}

TEST(MemoryModule, EntryPointSeesAttachAndDetach)
{
    TestLoader loader;
    std::vector<EntryCall> calls;
    auto module = load(make_image(0x10000000), loader, calls);
    ASSERT_TRUE(module);
    const std::uint32_t image = module->image();
    EXPECT_EQ(calls, (std::vector<EntryCall>{{image + ENTRY, image, 1}}));
    module.reset();
    EXPECT_EQ(calls,
              (std::vector<EntryCall>{{image + ENTRY, image, 1}, {image + ENTRY, image, 0}}));

    // No entry point: no call at all.
    calls.clear();
    module = load(make_image(0x10000000, 0), loader, calls);
    ASSERT_TRUE(module);
    module.reset();
    EXPECT_TRUE(calls.empty());
}

TEST(MemoryModule, RefusedAttachReleasesTheImage)
{
    TestLoader loader;
    std::vector<EntryCall> calls;
    EXPECT_FALSE(load(make_image(0x10000000), loader, calls, 0));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].reason, 0u);
    EXPECT_EQ(loader.released, std::vector<std::uintptr_t>{0x200});
    EXPECT_EQ(protection_at(calls[0].image), "") << "the memory is unmapped";

    // The platform's own entry call refuses: 32-bit code cannot run here.
    const Image image = make_image(0x10000000);
    Problems problems;
    EXPECT_FALSE(memory_load_library(image.bytes.data(), image.bytes.data() + image.bytes.size(),
                                     image.bytes.size(), loader, refuse_entry_call, problems));
    EXPECT_TRUE(problems.empty());
}

TEST(MemoryModule, NotAnMzImageIsReported)
{
    Image image = make_image(0x10000000);
    image.bytes[0] = 'Z';
    TestLoader loader;
    std::vector<EntryCall> calls;
    Problems problems;
    EXPECT_FALSE(load(image, loader, calls, 1, &problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].title, "Error");
    EXPECT_EQ(problems[0].text, " No valid PE File  ");
    EXPECT_EQ(problems[0].icon, ui::MessageIcon::ERROR);
    EXPECT_TRUE(calls.empty());
}

TEST(MemoryModule, MalformedImagesAreRefusedWithoutHarm)
{
    struct Case {
        const char* what;
        std::function<void(Image&)> damage;
    } cases[] = {
        {"PE header past the end", [](Image& m) { m.u32(0x3C, 0xFFFFFFF0); }},
        {"image size 0", [](Image& m) { m.u32(PE + 0x50, 0); }},
        {"huge image size", [](Image& m) { m.u32(PE + 0x50, 0xFFFFF000); }},
        {"headers larger than the image", [](Image& m) { m.u32(PE + 0x54, IMAGE_SIZE + 1); }},
        {"section raw data past the file", [](Image& m) { m.u32(PE + 24 + 0xE0 + 0x14, 0x4800); }},
        {"section beyond the image", [](Image& m) { m.u32(PE + 24 + 0xE0 + 0x0C, 0x4800); }},
        {"relocation block of size 0", [](Image& m) { m.u32(0x4004, 0); }},
        {"relocation block past the image", [](Image& m) { m.u32(0x4004, 0x2000); }},
        {"import table past the image", [](Image& m) { m.u32(0x2024, 0x4FFE); }},
        {"import directory past the image", [](Image& m) { m.u32(PE + 0x80, 0x4FF0); }},
    };
    const TakenBase taken; // forces the relocation walk
    ASSERT_TRUE(taken.ok());
    for (const Case& c : cases) {
        Image image = make_image(taken.base());
        c.damage(image);
        TestLoader loader;
        std::vector<EntryCall> calls;
        EXPECT_FALSE(load(image, loader, calls)) << c.what;
        EXPECT_TRUE(calls.empty()) << c.what;
    }
    // A work copy smaller than the image.
    const Image image = make_image(0x10000000);
    TestLoader loader;
    Problems problems;
    EXPECT_FALSE(memory_load_library(image.bytes.data(), image.bytes.data() + image.bytes.size(),
                                     image.bytes.size() - 1, loader, refuse_entry_call, problems));
}

TEST(DlSystemLoader, LoadsByNameAndKeepsAddressesIn32Bits)
{
    DlSystemLoader loader;
    EXPECT_NE(loader.find_loaded("libc.so.6"), 0u);
    EXPECT_EQ(loader.find_loaded("libzoq-none.so"), 0u);
    EXPECT_EQ(loader.load("KERNEL32.dll"), 0u);
    const std::uintptr_t libm = loader.load("libm.so.6");
    ASSERT_NE(libm, 0u);
    // cos lives above 4 GiB here, out of reach of a 32-bit address table: not found.
    const auto real =
        reinterpret_cast<std::uintptr_t>(::dlsym(reinterpret_cast<void*>(libm), "cos"));
    EXPECT_EQ(loader.function_by_name(libm, "cos"), real < (1ull << 32) ? real : 0u);
    EXPECT_EQ(loader.function_by_ordinal(libm, 1), 0u);
    loader.release(libm);
}
