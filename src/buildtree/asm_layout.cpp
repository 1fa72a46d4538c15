// The data a source lays out, and tables read and written through them.
#include "buildtree/asm_layout.h"

#include "buildtree/asm_expression.h"
#include "platform/os/text_codec.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace buildtree {

namespace {

// No table the game reads is longer than the cartridge (CARTRIDGE_BYTES), and no list it reads
// to a terminator or an end label comes near 64 KB: a longer read is no table of the game's, so
// it reads nothing rather than make millions of elements out of a repeat.
constexpr std::size_t LIST_BYTES = 0x10000;
// Nor are its operands long: a list whose data spell more than this reads nothing too, or a repeat
// of a long operand would copy its text once per copy.
constexpr std::size_t LIST_TEXT_BYTES = 0x400000;

// The most copies a repeat may lay out: the cartridge's whole address space of bytes. A larger
// count is no table's, so it ends a run as an unknown size does.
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

// How many bytes of a datum of `size` at `begin` follow byte `at` of it.
std::size_t datum_size_left(std::size_t begin, std::size_t at, std::size_t size)
{
    return size - 1 - (at - begin) % size;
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

// The value a datum's operand reads as: `resolve` for a number, a quoted text or a name.
template <typename Resolve>
std::optional<std::int64_t> reading_of(const AsmValue& datum, const Resolve& resolve)
{
    return datum.form == AsmDatumForm::CHARACTER ? written_number(datum.text) : resolve(datum.text);
}

std::string hex_text(std::uint64_t value, int size)
{
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string out = "$";
    for (int d = 2 * size - 1; d >= 0; --d) {
        out += DIGITS[(value >> (4 * d)) & 0xF];
    }
    return out;
}

} // namespace

// One pass over the lines, as the assembler makes it.
class AsmLayout::Builder {
public:
    Builder(AsmLayout& layout, const AsmSource& source) : m_layout(layout), m_source(source) {}

    void run()
    {
        for (std::size_t i = 0; i < m_source.size(); ++i) {
            const AsmStatement& statement = m_source.statement(i);
            if (statement.names_offset()) {
                m_labels.insert(statement.label);
            }
            if ((statement.is("equ") || statement.is("=")) && !statement.label.empty() &&
                statement.operands.size() == 1) {
                m_layout.m_equates.emplace(statement.label, statement.operands[0].text);
            }
        }
        m_layout.m_run_first.push_back(0);
        for (std::size_t i = 0; i < m_source.size(); ++i) {
            add_line(i);
        }
    }

private:
    // One if ... endif.
    struct Condition {
        bool outer_active = true; // the lines around it are assembled
        bool active = false;      // the lines of the branch at hand are
        bool taken = false;       // a branch was taken
        bool unknown = false;     // a condition could not be evaluated: nothing inside counts
    };

    bool active() const
    {
        return m_conditions.empty() || (m_conditions.back().active && !m_conditions.back().unknown);
    }

    // The branch the lines at hand stand in.
    AsmBranch branch() const
    {
        for (const Condition& c : m_conditions) {
            if (c.unknown) {
                return AsmBranch::UNKNOWN;
            }
            if (!c.active) {
                return AsmBranch::SKIPPED;
            }
        }
        return AsmBranch::TAKEN;
    }

    void end_run()
    {
        m_layout.m_run_first.push_back(m_layout.m_entries.size());
        m_offset = 0;
    }

    std::optional<std::int64_t> number(std::string_view operand) const
    {
        return m_layout.resolve(operand, m_sets);
    }

    // A datum or a repeat count as the assembler computes it: a number, a name, or an expression
    // of them.
    std::optional<std::int64_t> datum_value(std::string_view operand) const
    {
        if (const std::optional<std::int64_t> value = number(operand)) {
            return value;
        }
        return evaluate_asm_expression(operand,
                                       [&](std::string_view name) { return number(name); });
    }

    std::optional<std::int64_t> evaluate(const AsmStatement& statement) const
    {
        if (statement.operands.size() != 1) {
            return std::nullopt;
        }
        return evaluate_asm_expression(statement.operands[0].text,
                                       [&](std::string_view name) { return number(name); });
    }

    bool defined(std::string_view name) const
    {
        const std::string key(name);
        return m_sets.contains(key) || m_layout.m_equates.contains(key) ||
               m_layout.m_outside.contains(name) || m_labels.contains(key);
    }

