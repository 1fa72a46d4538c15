// Reading and writing can_build.asm: the one-factory and barracks rules, the palace rules, the six
// factory lists and the equ lines that give each unit symbol its number.
#include "buildtree/build_rules.h"

#include "buildtree/asm_text.h"

#include <cstdio>

namespace buildtree {

namespace {

struct ByteLabel {
    const char* label;
    std::uint8_t FactoryRules::*field;
};

constexpr const char* LIST_LABELS[CAN_BUILD_LIST_COUNT] = {
    "can_build_lf:", "can_build_hf:",  "can_build_hi_tech:",
    "can_build_ix:", "can_build_wor:", "can_build_barracks:"};
constexpr const char* BARRACKS_LABELS[RULE_HOUSE_COUNT] = {
    "player_barracks_hark:", "player_barracks_atr:", "player_barracks_ord:",
    "player_barracks_frem:", "player_barracks_sard:"};

bool starts_with(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The code part of a line with tabs as blanks (not trimmed).
std::string code_of(std::string_view line)
{
    return replace_all(field_at(line, ";", 1), "\t", " ");
}

// The first three lists start on a line that begins with their label, the last three only on a
// line that is their label alone.
bool starts_list(const std::string& clean, int list)
{
    return list < CAN_BUILD_IX ? starts_with(clean, LIST_LABELS[list]) : clean == LIST_LABELS[list];
}

// Reads the rows after a list label from line `next` on; returns the index after the last line
// read. A list ends after 16 rows, at its "$ff" row, or at the end of the file.
std::size_t read_list(const std::vector<std::string>& lines, std::size_t next, CanBuildList& list)
{
    int k = 1;
    while (k <= CAN_BUILD_ENTRIES && next < lines.size()) {
        const std::string code = code_of(lines[next++]);
        if (!contains(code, "dc.b")) {
            continue;
        }
        const std::string text = trim(field_at(code, "dc.b", 2));
        list[static_cast<std::size_t>(k++)] = CanBuildEntry{text, 0};
        if (text == LIST_END_MARK) {
            break;
        }
    }
    return next;
}

// The value of an operand that is one number and nothing else ("9", "$D", "%1101"); -1 for
// anything else (an expression, a symbol, an empty text).
long plain_number(std::string_view text)
{
    const std::string_view digits =
        !text.empty() && (text[0] == '$' || text[0] == '%') ? text.substr(1) : text;
    const char* allowed = text.empty()     ? ""
                          : text[0] == '$' ? "0123456789abcdefABCDEF"
                          : text[0] == '%' ? "01"
                                           : "0123456789";
    if (digits.empty() || digits.size() > 8 ||
        digits.find_first_not_of(allowed) != std::string_view::npos) {
        return -1;
    }
    return static_cast<long>(static_cast<std::uint32_t>(read_number(text)));
}

// An equ line gives its symbol the unit type of its value; the first symbol of each type 0..31
// stands for it, every other equ line is kept as read.
void read_equ(FactoryRules& rules, const std::string& line, const std::string& clean)
{
    const std::size_t at = clean.find(" equ ");
    std::string name = trim(clean.substr(0, at));
    if (!name.empty() && name.back() == ':') {
        name.pop_back();
    }
    const long value = plain_number(trim(clean.substr(at + 5)));
    if (value >= 0 && value < EQU_NAME_COUNT && !name.empty() &&
        rules.unit_equ_names[static_cast<std::size_t>(value + 1)].empty()) {
        rules.unit_equ_names[static_cast<std::size_t>(value + 1)] = name;
    } else {
        rules.other_equ_lines.push_back(line);
    }
}

void resolve_list_entries(FactoryRules& rules)
{
    for (CanBuildList& list : rules.can_build) {
        for (int k = 1; k <= CAN_BUILD_ENTRIES; ++k) {
            CanBuildEntry& entry = list[static_cast<std::size_t>(k)];
            for (int n = 1; n <= EQU_NAME_COUNT && !entry.equ_name.empty(); ++n) {
                if (rules.unit_equ_names[static_cast<std::size_t>(n)] == entry.equ_name) {
                    entry.unit_index = static_cast<std::uint8_t>(n);
                }
            }
        }
    }
}

std::uint8_t* byte_field(FactoryRules& rules, const std::string& clean)
{
    static const ByteLabel LABELS[] = {{"player_one_factory:", &FactoryRules::player_one_factory},
                                       {"player_one_barrack:", &FactoryRules::player_one_barrack},
                                       {"palace_free_repair:", &FactoryRules::palace_free_repair},
                                       {"palace_no_limit:", &FactoryRules::palace_no_limit}};
    for (const ByteLabel& entry : LABELS) {
        if (starts_with(clean, entry.label)) {
            return &(rules.*entry.field);
        }
    }
    for (int h = 0; h < RULE_HOUSE_COUNT; ++h) {
        if (starts_with(clean, BARRACKS_LABELS[h])) {
            return &rules.player_barracks[static_cast<std::size_t>(h)];
        }
    }
    return nullptr;
}

// Handles a label line; returns the index of the next line to read.
std::size_t read_label_line(const std::vector<std::string>& lines, std::size_t next,
                            const std::string& clean, FactoryRules& rules)
{
    if (std::uint8_t* field = byte_field(rules, clean)) {
        *field = static_cast<std::uint8_t>(read_number(field_at(clean, "dc.b", 2)));
        return next;
    }
    for (int list = 0; list < CAN_BUILD_LIST_COUNT; ++list) {
        if (starts_list(clean, list)) {
            return read_list(lines, next, rules.can_build[static_cast<std::size_t>(list)]);
        }
    }
    return next;
}

std::string row(std::string_view text)
{
    return "\t\tdc.b\t" + std::string(text);
}

void append_list(std::vector<std::string>& out, const CanBuildList& list, int id)
{
    out.push_back(LIST_LABELS[id]);
    for (int k = 1; k <= CAN_BUILD_WRITTEN; ++k) {
        const std::string& name = list[static_cast<std::size_t>(k)].equ_name;
        out.push_back(row(name.empty() ? LIST_END_MARK : name));
    }
    out.push_back(row(LIST_END_MARK));
}

std::string equ_line(const std::string& name, int type)
{
    char value[16];
    std::snprintf(value, sizeof value, type < 10 ? "%d" : "$%X", type);
    return name + ":\t equ " + value;
}

} // namespace

void read_can_build(const std::vector<std::string>& lines, FactoryRules& rules)
{
    rules.unit_equ_names = {};
    rules.other_equ_lines.clear();
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::string& line = lines[i++];
        const std::string clean = trim(code_of(line));
        if (clean.empty()) {
            continue;
        }
        if (contains(clean, " equ ")) {
            read_equ(rules, line, clean);
        } else if (contains(clean, ":")) {
            i = read_label_line(lines, i, clean, rules);
        }
    }
    resolve_list_entries(rules);
    rules.loaded = true;
}

std::vector<std::string> can_build_lines(const FactoryRules& rules)
{
    const auto v = [](std::uint8_t value) { return std::to_string(value); };
    std::vector<std::string> out = {
        "; отключение второго машинного завода и казарм для игрока",
        "player_one_factory:\tdc.b " + v(rules.player_one_factory) +
            "\t; 1 - только один завод для игрока",
        "player_one_barrack:\tdc.b " + v(rules.player_one_barrack) +
            "\t; 1 - только одни казармы для игрока",
        "", "; какие казармы в меню, если используются одни 0-казармы, 1-wor."};
    for (int h = 0; h < RULE_HOUSE_COUNT; ++h) {
        out.push_back(std::string(BARRACKS_LABELS[h]) + "\tdc.b " +
                      v(rules.player_barracks[static_cast<std::size_t>(h)]));
    }
    out.insert(out.end(),
               {"", "; 1 = ремонт дворца - бесплатно (как в оригинале).",
                "palace_free_repair:\tdc.b " + v(rules.palace_free_repair),
                "; строить более одного дворца",
                "palace_no_limit:\tdc.b " + v(rules.palace_no_limit), "", "\t\teven", ""});
    for (int id = CAN_BUILD_LF; id <= CAN_BUILD_WOR; ++id) {
        if (id != CAN_BUILD_LF) {
            out.push_back("");
        }
        append_list(out, rules.can_build[static_cast<std::size_t>(id)], id);
    }
    out.insert(out.end(), {"", "\t\tdcb.b\t32,$FF ; skip cyard and windtrap", ""});
    append_list(out, rules.can_build[CAN_BUILD_BARRACKS], CAN_BUILD_BARRACKS);
    out.insert(out.end(), {"", "; " + std::string(75, '-'), ""});
    for (int n = 1; n <= EQU_NAME_COUNT; ++n) {
        // A symbol the file never defined would make a line the assembler rejects.
        if (!rules.unit_equ_names[static_cast<std::size_t>(n)].empty()) {
            out.push_back(equ_line(rules.unit_equ_names[static_cast<std::size_t>(n)], n - 1));
        }
    }
    out.insert(out.end(), rules.other_equ_lines.begin(), rules.other_equ_lines.end());
    return out;
}

} // namespace buildtree
