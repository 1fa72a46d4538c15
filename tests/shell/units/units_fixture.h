// The Units page on a copy of the sample tree, headless: the tree loaded as start-up loads it and
// the browser listing the units.
#pragma once

#include "shell/page_fixture.h"
#include "shell/recording_page.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/include_loader.h"
#include "buildtree/language_info.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/unit_table.h"
#include "platform/ui/model.h"
#include "shell/units/units_page.h"

namespace shelltest {

class UnitsPage : public PageTree {
protected:
    void SetUp() override { start(); }

    // The page started on the tree as it is now: its handlers registered, the tables read and the
    // page shown.
    static void start()
    {
        register_pages();
        load_tree();
        open_page();
    }
    // The program started again: every state afresh, then start().
    static void restart()
    {
        reset_every_state();
        start();
    }

    // The tree's tables as start-up reads them.
    static void load_tree()
    {
        buildtree::read_language_info();
        buildtree::load_unit_building_names();
        buildtree::load_include_asm();
        buildtree::load_units_extras();
        buildtree::load_house_info();
        buildtree::read_unit_script_ids();
        buildtree::read_unit_gfx_flags();
    }

    // The main window with the browser listing the units, and the page's controls.
    static void open_page()
    {
        ui::Model& m = ui::model();
        open_browser(&shell::UNITS_KIND);
        for (const shell::UnitRow& row : shell::unit_rows()) {
            const int index = m.add_item(LIST_ITEMS, -1, row.name + "\n" + row.bin_path);
            m.set_item_colour(LIST_ITEMS, index, row.background);
        }
        page_shown_as(shell::PAGE_UNITS)->create_controls();
    }
};

} // namespace shelltest
