// The Units page on a copy of the sample tree, headless: the tree loaded as start-up loads it,
// the browser listing the units, and the user's events handed to the page's handlers.
#pragma once

#include "shell/page_fixture.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/include_loader.h"
#include "buildtree/language_info.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/unit_table.h"
#include "platform/ui/model.h"
#include "shell/app/rename_window.h"
#include "shell/units/units_page.h"
#include "shell/units/units_save.h"

namespace shelltest {

class UnitsPage : public PageTree {
protected:
    void SetUp() override
    {
        PageTree::SetUp();
        load_tree();
        open_page();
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
        open_browser(shell::UNITS_CAPTION);
        for (const shell::UnitRow& row : shell::unit_rows()) {
            const int index = m.add_item(LIST_ITEMS, -1, row.name + "\n" + row.bin_path);
            m.set_item_colour(LIST_ITEMS, index, row.background);
        }
        m.create_control(shell::PICTURE_LARGE_ICON, ui::ControlKind::PICTURE, 780, 590, 128, 96);
        shell::create_units_page();
    }

    void handle(const ui::Event& event) override
    {
        if (event.kind == ui::EVENT_CONTROL) {
            dispatch_control(event);
        } else if (event.kind == ui::EVENT_MENU) {
            dispatch_menu(event);
        }
    }

    static void dispatch_control(const ui::Event& event)
    {
        const int row = ui::model().state(LIST_ITEMS);
        if (event.control == LIST_ITEMS && event.type == ui::TYPE_CHANGE) {
            shell::show_unit(row);
        } else if (event.control == 125 && event.type == ui::TYPE_LEFT_CLICK) {
            shell::save_unit(row);
        } else if (event.control == shell::FIELD_DEGENERATION_CHANCE) {
            shell::on_degeneration_chance(event);
        } else if (event.control == shell::FIELD_CAPTURE) {
            shell::on_capture(event);
        } else if (event.control >= 198 && event.control <= 255) {
            shell::on_extra_field(event);
        } else if (event.control == shell::BUTTON_RENAME_OK) {
            shell::on_rename_ok(event);
        }
    }

    static void dispatch_menu(const ui::Event& event)
    {
        const int row = ui::model().state(LIST_ITEMS);
        if (event.menu_item == 1) {
            shell::open_name_window(row + 1);
        } else if (event.menu_item == 55) {
            shell::toggle_unit_gfx(row);
        } else if (event.menu_item == 56) {
            shell::toggle_all_units_gfx();
        }
    }
};

} // namespace shelltest
