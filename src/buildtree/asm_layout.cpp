// The data a source lays out, and tables read and written through them.
#include "buildtree/asm_layout.h"

#include "platform/os/text_codec.h"

#include <algorithm>

namespace buildtree {

namespace {

// The most copies a repeat lays out one by one: the cartridge's whole address space of bytes. A
// larger count is no table's (and would take the layout's memory), so it ends a run as an
// unknown size does.
constexpr std::int64_t MAX_REPEAT_COUNT = 0x400000;

// Directives that lay out nothing. Any other statement (an instruction, incbin, ds, include,
// org...) lays out bytes the layout does not count, or moves the offset: it ends a run of data.
bool lays_out_nothing(const AsmStatement& statement)
{
    static constexpr const char* NAMES[] = {
        "",     "equ",   "=",      "set",    "equr",    "reg",   "opt",  "list",   "nolist",
        "xdef", "xref",  "public", "global", "rsreset", "rsset", "rs",   "rs.b",   "rs.w",
        "rs.l", "if",    "ifd",    "ifnd",   "ifeq",    "ifne",  "else", "elseif", "endif",
        "endc", "macro", "endm",   "mexit",  "inform",  "fail",  "end",  "even"};
    return std::any_of(std::begin(NAMES), std::end(NAMES),
                       [&](const char* name) { return statement.is(name); });
}

// The characters of UTF-8 text, each as its own bytes.
std::vector<std::string> characters(std::string_view text)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        out.emplace_back(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string quoted(const std::vector<std::string>& chars, std::size_t from, std::size_t to,
                   char quote)
{
    std::string out(1, quote);
    for (std::size_t k = from; k < to; ++k) {
        out += chars[k];
        if (chars[k].size() == 1 && chars[k][0] == quote) {
            out += quote;
        }
    }
    return out + quote;
}

std::uint64_t size_mask(int size)
{
    return size >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * size)) - 1;
}

// A number written as a number or as one quoted character.
std::optional<std::int64_t> written_number(std::string_view text)
{
    if (const std::optional<std::int64_t> number = parse_asm_number(text)) {
        return number;
    }
    const std::optional<std::string> text_quoted = parse_asm_quoted(text);
    if (text_quoted && characters(*text_quoted).size() == 1) {
        const std::string code = os::utf8_to_ansi(*text_quoted);
        return code.empty() ? std::nullopt
                            : std::optional<std::int64_t>(static_cast<unsigned char>(code[0]));
    }
    return std::nullopt;
}

// "dcb.b" -> "dc.b", the letter case kept.
std::string dc_of(std::string_view repeat_mnemonic)
{
    std::string out(repeat_mnemonic);
    out.erase(2, 1);
    return out;
}

} // namespace

AsmLayout::AsmLayout(const AsmSource& source)
{
    for (std::size_t i = 0; i < source.size(); ++i) {
        const AsmStatement& statement = source.statement(i);
        if (statement.is_equate() && !statement.label.empty() && statement.operands.size() == 1) {
            m_equates.emplace(statement.label, statement.operands[0].text);
        }
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        add_line(source, i);
    }
}

void AsmLayout::add_line(const AsmSource& source, std::size_t i)
{
    const AsmStatement& statement = source.statement(i);
    m_line_first.push_back(m_data.size());
    m_line_run.push_back(m_run_count);
    m_names_offset.push_back(statement.names_offset());
    bool lays_out = true;
    // A datum whose reading is set, placed at the current offset.
    const auto place = [&](const AsmValue& datum) {
        m_data.push_back(datum);
        m_data.back().offset = m_offset;
        m_run.push_back(m_run_count);
        m_offset += static_cast<std::size_t>(datum.size);
    };
    const auto add = [&](AsmValue datum) {
        datum.reading =
            datum.form == AsmDatumForm::CHARACTER ? written_number(datum.text) : number(datum.text);
        place(datum);
    };
    // A repeat's count; -1 when it has none that reads as a number.
    const std::int64_t count =
        statement.operands.size() == 2 ? number(statement.operands[0].text).value_or(-1) : -1;
    if (statement.is("even")) {
        m_offset += m_offset % 2;
    } else if (const int size = statement.data_size()) {
        for (std::size_t k = 0; k < statement.operands.size(); ++k) {
            const std::string& text = statement.operands[k].text;
            const std::optional<std::string> chars =
                size == 1 ? parse_asm_quoted(text) : std::nullopt;
            if (!chars) {
                add({i, k, size, text});
                continue;
            }
            const std::vector<std::string> each = characters(*chars);
            for (std::size_t c = 0; c < each.size(); ++c) {
                add({i, k, 1, quoted(each, c, c + 1, text[0]), AsmDatumForm::CHARACTER, c});
            }
        }
    } else if (const int repeat = statement.repeat_size();
               repeat != 0 && count >= 0 && count <= MAX_REPEAT_COUNT) {
        // A dcb can lay out millions of copies: its value is read once, and room made at once.
        AsmValue copy{i, 1, repeat, statement.operands[1].text, AsmDatumForm::REPEAT};
        copy.reading = number(copy.text);
        const std::size_t total = m_data.size() + static_cast<std::size_t>(count);
        if (total > m_data.capacity()) {
            m_data.reserve(std::max(total, 2 * m_data.capacity()));
            m_run.reserve(std::max(total, 2 * m_run.capacity()));
        }
        for (std::int64_t c = 0; c < count; ++c) {
            copy.part = static_cast<std::size_t>(c);
            place(copy);
        }
    } else if (lays_out_nothing(statement)) {
        lays_out = false;
    } else {
        ++m_run_count;
        m_offset = 0;
    }
    m_line_lays_out.push_back(lays_out && !statement.is("even"));
}

