// The Dialogs page (page 3 of the main window): a house's greeting and, per mission, its
// briefing, advice, victory and defeat texts with the level password; Save writes them back.
#pragma once

#include "shell/app/registry.h"

#include "buildtree/mission_texts.h"
#include "platform/ui/events.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace shell {

// The Dialogs page in the main window: page 3 and its button.
constexpr int PAGE_DIALOGS = 3;
constexpr int BUTTON_DIALOGS = 429;

class Page;
class Registry;

constexpr int FRAME_GREETING = 430;
constexpr int EDITOR_GREETING = 431;
constexpr int FRAME_HOUSE = 432;
constexpr int COMBO_MISSION = 433;
constexpr int LABEL_PASSWORD = 434;
constexpr int FIELD_PASSWORD = 435;
constexpr int LABEL_DIALOGS_NOTE = 436;
constexpr int LABEL_BRIEFING = 437;
constexpr int EDITOR_BRIEFING = 438;
constexpr int LABEL_ADVICE = 439;
constexpr int EDITOR_ADVICE = 440;
constexpr int LABEL_VICTORY = 441;
constexpr int EDITOR_VICTORY = 442;
constexpr int LABEL_DEFEAT = 443;
constexpr int EDITOR_DEFEAT = 444;
constexpr int BUTTON_HARKONNEN = 445;
constexpr int BUTTON_ATREIDES = 446;
constexpr int BUTTON_ORDOS = 447;
constexpr int BUTTON_FREMENS = 448;
constexpr int BUTTON_SARDAUKARS = 449;
constexpr int BUTTON_DIALOGS_SAVE = 450;

// Pictures of the house buttons (423 .. 427 in button order) and of the Save button.
constexpr int PICTURE_FIRST_HOUSE_BUTTON = 423;
constexpr int PICTURE_SAVE_BUTTON = 428;

// The mission editors and the kind of mission text each shows.
struct MissionEditor {
    int control;
    int kind;
};
constexpr std::array<MissionEditor, 4> MISSION_EDITORS = {{
    {EDITOR_BRIEFING, buildtree::TEXT_BRIEFING},
    {EDITOR_ADVICE, buildtree::TEXT_ADVICE},
    {EDITOR_VICTORY, buildtree::TEXT_VICTORY},
    {EDITOR_DEFEAT, buildtree::TEXT_DEFEAT},
}};

// The password field: the label of the mission it stands for ("" for none), and the passwords
// typed for missions and not yet taken by a Save (by label).
struct PasswordField {
    std::string shown_label;
    std::map<std::string, std::string> typed;
};

// Creates the page's controls in the main window (they live for the whole run).
void create_dialogs_page();

// The house number (1 Atreides, 2 Ordos, 3 Harkonnen, 4 Fremen, 5 Sardaukar) named by a caption
// of frame 432 ("Atreides", ..., "Sardaukars"); 0 for any other text.
int house_of_caption(const std::string& caption);

// Fills editors 438/440/442/444 with the mission's texts and field 435 with the password typed
// for the mission, else its password in the passwords file (the field then stands for the
// mission's label). A mission above 0 with neither empties 435, so no other mission's password
// stays on show.
void show_mission_password(PasswordField& field, int house, int mission);

// Keeps what field 435 holds as the password typed for the mission it stands for, while it differs
// from the passwords file's; the Save takes the typed passwords.
void keep_typed_password(PasswordField& field);

// Field 435 holds a password for the mission it stands for that the passwords file does not.
bool password_typed(const PasswordField& field);

// Passwords typed, shown or kept for missions, that no Save has taken.
bool passwords_typed(const PasswordField& field);

// The shown house's and mission's editors hold texts the table does not.
bool dialog_texts_typed();

// Shows the house's greeting in 431 and its selected mission's texts (`texts`) and password
// (`passwords`), as the Language page's Apply does for the tables it read again; does nothing
// while no house is shown.
void refresh_dialogs_page(PasswordField& field, bool texts, bool passwords);

// The text rules of the mentat texts: upper case, no quotes or apostrophes, no line breaks, no
// blank before "," or around ".", single blanks, trimmed, ending in ".", "!" or "?".
std::string normalise_dialog_text(const std::string& text);

// The handlers: house buttons (any event), the mission list (change), the editors (lost focus)
// and Save (a plain click while a house is shown).
void on_house_button(PasswordField& field, const ui::Event& event);
void on_mission_list(PasswordField& field, const ui::Event& event);
void on_dialog_editor(const ui::Event& event);
void on_dialogs_save(PasswordField& field, const ui::Event& event);

// The shown house's and mission's editors hold texts the table does not, or passwords were typed
// and not taken by a Save: the program's end would lose them.
bool dialogs_hold_unsaved_edits(const PasswordField& field);

// Enables the page button while the dialogs file is readable (not found damaged).
void update_dialogs_button();

// Plugs the page into the shell: its handlers, bound to its password field, and what it offers
// the Language page.
void register_dialogs_page(Registry& registry, PasswordField& field);
// The page's face: its controls.
std::unique_ptr<Page> make_dialogs_page();

} // namespace shell
