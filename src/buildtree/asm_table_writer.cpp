// Tables written in place, grown where the caller says, and texts put in place of the old ones.
#include "buildtree/asm_table_writer.h"

#include "buildtree/asm_layout.h"
#include "buildtree/dialog_text.h"
#include "buildtree/tree_tables.h"
#include "platform/os/text_codec.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <tuple>

namespace buildtree {

namespace {

// The table's data as the source now lays them out.
std::vector<AsmValue> read_table(const AsmLayout& layout, const AsmSource& source,
                                 std::size_t label_line, std::size_t count, const TableWrite& how)
{
    switch (how.reach) {
    case TableReach::COUNT:
        return layout.read(label_line, count);
    case TableReach::LISTED:
        return read_tree_table_at(layout, source, label_line, *how.table);
    case TableReach::FILE_DATA:
        break;
    }
    const int size = parse_asm_statement("\t" + how.directive).data_size();
    std::vector<AsmValue> out;
    std::copy_if(layout.data().begin(), layout.data().end(), std::back_inserter(out),
                 [&](const AsmValue& datum) { return datum.size == size; });
    return out;
}

// A data line holding `values`, laid out like the data line `style`; "" when there is neither
// a style nor a directive to lay it out with.
std::string data_line_like(std::string_view style, const std::vector<std::string>& values,
                           std::string_view directive)
{
    const AsmStatement statement = parse_asm_statement(style);
    std::string separator = ",";
    std::string line;
    if (!statement.is_data()) {
        if (directive.empty()) {
            return "";
        }
        line = "\t" + std::string(directive) + "\t";
    } else {
        // A label's own line lends its directive, set under the label as the tree's tables are.
        line = statement.label.empty() ? std::string(style.substr(0, statement.mnemonic_begin))
                                       : std::string("\t\t");
        const std::size_t mnemonic_end = statement.mnemonic_begin + statement.mnemonic.size();
        line += statement.mnemonic;
        line +=
            statement.operands_begin > mnemonic_end
                ? std::string(style.substr(mnemonic_end, statement.operands_begin - mnemonic_end))
                : std::string("\t");
        separator = statement.operands.size() < 2
                        ? std::string(", ")
                        : std::string(style.substr(statement.operands[0].end,
                                                   statement.operands[1].begin -
                                                       statement.operands[0].end));
    }
    for (std::size_t k = 0; k < values.size(); ++k) {
        line += (k == 0 ? "" : separator) + values[k];
    }
    return line;
}

void add_lines(AsmSource& source, std::size_t before, std::string_view style,
               const std::vector<std::string>& texts, const TableWrite& how)
{
    const std::size_t per_line = std::max<std::size_t>(how.per_line, 1);
    for (std::size_t k = 0; k < texts.size(); k += per_line) {
        const std::size_t end = std::min(texts.size(), k + per_line);
        const std::string line = data_line_like(style,
                                                {texts.begin() + static_cast<std::ptrdiff_t>(k),
                                                 texts.begin() + static_cast<std::ptrdiff_t>(end)},
                                                how.directive);
        if (line.empty()) {
            return;
        }
        source.insert_line(before++, line);
    }
}

// Adds `texts` after the last value of data line `line`, in the separator the line puts between
// its values.
void add_to_line(AsmSource& source, std::size_t line, const std::vector<std::string>& texts)
{
    const auto& operands = source.statement(line).operands;
    std::string text = source.text(line);
    const std::string separator =
        operands.size() < 2
            ? std::string(",")
            : text.substr(operands[operands.size() - 2].end,
                          operands.back().begin - operands[operands.size() - 2].end);
    std::string added;
    for (const std::string& value : texts) {
        added += separator + value;
    }
    source.set_line(line, text.insert(operands.back().end, added));
}

void grow(AsmSource& source, std::size_t label_line, const std::vector<AsmValue>& data,
          const std::vector<std::string>& texts, const TableWrite& how)
{
    if (texts.empty()) {
        return;
    }
    if (data.empty()) {
        const std::size_t before =
            how.reach == TableReach::FILE_DATA ? source.size() : label_line + 1;
        add_lines(source, before, how.style, texts, how);
        return;
    }
    const std::size_t last = data.back().line;
    if (how.growth == TableGrowth::SAME_LINE && source.statement(last).is_data()) {
        add_to_line(source, last, texts);
    } else {
        // A copy: the lines it is taken from move as lines are added.
        const std::string style = source.text(last);
        add_lines(source, last + 1, style, texts, how);
    }
}

// Removes the data from `keep` on: whole operands, or the copies of a repeat past the kept ones;
// a line left without values goes, a labelled one keeping its label and comment.
void cut(AsmSource& source, const std::vector<AsmValue>& data, std::size_t keep)
{
    std::size_t k = data.size();
    while (k > keep) {
        const std::size_t line = data[k - 1].line;
        std::size_t first = k - 1;
        while (first > 0 && data[first - 1].line == line) {
            --first;
        }
        const AsmStatement& statement = source.statement(line);
        std::string text = source.text(line);
        const std::size_t end = statement.operands.back().end;
        if (keep > first && data[keep].form == AsmDatumForm::REPEAT && data[keep].part > 0) {
            source.set_operand(line, 0,
                               format_asm_number_like(statement.operands[0].text,
                                                      static_cast<std::int64_t>(data[keep].part)));
        } else if (keep > first) {
            const std::size_t from = statement.operands[data[keep - 1].operand].end;
            source.set_line(line, text.erase(from, end - from));
        } else if (statement.label.empty()) {
            source.erase_line(line);
        } else {
            std::size_t begin = statement.mnemonic_begin;
            while (begin > 0 && (text[begin - 1] == ' ' || text[begin - 1] == '\t')) {
                --begin;
            }
            source.set_line(line, text.erase(begin, end - begin));
        }
        k = first;
    }
}

} // namespace

std::optional<std::string> datum_text_to_write(const AsmValue& datum, std::string_view text,
                                               Notation notation)
{
    std::optional<std::string> written = datum_text_to_write(datum, text);
    if (written && notation == Notation::CALLERS_PREFIX && parse_asm_number(text) &&
        text.find_first_of("$%") != std::string_view::npos) {
        written = std::string(text);
    }
    return written;
}

bool write_datum(AsmSource& source, const AsmValue& datum, std::string_view text, Notation notation)
{
    const std::optional<std::string> written = datum_text_to_write(datum, text, notation);
    if (written) {
        source.set_value(datum, *written);
    }
    return written.has_value();
}

namespace {

// A datum's new text, for an element that a datum lays out by itself.
struct Edit {
    AsmValue datum;
    std::string text;
};

// Puts the edits in, a line's whole set at once and the last lines first, so that a line split
// moves none of the lines still to be written.
void apply_edits(AsmSource& source, const AsmLayout& layout, std::vector<Edit> edits)
{
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return std::tie(a.datum.line, a.datum.operand) > std::tie(b.datum.line, b.datum.operand);
    });
    for (std::size_t k = 0; k < edits.size();) {
        const AsmValue& datum = edits[k].datum;
        std::map<std::size_t, std::string> parts;
        std::size_t end = k;
        for (; end < edits.size() && edits[end].datum.line == datum.line &&
               edits[end].datum.operand == datum.operand;
             ++end) {
            parts[edits[end].datum.part] = edits[end].text;
        }
        switch (datum.form) {
        case AsmDatumForm::VALUE:
            source.set_operand(datum.line, datum.operand, edits[k].text);
            break;
        case AsmDatumForm::REPEAT:
            split_repeat(source, datum, layout.repeat_count(datum.line), parts);
            break;
        case AsmDatumForm::CHARACTER:
            split_text(source, datum, parts);
            break;
        }
        k = end;
    }
}

