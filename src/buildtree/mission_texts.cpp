// Mentat texts and passwords files. The dialogs file is rewritten whole in the program's own
// layout, every text on one row; the passwords file gets the changed passwords in place.
#include "buildtree/mission_texts.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/dialog_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_file_set.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"
#include "buildtree/write_refusal.h"
#include "platform/os/atomic_file.h"

#include <algorithm>
#include <array>

namespace buildtree {

namespace {

// Greeting labels in entry order, and the house prefixes of the mission blocks in block order.
constexpr std::array<std::string_view, HOUSE_COUNT> GREETING_LABELS = {
    "HarkBegins", "AtrBegins", "OrdBegins", "FremBegins", "SardBegins"};
constexpr std::array<std::string_view, HOUSE_COUNT> BLOCK_PREFIXES = {"Atr", "Ord", "Hark", "Frem",
                                                                      "Sard"};
constexpr std::array<std::string_view, 4> KIND_SUFFIXES = {"", "Comp", "Fail", "Advice"};
// Greeting entry of house numbers 1..5, and their passwords letters.
constexpr std::array<int, HOUSE_COUNT> HOUSE_GREETINGS = {1, 2, 0, 3, 4};
constexpr std::string_view HOUSE_LETTERS = "AOHFS";
constexpr int TEXTS_PER_BLOCK = MISSION_COUNT * 4;

constexpr std::array<std::string_view, 5> DIALOGS_COMMENTS = {
    "; Игровые диалоги",
    "; Знаки которые можно использовать:",
    "; A-Z,Щ-Ш, !#$%&',()*+,-./ 0-9:;<=>?@]\\[^_`{}|~",
    "; предложение оканчивается знаками .?!",
    "; диалог и прочее оканчивается нулевым байтом 0",
};

void write_text_entry(TreeFile& file, int index)
{
    file.write_line(dialog_label(index) + ":");
    file.write_line("\tdc.b '" + state().dialog_texts[static_cast<std::size_t>(index)] + "',0");
}

bool write_whole_file(std::string_view tree_path, const std::string& bytes)
{
    const std::filesystem::path path = resolve_tree_path(tree_path);
    if (path.empty()) {
        return false;
    }
    TreeFile file;
    file.create(path);
    file.write_bytes(bytes);
    return file.commit();
}

} // namespace

std::string dialogs_file_name(bool russian)
{
    return russian ? DIALOGS_RUS_FILE : DIALOGS_ENG_FILE;
}

std::string dialogs_backup_file_name(bool russian)
{
    return russian ? "texts\\dialogs_hack_RUS(backup).asm" : "texts\\dialogs_hack(backup).asm";
}

std::string passwords_file_name(bool russian)
{
    return russian ? PASSWORDS_RUS_FILE : PASSWORDS_ENG_FILE;
}

std::string dialog_label(int index)
{
    if (index >= 0 && index < HOUSE_COUNT) {
        return std::string(GREETING_LABELS[static_cast<std::size_t>(index)]);
    }
    if (index < FIRST_MISSION_TEXT || index >= DIALOG_TEXT_COUNT) {
        return {};
    }
    const int offset = index - FIRST_MISSION_TEXT;
    const int block = offset / TEXTS_PER_BLOCK;
    const int mission = offset % TEXTS_PER_BLOCK / 4;
    const int kind = offset % 4;
    return std::string(BLOCK_PREFIXES[static_cast<std::size_t>(block)]) + "M" +
           std::to_string(mission) + std::string(KIND_SUFFIXES[static_cast<std::size_t>(kind)]);
}

int dialog_index(std::string_view label)
{
    for (int index = 0; index < DIALOG_TEXT_COUNT; ++index) {
        if (index == HOUSE_COUNT) {
            index = FIRST_MISSION_TEXT;
        }
        if (dialog_label(index) == label) {
            return index;
        }
    }
    return -1;
}

int mission_text_index(int house, int mission, int kind)
{
    return FIRST_MISSION_TEXT + TEXTS_PER_BLOCK * (house - 1) + 4 * mission + kind;
}

int greeting_index(int house)
{
    return HOUSE_GREETINGS[static_cast<std::size_t>(house - 1)];
}

std::string password_label(int house, int mission)
{
    if (mission < 1 || mission >= MISSION_COUNT || house < 1 || house > HOUSE_COUNT) {
        return {};
    }
    return std::string("Pass") + HOUSE_LETTERS[static_cast<std::size_t>(house - 1)] + "_0" +
           std::to_string(mission - 1) + ":";
}

int find_password(std::string_view label)
{
    const std::vector<PasswordEntry>& passwords = state().passwords;
    for (std::size_t i = 1; i < passwords.size(); ++i) {
        if (passwords[i].label == label) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

Problems load_dialog_texts_file(std::string_view tree_path)
{
    // A language's texts never mix with the other's: what the file lacks stays empty.
    State& s = state();
    s.dialog_texts.assign(DIALOG_TEXT_COUNT, std::string());
    s.dialogs_damaged = 0;
    s.dialogs_dirty = 0;
    const std::filesystem::path path = resolve_tree_path(tree_path);
    const std::optional<AsmSource> source =
        path.empty() ? std::nullopt : AsmSource::read_file(path);
    Problems problems;
    if (!source) {
        return problems;
    }
    // One layout for the file; each label's text is read from it, through any label inside it.
    const AsmLayout layout(*source);
    const TreeTable& table =
        tree_table(tree_path == dialogs_file_name(true) ? "Russian dialog text" : "dialog text");
    DialogTextBudget budget;
    for (std::size_t line = 0; line < source->size(); ++line) {
        const AsmStatement& statement = source->statement(line);
        const int index = statement.names_offset() ? dialog_index(statement.label) : -1;
        if (index < 0) {
            continue;
        }
        std::string text = read_dialog_text(layout, line, table, budget, problems);
        if (text.empty()) {
            break;
        }
        s.dialog_texts[static_cast<std::size_t>(index)] = std::move(text);
    }
    return problems;
}

namespace {

// A label that starts a password: one on a line of its own or of dc data (not an equate, not a
// repeat).
bool is_password_label(const AsmStatement& statement)
{
    return !statement.label.empty() &&
           (statement.mnemonic.empty() || statement.is_data() || statement.repeat_size() != 0);
}

// The data that spell the password under the label on line `line`, up to its terminator.
std::vector<AsmValue> password_data(const AsmLayout& layout, const AsmSource& source,
                                    std::size_t line)
{
    return read_tree_table_at(layout, source, line, tree_table("password text"));
}

// The lines of the file's password labels, in file order.
std::vector<std::size_t> password_label_lines(const AsmSource& source)
{
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (is_password_label(source.statement(i))) {
            lines.push_back(i);
        }
    }
    return lines;
}

} // namespace

Problems load_passwords_file(std::string_view tree_path)
{
    std::vector<PasswordEntry>& passwords = state().passwords;
    passwords.assign(1, PasswordEntry{});
    // What was left unwritten for the file read before has no place in this one.
    state().passwords_dirty = 0;
    const std::filesystem::path path = resolve_tree_path(tree_path);
    const std::optional<AsmSource> source =
        path.empty() ? std::nullopt : AsmSource::read_file(path);
    if (!source) {
        return {{"error", "cant read password's file "}};
    }
    // As the assembler lays the table out: the password is the text its values spell up to the
    // terminator, where ":", ";" and blanks are letters of it.
    const AsmLayout layout(*source);
    for (const std::size_t line : password_label_lines(*source)) {
        passwords.push_back(
            PasswordEntry{source->statement(line).label + ":",
                          find_table_text(password_data(layout, *source, line)).text});
    }
    return {};
}

Problems load_dialog_texts()
{
    return load_dialog_texts_file(dialogs_file_name(state().lang_ru_dialogs != 0));
}

Problems load_passwords()
{
    return load_passwords_file(passwords_file_name(state().lang_ru_password != 0));
}

std::string dialogs_file_bytes()
{
    TreeFile file = TreeFile::from_bytes({});
    for (int index = 0; index < HOUSE_COUNT; ++index) {
        write_text_entry(file, index);
    }
    file.write_line("");
    for (const std::string_view comment : DIALOGS_COMMENTS) {
        file.write_line(comment);
    }
    file.write_line("");
    for (int block = 0; block < HOUSE_COUNT; ++block) {
        for (int i = 0; i < TEXTS_PER_BLOCK; ++i) {
            write_text_entry(file, FIRST_MISSION_TEXT + TEXTS_PER_BLOCK * block + i);
        }
        file.write_line("");
    }
    return file.bytes();
}

namespace {

// The entries (from 1) whose password differs from the text the data of their label spell in
// `source`: entry i was read from the i-th label.
std::vector<std::size_t> changed_passwords(const AsmSource& source,
                                           const std::vector<std::size_t>& labels)
{
    const std::vector<PasswordEntry>& passwords = state().passwords;
    const AsmLayout layout(source);
    std::vector<std::size_t> changed;
    for (std::size_t i = 1; i < passwords.size() && i <= labels.size(); ++i) {
        if (find_table_text(password_data(layout, source, labels[i - 1])).text !=
            passwords[i].text) {
            changed.push_back(i);
        }
    }
    return changed;
}

std::string refused_password(bool russian, const std::string& label, const TextRefusal& refusal)
{
    const std::string file = passwords_file_name(russian);
    const std::string name = label.substr(0, label.find(':'));
    return "file " + file + ", password " + name + ": " + refusal.english +
           ", the passwords are not saved | в файле " + file + ", пароль " + name + ": " +
           refusal.russian + ", пароли не сохранены";
}

} // namespace

PasswordsFile passwords_file_bytes(bool russian)
{
    const std::filesystem::path path = resolve_tree_path(passwords_file_name(russian));
    AsmSource source = (path.empty() ? std::nullopt : AsmSource::read_file(path))
                           .value_or(AsmSource::from_bytes({}));
    const std::vector<std::size_t> labels = password_label_lines(source);
    const std::vector<PasswordEntry>& passwords = state().passwords;
    // Only a password that differs from its text as the file had it is put in, the last first so
    // the lines before keep their numbers. Labels the file lacks are added in the program's own
    // layout.
    const std::vector<std::size_t> changed = changed_passwords(source, labels);
    for (auto entry = changed.rbegin(); entry != changed.rend(); ++entry) {
        if (const std::optional<TextRefusal> refusal =
                write_tree_text(source, labels[*entry - 1], tree_table("password text"),
                                passwords[*entry].text, '"')) {
            return {{}, refused_password(russian, passwords[*entry].label, *refusal)};
        }
    }
    for (std::size_t i = labels.size() + 1; i < passwords.size(); ++i) {
        source.insert_line(source.size(), passwords[i].label);
        source.insert_line(source.size(), "\t\tdc.b " + quoted_asm_text(passwords[i].text, '"'));
        source.insert_line(source.size(), "\t\tdc.b 0");
    }
    return {source.bytes(), {}};
}

Problems save_dialogs_files(bool russian_dialogs, bool russian_passwords, bool with_passwords)
{
    State& s = state();
    s.dialogs_dirty = 1;
    TreeFileSet files;
    const std::string dialogs = dialogs_file_name(russian_dialogs);
    const std::string dialogs_reason = unwritten_tree_reason(dialogs, dialogs);
    files.add(dialogs, dialogs_file_bytes(),
              nothing_saved_text(!dialogs_reason.empty()
                                     ? dialogs_reason
                                     : "dialogs file " + dialogs +
                                           " is busy for rewrite | файл диалогов " + dialogs +
                                           " занят другим приложением"));
    if (with_passwords) {
        PasswordsFile passwords = passwords_file_bytes(russian_passwords);
        if (!passwords.refusal.empty()) {
            return {{"error", passwords.refusal}};
        }
        const std::string name = passwords_file_name(russian_passwords);
        const std::filesystem::path path = resolve_tree_path(name);
        // A file that already holds every password is left as it is.
        if (path.empty() || read_file_bytes(path) != passwords.bytes) {
            files.add(name, std::move(passwords.bytes),
                      with_tree_reason(nothing_saved_text("cant save passwords data into file " +
                                                          name.substr(name.find('\\') + 1)),
                                       name));
        }
    }
    // The backup keeps what the file held before this Save; a failed copy is passed over.
    const std::filesystem::path path = resolve_tree_path(dialogs);
    const std::optional<std::string> previous = path.empty() ? std::nullopt : read_file_bytes(path);
    if (const std::optional<std::string> unwritten = files.write()) {
        return {{"error | ошибка", *unwritten}};
    }
    if (previous) {
        write_whole_file(dialogs_backup_file_name(russian_dialogs), *previous);
    }
    s.dialogs_dirty = 0;
    if (with_passwords) {
        s.passwords_dirty = 0;
    }
    return {};
}

std::string save_passwords_file(bool russian)
{
    const PasswordsFile file = passwords_file_bytes(russian);
    if (!file.refusal.empty()) {
        return file.refusal;
    }
    // A file that already holds every password is left as it is.
    const std::string name = passwords_file_name(russian);
    const std::filesystem::path path = resolve_tree_path(name);
    if ((!path.empty() && read_file_bytes(path) == file.bytes) ||
        write_whole_file(name, file.bytes)) {
        return {};
    }
    return with_tree_reason(
        "cant save passwords data into file " + name.substr(name.find('\\') + 1), name);
}

} // namespace buildtree
