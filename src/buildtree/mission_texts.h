// The game's mentat texts and level passwords: the texts\ dialogs and passwords files of both
// languages, read into the layer's tables and written back (the dialogs file whole, the passwords
// in place).
#pragma once

#include "buildtree/problems.h"

#include <string>
#include <string_view>

namespace buildtree {

constexpr int DIALOG_TEXT_COUNT = 221;
// Entry of the first mission text; entries 0..4 are the greetings, 5..40 hold nothing.
constexpr int FIRST_MISSION_TEXT = 41;
constexpr int HOUSE_COUNT = 5;
constexpr int MISSION_COUNT = 9;
constexpr int PASSWORD_LENGTH = 10;

// Mission text kinds, in the order of their entries.
enum MissionTextKind : int {
    TEXT_BRIEFING = 0,
    TEXT_VICTORY = 1,
    TEXT_DEFEAT = 2,
    TEXT_ADVICE = 3,
};

struct PasswordEntry {
    std::string label; // the label with its colon, "PassA_00:"
    std::string text;
};

// The mentat texts and the level passwords of each language.
constexpr const char* DIALOGS_ENG_FILE = "texts\\dialogs_hack.asm";
constexpr const char* DIALOGS_RUS_FILE = "texts\\dialogs_hack_RUS.asm";
constexpr const char* PASSWORDS_ENG_FILE = "texts\\password.asm";
constexpr const char* PASSWORDS_RUS_FILE = "texts\\password_rus.asm";

// Tree paths of the files of one language variant.
std::string dialogs_file_name(bool russian);
std::string dialogs_backup_file_name(bool russian);
std::string passwords_file_name(bool russian);

// The label of dialog text entry `index` ("HarkBegins", "AtrM0Comp"); "" for the unused entries.
std::string dialog_label(int index);
// Entry of a dialog label (exact case), or -1 for a label the table does not know.
int dialog_index(std::string_view label);

// Entry of mission text `kind` of `mission` (0..8) of house number `house` (1 Atreides, 2 Ordos,
// 3 Harkonnen, 4 Fremen, 5 Sardaukar).
int mission_text_index(int house, int mission, int kind);
// Greeting entry of house number 1..5.
int greeting_index(int house);
// The passwords label leading to `mission` of `house` ("PassA_00:"); "" for mission 0.
std::string password_label(int house, int mission);
// Index in `passwords` of the first entry (from 1) with that label; 0 when there is none.
int find_password(std::string_view label);

// Clears `dialog_texts` (and `dialogs_dirty`) and reads a dialogs file into it: under each known
// label (exact case) that names an offset, the text the game reads from there (read_dialog_text),
// in the file's order. A missing file is silent; a damaged text stops the reading there
// (read_dialog_text reports it and marks the file damaged).
Problems load_dialog_texts_file(std::string_view tree_path);
// Empties `passwords` (and the mark of a write the file before missed) and reads a passwords file
// into it: an entry per label, its password the text the label's table spells (find_table_text). A
// file that cannot be read is reported "cant read password's file ". Nothing reported: read.
Problems load_passwords_file(std::string_view tree_path);

// The files of the language chosen by `lang_ru_dialogs` and `lang_ru_password`.
Problems load_dialog_texts();
Problems load_passwords();

// The whole dialogs file as the program writes it (ANSI bytes, CR LF).
std::string dialogs_file_bytes();
// The passwords file of a language with the passwords of `passwords` put in: the data that spell
// a password that differs replaced in place up to its terminator (write_tree_text), every other
// byte kept; entries past the file's labels (all of them for a missing file) added as label,
// quoted text and terminator lines. When a password cannot be put in, `refusal` says why (the
// message to show) and `bytes` is empty.
struct PasswordsFile {
    std::string bytes;
    std::string refusal;
};
PasswordsFile passwords_file_bytes(bool russian);

// Writes the dialogs file whole and, with `with_passwords`, passwords_file_bytes into the
// passwords file: both or neither. Once written, the dialogs file's previous bytes go to its
// backup and `dialogs_dirty` and `passwords_dirty` are cleared; else they stay set, so the next
// Save writes again, and the problem is a password refused or the file that could not be written.
Problems save_dialogs_files(bool russian_dialogs, bool russian_passwords, bool with_passwords);
// Writes passwords_file_bytes, unless the file holds them already. "" when the file holds the
// passwords; else the message that says why not (a refusal, or a file that could not be written),
// the file unchanged.
std::string save_passwords_file(bool russian);

} // namespace buildtree