// True when the table under the label on line `label_line`, its data `data`, may grow up to its
// end label and nothing lies between its last line and that label's: values added after it stay
// inside what the game reads.
bool runs_to_end_label(const AsmSource& source, const AsmLayout& layout, std::size_t label_line,
                       const std::vector<AsmValue>& data, const TableWrite& how)
{
    if (!how.grows_to_end_label || how.reach != TableReach::LISTED ||
        how.table->extent != TableExtent::END_LABEL) {
        return false;
    }
    const std::size_t from = (data.empty() ? label_line : data.back().line) + 1;
    const std::optional<std::size_t> end = source.find_label(how.table->end_label);
    return end && *end >= from && !layout.laid_out_from(from, *end);
}

std::string write_in_place(AsmSource& source, const AsmLayout& layout, std::size_t label_line,
                           const std::vector<AsmValue>& data,
                           const std::vector<std::optional<std::string>>& values,
                           const TableWrite& how)
{
    std::size_t needed = values.size();
    while (needed > data.size() && !values[needed - 1]) {
        --needed;
    }
    const bool grows = needed > data.size();
    if (grows && (how.reach == TableReach::COUNT || how.reach == TableReach::LISTED) &&
        !runs_to_end_label(source, layout, label_line, data, how) &&
        layout.laid_out_from(data.empty() ? label_line : data.back().line + 1)) {
        return "The table " + how.name + " holds " + std::to_string(data.size()) +
               " values of the " + std::to_string(needed) +
               " the game reads, and other data follow it: nothing was written in front of them.";
    }
    std::vector<Edit> edits;
    for (std::size_t k = 0; k < data.size() && k < values.size(); ++k) {
        std::optional<std::string> written =
            values[k] ? datum_text_to_write(data[k], *values[k], how.notation) : std::nullopt;
        if (written && data[k].composed) {
            return "The table " + how.name + " holds its value " + std::to_string(k + 1) +
                   " in bytes no datum of its size lays out by itself (part of a datum, or "
                   "several): nothing of it was written.";
        }
        if (written) {
            edits.push_back({data[k], std::move(*written)});
        }
    }
    // Lines are added after the table before the edits, which keep every line before their own
    // in place; a cut takes the table as the edits leave it.
    if (grows) {
        std::vector<std::string> added;
        for (std::size_t k = data.size(); k < needed; ++k) {
            added.push_back(values[k].value_or("0"));
        }
        grow(source, label_line, data, added, how);
    }
    apply_edits(source, layout, std::move(edits));
    if (!grows && how.rest == TableRest::CUT && data.size() > values.size()) {
        const AsmLayout edited(source);
        cut(source, read_table(edited, source, label_line, values.size(), how), values.size());
    }
    return "";
}

} // namespace

