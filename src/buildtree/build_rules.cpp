// Reading can_build.asm and changing it in place: the one-factory and barracks rules, the palace
// rules, the six factory lists and the equates that give each unit symbol its number.
#include "buildtree/build_rules.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/tree_tables.h"

#include <algorithm>

#include <optional>

namespace buildtree {

namespace {

struct ByteLabel {
    const char* label;
    std::uint8_t FactoryRules::*field;
};

constexpr const char* LIST_LABELS[CAN_BUILD_LIST_COUNT] = {
    "can_build_lf", "can_build_hf",  "can_build_hi_tech",
    "can_build_ix", "can_build_wor", "can_build_barracks"};
constexpr ByteLabel BYTE_LABELS[] = {{"player_one_factory", &FactoryRules::player_one_factory},
                                     {"player_one_barrack", &FactoryRules::player_one_barrack},
                                     {"palace_free_repair", &FactoryRules::palace_free_repair},
                                     {"palace_no_limit", &FactoryRules::palace_no_limit}};
constexpr const char* BARRACKS_LABELS[RULE_HOUSE_COUNT] = {
    "player_barracks_hark", "player_barracks_atr", "player_barracks_ord", "player_barracks_frem",
    "player_barracks_sard"};
constexpr std::uint8_t END_MARK_VALUE = 0xFF;

// A byte as the rules keep it; text the layout cannot read is 0, as the table writer takes it.
std::uint8_t byte_of(const AsmValue& value)
{
    return static_cast<std::uint8_t>(value.number().value_or(0));
}

bool is_end_mark(const AsmLayout& layout, std::string_view text)
{
    const std::optional<std::int64_t> value = layout.number(text);
    return value && static_cast<std::uint8_t>(*value) == END_MARK_VALUE;
}

// What a list row stands for: a unit type or the end mark ("#n"), or its text when it has no
// value ("=text").
std::string row_meaning(const AsmLayout& layout, std::string_view text)
{
    const std::optional<std::int64_t> value = layout.number(text);
    return value ? "#" + std::to_string(static_cast<std::uint8_t>(*value))
                 : "=" + std::string(text);
}

std::string entry_meaning(const AsmLayout& layout, const CanBuildEntry& entry)
{
    if (entry.unit_index != 0) {
        return "#" + std::to_string(entry.unit_index - 1);
    }
    if (entry.equ_name.empty()) {
        return "#" + std::to_string(END_MARK_VALUE);
    }
    return row_meaning(layout, entry.equ_name);
}

// The list's entries 1..16 up to and with its end mark; the rest stay empty.
CanBuildList read_list(const AsmLayout& layout, const std::vector<AsmValue>& values)
{
    CanBuildList list;
    for (std::size_t k = 1; k <= values.size() && k <= CAN_BUILD_ENTRIES; ++k) {
        const std::string& text = values[k - 1].text;
        if (is_end_mark(layout, text)) {
            list[k] = {LIST_END_MARK, 0};
            break;
        }
        const std::optional<std::int64_t> value = layout.number(text);
        const bool unit = value && *value >= 0 && *value < EQU_NAME_COUNT;
        list[k] = {text, static_cast<std::uint8_t>(unit ? *value + 1 : 0)};
    }
    return list;
}

std::vector<std::uint8_t*> byte_fields(FactoryRules& rules, std::vector<const char*>& labels)
{
    std::vector<std::uint8_t*> fields;
    for (const ByteLabel& entry : BYTE_LABELS) {
        labels.push_back(entry.label);
        fields.push_back(&(rules.*entry.field));
    }
    for (int h = 0; h < RULE_HOUSE_COUNT; ++h) {
        labels.push_back(BARRACKS_LABELS[h]);
        fields.push_back(&rules.player_barracks[static_cast<std::size_t>(h)]);
    }
    return fields;
}

// A rule byte the file lacks is added under its label (at the file's end when the label is
// missing too).
std::string change_byte(AsmSource& source, const char* label, std::uint8_t value)
{
    const TreeTable& table = tree_table(label);
    const std::vector<AsmValue> values = read_tree_table(source, table);
    if (!values.empty()) {
        write_datum(source, values[0], std::to_string(value));
        return "";
    }
    if (value == 0) {
        return "";
    }
    return write_tree_table(source, find_or_add_label(source, label), table,
                            {std::to_string(value)}, TableWrite{});
}

// The rows a list may take: from its label up to the next table of its file the game reads, so a
// longer list fills its own spare rows, never the next list's. `bounded` tells whether such a
// table ends them (else the rows run to the end of the data).
std::size_t list_room(const AsmSource& source, const AsmLayout& layout, std::size_t label_line,
                      const TreeTable& table, bool& bounded)
{
    for (std::size_t i = label_line + 1; i < source.size(); ++i) {
        const std::string& label = source.statement(i).label;
        const auto listed = [&](const TreeTable& other) {
            return !other.family && other.file == table.file && other.name == label;
        };
        if (!label.empty() && std::ranges::any_of(tree_tables(), listed)) {
            bounded = true;
            return layout.elements_until(label_line, table.element_size, i).size();
        }
    }
    bounded = false;
    return layout.elements(label_line, table.element_size, layout.data().size()).size();
}

// The list's rows from its first on are given the entries' meaning up to the end mark; rows that
// already mean what they should keep their text, rows past the end mark are left alone.
std::string change_list(AsmSource& source, const AsmLayout& equates, const char* label,
                        const CanBuildList& list)
{
    const TreeTable& table = tree_table(label);
    const std::optional<std::size_t> line = source.find_label(label);
    const AsmLayout layout(source);
    const std::vector<AsmValue> values =
        line ? read_tree_table_at(layout, source, *line, table) : std::vector<AsmValue>{};
    std::string end_mark = LIST_END_MARK;
    if (!values.empty() && is_end_mark(equates, values.back().text)) {
        end_mark = values.back().text;
    }
    // Row k of the list, or nothing where the file's row already means it.
    std::vector<std::optional<std::string>> rows;
    for (std::size_t k = 1; k <= CAN_BUILD_ENTRIES; ++k) {
        const CanBuildEntry& entry = list[k];
        const bool end = entry.unit_index == 0 &&
                         (entry.equ_name.empty() || is_end_mark(equates, entry.equ_name));
        const std::string text = end ? end_mark : entry.equ_name;
        if (values.empty() && end && k == 1) {
            return ""; // an empty list the file lacks stays missing
        }
        const bool kept = k <= values.size() &&
                          row_meaning(equates, values[k - 1].text) == entry_meaning(equates, entry);
        rows.push_back(kept ? std::nullopt : std::optional<std::string>(text));
        if (end) {
            break;
        }
    }
    // A list the file lacks is added at its end, where nothing bounds it.
    bool bounded = false;
    if (line && rows.size() > list_room(source, layout, *line, table, bounded) && bounded) {
        return "The list " + std::string(label) + " has room for fewer rows than the " +
               std::to_string(rows.size()) +
               " it needs before the next list: can_build.asm was not saved. | В списке " +
               std::string(label) + " нет места для " + std::to_string(rows.size()) +
               " строк до следующего списка: can_build.asm не сохранён.";
    }
    // The rows are the list's first bytes, whatever labels stand among them; one writer puts them
    // in place and after (a split dcb moves the rows after it).
    TreeTable rows_table = table;
    rows_table.extent = TableExtent::COUNT;
    rows_table.count = rows.size();
    return write_tree_table(source, line ? *line : find_or_add_label(source, label), rows_table,
                            rows, TableWrite{});
}

} // namespace

void read_can_build(const AsmSource& source, FactoryRules& rules)
{
    const AsmLayout layout(source);
    rules.unit_equ_names = {};
    // Entry n is the first symbol the file gives the unit type n-1.
    for (std::size_t i = 0; i < source.size(); ++i) {
        const AsmStatement& statement = source.statement(i);
        const std::optional<std::int64_t> type = layout.number(statement.label);
        if (statement.label.empty() || !(statement.is("equ") || statement.is("=")) || !type ||
            *type < 0 || *type >= EQU_NAME_COUNT) {
            continue;
        }
        std::string& name = rules.unit_equ_names[static_cast<std::size_t>(*type + 1)];
        if (name.empty()) {
            name = statement.label;
        }
    }
    std::vector<const char*> labels;
    const std::vector<std::uint8_t*> fields = byte_fields(rules, labels);
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (source.find_label(labels[f])) {
            const std::vector<AsmValue> values =
                read_tree_table(layout, source, tree_table(labels[f]));
            *fields[f] = values.empty() ? 0 : byte_of(values[0]);
        }
    }
    for (int id = 0; id < CAN_BUILD_LIST_COUNT; ++id) {
        rules.can_build[static_cast<std::size_t>(id)] =
            read_list(layout, read_tree_table(layout, source, tree_table(LIST_LABELS[id])));
    }
    rules.source = source;
    rules.loaded = true;
}

AsmSource can_build_source(const FactoryRules& rules, std::string* refusal)
{
    AsmSource source = rules.source;
    const AsmLayout equates(source);
    FactoryRules values = rules;
    std::vector<const char*> labels;
    const std::vector<std::uint8_t*> fields = byte_fields(values, labels);
    std::string refused;
    const auto keep_first = [&refused](const std::string& text) {
        refused = refused.empty() ? text : refused;
    };
    for (std::size_t f = 0; f < fields.size(); ++f) {
        keep_first(change_byte(source, labels[f], *fields[f]));
    }
    for (int id = 0; id < CAN_BUILD_LIST_COUNT; ++id) {
        keep_first(change_list(source, equates, LIST_LABELS[id],
                               rules.can_build[static_cast<std::size_t>(id)]));
    }
    if (refusal != nullptr) {
        *refusal = refused;
    }
    return source;
}

} // namespace buildtree
