// Assembler source lines, cut as the assembler cuts them, and sources changed in place.
#include "buildtree/asm_source.h"

#include "buildtree/asm_layout.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "platform/os/atomic_file.h"
#include "platform/os/text_codec.h"

#include <algorithm>
#include <array>

namespace buildtree {

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

char lower_ascii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The end of a name or mnemonic starting at `i`: the first blank, tab, ":", ";" or "=".
std::size_t name_end(std::string_view line, std::size_t i)
{
    while (i < line.size() && !is_blank(line[i]) && line[i] != ':' && line[i] != ';' &&
           line[i] != '=') {
        ++i;
    }
    return i;
}

std::size_t skip_blanks(std::string_view line, std::size_t i)
{
    while (i < line.size() && is_blank(line[i])) {
        ++i;
    }
    return i;
}

// Cuts the operand field [begin, line end) into operands up to a ";" outside quotes; returns
// where the field ends.
std::size_t cut_operands(std::string_view line, std::size_t begin, AsmStatement& statement)
{
    std::size_t i = begin;
    std::size_t start = begin;
    char quote = 0;
    int depth = 0;
    const auto add = [&](std::size_t from, std::size_t to) {
        while (from < to && is_blank(line[from])) {
            ++from;
        }
        while (to > from && is_blank(line[to - 1])) {
            --to;
        }
        statement.operands.push_back({std::string(line.substr(from, to - from)), from, to});
    };
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            break;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            depth = std::max(0, depth - 1);
        } else if (c == ',' && depth == 0) {
            add(start, i);
            start = i + 1;
        }
    }
    std::size_t field_end = i;
    while (field_end > begin && is_blank(line[field_end - 1])) {
        --field_end;
    }
    if (field_end > begin || !statement.operands.empty()) {
        add(start, i);
    }
    if (i < line.size()) {
        statement.comment_begin = i;
    }
    return field_end;
}

} // namespace

bool same_name_ignoring_case(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower_ascii(x) == lower_ascii(y);
           });
}

bool AsmStatement::is(std::string_view name) const
{
    return same_name_ignoring_case(mnemonic, name);
}

namespace {

// The size a directive's suffix gives its data; no suffix means words, as the assembler takes it.
int sized_directive(const AsmStatement& statement, const std::string& base)
{
    if (statement.is(base + ".b")) {
        return 1;
    }
    if (statement.is(base + ".w") || statement.is(base)) {
        return 2;
    }
    return statement.is(base + ".l") ? 4 : 0;
}

} // namespace

bool AsmStatement::is_equate() const
{
    return is("equ") || is("=") || is("set");
}

int AsmStatement::data_size() const
{
    return sized_directive(*this, "dc");
}

int AsmStatement::repeat_size() const
{
    return sized_directive(*this, "dcb");
}

bool AsmStatement::is_data() const
{
    return data_size() != 0;
}

std::string_view AsmStatement::operand_field(std::string_view line) const
{
    if (operands.empty() || operands_end <= operands_begin || operands_end > line.size()) {
        return {};
    }
    return line.substr(operands_begin, operands_end - operands_begin);
}

AsmStatement parse_asm_statement(std::string_view line)
{
    AsmStatement statement;
    if (line.empty()) {
        return statement;
    }
    if (line[0] == '*' || line[0] == ';') {
        statement.comment_begin = 0;
        return statement;
    }
    std::size_t i = 0;
    if (!is_blank(line[0])) {
        // A name in column 1 is a label, with or without its colon.
        i = name_end(line, 0);
        statement.label = std::string(line.substr(0, i));
        while (i < line.size() && line[i] == ':') {
            ++i;
        }
    } else {
        // An indented name is a label only with its colon.
        const std::size_t start = skip_blanks(line, 0);
        const std::size_t end = name_end(line, start);
        if (end > start && end < line.size() && line[end] == ':') {
            statement.label = std::string(line.substr(start, end - start));
            i = end;
            while (i < line.size() && line[i] == ':') {
                ++i;
            }
        }
    }
    i = skip_blanks(line, i);
    if (i >= line.size() || line[i] == ';') {
        statement.comment_begin = i < line.size() ? i : std::string::npos;
        return statement;
    }
    statement.mnemonic_begin = i;
    const std::size_t mnemonic_end = line[i] == '=' ? i + 1 : name_end(line, i);
    statement.mnemonic = std::string(line.substr(i, mnemonic_end - i));
    i = skip_blanks(line, mnemonic_end);
    statement.operands_begin = i;
    statement.operands_end = cut_operands(line, i, statement);
    return statement;
}

