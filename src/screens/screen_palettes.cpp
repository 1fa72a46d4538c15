// Loading and saving the open screen's palette files.
#include "screens/screen_palettes.h"

#include "objgfx/colours.h"
#include "objgfx/palettes.h"
#include "screens/screen_export.h"

#include <array>
#include <string_view>

namespace screens {

namespace {

struct PaletteFiles {
    int first_row; // of the saved rows; the working rows are 4 further on
    std::array<const char*, 4> saved;
    std::array<const char*, 4> working;
};

// Per screen index; a null name leaves that row without a file.
const std::array<PaletteFiles, 13>& palette_files()
{
    static const std::array<PaletteFiles, 13> files = {{
        {0,
         {"gfx\\herbs\\pal1.bin", "gfx\\herbs\\pal2.bin", "gfx\\herbs\\pal3.bin",
          "gfx\\herbs\\pal4.bin"},
         {"ZOQ\\herbs\\pal1.bin", "ZOQ\\herbs\\pal2.bin", "ZOQ\\herbs\\pal3.bin",
          "ZOQ\\herbs\\pal4.bin"}},
        {0,
         {"gfx\\title\\titlescr_pal1.bin", "gfx\\title\\intrmain_pal2.bin",
          "gfx\\title\\intrmain_pal3.bin", "gfx\\title\\intrmain_pal4.bin"},
         {"ZOQ\\title\\titlescr_pal1.bin", "ZOQ\\title\\intrmain_pal2.bin",
          "ZOQ\\title\\intrmain_pal3.bin", "ZOQ\\title\\intrmain_pal4.bin"}},
        {0,
         {"gfx\\title\\titlescr_pal1.bin", "gfx\\title\\intrmain_pal2.bin",
          "gfx\\title\\intrmain_pal3.bin", "gfx\\title\\intrmain_pal4.bin"},
         {"ZOQ\\title\\titlescr_pal1.bin", "ZOQ\\title\\intrmain_pal2.bin",
          "ZOQ\\title\\intrmain_pal3.bin", "ZOQ\\title\\intrmain_pal4.bin"}},
        {0,
         {"gfx\\final\\finalscr_pal1.bin", "gfx\\final\\finalscr_pal2.bin",
          "gfx\\final\\finalscr_pal3.bin", "gfx\\final\\finalscr_pal4.bin"},
         {"ZOQ\\final\\finalscr_pal1.bin", "ZOQ\\final\\finalscr_pal2.bin",
          "ZOQ\\final\\finalscr_pal3.bin", "ZOQ\\final\\finalscr_pal4.bin"}},
        {2, {"gfx\\menu\\building\\builmenu_pal3.bin"}, {"ZOQ\\menu\\builmenu_pal3.bin"}},
        {2, {"gfx\\menu\\starport\\starport_pal3.bin"}, {"ZOQ\\starport\\starport_pal3.bin"}},
        {0, {"gfx\\menu\\options\\optsmenu_pal1.bin"}, {"ZOQ\\options\\optsmenu_pal1.bin"}},
        {0, {"gfx\\menu\\password\\passmenu_pal1.bin"}, {"ZOQ\\password\\passmenu_pal1.bin"}},
        {0,
         {"gfx\\win_lose\\winpic\\winpic_pal1.bin", "gfx\\win_lose\\winpic\\winpic_pal2.bin",
          "gfx\\win_lose\\winpic\\winpic_pal3.bin"},
         {"ZOQ\\victory\\winpic_pal1.bin", "ZOQ\\victory\\winpic_pal2.bin",
          "ZOQ\\victory\\winpic_pal3.bin"}},
        {0, {"gfx\\win_lose\\scorescr1\\scorescr1_pal1.bin"}, {"ZOQ\\stats1\\scorescr1_pal1.bin"}},
        {0,
         {"gfx\\win_lose\\losepic\\losepic_pal1.bin", "gfx\\win_lose\\losepic\\losepic_pal2.bin",
          "gfx\\win_lose\\losepic\\losepic_pal3.bin"},
         {"ZOQ\\lose\\lose_pal1.bin", "ZOQ\\lose\\lose_pal2.bin", "ZOQ\\lose\\lose_pal3.bin"}},
        {0, {"gfx\\win_lose\\scorescr2\\scorescr2_pal1.bin"}, {"ZOQ\\stats2\\scorescr2_pal1.bin"}},
        {0, {"gfx\\win_lose\\scorescr3\\scorescr3_pal1.bin"}, {"ZOQ\\stats3\\scorescr3_pal1.bin"}},
    }};
    return files;
}

void load_row(int row, const char* path, buildtree::Problems& problems)
{
    objgfx::ScreenPaletteRow& target = objgfx::state().screen_palettes[row];
    // The reader sets the path only when the file opens.
    target.path.clear();
    if (path != nullptr) {
        buildtree::append_problems(problems, objgfx::load_screen_palette_bin(path, row));
    }
}

} // namespace

std::string screen_palette_bytes(const objgfx::ScreenPaletteRow& row)
{
    std::string out(2, '\0');
    const objgfx::ColourWords words = objgfx::md_color_words_to_write(row.colours, row.file_words);
    for (std::size_t i = 1; i < 16; ++i) {
        const std::uint16_t word = words[i];
        out += char(word >> 8);
        out += char(word & 0xFF);
    }
    return out;
}

buildtree::Problems copy_screen_palettes(int index)
{
    buildtree::Problems problems;
    if (index < 0 || index >= int(palette_files().size())) {
        return problems;
    }
    const PaletteFiles& files = palette_files()[index];
    std::array<const char*, 8> rows{};
    for (int i = 0; i < 4 && files.first_row + i < 4; ++i) {
        rows[files.first_row + i] = files.saved[i];
        rows[WORKING_ROW + files.first_row + i] = files.working[i];
    }
    for (int row = 0; row < 8; ++row) {
        load_row(row, rows[row], problems);
    }
    return problems;
}

void save_screen_palettes(TreeUpdate& out)
{
    const auto& rows = objgfx::state().screen_palettes;
    for (int p = 0; p < 4; ++p) {
        const objgfx::ScreenPaletteRow& saved = rows[std::size_t(SAVED_ROW + p)];
        if (saved.path.empty()) {
            continue;
        }
        objgfx::ScreenPaletteRow written = rows[std::size_t(WORKING_ROW + p)];
        written.colours[0] = saved.colours[0];
        out.put(saved.path, screen_palette_bytes(written));
        out.after_commit([p, colours = written.colours] {
            objgfx::state().screen_palettes[std::size_t(SAVED_ROW + p)].colours = colours;
        });
    }
}

} // namespace screens