    // The condition an if-directive gives; empty when it cannot be evaluated.
    std::optional<bool> condition(const AsmStatement& statement) const
    {
        if (statement.is("ifd") || statement.is("ifnd")) {
            if (statement.operands.size() != 1) {
                return std::nullopt;
            }
            return defined(statement.operands[0].text) == statement.is("ifd");
        }
        const std::optional<std::int64_t> value = evaluate(statement);
        if (!value) {
            return std::nullopt;
        }
        return statement.is("ifeq") ? *value == 0 : *value != 0;
    }

    // Follows a conditional directive; false for any other line.
    bool conditional(const AsmStatement& statement)
    {
        if (statement.is("if") || statement.is("ifd") || statement.is("ifnd") ||
            statement.is("ifeq") || statement.is("ifne")) {
            Condition c;
            c.outer_active = active();
            if (c.outer_active) {
                const std::optional<bool> holds = condition(statement);
                c.unknown = !holds;
                c.active = holds.value_or(false);
                c.taken = c.active;
                if (c.unknown) {
                    end_run();
                }
            }
            m_conditions.push_back(c);
            return true;
        }
        if (m_conditions.empty()) {
            return statement.is("else") || statement.is("elseif") || statement.is("endif") ||
                   statement.is("endc");
        }
        Condition& c = m_conditions.back();
        if (statement.is("else") || (statement.is("elseif") && statement.operands.empty())) {
            c.active = c.outer_active && !c.taken;
            c.taken = true;
        } else if (statement.is("elseif")) {
            const std::optional<bool> holds =
                c.outer_active && !c.taken && !c.unknown ? condition(statement) : false;
            if (!holds) {
                c.unknown = true;
                end_run();
            }
            c.active = holds.value_or(false);
            c.taken = c.taken || c.active;
        } else if (statement.is("endif") || statement.is("endc")) {
            if (c.unknown && c.outer_active) {
                end_run();
            }
            m_conditions.pop_back();
        } else {
            return false;
        }
        return true;
    }

    void place(const AsmValue& datum, std::size_t copies)
    {
        Entry entry{datum, copies, m_layout.m_run_first.size() - 1};
        entry.first.offset = m_offset;
        entry.first.reading =
            reading_of(entry.first, [&](std::string_view text) { return datum_value(text); });
        m_offset = entry.end();
        m_layout.m_entries.push_back(std::move(entry));
    }

    // The assembler evens the offset for word and long data as `even` does (its automatic
    // even): a label on the data's own line names the data, one on a line before it the pad.
    void align(int size, LineSpot& spot)
    {
        if (size > 1) {
            even();
        }
        spot.offset = m_offset;
    }

    void even()
    {
        m_offset += m_offset % 2;
        std::vector<std::size_t>& evened = m_layout.m_run_evened;
        evened.resize(m_layout.m_run_first.size(), 0);
        evened.back() = m_layout.m_entries.size() + 1;
    }

    void add_data(std::size_t i, const AsmStatement& statement, int size)
    {
        for (std::size_t k = 0; k < statement.operands.size(); ++k) {
            const std::string& text = statement.operands[k].text;
            const std::optional<std::string> chars =
                size == 1 ? parse_asm_quoted(text) : std::nullopt;
            if (!chars) {
                place({i, k, size, text}, 1);
                continue;
            }
            const std::vector<std::string> each = characters(*chars);
            for (std::size_t c = 0; c < each.size(); ++c) {
                place({i, k, 1, quoted(each, c, c + 1, text[0]), AsmDatumForm::CHARACTER, c}, 1);
            }
        }
    }

    void add_line(std::size_t i)
    {
        const AsmStatement& statement = m_source.statement(i);
        LineSpot spot{m_layout.m_entries.size(), m_layout.m_run_first.size() - 1, m_offset};
        const bool assembled = active();
        spot.branch = branch();
        const std::size_t runs = m_layout.m_run_first.size();
        spot.names_offset = assembled && statement.names_offset();
        if (m_in_macro) {
            m_in_macro = !statement.is("endm");
            spot.names_offset = false;
        } else if (conditional(statement) || !assembled) {
            // A branch the assembler skips lays out nothing.
        } else if (statement.is("macro")) {
            m_in_macro = true;
            spot.names_offset = false;
        } else if (statement.is("set")) {
            if (statement.operands.size() == 1) {
                const std::optional<std::int64_t> value = evaluate(statement);
                m_sets[statement.label] =
                    value ? std::to_string(*value) : statement.operands[0].text;
            }
        } else if (statement.is("even")) {
            even();
        } else if (const int size = statement.data_size()) {
            align(size, spot);
            add_data(i, statement, size);
            spot.lays_out = true;
        } else if (add_repeat(i, statement, spot)) {
            spot.lays_out = true;
        } else if (!lays_out_nothing(statement)) {
            end_run();
            spot.lays_out = true;
        }
        // A condition that cannot be evaluated ends the run as an unknown size does.
        spot.lays_out = spot.lays_out || m_layout.m_run_first.size() != runs;
        m_layout.m_lines.push_back(spot);
    }

