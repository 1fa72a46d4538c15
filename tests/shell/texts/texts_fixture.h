// The Dialogs and Language pages on a copy of the sample tree, headless: the texts loaded as
// start-up loads them and the two pages' controls made.
#pragma once

#include "shell/page_fixture.h"
#include "shell/recording_page.h"

#include "buildtree/include_loader.h"
#include "buildtree/language_info.h"
#include "buildtree/mission_texts.h"
#include "buildtree/names_files.h"
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/texts/dialogs_page.h"
#include "shell/texts/language_page.h"

#include <string>

namespace shelltest {

class TextsPages : public PageTree {
protected:
    // The tables as start-up reads them, then every page registered (the Language page's Apply
    // asks the Sounds and Screens pages) and the page button and the two pages' controls made.
    static void open_pages()
    {
        buildtree::read_language_info();
        buildtree::load_unit_building_names();
        buildtree::load_include_asm();
        buildtree::load_passwords();
        buildtree::load_dialog_texts();
        ui::Model& m = ui::model();
        m.open_window(shell::MAIN_WINDOW, 0, 0, 1015, 680, "ZOQ");
        m.create_control(shell::BUTTON_DIALOGS, ui::ControlKind::PICTURE_BUTTON, 945, 121, 65, 48);
        register_pages();
        page_shown_as(shell::PAGE_DIALOGS)->create_controls();
        page_shown_as(shell::PAGE_LANGUAGE)->create_controls();
        shell::update_dialogs_button();
    }

    static void choose_mission(int row)
    {
        ui::model().user_set_state(shell::COMBO_MISSION, row);
        dispatch();
    }

    // The user writes into an editor and leaves it.
    static void edit(int editor, const std::string& text)
    {
        ui::Model& m = ui::model();
        m.user_focus(editor);
        m.user_set_text(editor, text);
        m.user_focus(shell::FIELD_PASSWORD);
        dispatch();
    }

    static void type_password(const std::string& text) { type(shell::FIELD_PASSWORD, text); }

    static void save() { click(shell::BUTTON_DIALOGS_SAVE); }
};

} // namespace shelltest
