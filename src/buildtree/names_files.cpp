// Reading the names files and putting renames in place.
#include "buildtree/names_files.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_text.h"
#include "buildtree/dialog_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "buildtree/write_refusal.h"
#include "platform/os/text_codec.h"

#include <algorithm>
#include <optional>

namespace buildtree {

namespace {

// The data that spell the name under the label on line `line`, up to its terminator.
std::vector<AsmValue> name_data(const AsmLayout& layout, const AsmSource& source, std::size_t line)
{
    return read_tree_table_at(layout, source, line, tree_table("name text"));
}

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
    // Entry 0 of both lists is not used: line k is line k of the file.
    lists.lines.assign(1, "");
    lists.entries.assign(1, NameEntry{});
    const std::optional<AsmSource> source = AsmSource::read(names_file(kind));
    if (!source) {
        return;
    }
    const AsmLayout layout(*source);
    for (std::size_t i = 0; i < source->size(); ++i) {
        lists.lines.push_back(source->text(i));
        NameEntry entry;
        if (read_name_entry(layout, *source, i, entry)) {
            lists.entries.push_back(std::move(entry));
        }
    }
}

// The names file as the program holds it, to find a record's name in; a Save reads the file
// itself, for its bytes.
AsmSource source_of_lines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        bytes += os::utf8_to_ansi(lines[i]) + "\n";
    }
    return AsmSource::from_bytes(bytes);
}

const std::string& name_label_of(NameKind kind, int k)
{
    State& s = state();
    return kind == NameKind::UNITS ? s.units[k].name_label : s.buildings[k].name_label;
}