    bool add_repeat(std::size_t i, const AsmStatement& statement, LineSpot& spot)
    {
        const int size = statement.repeat_size();
        if (size == 0 || statement.operands.size() != 2) {
            return false;
        }
        const std::int64_t count = datum_value(statement.operands[0].text).value_or(-1);
        if (count < 0 || count > MAX_REPEAT_COUNT) {
            return false;
        }
        spot.copies = static_cast<std::size_t>(count);
        align(size, spot);
        if (count > 0) {
            place({i, 1, size, statement.operands[1].text, AsmDatumForm::REPEAT}, spot.copies);
        }
        return true;
    }

    AsmLayout& m_layout;
    const AsmSource& m_source;
    std::set<std::string> m_labels;
    std::map<std::string, std::string> m_sets;
    std::vector<Condition> m_conditions;
    std::size_t m_offset = 0;
    bool m_in_macro = false;

public:
    const std::map<std::string, std::string>& sets() const { return m_sets; }
};

AsmLayout::AsmLayout(const AsmSource& source, const AsmEquates& outside) : m_outside(outside)
{
    Builder builder(*this, source);
    builder.run();
    m_sets = builder.sets();
    m_run_evened.resize(m_run_first.size(), 0);
}

AsmValue AsmLayout::copy(const Entry& entry, std::size_t k, bool with_text) const
{
    AsmValue out;
    out.line = entry.first.line;
    out.operand = entry.first.operand;
    out.size = entry.first.size;
    if (with_text) {
        out.text = entry.first.text;
    }
    out.form = entry.first.form;
    out.offset = entry.first.offset;
    out.reading = entry.first.reading;
    out.composed = entry.first.composed;
    out.part = entry.first.form == AsmDatumForm::REPEAT ? k : entry.first.part;
    out.offset += k * static_cast<std::size_t>(entry.first.size);
    return out;
}

const std::vector<AsmValue>& AsmLayout::data() const
{
    if (!m_data) {
        m_data.emplace();
        for (const Entry& entry : m_entries) {
            for (std::size_t k = 0; k < entry.copies; ++k) {
                m_data->push_back(copy(entry, k));
            }
        }
    }
    return *m_data;
}

void AsmLayout::expand(std::size_t first, const std::function<bool(const AsmValue&)>& more) const
{
    if (first >= m_entries.size()) {
        return;
    }
    const std::size_t run = m_entries[first].run;
    for (std::size_t e = first; e < m_entries.size() && m_entries[e].run == run; ++e) {
        for (std::size_t k = 0; k < m_entries[e].copies; ++k) {
            if (!more(copy(m_entries[e], k))) {
                return;
            }
        }
    }
}

std::vector<AsmValue> AsmLayout::read(std::size_t label_line, std::size_t count) const
{
    std::vector<AsmValue> out;
    if (label_line >= m_lines.size() || count == 0) {
        return out;
    }
    const LineSpot& spot = m_lines[label_line];
    if (spot.first_entry < m_entries.size() && m_entries[spot.first_entry].run == spot.run) {
        expand(spot.first_entry, [&](const AsmValue& datum) {
            out.push_back(datum);
            return out.size() < count;
        });
    }
    return out;
}

std::size_t AsmLayout::entry_at(std::size_t run, std::size_t offset) const
{
    const auto begin = m_entries.begin() + static_cast<std::ptrdiff_t>(m_run_first[run]);
    const auto end = run + 1 < m_run_first.size()
                         ? m_entries.begin() + static_cast<std::ptrdiff_t>(m_run_first[run + 1])
                         : m_entries.end();
    auto it = std::upper_bound(begin, end, offset, [](std::size_t at, const Entry& entry) {
        return at < entry.first.offset;
    });
    if (it != begin && std::prev(it)->end() > offset) {
        --it;
    }
    return static_cast<std::size_t>(it - m_entries.begin());
}

std::optional<AsmValue> AsmLayout::element_at(std::size_t run, std::size_t offset, int size) const
{
    const std::size_t e = entry_at(run, offset);
    const std::size_t run_end =
        run + 1 < m_run_first.size() ? m_run_first[run + 1] : m_entries.size();
    if (e >= run_end || m_entries[run_end - 1].end() < offset + std::size_t(size)) {
        return std::nullopt;
    }
    const Entry& entry = m_entries[e];
    const auto datum_size = static_cast<std::size_t>(entry.first.size);
    if (entry.first.offset <= offset && entry.first.size == size &&
        (offset - entry.first.offset) % datum_size == 0) {
        return copy(entry, (offset - entry.first.offset) / datum_size);
    }
    AsmValue out = entry.first.offset <= offset
                       ? copy(entry, (offset - entry.first.offset) / datum_size, false)
                       : copy(entry, 0, false);
    out.size = size;
    out.offset = offset;
    out.composed = true;
    std::uint64_t value = 0;
    bool known = true;
    for (std::size_t b = offset; b < offset + std::size_t(size); ++b) {
        const Entry& holder = m_entries[entry_at(run, b)];
        std::uint64_t byte = 0; // a pad byte
        if (holder.first.offset <= b && b < holder.end()) {
            const std::size_t from_end = datum_size_left(
                holder.first.offset, b, static_cast<std::size_t>(holder.first.size));
            known = known && holder.first.reading.has_value();
            byte =
                (static_cast<std::uint64_t>(holder.first.reading.value_or(0)) >> (8 * from_end)) &
                0xFF;
        }
        value = (value << 8) | byte;
    }
    out.reading =
        known ? std::optional<std::int64_t>(static_cast<std::int64_t>(value)) : std::nullopt;
    out.text = known ? hex_text(value, size) : std::string();
    return out;
}

std::size_t AsmLayout::run_end_offset(std::size_t run) const
{
    const std::size_t run_end =
        run + 1 < m_run_first.size() ? m_run_first[run + 1] : m_entries.size();
    return run_end > m_run_first[run] ? m_entries[run_end - 1].end() : 0;
}

std::vector<AsmValue> AsmLayout::elements(std::size_t label_line, int size, std::size_t count) const
{
    return elements_within(label_line, size, count, CARTRIDGE_BYTES);
}

std::vector<AsmValue> AsmLayout::elements_within(std::size_t label_line, int size,
                                                 std::size_t count, std::size_t most_bytes) const
{
    std::vector<AsmValue> out;
    if (label_line >= m_lines.size() || size <= 0) {
        return out;
    }
    const LineSpot& spot = m_lines[label_line];
    const std::size_t end_offset = run_end_offset(spot.run);
    const std::size_t there =
        end_offset > spot.offset ? (end_offset - spot.offset) / std::size_t(size) : 0;
    count = std::min(count, there);
    if (count > most_bytes / std::size_t(size)) {
        return out;
    }
    out.reserve(count);
    std::size_t text_bytes = 0;
    for (std::size_t k = 0; k < count; ++k) {
        std::optional<AsmValue> element =
            element_at(spot.run, spot.offset + k * std::size_t(size), size);
        if (!element) {
            break;
        }
        text_bytes += element->text.size();
        if (most_bytes <= LIST_BYTES && text_bytes > LIST_TEXT_BYTES) {
            return {};
        }
        out.push_back(std::move(*element));
    }
    return out;
}

std::size_t AsmLayout::count_to(std::size_t label_line, int size, std::int64_t terminator,
                                std::size_t most) const
{
    const std::uint64_t mask = size_mask(size);
    const auto is_terminator = [&](const AsmValue& element) {
        const std::optional<std::int64_t> value = element.number();
        return value && (static_cast<std::uint64_t>(*value) & mask) ==
                            (static_cast<std::uint64_t>(terminator) & mask);
    };
    const LineSpot& spot = m_lines[label_line];
    const auto step = static_cast<std::size_t>(size);
    std::size_t count = 0;
    for (std::size_t offset = spot.offset;;) {
        const std::optional<AsmValue> element = element_at(spot.run, offset, size);
        if (!element || count >= most) {
            return std::min(count, most);
        }
        const Entry& entry = m_entries[entry_at(spot.run, offset)];
        const auto datum_size = static_cast<std::size_t>(entry.first.size);
        // Inside a repeat the elements come back every `period` bytes: when none of one period
        // is the terminator, none of the copies left is.
        const std::size_t period = std::max(step, datum_size);
        const std::size_t inside = entry.first.offset <= offset && offset < entry.end()
                                       ? (entry.end() - offset) / step
                                       : 0;
        if (inside > period / step) {
            for (std::size_t k = 0; k < period / step; ++k) {
                const std::optional<AsmValue> next = element_at(spot.run, offset + k * step, size);
                if (next && is_terminator(*next)) {
                    return std::min(count + k + 1, most);
                }
            }
            count += inside;
            offset += inside * step;
            continue;
        }
        ++count;
        if (is_terminator(*element)) {
            return count;
        }
        offset += step;
    }
}

std::vector<AsmValue> AsmLayout::elements_to(std::size_t label_line, int size,
                                             std::int64_t terminator, std::size_t most) const
{
    if (label_line >= m_lines.size() || size <= 0) {
        return {};
    }
    return elements_within(label_line, size, count_to(label_line, size, terminator, most),
                           LIST_BYTES);
}

std::vector<AsmValue> AsmLayout::elements_until(std::size_t label_line, int size,
                                                std::size_t end_line) const
{
    if (label_line >= m_lines.size() || size <= 0) {
        return {};
    }
    const LineSpot& from = m_lines[label_line];
    if (end_line >= m_lines.size() || end_line <= label_line || m_lines[end_line].run != from.run) {
        return elements_within(label_line, size, SIZE_MAX, LIST_BYTES);
    }
    const std::size_t count = (m_lines[end_line].offset - from.offset) / std::size_t(size);
    return elements_within(label_line, size, count, LIST_BYTES);
}

std::optional<std::string> AsmLayout::bytes_to(std::size_t label_line, std::uint8_t terminator,
                                               std::size_t most) const
{
    if (label_line >= m_lines.size()) {
        return std::nullopt;
    }
    const LineSpot& spot = m_lines[label_line];
    const std::size_t run_end =
        spot.run + 1 < m_run_first.size() ? m_run_first[spot.run + 1] : m_entries.size();
    const char ends = static_cast<char>(terminator);
    std::string out;
    std::size_t offset = spot.offset;
    for (std::size_t e = entry_at(spot.run, offset); e < run_end; ++e) {
        const Entry& entry = m_entries[e];
        for (; offset < entry.first.offset; ++offset) { // pad bytes
            if (ends == 0) {
                return out;
            }
            out += '\0';
        }
        if (!entry.first.reading) {
            return std::nullopt;
        }
        // One copy's bytes, then the copies from `offset` up to the terminator.
        std::string copy;
        for (int b = entry.first.size - 1; b >= 0; --b) {
            copy += static_cast<char>(static_cast<std::uint64_t>(*entry.first.reading) >> (8 * b));
        }
        const std::size_t from = offset - entry.first.offset;
        const std::size_t total = entry.end() - entry.first.offset;
        std::size_t to = total;
        if (copy.find(ends) != std::string::npos) {
            // Within one period of the copies from `from` on, if anywhere.
            for (std::size_t at = from; at < std::min(total, from + copy.size()); ++at) {
                if (copy[at % copy.size()] == ends) {
                    to = at;
                    break;
                }
            }
        }
        if (out.size() + (to - from) > std::min(most, CARTRIDGE_BYTES - 1)) {
            return std::nullopt;
        }
        if (copy.size() == 1) {
            out.append(to - from, copy[0]);
        } else {
            for (std::size_t at = from; at < to; ++at) {
                out += copy[at % copy.size()];
            }
        }
        if (to < total) {
            return out;
        }
        offset = entry.end();
    }
    return std::nullopt;
}

std::vector<AsmValue> AsmLayout::read_to(std::size_t label_line, std::int64_t terminator) const
{
    std::vector<AsmValue> out;
    if (label_line >= m_lines.size()) {
        return out;
    }
    const LineSpot& spot = m_lines[label_line];
    const std::size_t first = spot.first_entry;
    if (first >= m_entries.size() || m_entries[first].run != spot.run) {
        return out;
    }
    // Counted entry by entry, so a repeat costs one look, not one per copy.
    std::size_t data = 0;
    std::size_t bytes = 0;
    for (std::size_t e = first; e < m_entries.size() && m_entries[e].run == spot.run; ++e) {
        const Entry& entry = m_entries[e];
        const std::optional<std::int64_t> value = entry.first.number();
        const std::uint64_t mask = size_mask(entry.first.size);
        const bool ends = value && (static_cast<std::uint64_t>(*value) & mask) ==
                                       (static_cast<std::uint64_t>(terminator) & mask);
        data += ends ? 1 : entry.copies;
        bytes += (ends ? 1 : entry.copies) * static_cast<std::size_t>(entry.first.size);
        if (ends) {
            break;
        }
    }
    if (bytes > LIST_BYTES) {
        return out;
    }
    out.reserve(data);
    std::size_t text_bytes = 0;
    expand(first, [&](const AsmValue& datum) {
        text_bytes += datum.text.size();
        out.push_back(datum);
        return out.size() < data && text_bytes <= LIST_TEXT_BYTES;
    });
    if (text_bytes > LIST_TEXT_BYTES) {
        out.clear();
    }
    return out;
}

std::optional<std::int64_t> AsmLayout::resolve(std::string_view operand,
                                               const std::map<std::string, std::string>& sets) const
{
    std::string text(operand);
    // An equate may name another; a loop of names ends after a few steps.
    for (int depth = 0; depth < 8; ++depth) {
        if (const std::optional<std::int64_t> value = parse_asm_number(text)) {
            return value;
        }
        if (const std::optional<std::int64_t> value = quoted_asm_value(text)) {
            return value;
        }
        if (const auto set = sets.find(text); set != sets.end()) {
            text = set->second;
        } else if (const auto equate = m_equates.find(text); equate != m_equates.end()) {
            text = equate->second;
        } else if (const auto outside = m_outside.find(text); outside != m_outside.end()) {
            return outside->second;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> AsmLayout::number(std::string_view operand) const
{
    return resolve(operand, m_sets);
}

AsmEquates AsmLayout::equates() const
{
    AsmEquates out = m_outside;
    for (const auto* names : {&m_equates, &m_sets}) {
        for (const auto& [name, text] : *names) {
            if (const std::optional<std::int64_t> value = number(name)) {
                out[name] = *value;
            }
        }
    }
    return out;
}

std::size_t AsmLayout::offset_of(std::size_t line) const
{
    return line < m_lines.size() ? m_lines[line].offset : 0;
}

bool AsmLayout::evens_after(std::size_t line) const
{
    return line < m_lines.size() && m_run_evened[m_lines[line].run] > m_lines[line].first_entry;
}

std::size_t AsmLayout::repeat_count(std::size_t line) const
{
    return line < m_lines.size() ? m_lines[line].copies : 0;
}

std::vector<std::uint8_t> AsmLayout::bytes() const
{
    std::vector<std::uint8_t> out;
    std::size_t run_start = 0;
    for (std::size_t e = 0; e < m_entries.size(); ++e) {
        const Entry& entry = m_entries[e];
        if (e > 0 && entry.run != m_entries[e - 1].run) {
            run_start = out.size();
        }
        out.resize(run_start + entry.first.offset, 0);
        const auto value = static_cast<std::uint64_t>(entry.first.number().value_or(0));
        std::vector<std::uint8_t> one;
        for (int b = entry.first.size - 1; b >= 0; --b) {
            one.push_back(static_cast<std::uint8_t>(value >> (8 * b)));
        }
        for (std::size_t k = 0; k < entry.copies; ++k) {
            out.insert(out.end(), one.begin(), one.end());
        }
    }
    return out;
}

bool AsmLayout::laid_out_from(std::size_t line, std::size_t before) const
{
    const auto at = [&](std::size_t k) {
        return m_lines.begin() + static_cast<std::ptrdiff_t>(std::min(k, m_lines.size()));
    };
    return std::any_of(at(line), at(std::max(line, before)),
                       [](const LineSpot& spot) { return spot.lays_out; });
}

AsmBranch AsmLayout::branch(std::size_t line) const
{
    return line < m_lines.size() ? m_lines[line].branch : AsmBranch::TAKEN;
}

void split_repeat(AsmSource& source, const AsmValue& copy, std::size_t count,
                  const std::map<std::size_t, std::string>& edits)
{
    const std::string line = source.text(copy.line);
    const AsmStatement statement = source.statement(copy.line);
    if (statement.operands.size() != 2 || edits.empty() || edits.rbegin()->first >= count) {
        return;
    }
    const std::size_t mnemonic_end = statement.mnemonic_begin + statement.mnemonic.size();
    const std::string gap = line.substr(mnemonic_end, statement.operands_begin - mnemonic_end);
    const std::string separator = line.substr(
        statement.operands[0].end, statement.operands[1].begin - statement.operands[0].end);
    const std::string value = statement.operands[1].text;
    const auto repeat_line = [&](std::size_t copies) {
        return statement.mnemonic + gap +
               format_asm_number_like(statement.operands[0].text,
                                      static_cast<std::int64_t>(copies)) +
               separator + value;
    };
    // Each edit splits what is left of the repeat after the one before, as one edit at a time
    // would: the copies before it (a dcb when two or more), a dc line with the new value (and a
    // lone copy on either side), and the rest.
    std::vector<std::string> lines;
    std::size_t rest = 0;                 // the first copy still in the repeat
    std::size_t lone_after = SIZE_MAX;    // a lone copy put after the last new value
    std::vector<std::string> last_values; // the values of the last dc line
    const auto end_dc = [&] {
        if (last_values.empty()) {
            return;
        }
        std::string values;
        for (const std::string& text : last_values) {
            values += (values.empty() ? "" : separator) + text;
        }
        lines.push_back(dc_of(statement.mnemonic) + gap + values);
        last_values.clear();
    };
    for (const auto& [part, text] : edits) {
        if (part == lone_after) {
            last_values.back() = text;
            continue;
        }
        end_dc();
        const std::size_t before = part - rest;
        if (before >= 2) {
            lines.push_back(repeat_line(before));
        } else if (before == 1) {
            last_values.push_back(value);
        }
        last_values.push_back(text);
        rest = part + 1;
        if (count - rest == 1) {
            last_values.push_back(value);
            lone_after = rest++;
        }
    }
    end_dc();
    if (count - rest >= 2) {
        lines.push_back(repeat_line(count - rest));
    }
    // The label and the comment stay on the first line; the others are set under it.
    const std::string head = line.substr(0, statement.mnemonic_begin);
    const std::string indent = statement.label.empty() ? head : std::string("\t\t");
    const std::string tail = statement.comment_begin == std::string::npos
                                 ? std::string()
                                 : line.substr(statement.operands_end);
    source.set_line(copy.line, head + lines[0] + tail);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        source.insert_line(copy.line + k, indent + lines[k]);
    }
}

void split_repeat(AsmSource& source, const AsmValue& value, std::string_view text)
{
    split_repeat(source, value, AsmLayout(source).repeat_count(value.line),
                 {{value.part, std::string(text)}});
}

void split_text(AsmSource& source, const AsmValue& value,
                const std::map<std::size_t, std::string>& edits)
{
    const AsmStatement& statement = source.statement(value.line);
    if (value.operand >= statement.operands.size()) {
        return;
    }
    const std::string operand = statement.operands[value.operand].text;
    const std::optional<std::string> content = parse_asm_quoted(operand);
    if (!content) {
        return;
    }
    std::vector<std::string> chars = characters(*content);
    if (chars.empty()) {
        return;
    }
    const char quote = operand[0];
    std::vector<std::string> pieces; // the operands the text becomes
    std::size_t from = 0;            // the first character not yet in a piece
    const auto end_quoted = [&](std::size_t to) {
        if (to > from) {
            pieces.push_back(quoted(chars, from, to, quote));
        }
    };
    for (const auto& [part, text] : edits) {
        const std::optional<std::int64_t> code = written_number(text);
        if (part >= chars.size() || !code) {
            continue;
        }
        if (*code >= 32 && *code < 127) {
            chars[part] = std::string(1, static_cast<char>(*code));
            continue;
        }
        end_quoted(part);
        pieces.push_back(std::to_string(*code));
        from = part + 1;
    }
    end_quoted(chars.size());
    std::string replaced;
    for (const std::string& piece : pieces) {
        replaced += (replaced.empty() ? "" : ",") + piece;
    }
    source.set_operand(value.line, value.operand, replaced);
}

void split_text(AsmSource& source, const AsmValue& value, std::string_view text)
{
    split_text(source, value, {{value.part, std::string(text)}});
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
