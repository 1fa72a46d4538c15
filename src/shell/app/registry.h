// What the pages plug into the shell: their control and menu handlers (dispatched in the event
// loop's fixed order of groups), the item browser's list kinds, the services one page asks of
// another, and the list of pages whose lifecycle methods the core calls (page.h). A page adds
// itself in register_pages() (pages.h).
#pragma once

#include "platform/ui/basics.h"
#include "platform/ui/events.h"
#include "shell/app/page.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sound {
struct TrackTables;
}

namespace shell {

enum class IconKind;       // icon_pixels.h
enum class IconRecordKind; // icon_pixels.h

// What the picture importer's run gives back: the result bits beside the error code in the low
// byte, and the mentat face it made left in picture 1598.
constexpr std::uint32_t IMPORT_READY = 0x10000;
constexpr std::uint32_t IMPORT_PALETTE_TAKEN = 0x100;
constexpr std::uint32_t IMPORT_ERROR = 1;
constexpr int PICTURE_IMPORTED_MENTAT = 1598;

using Handler = std::function<void(const ui::Event&)>;

// The groups of control cases in the order the loop tests them; a control matching cases of
// several groups goes to the first group's case.
enum class ControlGroup : int {
    ITEM_BROWSER,          // 126, 125
    UNIT_PICTURES,         // 120, 121
    BUILDING_PICTURES,     // 289, 290
    UNIT_GENERATED,        // 198, 199..255
    UNITS_62,              // 62
    PAGE_BUTTONS,          // 127, 128, 429, 453, 547, 604, 814, 1132, 2174
    BUILD_ROM,             // 838
    PALETTE_EDITOR_BUTTON, // 915
    MENTATS_BUTTON,        // 1476
    UNITS_107,             // 107
    RENAME_OK,             // 160
    BUILDING_GENERATED,    // 385
    DIALOGS_PAGE,          // 445..449, 433, 431/438/440/442/444, 450
    SOUNDS_PLAYER,         // 472, 473, 474, 466, 470, 469, 468, 461..464, 478, 476
    ABOUT_LINKS,           // 568/588, 570/578, 572, 574/580/582, 576, 584, 586
    LANGUAGE_APPLY,        // 632
    OPTIONS_FIRST,         // 818..823, 836, 837, 835, 833, 829, 832
    SOUNDS_VIEWS,          // 483, 482, 493, 491, 486, 487, 490, 489, 492
    MUSIC_DOWNLOAD,        // 841, 842
    UNITS_117_91,          // 117, 91
    OPTIONS_SECOND,        // 830, 826, 824, 827
    MISSION_SETTINGS,      // 1336..1359
    MENTATS_PAGE,          // 1481..1603
    SCREENS_PAGE,          // 1611..1854
    REGIONS_PAGE,          // 1935..2071
    MAP_EDITOR_PAGE,       // 1278, 1239, 1168, 1242, 1175..1204, ...
    METATILE_EDITOR_PAGE,  // 2176..2196
    COUNT
};

// The groups of menu items in the loop's order.
enum class MenuGroup : int {
    RENAME,             // 1
    TRACK_LIST,         // 2..9
    SAVE_MODE_AND_FILL, // 60..62, 300..303
    BUILD_OPTIONS,      // 32, 201..204, 210..220, 230..232, 250..256
    UNIT_GFX,           // 55, 56
    OTHER_ITEMS,        // 16, 17, 20..27, 30, 31, 33, 40, 41, 50..53, 68, 100..105
    COUNT
};

// The kinds of the item browser; the caption of frame 124 names the kind.
enum class ListKind : int { UNITS, BUILDINGS, TRACKS, MAPS, ANIMATIONS, COUNT, NONE = -1 };

// One row of the browser: the cells joined by LF, and the row's background.
struct BrowserRow {
    std::string text;
    ui::Colour background = ui::NO_COLOUR;
};

// One frame of an animation preview: the metatile shown and for how long.
struct AnimFrame {
    int metatile = 0;
    int time = 0;
};

// What a page tells the browser about its kind.
struct BrowserKindHooks {
    std::function<std::vector<BrowserRow>()> rows; // the rows of the kind, in order
    std::function<void()> on_select;               // a row was selected (change or click)
    std::function<void()> on_save;                 // the Save of the kind
};

// Services of the pages that the main window and the loop call. Each is empty until the page
// that owns it plugs it in; an empty service does nothing (or answers "no").
struct Services {
    // Language page: its Apply reads the game sound list again, asks the Screens page's layer
    // code (1 house selection, 4 first title picture) and refills the house-selection sound lists.
    std::function<void()> load_game_sound_list;
    std::function<int()> screens_layer_code;
    std::function<void()> fill_house_select_sounds;
    // Palette Editor (its own modal loop).
    std::function<void()> run_palette_editor;
    // The sound editors (their own modal loops) on the tables the track list menu filled.
    std::function<void()> run_fm_instrument_editor;
    std::function<void()> run_psg_instrument_editor;
    std::function<void()> run_modulation_editor;
    std::function<void()> run_samples_editor;
    // The melody options of one GEMS project: mode 0 the item browser's song (empty path), 1 a
    // project of the music collection, 2 the test project.
    std::function<void(int mode, const std::string& project)> run_melody_options;
    // The GEMS test ROM: the test kit's combiner and assembler, then the emulator.
    std::function<void()> build_and_run_gems_test_rom;
    // Sounds page: the track player's thread, the tracks menu 497, compiling a GEMS project
    // into the four banks (1 = compiled).
    std::function<bool()> track_thread_running;
    std::function<void(int row)> build_sound_list_menu;
    std::function<int(const std::string& project)> compile_gems_project;
    // Metatile Editor: the animation preview thread and its start with the frames collected.
    std::function<bool()> anim_preview_running;
    std::function<void(const std::vector<AnimFrame>& frames)> start_anim_preview;
    // The mosaic editor of one metatile, opened by a double click in the metatile list.
    std::function<void(int metatile)> run_mosaic_editor;
    // Options page: the map and mission lists read again for the new map size ("Build x128
    // rom"), and the tile set with its metatiles, their pictures and the radar colours read again
    // from the tree.
    std::function<void()> reload_map_lists;
    std::function<void()> reload_tileset;
    // The desktop's opener, handed a folder of the tree (the maps browser's folder items).
    std::function<void(const std::string& folder)> open_folder;