// Record k's name: the line of the record's name label, as the names were looked up; line k
// (from 1) for a record without a label.
std::optional<std::size_t> find_name_line(const AsmSource& source, NameKind kind, int k)
{
    const std::string& label = name_label_of(kind, k);
    if (!label.empty()) {
        if (const std::optional<std::size_t> line = source.find_label(label)) {
            return line;
        }
    }
    if (k < 1 || static_cast<std::size_t>(k) > source.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(k - 1);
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

std::optional<std::string>& name_to_write_of(NameKind kind, int k)
{
    State& s = state();
    return kind == NameKind::UNITS ? s.units[k].name_to_write : s.buildings[k].name_to_write;
}

// The game's font has no small я, ю and ь: the name is written with the capitals.
std::string capitalise_missing_letters(std::string text)
{
    text = replace_all(text, "я", "Я");
    text = replace_all(text, "ю", "Ю");
    return replace_all(text, "ь", "Ь");
}

Problems unsaved_name(const std::string& file, const std::string& why_eng,
                      const std::string& why_rus)
{
    return {{"error | ошибка", "file " + file + " " + why_eng +
                                   ", the name is not saved | в файле " + file + " " + why_rus +
                                   ", имя не сохранено"}};
}

bool valid_record(NameKind kind, int k)
{
    const std::size_t count =
        kind == NameKind::UNITS ? state().units.size() : state().buildings.size();
    return k >= 1 && static_cast<std::size_t>(k) < count;
}

} // namespace

char name_quote(NameKind kind, int k)
{
    const std::vector<std::string>& lines = lists_of(kind).lines;
    if (!valid_record(kind, k) || lines.size() <= 1) {
        return '\'';
    }
    const AsmSource source = source_of_lines(lines);
    const std::optional<std::size_t> line = find_name_line(source, kind, k);
    if (!line) {
        return '\'';
    }
    const TableText run = find_table_text(name_data(AsmLayout(source), source, *line));
    return run.count != 0 ? run.quote : '\'';
}

std::string unfit_name_characters(NameKind kind, int k, const std::string& name)
{
    const char32_t quote = static_cast<char32_t>(name_quote(kind, k));
    return os::characters_outside_code_page(name, {&quote, 1});
}

const char* names_file(NameKind kind)
{
    const bool russian = state().lang_ru_names != 0;
    if (kind == NameKind::UNITS) {
        return russian ? UNIT_NAMES_RUS_FILE : UNIT_NAMES_ENG_FILE;
    }
    return russian ? BUILDING_NAMES_RUS_FILE : BUILDING_NAMES_ENG_FILE;
}

bool read_name_entry(const AsmLayout& layout, const AsmSource& source, std::size_t line,
                     NameEntry& entry)
{
    const AsmStatement& statement = source.statement(line);
    if (!statement.names_offset()) {
        return false;
    }
    const std::vector<AsmValue> values = name_data(layout, source, line);
    if (values.empty()) {
        return false;
    }
    entry.label = statement.label;
    entry.text = find_table_text(values).text;
    return true;
}

void load_unit_building_names()
{
    load_names_file(NameKind::UNITS);
    load_names_file(NameKind::BUILDINGS);
}

std::vector<std::string> names_files_with_renames()
{
    const auto renamed = [](const auto& records) {
        return std::any_of(records.begin() + 1, records.end(),
                           [](const auto& record) { return record.name != record.name_loaded; });
    };
    std::vector<std::string> files;
    if (renamed(state().units)) {
        files.push_back(names_file(NameKind::UNITS));
    }
    if (renamed(state().buildings)) {
        files.push_back(names_file(NameKind::BUILDINGS));
    }
    return files;
}

namespace {

// Record k's rename put into `source`, the names file as read; what kept it out is handed back,
// `source` unchanged then.
Problems put_rename(AsmSource& source, NameKind kind, int k)
{
    const std::string file = names_file(kind);
    const std::optional<std::size_t> line = find_name_line(source, kind, k);
    if (!line) {
        return unsaved_name(file, "has no line " + std::to_string(k),
                            "нет строки " + std::to_string(k));
    }
    const std::vector<AsmValue> values = name_data(AsmLayout(source), source, *line);
    const TableText run = find_table_text(values);
    const std::string quote(1, run.quote);
    const std::string& loaded = name_loaded_of(kind, k);
    // A name saved before stands in the file with its missing letters capitalised.
    if (run.readable && (run.count == 0 ||
                         (run.text != loaded && run.text != capitalise_missing_letters(loaded)))) {
        const std::string shown = quote + loaded + quote;
        return unsaved_name(file, "has no name " + shown + " in line " + std::to_string(*line + 1),
                            "нет имени " + shown + " в строке " + std::to_string(*line + 1));
    }
    const std::string& name = name_of(kind, k);
    if (name == loaded) {
        return {};
    }
    if (const std::optional<TextRefusal> refusal = write_tree_text(
            source, *line, tree_table("name text"), capitalise_missing_letters(name))) {
        return unsaved_name(file, refusal->english + " in line " + std::to_string(*line + 1),
                            refusal->russian + " в строке " + std::to_string(*line + 1));
    }
    return {};
}

// A names file that did not load (or lacks the record's name) is never written from what little
// the program holds of it.
Problems unloaded_name(NameKind kind, int k)
{
    if (valid_record(kind, k) && lists_of(kind).lines.size() > 1) {
        return {};
    }
    return unsaved_name(names_file(kind), "has no line " + std::to_string(k),
                        "нет строки " + std::to_string(k));
}

void take_lines(NameKind kind, const AsmSource& source)
{
    std::vector<std::string>& lines = lists_of(kind).lines;
    lines.assign(1, "");
    const std::vector<std::string> texts = source.texts();
    lines.insert(lines.end(), texts.begin(), texts.end());
}

bool renamed(NameKind kind, int k)
{
    return name_of(kind, k) != name_loaded_of(kind, k);
}

int record_count(NameKind kind)
{
    return kind == NameKind::UNITS ? UNIT_COUNT : BUILDING_COUNT;
}

} // namespace

RenamedNames renamed_names_file(NameKind kind)
{
    RenamedNames out;
    std::optional<AsmSource> source;
    for (int k = 1; k <= record_count(kind); ++k) {
        if (!renamed(kind, k)) {
            continue;
        }
        append_problems(out.refusals, unloaded_name(kind, k));
        if (!out.refusals.empty()) {
            return out;
        }
        if (!source) {
            source = AsmSource::read(names_file(kind));
        }
        if (!source) {
            const std::string file = names_file(kind);
            out.refusals.push_back(
                {"error | ошибка", nothing_saved_text(unwritten_tree_file_text(file, file))});
            return out;
        }
        append_problems(out.refusals, put_rename(*source, kind, k));
    }
    if (source && out.refusals.empty()) {
        out.bytes = source->bytes();
    }
    return out;
}

void renamed_names_written(NameKind kind, std::string_view bytes)
{
    take_lines(kind, AsmSource::from_bytes(bytes));
    for (int k = 1; k <= record_count(kind); ++k) {
        name_loaded_of(kind, k) = name_of(kind, k);
        name_to_write_of(kind, k).reset();
    }
}

void keep_renames_waiting(NameKind kind)
{
    for (int k = 1; k <= record_count(kind); ++k) {
        if (renamed(kind, k)) {
            name_to_write_of(kind, k) = name_of(kind, k);
        }
    }
}

std::vector<int> drop_unasked_renames(NameKind kind)
{
    std::vector<int> changed;
    for (int k = 1; k <= record_count(kind); ++k) {
        const std::optional<std::string>& waiting = name_to_write_of(kind, k);
        const std::string& before = waiting ? *waiting : name_loaded_of(kind, k);
        if (name_of(kind, k) != before) {
            name_of(kind, k) = before;
            changed.push_back(k);
        }
    }
    return changed;
}

void drop_renames(NameKind kind)
{
    for (int k = 1; k <= record_count(kind); ++k) {
        name_of(kind, k) = name_loaded_of(kind, k);
        name_to_write_of(kind, k).reset();
    }
}

bool renames_waiting(NameKind kind)
{
    for (int k = 1; k <= record_count(kind); ++k) {
        if (name_to_write_of(kind, k)) {
            return true;
        }
    }
    return false;
}

} // namespace buildtree