std::string write_table(AsmSource& source, std::size_t label_line,
                        const std::vector<std::optional<std::string>>& values,
                        const TableWrite& how)
{
    const AsmLayout layout(source);
    const std::vector<AsmValue> data = read_table(layout, source, label_line, values.size(), how);
    if (how.place == TablePlace::IN_PLACE) {
        return write_in_place(source, layout, label_line, data, values, how);
    }
    std::vector<std::optional<std::string>> after(data.size());
    after.insert(after.end(), values.begin(), values.end());
    return write_in_place(source, layout, label_line,
                          read_table(layout, source, label_line, after.size(), how), after, how);
}

namespace {

TextRefusal inner_terminator()
{
    return {"ends the text inside a dcb or a quoted text",
            "текст кончается внутри dcb или кавычек"};
}

// True when a line from `from` to `to` (both included) is `which`.
template <typename Which>
bool any_line_between(const AsmSource& source, std::size_t from, std::size_t to, const Which& which)
{
    for (std::size_t line = from; line <= to && line < source.size(); ++line) {
        if (which(source.statement(line))) {
            return true;
        }
    }
    return false;
}

// True when a line from `from` to `to` (both included) gives its offset a name.
bool labelled_between(const AsmSource& source, std::size_t from, std::size_t to)
{
    return any_line_between(source, from, to,
                            [](const AsmStatement& line) { return line.names_offset(); });
}

// The operand field from the line's first value of the text on, with the blank the assembler
// needs between a mnemonic and its operands.
std::string operands_from(const AsmSource& source, std::size_t line, std::size_t operand,
                          std::string_view operands)
{
    const AsmStatement& statement = source.statement(line);
    const std::size_t mnemonic_end = statement.mnemonic_begin + statement.mnemonic.size();
    const bool glued = operand == 0 && statement.operands[0].begin == mnemonic_end;
    return (glued ? " " : "") + std::string(operands);
}

// Line `line`'s values first..last (indices into its operands) replaced by `operands`; a repeat
// line becomes a dc line of its own.
void replace_values(AsmSource& source, std::size_t line, std::size_t first, std::size_t last,
                    std::string_view operands)
{
    const AsmStatement statement = source.statement(line);
    std::string text = source.text(line);
    if (statement.repeat_size() != 0) {
        const std::size_t mnemonic_end = statement.mnemonic_begin + statement.mnemonic.size();
        std::string mnemonic = statement.mnemonic;
        mnemonic.erase(2, 1);
        const std::string gap = text.substr(mnemonic_end, statement.operands_begin - mnemonic_end);
        text.replace(statement.mnemonic_begin, statement.operands_end - statement.mnemonic_begin,
                     mnemonic + (gap.empty() ? " " : gap) + std::string(operands));
    } else {
        const std::size_t begin = statement.operands[first].begin;
        text.replace(begin, statement.operands[last].end - begin,
                     operands_from(source, line, first, operands));
    }
    source.set_line(line, text);
}

// Removes line `line`'s values up to operand `last` of a text's tail, with their separators; the
// line goes whole when they are all it lays out.
void remove_values(AsmSource& source, std::size_t line, std::size_t last)
{
    const AsmStatement statement = source.statement(line);
    if (statement.repeat_size() != 0 || last + 1 >= statement.operands.size()) {
        source.erase_line(line);
        return;
    }
    std::string text = source.text(line);
    text.erase(statement.operands[0].begin,
               statement.operands[last + 1].begin - statement.operands[0].begin);
    source.set_line(line, text);
}

// The text's new operands written where the old ones stood, `values` being what the table read
// and `run` the text they spell; `extra_zero` ends it in one more 0 byte, which changes whether
// the data after it stand at an odd or an even offset.
std::optional<TextRefusal> put_text(AsmSource& source, std::size_t label_line,
                                    const std::vector<AsmValue>& values, const TableText& run,
                                    std::string_view text, const TableWrite& how, bool extra_zero)
{
    const std::string zero = extra_zero ? ",0" : "";
    if (!run.readable) {
        return TextRefusal{"holds a value in the text that is neither a text nor a number",
                           "в тексте есть значение, которое не текст и не число"};
    }
    const std::string quoted = quoted_asm_text(text, values.empty() ? how.quote : run.quote);
    if ((values.empty() && source.statement(label_line).mnemonic.empty()) ||
        (!values.empty() && values.front().line > label_line &&
         labelled_between(source, label_line + 1, values.front().line))) {
        // No data, or every datum another label's text too: the new one goes under its label.
        source.insert_line(label_line + 1, "\t\tdc.b " + quoted + ",0" + zero);
        return std::nullopt;
    }
    if (values.empty()) {
        return TextRefusal{"holds no text under its label", "под меткой нет текста"};
    }
    // A text is written as bytes: put among words, its characters would be padded or packed
    // otherwise than the game reads them.
    const std::size_t touched = std::max<std::size_t>(run.count, 1);
    for (std::size_t k = 0; k < touched; ++k) {
        if (values[k].size != 1 || values[k].composed) {
            return TextRefusal{"is laid out by data larger than a byte",
                               "записан данными крупнее байта"};
        }
    }
    if (run.count == 0) {
        // An empty text: the new one goes in front of its terminator.
        const AsmValue& terminator = values.front();
        if (terminator.form != AsmDatumForm::VALUE) {
            return inner_terminator();
        }
        std::string line_text = source.text(terminator.line);
        const std::size_t at = source.statement(terminator.line).operands[terminator.operand].begin;
        line_text.insert(
            at, operands_from(source, terminator.line, terminator.operand, quoted + zero + ","));
        source.set_line(terminator.line, line_text);
        return std::nullopt;
    }
    // A label among the values starts a text of its own: the new text ends before it, with a
    // terminator of its own, and the values from the label on stay.
    std::size_t stop = run.count;
    for (std::size_t k = 1; k < run.count; ++k) {
        if (values[k].line != values[k - 1].line &&
            labelled_between(source, values[k - 1].line + 1, values[k].line)) {
            stop = k;
            break;
        }
    }
    // The operands that spelled the text are replaced whole: a terminator among their characters
    // would go with them.
    if (stop == run.count && run.count < values.size() &&
        values[run.count].form == AsmDatumForm::CHARACTER &&
        values[run.count].line == values[run.count - 1].line &&
        values[run.count].operand == values[run.count - 1].operand) {
        return inner_terminator();
    }
    // A terminator that is the pad byte of an `even` would not follow a text of another length:
    // the new text brings its own, and the `even` pads after it as it needs.
    const bool padded =
        stop == run.count && run.count < values.size() && values[run.count].composed &&
        any_line_between(source, values[run.count - 1].line + 1, values[run.count].line,
                         [](const AsmStatement& line) { return line.is("even"); });
    const bool own_terminator = stop < run.count || padded;
    const std::string operands = quoted + (own_terminator ? ",0" : "") + zero;
    // Later lines first, so the lines before them keep their numbers.
    std::size_t end = stop;
    while (end > 0) {
        std::size_t begin = end - 1;
        const std::size_t line = values[begin].line;
        while (begin > 0 && values[begin - 1].line == line) {
            --begin;
        }
        if (begin == 0) {
            replace_values(source, line, values[0].operand, values[end - 1].operand, operands);
        } else {
            remove_values(source, line, values[end - 1].operand);
        }
        end = begin;
    }
    return std::nullopt;
}

} // namespace