std::vector<AsmValue> AsmLayout::read(std::size_t label_line, std::size_t count) const
{
    std::vector<AsmValue> out;
    if (label_line >= m_line_first.size()) {
        return out;
    }
    for (std::size_t k = m_line_first[label_line];
         k < m_data.size() && m_run[k] == m_line_run[label_line] && out.size() < count; ++k) {
        out.push_back(m_data[k]);
    }
    return out;
}

std::vector<AsmValue> AsmLayout::elements(std::size_t label_line, int, std::size_t count) const
{
    return read(label_line, count);
}

std::vector<AsmValue> AsmLayout::elements_to(std::size_t label_line, int,
                                             std::int64_t terminator) const
{
    return read_to(label_line, terminator);
}

std::vector<AsmValue> AsmLayout::elements_until(std::size_t label_line, int,
                                                std::size_t end_line) const
{
    if (label_line >= m_line_first.size() || end_line >= m_line_first.size() ||
        end_line <= label_line || m_line_run[end_line] != m_line_run[label_line]) {
        return read(label_line, m_data.size());
    }
    return read(label_line, m_line_first[end_line] - m_line_first[label_line]);
}

std::vector<AsmValue> AsmLayout::read_to_next_label(std::size_t label_line) const
{
    std::size_t next = label_line + 1;
    while (next < m_names_offset.size() && !m_names_offset[next]) {
        ++next;
    }
    const std::size_t end = next < m_line_first.size() ? m_line_first[next] : m_data.size();
    const std::size_t first = label_line < m_line_first.size() ? m_line_first[label_line] : end;
    return read(label_line, end > first ? end - first : 0);
}

std::vector<AsmValue> AsmLayout::read_to(std::size_t label_line, std::int64_t terminator) const
{
    std::vector<AsmValue> out = read(label_line, m_data.size());
    const auto end = std::find_if(out.begin(), out.end(), [&](const AsmValue& datum) {
        const std::optional<std::int64_t> value = datum.number();
        const std::uint64_t mask = size_mask(datum.size);
        return value && (static_cast<std::uint64_t>(*value) & mask) ==
                            (static_cast<std::uint64_t>(terminator) & mask);
    });
    out.erase(end == out.end() ? end : end + 1, out.end());
    return out;
}

std::optional<std::int64_t> AsmLayout::number(std::string_view operand) const
{
    std::string text(operand);
    // An equate may name another; a loop of names ends after a few steps.
    for (int depth = 0; depth < 8; ++depth) {
        if (const std::optional<std::int64_t> value = parse_asm_number(text)) {
            return value;
        }
        const auto equate = m_equates.find(text);
        if (equate == m_equates.end()) {
            return std::nullopt;
        }
        text = equate->second;
    }
    return std::nullopt;
}

std::vector<std::uint8_t> AsmLayout::bytes() const
{
    std::vector<std::uint8_t> out;
    std::size_t run_start = 0;
    for (std::size_t k = 0; k < m_data.size(); ++k) {
        if (k > 0 && m_run[k] != m_run[k - 1]) {
            run_start = out.size();
        }
        out.resize(run_start + m_data[k].offset, 0);
        const auto value = static_cast<std::uint64_t>(m_data[k].number().value_or(0));
        for (int b = m_data[k].size - 1; b >= 0; --b) {
            out.push_back(static_cast<std::uint8_t>(value >> (8 * b)));
        }
    }
    return out;
}