namespace {

std::string file_operand(const AsmStatement& statement, std::string_view directive)
{
    if (!statement.is(directive) || statement.operands.empty()) {
        return "";
    }
    const std::string& text = statement.operands[0].text;
    return parse_asm_quoted(text).value_or(text);
}

} // namespace

std::string incbin_file(const AsmStatement& statement)
{
    return file_operand(statement, "incbin");
}

std::string include_file(const AsmStatement& statement)
{
    return file_operand(statement, "include");
}

std::optional<AsmNumberParts> scan_asm_number(std::string_view text, std::uint64_t cap)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    AsmNumberParts parts;
    std::size_t i = 0;
    parts.negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') {
        ++i;
    }
    unsigned base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == '%')) {
        base = text[i] == '$' ? 16 : 2;
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    for (; i < text.size(); ++i) {
        const char c = lower_ascii(text[i]);
        unsigned digit = base;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        }
        if (digit >= base) {
            return std::nullopt;
        }
        parts.magnitude =
            parts.magnitude > (cap - digit) / base ? cap : parts.magnitude * base + digit;
    }
    return parts;
}

std::optional<std::int64_t> parse_asm_number(std::string_view text)
{
    // One past the largest magnitude: a value held there is past 64 bits.
    constexpr std::uint64_t PAST = static_cast<std::uint64_t>(INT64_MAX) + 1;
    const std::optional<AsmNumberParts> parts = scan_asm_number(text, PAST);
    if (!parts || parts->magnitude == PAST) {
        return std::nullopt;
    }
    const auto magnitude = static_cast<std::int64_t>(parts->magnitude);
    return parts->negative ? -magnitude : magnitude;
}

std::string format_asm_number_like(std::string_view model, std::int64_t value)
{
    const std::size_t first = model.find_first_not_of(" \t+-");
    const char prefix = first == std::string_view::npos ? 0 : model[first];
    if (prefix != '$' && prefix != '%') {
        return std::to_string(value);
    }
    const std::string_view digits = model.substr(first + 1, model.find_last_not_of(" \t") - first);
    const bool lower = digits.find_first_of("abcdef") != std::string_view::npos;
    const unsigned base = prefix == '$' ? 16 : 2;
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string out;
    do {
        const auto digit = static_cast<unsigned>(magnitude % base);
        out.insert(out.begin(), static_cast<char>(digit < 10 ? '0' + digit
                                                  : lower    ? 'a' + digit - 10
                                                             : 'A' + digit - 10));
        magnitude /= base;
    } while (magnitude != 0);
    if (out.size() < digits.size()) {
        out.insert(0, digits.size() - out.size(), '0');
    }
    return (value < 0 ? "-" : "") + std::string(1, prefix) + out;
}

std::string format_datum_like(std::string_view model, std::int64_t value, int size)
{
    const std::uint64_t mask =
        size >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * std::max(size, 1))) - 1;
    const bool bits = model.find_first_of("$%") != std::string_view::npos;
    const std::uint64_t datum = static_cast<std::uint64_t>(value) & mask;
    if (bits) {
        return format_asm_number_like(model, static_cast<std::int64_t>(datum));
    }
    // A negative decimal takes a datum with its top bit set as negative too ($FFF0 as -16).
    const bool top_bit = size < 8 && (datum >> (8 * std::max(size, 1) - 1)) != 0;
    if (top_bit && model.find('-') != std::string_view::npos) {
        return format_asm_number_like(model, static_cast<std::int64_t>(datum) -
                                                 static_cast<std::int64_t>(mask) - 1);
    }
    return format_asm_number_like(model, value);
}

