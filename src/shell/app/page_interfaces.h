// The commands one page gives another: one small interface per job, named by the job, provided by
// the page (or window) that does it when it registers, and asked for by the others through the
// registry (`provide<I>` and `need<I>`, registry.h), so that no page includes another's folder.
// That a document changed is no command: it is announced (notices.h).
#pragma once

#include "platform/ui/basics.h"

#include <cstdint>
#include <functional>
#include <string>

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

// The loaded map, which the core's map question asks about: whether a map is loaded (its edits
// could be lost); the loaded map dropped.
class LoadedMap : public Interface {
public:
    virtual bool holds_map() const = 0;
    virtual void drop_map() = 0;
};

// The button maker of the screens.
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

class ModulationEditor : public ToolWindow {};

// The mosaic editor of one metatile; `tiles_unsaved` while the tile set holds changes not saved
// yet, so the metatile is read as last applied.
class MosaicEditor : public Interface {
public:
    virtual void run(int metatile, bool tiles_unsaved) = 0;
};

// The music database view's controls, made among the tracks' controls.
class MusicDatabaseView : public Interface {
public:
    virtual void create() = 0;
};

// The GEMS test ROM: the test kit's combiner and assembler, then the emulator.
class GemsTestRom : public Interface {
public:
    virtual void build_and_run() = 0;
};

// The build options' starting mission: the test ROM starts at the mission of the maps list's row
// (-1 none).
class StartingMission : public Interface {
public:
    virtual void set(int row) = 0;
};

// The Palette Editor.
class PaletteEditor : public ToolWindow {};

class PsgInstrumentEditor : public ToolWindow {};

class SamplesEditor : public ToolWindow {};

// The Export of a screen layer: the screen to open anew from the files it wrote (-1 none).
class ScreenExport : public Interface {
public:
    virtual int export_screen(int code) = 0;
};

// The element list of slot 1..4 (0 for another slot), whose rows the importer and the element
// editor write.
class ScreenElementLists : public Interface {
public:
    virtual int element_list(int slot) = 0;
};

// The track thread: `tables` played at `tempo`, a GEMS project file (tree path) played, whether
// the thread runs.
class TrackPlayer : public Interface {
public:
    virtual void start(sound::TrackTables tables, int tempo) = 0;
    virtual void play_project(const std::string& project) = 0;
    virtual bool running() = 0;
};

// The sound chips' register lists switched to code logs.
class RegisterViews : public Interface {
public:
    virtual void show_code_logs() = 0;
};

// Texts typed into the shown dialog editors and passwords typed for missions, not saved yet.
class TypedTexts : public Interface {
public:
    virtual bool holds_typed_texts() const = 0;
    virtual bool holds_typed_passwords() const = 0;
};

// The Unit GFX Editor on a unit record in a game palette row.
class UnitGfxEditor : public Interface {
public:
    virtual void run(int unit, int row) = 0;
};

} // namespace iface

} // namespace shell
