// Helpers of the shell tests: every state reset, a bare tree, the shell's folders pointed at a
// tree, a GEMS project kept as played last, and files forged to a chosen CRC-32; the shared
// temporary tree and message-box capture under their short names.
#pragma once

#include "platform/ui/model.h"
#include "shell/app/all_states.h"
#include "shell/app/state.h"
#include "support/temp_tree.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace shelltest {

using testenv::CurrentFolder;
using testenv::expect_boxes;
using testenv::reset_ui;
using testenv::take_boxes;

// Every state back to its start values, as the program starts, and a fresh headless UI that fails
// on a box no test expects. Each test thus starts alike whatever ran before it in the process.
inline void reset_every_state()
{
    testenv::expect_made_afresh(shell::reset_all_states());
    testenv::fail_on_unexpected_boxes();
}

// `prefix` followed by four bytes that give the whole text the CRC-32 `target`.
inline std::string forge_crc32(std::string prefix, std::uint32_t target)
{
    std::uint32_t table[256];
    std::uint32_t top[256];
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[i] = c;
        top[c >> 24] = i;
    }
    std::uint32_t reg = 0xFFFFFFFFu;
    for (unsigned char b : prefix)
        reg = (reg >> 8) ^ table[(reg ^ b) & 0xFF];
    std::uint32_t t = ~target;
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t j = top[t >> 24];
        t = ((t ^ table[j]) << 8) | j;
    }
    const std::uint32_t tail = t ^ reg;
    for (int k = 0; k < 4; ++k)
        prefix.push_back(static_cast<char>((tail >> (8 * k)) & 0xFF));
    return prefix;
}

// A bare build tree: the two files the program needs to start, no working folder, no plugins.
inline void make_bare_tree(const std::filesystem::path& root)
{
    testenv::write_bytes(root / "include.asm", "\t\tinclude\tunits\\units.asm\r\n");
    testenv::write_bytes(root / "build_rom_info.asm", "EXPANDED_MAP    = 0\r\n");
}

// Points the shell's folders at a tree whose executable lies in its root.
inline void set_folders(const std::filesystem::path& root)
{
    shell::State& s = shell::state();
    s.program_folder = root;
    s.work_folder = root / "ZOQ";
    s.sox_folder = root / "ZOQ" / "SOX";
    s.gems_database_folder = testenv::test_home() / "Documents" / "GEMSDATABASE";
    s.ini_path = root / "ZOQ" / "ZOQ.ini";
}

// `project` kept as the GEMS project played last, as a play of it that compiled leaves it, with no
// song playing (the banks empty).
inline void keep_gems_project(const std::string& project)
{
    shell::Players& players = shell::state().players;
    players.set_gems_banks({});
    players.play_gems_project(project, [](const std::string&) { return true; });
}

// "a and b" for each pair of the controls that share parent and tab and cover each other.
inline std::vector<std::string> covering_controls(const std::vector<const ui::Control*>& controls)
{
    std::vector<std::string> pairs;
    for (const ui::Control* a : controls) {
        for (const ui::Control* b : controls) {
            if (a->number >= b->number || a->parent != b->parent || a->tab != b->tab)
                continue;
            const bool apart =
                a->rect.x + a->rect.width <= b->rect.x || b->rect.x + b->rect.width <= a->rect.x ||
                a->rect.y + a->rect.height <= b->rect.y || b->rect.y + b->rect.height <= a->rect.y;
            if (!apart)
                pairs.push_back(std::to_string(a->number) + " and " + std::to_string(b->number));
        }
    }
    return pairs;
}

} // namespace shelltest