    // What a page asks of another. The track thread (Sounds page): `tables` played, a GEMS
    // project file (tree path) played; the register lists switched to code logs; the game's
    // shoot sounds listed anew on the Units page.
    std::function<void(sound::TrackTables tables)> start_track_player;
    std::function<void(const std::string& project)> play_track_project;
    std::function<void()> show_code_logs;
    std::function<void()> fill_game_shoot_sounds;
    // The music database view's controls, made within the Sounds page's.
    std::function<void()> create_music_database_view;
    // The Units and Buildings pages' pictures of record 1..; the Buildings page's footprint
    // canvas freed (its tiles were read again).
    std::function<void(int record)> show_unit_pictures;
    std::function<void(int record)> show_building_pictures;
    std::function<void()> free_building_footprint;
    // The Icon Editor on a unit's or building's picture (`on_saved` shows the saved pictures on
    // the page) and the Unit GFX Editor on a unit record in a game palette row.
    std::function<void(IconRecordKind record_kind, IconKind kind, int record,
                       std::function<void()> on_saved)>
        open_record_icon;
    std::function<void(int unit, int row)> run_unit_gfx_editor;
    // The picture importer (IMPORT_* above) in `mode` for the screen layer `layer_code` or the
    // mentat `mentat`; the element editor on row `row` of a layer (true when it changed the
    // layer); the Export of a screen layer; the button maker.
    std::function<std::uint32_t(int mode, ui::Colour background, int layer_code, int mentat)>
        run_gfx_importer;
    std::function<bool(int code, int row, const std::string& gfx, const std::string& matrix,
                       int palette)>
        run_element_editor;
    std::function<void(int code)> export_screen;
    std::function<void()> run_button_maker;
    // The screen `screen` (SCREEN_HERBS..) opened anew from the tree, as its button's double click
    // opens it, once the windows above the main window are gone.
    std::function<void(int screen)> reopen_screen;
    // What an import changed: a screen layer's files, the region part's blocks first..last.
    std::function<void(int code)> screen_layer_changed;
    std::function<void(int first, int last)> list_region_blocks;
    // The mosaic editor's save of `metatile` into the Metatile Editor page (the metatile chosen
    // in its list, its Save's tiles and, when the surface changed, its block types marked);
    // whether the page's tiles were changed since its last Save.
    std::function<void(int metatile, bool block_type_changed)> take_mosaic_metatile;
    std::function<bool()> metatile_tiles_changed;
};

class Registry {
public:
    // A case of `group` for each of `numbers`, or for the range first..last.
    void add_controls(ControlGroup group, std::initializer_list<int> numbers, Handler handler);
    void add_control_range(ControlGroup group, int first, int last, Handler handler);
    void add_menu_items(MenuGroup group, std::initializer_list<int> items, Handler handler);
    void add_menu_range(MenuGroup group, int first, int last, Handler handler);

    // Runs the first case that matches the event's control (menu item); false when none does.
    bool dispatch_control(const ui::Event& event) const;
    bool dispatch_menu(const ui::Event& event) const;

    std::array<BrowserKindHooks, static_cast<int>(ListKind::COUNT)> kinds;
    Services services;
    // Every page once, in the order the core calls them (register_pages documents it).
    std::vector<std::unique_ptr<Page>> pages;

    // Calls `call` on every page in order; on the pages shown as `page` (PAGE_*).
    template <class Call> void each_page(Call call) const
    {
        for (const std::unique_ptr<Page>& p : pages)
            call(*p);
    }
    template <class Call> void each_page_shown_as(int page, Call call) const
    {
        for (const std::unique_ptr<Page>& p : pages) {
            if (p->shown_as() == page)
                call(*p);
        }
    }
    // The first page shown as `page`, or nullptr.
    Page* page_shown_as(int page) const;

    BrowserKindHooks& kind(ListKind k) { return kinds[static_cast<int>(k)]; }

private:
    struct Case {
        int first;
        int last;
        Handler handler;
    };
    std::array<std::vector<Case>, static_cast<int>(ControlGroup::COUNT)> m_controls;
    std::array<std::vector<Case>, static_cast<int>(MenuGroup::COUNT)> m_menus;

    template <std::size_t N>
    static bool dispatch(const std::array<std::vector<Case>, N>& groups, int number,
                         const ui::Event& event);
};

} // namespace shell
