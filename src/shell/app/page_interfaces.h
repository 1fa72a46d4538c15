// What one page asks of another: one small interface per job, provided by the page (or window)
// that does the job when it registers, and asked for by the others through the registry
// (`provide<I>` and `need<I>`, registry.h), so that no page includes another's folder.
#pragma once

#include "platform/ui/basics.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sound {
struct TrackTables;
}

namespace shell {

// What the picture importer's run gives back: the result bits beside the error code in the low
// byte, and the mentat face it made left in picture 1598.
constexpr std::uint32_t IMPORT_READY = 0x10000;
constexpr std::uint32_t IMPORT_PALETTE_TAKEN = 0x100;
constexpr std::uint32_t IMPORT_ERROR = 1;
constexpr int PICTURE_IMPORTED_MENTAT = 1598;

enum class IconKind;       // icon_pixels.h
enum class IconRecordKind; // icon_pixels.h

// One frame of an animation preview: the metatile shown and for how long.
struct AnimFrame {
    int metatile = 0;
    int time = 0;
};

namespace iface {

// The base of every interface: asked for by reference, never copied or deleted through it.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

// A tool window run in its own modal loop, the main window disabled while it is open.
class ToolWindow : public Interface {
public:
    virtual void run() = 0;
};

// The tool window `open_and_run` opens and runs to its end (what that gives back is not used).
template <class Window, auto open_and_run> class ToolWindowRun final : public Window {
public:
    void run() override { open_and_run(); }
};

// The GEMS playback the pages share (item_browser.h) has a GEMS project compiled into the four
// banks (true when compiled).
class GemsCompiler : public Interface {
public:
    virtual bool compile_gems_project(const std::string& project) = 0;
};

// The loaded map, which the core's map question asks about (the Map Editor provides it): whether
// a map is loaded (its edits could be lost); the loaded map dropped.
class LoadedMap : public Interface {
public:
    virtual bool holds_map() const = 0;
    virtual void drop_map() = 0;
};

// The Buildings page: the pictures of the record it remembers shown again (none remembered:
// nothing); the footprint canvas freed (its tiles were read again).
class BuildingsPage : public Interface {
public:
    virtual void show_remembered_pictures() = 0;
    virtual void free_footprint() = 0;
};

// The button maker of the Screens page.
class ButtonMaker : public ToolWindow {};

// The element editor on row `row` of a layer (true when it changed the layer).
class ElementEditor : public Interface {
public:
    virtual bool run(int code, int row, const std::string& gfx, const std::string& matrix,
                     int palette) = 0;
};

// The sound editors, on the tables the track list menu filled.
class FmInstrumentEditor : public ToolWindow {};

// The picture importer (IMPORT_* above) in `mode` for the screen layer `layer_code` or the
// mentat `mentat`.
class GfxImporter : public Interface {
public:
    virtual std::uint32_t run(int mode, ui::Colour background, int layer_code, int mentat) = 0;
};

// The Icon Editor on a unit's or building's picture (`on_saved` shows the saved pictures on the
// page).
class IconEditor : public Interface {
public:
    virtual void open_record_icon(IconRecordKind record_kind, IconKind kind, int record,
                                  std::function<void()> on_saved) = 0;
};

// The Map Editor page: the map and mission lists read again for the new map size, and the tile
// set with its metatiles, their pictures and the radar colours read again from the tree; its
// object strip, and with a map loaded its view and minimap, drawn again from the tables. (Its
// loaded map is the core's iface::LoadedMap.)
class MapEditor : public Interface {
public:
    virtual void reload_map_lists() = 0;
    virtual void reload_tileset() = 0;
    virtual void redraw_strip() = 0;
    virtual void redraw_map() = 0;
};

// The desktop's opener, handed a folder of the tree.
class DesktopOpener : public Interface {
public:
    virtual void open_folder(const std::string& folder) = 0;
};

// The melody options of one GEMS project: mode 0 the item browser's song (empty path), 1 a
// project of the music collection, 2 the test project.
class MelodyOptions : public Interface {
public:
    virtual void run(int mode, const std::string& project) = 0;
};

// The Metatile Editor page: its animation preview (started with the frames collected, in place of
// one that still plays);
// the mosaic editor's save of `metatile` taken in (the metatile chosen in its list, its Save's
// tiles and, when the surface changed, its block types marked); whether its tiles were changed
// since its last Save.
class MetatileEditor : public Interface {
public:
    virtual void start_anim_preview(const std::vector<AnimFrame>& frames) = 0;
    virtual void take_mosaic_metatile(int metatile, bool block_type_changed) = 0;
    virtual bool tiles_changed() = 0;
};

class ModulationEditor : public ToolWindow {};

// The mosaic editor of one metatile, opened by a double click in the metatile list.
class MosaicEditor : public Interface {
public:
    virtual void run(int metatile) = 0;
};

// The music database view's controls, made within the Sounds page's.
class MusicDatabaseView : public Interface {
public:
    virtual void create() = 0;
};

// The GEMS test ROM (Options page): the test kit's combiner and assembler, then the emulator.
class GemsTestRom : public Interface {
public:
    virtual void build_and_run() = 0;
};

// The build options' starting mission (Options page): the test ROM starts at the mission of the
// maps list's row (-1 none).
class StartingMission : public Interface {
public:
    virtual void set(int row) = 0;
};

// The Palette Editor.
class PaletteEditor : public ToolWindow {};

class PsgInstrumentEditor : public ToolWindow {};

// The Regions page: the region part's blocks first..last listed after an import.
class RegionsPage : public Interface {
public:
    virtual void list_region_blocks(int first, int last) = 0;
};

class SamplesEditor : public ToolWindow {};

// The Export of a screen layer.
class ScreenExport : public Interface {
public:
    virtual void export_screen(int code) = 0;
};

// The Screens page: the code of the layer shown (1 house selection, 4 first title picture), the
// house-selection sound lists filled anew, the screen `screen` (SCREEN_HERBS..) opened anew from
// the tree as its button's double click opens it (once the windows above the main window are
// gone), a layer whose files an import changed.
class ScreensPage : public Interface {
public:
    virtual int layer_code() = 0;
    virtual void fill_house_select_sounds() = 0;
    virtual void reopen_screen(int screen) = 0;
    virtual void layer_changed(int code) = 0;
    // The element list of slot 1..4 (0 for another slot), whose rows the importer and the
    // element editor write.
    virtual int element_list(int slot) = 0;
    // Layer `code` drawn anew on the constructor, its elements' problems shown.
    virtual void show_layer(int code) = 0;
    // The constructor's cursor back to the arrow, when the canvas is there.
    virtual void reset_constructor_cursor() = 0;
};

// The track thread (Sounds page): `tables` played at `tempo`, a GEMS project file (tree path)
// played, whether the thread runs.
class TrackPlayer : public Interface {
public:
    virtual void start(sound::TrackTables tables, int tempo) = 0;
    virtual void play_project(const std::string& project) = 0;
    virtual bool running() = 0;
};

// The Sounds page: the tracks menu 497 for a row of the browser, the register lists switched to
// code logs, the game's sound list read again.
class SoundsPage : public Interface {
public:
    virtual void build_sound_list_menu(int row) = 0;
    virtual void show_code_logs() = 0;
    virtual void load_game_sound_list() = 0;
    // Its button was the last page button pressed; the browser lists the tracks.
    virtual bool button_last_pressed() = 0;
    virtual bool browser_lists_tracks() = 0;
};

// The Dialogs page: texts typed into the shown editors and passwords typed for missions, not yet
// saved; the typed passwords dropped (the passwords file is read again); the shown house and
// mission shown again from the tables read again (its texts, its password), what was typed for
// the others kept.
class DialogsPage : public Interface {
public:
    virtual bool holds_typed_texts() const = 0;
    virtual bool holds_typed_passwords() const = 0;
    virtual void drop_typed_passwords() = 0;
    virtual void refresh(bool texts, bool passwords) = 0;
};

// The Unit GFX Editor on a unit record in a game palette row.
class UnitGfxEditor : public Interface {
public:
    virtual void run(int unit, int row) = 0;
};

// The Units page: the pictures of the record it remembers shown again (none remembered:
// nothing); the game's shoot sounds listed anew.
class UnitsPage : public Interface {
public:
    virtual void show_remembered_pictures() = 0;
    virtual void fill_game_shoot_sounds() = 0;
};

} // namespace iface

} // namespace shell
