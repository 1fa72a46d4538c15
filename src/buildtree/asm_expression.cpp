// Assembler expressions read by precedence climbing.
#include "buildtree/asm_expression.h"

#include "buildtree/asm_source.h"
#include "platform/os/text_codec.h"

#include <array>
#include <string>

namespace buildtree {

namespace {

bool is_name_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '@';
}

class Parser {
public:
    Parser(std::string_view text, const AsmNameLookup& lookup) : m_text(text), m_lookup(lookup) {}

    std::optional<std::int64_t> whole()
    {
        const std::optional<std::int64_t> value = binary(0);
        skip_blanks();
        return m_pos == m_text.size() ? value : std::nullopt;
    }

private:
    using V = std::int64_t;
    using R = std::optional<std::int64_t>;
    using Apply = R (*)(V, V);
    struct Operator {
        std::string_view token;
        int rank; // higher binds tighter
        Apply apply;
    };

    static std::int64_t truth(bool value) { return value ? 1 : 0; }
    // Sums and products wrap instead of overflowing.
    static std::int64_t wrapped(std::uint64_t value) { return static_cast<std::int64_t>(value); }
    static std::uint64_t bits(std::int64_t value) { return static_cast<std::uint64_t>(value); }
    static std::int64_t shifted(std::int64_t a, std::int64_t b, bool left)
    {
        if (b < 0 || b > 63) {
            return 0;
        }
        return wrapped(left ? bits(a) << b : bits(a) >> b);
    }

    // Longer tokens first, so "<=" is not read as "<".
    static constexpr std::array<Operator, 19> OPERATORS = {{
        {"||", 0, [](V a, V b) -> R { return truth(a != 0 || b != 0); }},
        {"&&", 1, [](V a, V b) -> R { return truth(a != 0 && b != 0); }},
        {"==", 5, [](V a, V b) -> R { return truth(a == b); }},
        {"<>", 5, [](V a, V b) -> R { return truth(a != b); }},
        {"!=", 5, [](V a, V b) -> R { return truth(a != b); }},
        {"<=", 6, [](V a, V b) -> R { return truth(a <= b); }},
        {">=", 6, [](V a, V b) -> R { return truth(a >= b); }},
        {"<<", 7, [](V a, V b) -> R { return shifted(a, b, true); }},
        {">>", 7, [](V a, V b) -> R { return shifted(a, b, false); }},
        {"|", 2, [](V a, V b) -> R { return a | b; }},
        {"^", 3, [](V a, V b) -> R { return a ^ b; }},
        {"&", 4, [](V a, V b) -> R { return a & b; }},
        {"=", 5, [](V a, V b) -> R { return truth(a == b); }},
        {"<", 6, [](V a, V b) -> R { return truth(a < b); }},
        {">", 6, [](V a, V b) -> R { return truth(a > b); }},
        {"+", 8, [](V a, V b) -> R { return wrapped(bits(a) + bits(b)); }},
        {"-", 8, [](V a, V b) -> R { return wrapped(bits(a) - bits(b)); }},
        {"*", 9, [](V a, V b) -> R { return wrapped(bits(a) * bits(b)); }},
        {"/", 9, [](V a, V b) -> R { return b == 0 || (a == INT64_MIN && b == -1) ? R() : a / b; }},
    }};

    void skip_blanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) {
            ++m_pos;
        }
    }

    std::optional<Operator> peek_operator()
    {
        skip_blanks();
        const std::string_view rest = m_text.substr(m_pos);
        for (const Operator& op : OPERATORS) {
            if (rest.starts_with(op.token)) {
                return op;
            }
        }
        return std::nullopt;
    }

    std::optional<std::int64_t> binary(int min_rank)
    {
        std::optional<std::int64_t> left = unary();
        while (left) {
            const std::optional<Operator> op = peek_operator();
            if (!op || op->rank < min_rank) {
                break;
            }
            m_pos += op->token.size();
            const std::optional<std::int64_t> right = binary(op->rank + 1);
            left = right ? op->apply(*left, *right) : std::nullopt;
        }
        return left;
    }

    std::optional<std::int64_t> unary()
    {
        skip_blanks();
        if (m_pos >= m_text.size() || ++m_depth > 64) {
            return std::nullopt;
        }
        const char c = m_text[m_pos];
        std::optional<std::int64_t> value;
        if (c == '-' || c == '!' || c == '~' || c == '+') {
            ++m_pos;
            value = unary();
            if (value) {
                value = c == '-' ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(*value))
                        : c == '!' ? (*value == 0 ? 1 : 0)
                        : c == '~' ? ~*value
                                   : *value;
            }
        } else if (c == '(') {
            ++m_pos;
            value = binary(0);
            skip_blanks();
            if (m_pos >= m_text.size() || m_text[m_pos] != ')') {
                value.reset();
            }
            ++m_pos;
        } else {
            value = operand();
        }
        --m_depth;
        return value;
    }

    // A number, a quoted character or a name.
    std::optional<std::int64_t> operand()
    {
        const std::size_t begin = m_pos;
        const char c = m_text[m_pos];
        if (c == '\'' || c == '"') {
            const std::size_t close = m_text.find(c, m_pos + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            m_pos = close + 1;
            return quoted_asm_value(m_text.substr(begin, m_pos - begin));
        }
        if (c == '$' || c == '%') {
            ++m_pos;
        }
        while (m_pos < m_text.size() && is_name_char(m_text[m_pos])) {
            ++m_pos;
        }
        const std::string_view token = m_text.substr(begin, m_pos - begin);
        if (token.empty()) {
            return std::nullopt;
        }
        if (const std::optional<std::int64_t> number = parse_asm_number(token)) {
            return number;
        }
        return m_lookup ? m_lookup(token) : std::nullopt;
    }

    std::string_view m_text;
    const AsmNameLookup& m_lookup;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

} // namespace

std::optional<std::int64_t> quoted_asm_value(std::string_view text)
{
    const std::optional<std::string> chars = parse_asm_quoted(text);
    const std::string codes = chars ? os::utf8_to_ansi(*chars) : std::string();
    if (codes.empty() || codes.size() > 4) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char code : codes) {
        value = (value << 8) | static_cast<unsigned char>(code);
    }
    return value;
}

std::optional<std::int64_t> evaluate_asm_expression(std::string_view text,
                                                    const AsmNameLookup& lookup)
{
    return Parser(text, lookup).whole();
}

} // namespace buildtree
