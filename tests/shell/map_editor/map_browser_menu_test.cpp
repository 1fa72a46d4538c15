// The maps menu's "Open map folder" and "Open mission folder": the folder of the selected slot's
// file handed to the desktop's opener, for both map sizes, and nothing for an empty selection,
// an unsafe name or a folder that leads out of the tree.
#include "shell/app/state.h"
#include "shell/map_editor/map_browser_menu.h"
#include "shell/map_editor/map_tools_fixture.h"
#include "shell/recording_opener.h"

#include <filesystem>

namespace {

using namespace shell;
namespace fs = std::filesystem;

class MapBrowserMenu : public shelltest::MapTools {
protected:
    void SetUp() override
    {
        MapTools::SetUp();
        start();
        shelltest::RecordingOpener::provide(state().registry, opened);
    }

    std::string real(const char* relative) const
    {
        return fs::canonical(tree() / relative).string();
    }

    std::vector<std::string> opened;
};

TEST_F(MapBrowserMenu, FoldersOfTheSelectedSlotsFiles)
{
    menu(ITEM_OPEN_MAP_FOLDER); // no row selected yet
    EXPECT_TRUE(opened.empty());

    select(44); // frm\map_..., frm\scenf009.bin
    menu(ITEM_OPEN_MAP_FOLDER);
    menu(ITEM_OPEN_MISSION_FOLDER);
    EXPECT_EQ(opened, (std::vector<std::string>{real("maps/frm"), real("missions/frm")}));

    state().expanded_map_option = "1";
    opened.clear();
    menu(ITEM_OPEN_MISSION_FOLDER);
    EXPECT_EQ(opened, std::vector<std::string>{real("x128/missions/frm")});
}

TEST_F(MapBrowserMenu, EmptyCellsUnsafeNamesAndFoldersOutsideTheTreeOpenNothing)
{
    ui::Model& m = ui::model();
    select(0);
    const struct {
        const char* what;
        const char* cell;
    } cases[] = {
        {"empty cell", ""},
        {"parent folder", "..\\..\\atr\\map_01.bin"},
        {"absolute path", "\\etc\\passwd"},
        {"quote in the name", "atr\\map\"01.bin"},
        {"folder missing", "none\\map_01.bin"},
    };
    for (const auto& c : cases) {
        m.set_item_text(LIST_ITEMS, 0, 0, c.cell);
        menu(ITEM_OPEN_MAP_FOLDER);
        EXPECT_TRUE(opened.empty()) << c.what;
    }

    // A maps folder that is a link to a place outside the tree.
    testenv::TempDir outside;
    fs::create_directory(outside.path() / "atr");
    m.set_item_text(LIST_ITEMS, 0, 0, "atr\\map_01.bin");
    fs::rename(tree() / "maps", tree() / "maps.old");
    fs::create_directory_symlink(outside.path(), tree() / "maps");
    menu(ITEM_OPEN_MAP_FOLDER);
    EXPECT_TRUE(opened.empty());
    fs::remove(tree() / "maps");
    fs::rename(tree() / "maps.old", tree() / "maps");
    // A link inside the tree that leads out of it.
    fs::create_directory_symlink(outside.path(), tree() / "maps" / "atr" / "deep");
    m.set_item_text(LIST_ITEMS, 0, 0, "atr\\deep\\map_01.bin");
    menu(ITEM_OPEN_MAP_FOLDER);
    EXPECT_TRUE(opened.empty());

    // The same row with its own name opens its folder.
    m.set_item_text(LIST_ITEMS, 0, 0, "atr\\map_01.bin");
    menu(ITEM_OPEN_MAP_FOLDER);
    EXPECT_EQ(opened, std::vector<std::string>{real("maps/atr")});
}

} // namespace