namespace {

// The lines after `label_line` whose label names an offset, in their order.
std::vector<std::size_t> later_labels(const AsmSource& source, std::size_t label_line)
{
    std::vector<std::size_t> out;
    for (std::size_t line = label_line + 1; line < source.size(); ++line) {
        if (source.statement(line).names_offset()) {
            out.push_back(line);
        }
    }
    return out;
}

// Why `written` does not read as the game should after `text` went under the label of `source`
// on line `label_line`: the text ends elsewhere, or a label after it reads other bytes; nothing
// when it reads right. The writer keeps every label, so the k-th label after it in one is the
// k-th in the other. What a label reads on from its offset changes only when that offset turns
// odd or even with word data after it, which the assembler evens: only such labels are read
// again, as the bytes of their texts.
std::optional<TextRefusal> misread(const AsmSource& source, const AsmLayout& layout,
                                   const AsmSource& written, std::size_t label_line,
                                   std::string_view text, const TableWrite& how)
{
    const AsmLayout after(written);
    const std::optional<std::string> bytes =
        read_tree_text_at(after, label_line, *how.table, CARTRIDGE_BYTES);
    if (!bytes || bytes->size() != os::utf8_to_ansi(text).size()) {
        return TextRefusal{"cannot end the text where the game reads it",
                           "не может закончить текст там, где его читает игра"};
    }
    const std::vector<std::size_t> was = later_labels(source, label_line);
    const std::vector<std::size_t> now = later_labels(written, label_line);
    for (std::size_t k = 0; k < was.size() && k < now.size(); ++k) {
        if (layout.offset_of(was[k]) % 2 != after.offset_of(now[k]) % 2 &&
            (layout.evens_after(was[k]) || after.evens_after(now[k])) &&
            read_tree_text_at(layout, was[k], *how.table, CARTRIDGE_BYTES) !=
                read_tree_text_at(after, now[k], *how.table, CARTRIDGE_BYTES)) {
            const std::string& label = source.statement(was[k]).label;
            return TextRefusal{"would move what the game reads under the label " + label,
                               "сдвинет то, что игра читает под меткой " + label};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TextRefusal> write_table_text(AsmSource& source, std::size_t label_line,
                                            std::string_view text, const TableWrite& how)
{
    const AsmLayout layout(source);
    const std::vector<AsmValue> values = read_table(layout, source, label_line, 0, how);
    const TableText run = find_table_text(values);
    if (run.readable && run.text == text) {
        return std::nullopt;
    }
    // A text of another length moves the data after it; word data the assembler evens may then
    // gain or lose a pad byte. One more 0 after the text keeps them where they stood otherwise.
    std::optional<TextRefusal> why;
    for (const bool extra_zero : {false, true}) {
        AsmSource written = source;
        if (const std::optional<TextRefusal> refusal =
                put_text(written, label_line, values, run, text, how, extra_zero)) {
            return refusal;
        }
        // Where nothing is evened after the text, its length moves no pad.
        why = layout.evens_after(label_line)
                  ? misread(source, layout, written, label_line, text, how)
                  : std::nullopt;
        if (!why) {
            source = std::move(written);
            return std::nullopt;
        }
    }
    return why;
}

std::size_t find_or_add_label(AsmSource& source, std::string_view label)
{
    if (const std::optional<std::size_t> line = source.find_label(label)) {
        return *line;
    }
    source.insert_line(source.size(), std::string(label) + ":");
    return source.size() - 1;
}

} // namespace buildtree