bool AsmLayout::laid_out_from(std::size_t line) const
{
    return line < m_line_lays_out.size() &&
           std::find(m_line_lays_out.begin() + static_cast<std::ptrdiff_t>(line),
                     m_line_lays_out.end(), true) != m_line_lays_out.end();
}

void split_repeat(AsmSource& source, const AsmValue& value, std::string_view text)
{
    const std::string line = source.text(value.line);
    const AsmStatement statement = source.statement(value.line);
    if (statement.operands.size() != 2) {
        return;
    }
    const std::optional<std::int64_t> count = AsmLayout(source).number(statement.operands[0].text);
    if (!count || value.part >= std::size_t(*count)) {
        return;
    }
    const std::size_t before = value.part;
    const std::size_t after = static_cast<std::size_t>(*count) - value.part - 1;
    const std::size_t mnemonic_end = statement.mnemonic_begin + statement.mnemonic.size();
    const std::string gap = line.substr(mnemonic_end, statement.operands_begin - mnemonic_end);
    const std::string separator = line.substr(
        statement.operands[0].end, statement.operands[1].begin - statement.operands[0].end);
    const std::string copy = statement.operands[1].text;
    const auto repeat_line = [&](std::size_t copies) {
        return statement.mnemonic + gap +
               format_asm_number_like(statement.operands[0].text,
                                      static_cast<std::int64_t>(copies)) +
               separator + copy;
    };
    std::vector<std::string> lines;
    std::string values = std::string(text);
    if (before >= 2) {
        lines.push_back(repeat_line(before));
    } else if (before == 1) {
        values = copy + separator + values;
    }
    values += after == 1 ? separator + copy : "";
    lines.push_back(dc_of(statement.mnemonic) + gap + values);
    if (after >= 2) {
        lines.push_back(repeat_line(after));
    }
    // The label and the comment stay on the first line; the others are set under it.
    const std::string head = line.substr(0, statement.mnemonic_begin);
    const std::string indent = statement.label.empty() ? head : std::string("\t\t");
    const std::string tail = statement.comment_begin == std::string::npos
                                 ? std::string()
                                 : line.substr(statement.operands_end);
    source.set_line(value.line, head + lines[0] + tail);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        source.insert_line(value.line + k, indent + lines[k]);
    }
}

void split_text(AsmSource& source, const AsmValue& value, std::string_view text)
{
    const AsmStatement& statement = source.statement(value.line);
    const std::string operand = statement.operands[value.operand].text;
    const std::optional<std::string> content = parse_asm_quoted(operand);
    const std::optional<std::int64_t> code = written_number(text);
    if (!content || !code) {
        return;
    }
    std::vector<std::string> chars = characters(*content);
    const char quote = operand[0];
    if (value.part >= chars.size()) {
        return;
    }
    if (*code >= 32 && *code < 127) {
        chars[value.part] = std::string(1, static_cast<char>(*code));
        source.set_operand(value.line, value.operand, quoted(chars, 0, chars.size(), quote));
        return;
    }
    std::string replaced;
    if (value.part > 0) {
        replaced = quoted(chars, 0, value.part, quote) + ",";
    }
    replaced += std::to_string(*code);
    if (value.part + 1 < chars.size()) {
        replaced += "," + quoted(chars, value.part + 1, chars.size(), quote);
    }
    source.set_operand(value.line, value.operand, replaced);
}

std::optional<std::string> datum_text_to_write(const AsmValue& datum, std::string_view text)
{
    const std::optional<std::int64_t> wanted = written_number(text);
    if (!wanted) {
        return text == datum.text ? std::nullopt : std::optional<std::string>(text);
    }
    const std::uint64_t mask = size_mask(datum.size);
    // Text the layout cannot read reads as 0, as the readers take it.
    const std::int64_t old = datum.number().value_or(0);
    if ((static_cast<std::uint64_t>(old) & mask) == (static_cast<std::uint64_t>(*wanted) & mask)) {
        return std::nullopt;
    }
    if (datum.form == AsmDatumForm::CHARACTER) {
        return std::to_string(static_cast<std::uint64_t>(*wanted) & mask);
    }
    if (!parse_asm_number(datum.text)) {
        return std::string(text);
    }
    return format_datum_like(datum.text, *wanted, datum.size);
}

} // namespace buildtree
