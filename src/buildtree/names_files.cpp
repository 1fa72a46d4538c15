// Reading the names files and rewriting one name line.
#include "buildtree/names_files.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/write_refusal.h"
#include "platform/os/text_codec.h"

namespace buildtree {

namespace {

struct NameLists {
    std::vector<std::string>& lines;
    std::vector<NameEntry>& entries;
};

NameLists lists_of(NameKind kind)
{
    State& s = state();
    if (kind == NameKind::UNITS) {
        return {s.unit_name_lines, s.unit_name_entries};
    }
    return {s.building_name_lines, s.building_name_entries};
}

void load_names_file(NameKind kind)
{
    NameLists lists = lists_of(kind);
    // Entry 0 of both lists is not used: line k is the name line of record k.
    lists.lines.assign(1, "");
    lists.entries.assign(1, NameEntry{});
    TreeFile file;
    const auto path = resolve_tree_path(names_file(kind));
    if (path.empty() || !file.open(path)) {
        return;
    }
    while (!file.at_end()) {
        lists.lines.push_back(file.read_line());
        NameEntry entry;
        if (parse_name_line(lists.lines.back(), kind, entry)) {
            lists.entries.push_back(std::move(entry));
        }
    }
}

// The file name without its folder, as the messages name it.
std::string file_name_of(const char* tree_path)
{
    const std::string path = tree_path;
    return path.substr(path.rfind('\\') + 1);
}

std::string& name_of(NameKind kind, int k)
{
    State& s = state();
    return kind == NameKind::UNITS ? s.units[k].name : s.buildings[k].name;
}

std::string& name_loaded_of(NameKind kind, int k)
{
    State& s = state();
    return kind == NameKind::UNITS ? s.units[k].name_loaded : s.buildings[k].name_loaded;
}

bool write_names_file(NameKind kind)
{
    const auto path = resolve_tree_path(names_file(kind));
    if (path.empty()) {
        return false;
    }
    TreeFile out;
    out.create(path);
    const std::vector<std::string>& lines = lists_of(kind).lines;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        out.write_line(lines[i]);
    }
    return out.commit();
}

// The game's font has no small я, ю and ь: the line is written with the capitals.
std::string capitalise_missing_letters(std::string line)
{
    line = replace_all(line, "я", "Я");
    line = replace_all(line, "ю", "Ю");
    return replace_all(line, "ь", "Ь");
}

Problems unsaved_name(const std::string& file, const std::string& why_eng,
                      const std::string& why_rus)
{
    return {{"error | ошибка", "file " + file + " " + why_eng +
                                   ", the name is not saved | в файле " + file + " " + why_rus +
                                   ", имя не сохранено"}};
}

} // namespace

char name_quote(NameKind kind, int k)
{
    const std::vector<std::string>& lines = lists_of(kind).lines;
    if (kind == NameKind::UNITS || k < 1 || static_cast<std::size_t>(k) >= lines.size()) {
        return '\'';
    }
    const std::string code = field_at(lines[k], ";", 1);
    return field_at(code, "'", 2).empty() && !field_at(code, "\"", 2).empty() ? '"' : '\'';
}

std::string unfit_name_characters(NameKind kind, int k, const std::string& name)
{
    const char32_t line_breakers[] = {static_cast<char32_t>(name_quote(kind, k)), U';'};
    return os::characters_outside_code_page(name, {line_breakers, 2});
}

const char* names_file(NameKind kind)
{
    const bool russian = state().lang_ru_names != 0;
    if (kind == NameKind::UNITS) {
        return russian ? UNIT_NAMES_RUS_FILE : UNIT_NAMES_ENG_FILE;
    }
    return russian ? BUILDING_NAMES_RUS_FILE : BUILDING_NAMES_ENG_FILE;
}

bool parse_name_line(std::string_view line, NameKind kind, NameEntry& entry)
{
    if (line.find("dc.b") == std::string_view::npos) {
        return false;
    }
    const std::string code = field_at(line, ";", 1);
    entry.label = trim(field_at(code, ":", 1));
    entry.text = field_at(code, "'", 2);
    if (kind == NameKind::BUILDINGS && entry.text.empty()) {
        entry.text = field_at(code, "\"", 2);
    }
    return true;
}

void load_unit_building_names()
{
    load_names_file(NameKind::UNITS);
    load_names_file(NameKind::BUILDINGS);
}

Problems rewrite_name_line(NameKind kind, int k)
{
    std::vector<std::string>& lines = lists_of(kind).lines;
    const std::string file = file_name_of(names_file(kind));
    // A names file that did not load (or lacks the record's line) is never written from what
    // little the program holds of it.
    if (k < 1 || static_cast<std::size_t>(k) >= lines.size()) {
        return unsaved_name(file, "has no line " + std::to_string(k),
                            "нет строки " + std::to_string(k));
    }
    const std::string old_line = lines[k];
    const std::string& name = name_of(kind, k);
    const std::string quote(1, name_quote(kind, k));
    std::string loaded = quote + name_loaded_of(kind, k) + quote;
    // A name saved before stands in the file with its missing letters capitalised.
    if (old_line.find(loaded) == std::string::npos) {
        loaded = capitalise_missing_letters(loaded);
    }
    if (old_line.find(loaded) == std::string::npos) {
        return unsaved_name(file, "has no name " + loaded + " in line " + std::to_string(k),
                            "нет имени " + loaded + " в строке " + std::to_string(k));
    }
    lines[k] = capitalise_missing_letters(replace_all(old_line, loaded, quote + name + quote));
    if (!write_names_file(kind)) {
        lines[k] = old_line;
        return {{"error | ошибка", unwritten_tree_file_text(file, names_file(kind))}};
    }
    name_loaded_of(kind, k) = name;
    return {};
}

} // namespace buildtree