std::optional<std::string> parse_asm_quoted(std::string_view text)
{
    if (text.size() < 2 || (text[0] != '"' && text[0] != '\'') || text.back() != text[0]) {
        return std::nullopt;
    }
    const char quote = text[0];
    std::string out;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == quote) {
            if (i + 2 >= text.size() || text[i + 1] != quote) {
                return std::nullopt;
            }
            ++i;
        }
        out += text[i];
    }
    return out;
}

AsmSource AsmSource::from_bytes(std::string_view bytes)
{
    AsmSource source;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto [end, next] = tree_line_span(bytes, pos);
        Line line;
        line.raw = std::string(bytes.substr(pos, end - pos));
        line.end = std::string(bytes.substr(end, next - end));
        line.text = os::ansi_to_utf8(line.raw);
        line.statement = parse_asm_statement(line.text);
        source.m_lines.push_back(std::move(line));
        pos = next;
    }
    return source;
}

std::optional<AsmSource> AsmSource::read_file(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = read_file_bytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return from_bytes(*bytes);
}

std::optional<AsmSource> AsmSource::read(std::string_view tree_path)
{
    return read_file(resolve_tree_path(tree_path));
}

std::vector<std::string> AsmSource::texts() const
{
    std::vector<std::string> out;
    out.reserve(m_lines.size());
    for (const Line& line : m_lines) {
        out.push_back(line.text);
    }
    return out;
}

std::optional<std::size_t> AsmSource::find_label(std::string_view label) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].statement.label == label) {
            return i;
        }
    }
    return std::nullopt;
}

void AsmSource::set_value(const AsmValue& value, std::string_view text)
{
    switch (value.form) {
    case AsmDatumForm::VALUE:
        set_operand(value.line, value.operand, text);
        break;
    case AsmDatumForm::REPEAT:
        split_repeat(*this, value, text);
        break;
    case AsmDatumForm::CHARACTER:
        split_text(*this, value, text);
        break;
    }
}

void AsmSource::set_operand(std::size_t line, std::size_t operand, std::string_view text)
{
    if (line >= m_lines.size() || operand >= m_lines[line].statement.operands.size()) {
        return;
    }
    const AsmOperand& old = m_lines[line].statement.operands[operand];
    if (old.text == text) {
        return;
    }
    std::string replaced = m_lines[line].text;
    replaced.replace(old.begin, old.end - old.begin, text);
    set_line(line, replaced);
}

void AsmSource::set_line(std::size_t line, std::string_view text)
{
    if (line >= m_lines.size() || m_lines[line].text == text) {
        return;
    }
    Line& changed = m_lines[line];
    changed.text = std::string(text);
    changed.raw.clear();
    changed.edited = true;
    changed.statement = parse_asm_statement(changed.text);
    m_changed = true;
}

std::string AsmSource::line_end() const
{
    for (const Line& line : m_lines) {
        if (!line.end.empty()) {
            return line.end;
        }
    }
    return "\r\n";
}

void AsmSource::insert_line(std::size_t before, std::string_view text)
{
    before = std::min(before, m_lines.size());
    Line line;
    line.text = std::string(text);
    line.end = line_end();
    line.edited = true;
    line.statement = parse_asm_statement(line.text);
    if (before == m_lines.size() && !m_lines.empty() && m_lines.back().end.empty()) {
        // The new last line takes over the missing line end of the old last line.
        m_lines.back().end = line.end;
        line.end.clear();
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(before), std::move(line));
    m_changed = true;
}

void AsmSource::erase_line(std::size_t line)
{
    if (line >= m_lines.size()) {
        return;
    }
    if (line + 1 == m_lines.size() && line > 0 && m_lines[line].end.empty()) {
        m_lines[line - 1].end.clear();
    }
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(line));
    m_changed = true;
}

std::string AsmSource::bytes() const
{
    std::string out;
    for (const Line& line : m_lines) {
        const std::string text = line.edited ? os::utf8_to_ansi(line.text) : line.raw;
        out += text;
        out += tree_line_end_after(text, line.end);
    }
    return out;
}

bool AsmSource::write(std::string_view tree_path) const
{
    return write_tree_bytes(tree_path, bytes());
}

bool AsmSource::write_file(const std::filesystem::path& path) const
{
    return !path.empty() && os::write_file_atomic(path, bytes());
}

} // namespace buildtree
