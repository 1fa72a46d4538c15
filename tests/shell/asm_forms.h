// Assembler sources rewritten into other forms the assembler reads as the same bytes: labels with
// or without their colon, directives in any case, tables split over lines or joined on one,
// values on the label's own line or not, numbers in another notation, blanks and tabs anywhere
// between operands, comment and blank lines, LF or CR LF, a last line without its line end. A
// modder's tree, hand-edited for years, holds each of them.
#pragma once

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "platform/os/text_codec.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace shelltest {

// The rewriters' choices, all drawn from one seed.
class FormChoices {
public:
    explicit FormChoices(std::uint32_t seed) : m_random(seed) {}

protected:
    bool coin(int one_in) { return std::uniform_int_distribution<int>(1, one_in)(m_random) == 1; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    template <class T> T pick(std::initializer_list<T> choices)
    {
        return *(choices.begin() + below(static_cast<int>(choices.size())));
    }

private:
    std::mt19937 m_random;
};

class AsmFormRewriter : private FormChoices {
public:
    explicit AsmFormRewriter(std::uint32_t seed) : FormChoices(seed) {}

    // `keep_rows`: each data line keeps its values, for a file whose lines the program reads as
    // records of their own (a block animation's frame). `texts`: data lines holding quoted texts
    // (names, dialogs, passwords) are rewritten too, each keeping its values.
    std::string rewrite(std::string_view bytes, bool keep_rows = false, bool texts = false)
    {
        m_keep_rows = keep_rows;
        const buildtree::AsmSource source = buildtree::AsmSource::from_bytes(bytes);
        std::vector<std::string> out;
        std::size_t i = 0;
        while (i < source.size()) {
            if (coin(8))
                out.push_back(pick<std::string>({"", "; note", "*\tnote", "   ; note"}));
            if (is_plain_data(source, i)) {
                i = rewrite_table(source, i, out);
                continue;
            }
            if (texts && is_text_data(source.text(i), source.statement(i))) {
                rewrite_text_line(source.statement(i), out);
                ++i;
                continue;
            }
            out.push_back(rewrite_other(source.text(i), source.statement(i)));
            ++i;
        }
        const std::string end = coin(2) ? "\n" : "\r\n";
        std::string text;
        for (std::size_t k = 0; k < out.size(); ++k) {
            text += os_bytes(out[k]);
            if (k + 1 < out.size() || coin(2))
                text += end;
        }
        return text;
    }

private:
    static std::string os_bytes(const std::string& utf8) { return os::utf8_to_ansi(utf8); }

    // A data line whose operands are plain values (numbers, names): no texts, no macro arguments.
    static bool is_plain_data(const buildtree::AsmSource& source, std::size_t i)
    {
        const buildtree::AsmStatement& statement = source.statement(i);
        const std::string& text = source.text(i);
        return statement.is_data() && !statement.operands.empty() &&
               text.find_first_of("\"'\\") == std::string::npos;
    }

    std::string directive(int size)
    {
        const char letter = size == 1 ? 'b' : size == 2 ? 'w' : 'l';
        std::string name = std::string("dc.") + letter;
        switch (below(3)) {
        case 0:
            break;
        case 1:
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            break;
        default:
            name = std::string("Dc.") + static_cast<char>(std::toupper(letter));
        }
        return name;
    }

    std::string blank() { return pick<std::string>({"\t", " ", "  \t", "\t\t"}); }

    // A value in another notation the assembler reads as the same number.
    std::string renotate(const std::string& value)
    {
        const std::optional<std::int64_t> number = buildtree::parse_asm_number(value);
        if (!number || *number < 0 || value[0] == '-' || value[0] == '+' || coin(3))
            return value;
        char text[80];
        switch (below(3)) {
        case 0:
            std::snprintf(text, sizeof text, "%lld", static_cast<long long>(*number));
            return text;
        case 1:
            std::snprintf(text, sizeof text, coin(2) ? "$%llx" : "$%04llX",
                          static_cast<unsigned long long>(*number));
            return text;
        default:
            if (*number > 0xFFFF)
                return value;
            std::string bits;
            for (std::int64_t v = *number; v > 0; v /= 2)
                bits.insert(bits.begin(), static_cast<char>('0' + v % 2));
            return "%" + (bits.empty() ? std::string("0") : bits);
        }
    }

    std::string label_text(const std::string& label) { return label + (coin(2) ? ":" : ""); }

    // The values of a run of data lines of one size (the first may hold the label; comment and
    // blank lines between them go), written again split at other places.
    std::size_t rewrite_table(const buildtree::AsmSource& source, std::size_t first,
                              std::vector<std::string>& out)
    {
        const buildtree::AsmStatement& head = source.statement(first);
        const int size = head.data_size();
        std::vector<std::string> values;
        for (const buildtree::AsmOperand& operand : head.operands)
            values.push_back(operand.text);
        std::size_t next = first + 1;
        for (std::size_t j = first + 1; j < source.size() && !m_keep_rows; ++j) {
            const buildtree::AsmStatement& statement = source.statement(j);
            if (!statement.has_code())
                continue;
            if (!statement.label.empty() || !is_plain_data(source, j) ||
                statement.data_size() != size)
                break;
            for (const buildtree::AsmOperand& operand : statement.operands)
                values.push_back(operand.text);
            next = j + 1;
        }
        std::string line;
        if (!head.label.empty()) {
            line = label_text(head.label);
            if (coin(3)) {
                out.push_back(line);
                line.clear();
            }
        }
        std::size_t k = 0;
        while (k < values.size()) {
            const std::size_t count =
                m_keep_rows ? values.size()
                            : std::min(values.size() - k,
                                       static_cast<std::size_t>(1 + below(coin(2) ? 4 : 20)));
            line += blank() + directive(size) + blank();
            for (std::size_t v = 0; v < count; ++v) {
                if (v > 0)
                    line += pick<std::string>({",", ", ", " , ", ",\t"});
                line += renotate(values[k + v]);
            }
            if (coin(4))
                line += pick<std::string>({"\t; row", " ;row"});
            out.push_back(line);
            line.clear();
            k += count;
        }
        return next;
    }

    // A data line holding quoted texts (no escapes), its label in column 1 when it has one.
    static bool is_text_data(const std::string& text, const buildtree::AsmStatement& statement)
    {
        return statement.is_data() && !statement.operands.empty() &&
               text.find_first_of("\"'") != std::string::npos &&
               text.find('\\') == std::string::npos &&
               (statement.label.empty() || (text[0] != ' ' && text[0] != '\t'));
    }

    // The line's values, texts as they are and numbers in another notation, with its label on the
    // line (with or without its colon) or on a line of its own.
    void rewrite_text_line(const buildtree::AsmStatement& statement, std::vector<std::string>& out)
    {
        std::string line;
        if (!statement.label.empty()) {
            if (coin(3))
                out.push_back(statement.label + ":");
            else
                line = label_text(statement.label);
        }
        line += blank() + directive(statement.data_size()) + blank();
        for (std::size_t k = 0; k < statement.operands.size(); ++k) {
            const std::string& operand = statement.operands[k].text;
            if (k > 0)
                line += pick<std::string>({",", ", ", " , ", ",\t"});
            line += operand.find_first_of("\"'") == std::string::npos ? renotate(operand) : operand;
        }
        if (coin(4))
            line += pick<std::string>({"\t; row", " ;row"});
        out.push_back(line);
    }

    std::string rewrite_other(const std::string& text, const buildtree::AsmStatement& statement)
    {
        if (text.find_first_of("\"'\\") != std::string::npos && !statement.is("incbin") &&
            !statement.is("include"))
            return text;
        const bool column_one_label =
            !statement.label.empty() && !text.empty() && text[0] != ' ' && text[0] != '\t';
        // A name alone in column 1 keeps its form: without a colon it may be a directive.
        if (!statement.label.empty() && statement.mnemonic.empty() && column_one_label &&
            text.find(':') != std::string::npos)
            return label_text(statement.label) + (coin(4) ? "\t; here" : "");
        if ((statement.is("equ") || statement.is("=")) && column_one_label &&
            statement.operands.size() == 1) {
            const std::string name =
                statement.is("=") || coin(3)
                    ? pick<std::string>({" = ", "=", "\t=\t"})
                    : blank() + pick<std::string>({"equ", "EQU", "Equ"}) + blank();
            const std::string label =
                name.find('=') != std::string::npos ? statement.label : label_text(statement.label);
            return label + name + renotate(statement.operands[0].text);
        }
        if (statement.label.empty() &&
            (statement.is("even") || statement.is("include") || statement.is("incbin"))) {
            std::string mnemonic = statement.mnemonic;
            for (char& c : mnemonic)
                c = static_cast<char>(coin(2) ? std::toupper(static_cast<unsigned char>(c))
                                              : std::tolower(static_cast<unsigned char>(c)));
            const std::string operands(statement.operand_field(text));
            return blank() + mnemonic + (operands.empty() ? "" : blank() + operands);
        }
        return text;
    }

    bool m_keep_rows = false;
};

// Texts, list paths and GEMS configurations written in other forms their readers take as the same:
// a text's characters partly as numbers and split over quoted runs, an incbin path with its
// folder in another case, either slash and in quotes or not, a GEMS configuration's keys in any
// case, its numbers in another notation and tabs between its fields.
class TextFormRewriter : private FormChoices {
public:
    explicit TextFormRewriter(std::uint32_t seed) : FormChoices(seed) {}

    // Every quoted operand of a dc.b line (no doubled quote, no escape) as quoted runs and
    // numbers that lay out its bytes.
    std::string spell_texts(std::string_view bytes)
    {
        buildtree::AsmSource source = buildtree::AsmSource::from_bytes(bytes);
        for (std::size_t i = 0; i < source.size(); ++i) {
            const buildtree::AsmStatement statement = source.statement(i);
            std::string text = source.text(i);
            if (!statement.is("dc.b") || text.find('\\') != std::string::npos)
                continue;
            for (std::size_t k = statement.operands.size(); k-- > 0;) {
                const buildtree::AsmOperand& operand = statement.operands[k];
                const std::optional<std::string> quoted = buildtree::parse_asm_quoted(operand.text);
                if (!quoted || quoted->empty() ||
                    quoted->find(operand.text[0]) != std::string::npos)
                    continue;
                text.replace(operand.begin, operand.end - operand.begin,
                             spelled(*quoted, operand.text[0]));
            }
            if (text != source.text(i))
                source.set_line(i, text);
        }
        return source.bytes();
    }

    // Every incbin path of a map list with its folders in another case, either slash, quoted or
    // not.
    std::string restyle_incbins(std::string_view bytes)
    {
        buildtree::AsmSource source = buildtree::AsmSource::from_bytes(bytes);
        for (std::size_t i = 0; i < source.size(); ++i) {
            const buildtree::AsmStatement statement = source.statement(i);
            if (!statement.is("incbin") || statement.operands.empty())
                continue;
            const std::string file = buildtree::incbin_file(statement);
            // The list's folder (and those before it) in another case; the slot's own path after
            // it stays as it was.
            std::size_t folder_end = 0;
            for (const std::string_view folder : {"maps\\", "missions\\"}) {
                const std::size_t at = file.find(folder);
                if (at != std::string::npos)
                    folder_end = at + folder.size();
            }
            std::string path;
            const bool forward = coin(2);
            for (std::size_t c = 0; c < file.size(); ++c) {
                const char ch = file[c];
                if (ch == '\\' || ch == '/')
                    path += forward || coin(4) ? '/' : '\\';
                else if (c < folder_end && coin(2))
                    path += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                else
                    path += ch;
            }
            const std::string quote = pick<std::string>({"", "\"", "'"});
            const buildtree::AsmOperand& operand = statement.operands[0];
            std::string text = source.text(i);
            text.replace(operand.begin, operand.end - operand.begin, quote + path + quote);
            source.set_line(i, text);
        }
        return source.bytes();
    }

    // A GEMS project, instrument or sample configuration file: keywords in any case, blanks as
    // tabs, "KEY =value" numbers in another notation.
    std::string restyle_gems_config(std::string_view bytes)
    {
        std::string out;
        std::size_t at = 0;
        while (at < bytes.size()) {
            std::size_t end = bytes.find('\n', at);
            end = end == std::string_view::npos ? bytes.size() : end;
            std::string line(bytes.substr(at, end - at));
            const bool cr = !line.empty() && line.back() == '\r';
            if (cr)
                line.pop_back();
            out += restyled_config_line(line) + (cr ? "\r" : "") + (end < bytes.size() ? "\n" : "");
            at = end + 1;
        }
        return out;
    }

private:
    std::string number(unsigned value)
    {
        char text[40];
        switch (below(3)) {
        case 0:
            std::snprintf(text, sizeof text, "%u", value);
            return text;
        case 1:
            std::snprintf(text, sizeof text, coin(2) ? "$%02X" : "$%x", value);
            return text;
        default:
            std::string bits;
            for (unsigned v = value; v > 0; v /= 2)
                bits.insert(bits.begin(), static_cast<char>('0' + v % 2));
            return "%" + (bits.empty() ? std::string("0") : bits);
        }
    }

    // The text's bytes as quoted runs and numbers, "," between them.
    std::string spelled(const std::string& utf8, char quote)
    {
        const std::string ansi = os::utf8_to_ansi(utf8);
        std::vector<std::string> parts;
        std::string run;
        const auto close_run = [&] {
            if (!run.empty())
                parts.push_back(quote + os::ansi_to_utf8(run) + quote);
            run.clear();
        };
        for (const char c : ansi) {
            if (coin(4)) {
                close_run();
                parts.push_back(number(static_cast<unsigned char>(c)));
                continue;
            }
            if (coin(6))
                close_run();
            run += c;
        }
        close_run();
        std::string out;
        for (const std::string& part : parts)
            out += (out.empty() ? "" : pick<std::string>({",", ", ", " , "})) + part;
        return out;
    }

    std::string any_case(std::string word)
    {
        const int how = below(3);
        for (char& c : word)
            c = static_cast<char>(how == 0   ? std::toupper(static_cast<unsigned char>(c))
                                  : how == 1 ? std::tolower(static_cast<unsigned char>(c))
                                             : c);
        return word;
    }

    std::string restyled_config_line(const std::string& line)
    {
        const std::size_t key_end = line.find_first_of(" \t=");
        if (line.empty() || line[0] == ';' || line[0] == ' ' || key_end == std::string::npos)
            return line;
        const std::string key = any_case(line.substr(0, key_end));
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || line.find('\'') != std::string::npos) {
            const std::size_t rest = line.find_first_not_of(" \t", key_end);
            if (rest == std::string::npos)
                return key;
            // "DAC 4": the code's digits are hexadecimal with or without their "$".
            return key + pick<std::string>({"\t", "  ", " \t"}) + line.substr(rest);
        }
        const std::optional<std::int64_t> value =
            buildtree::parse_asm_number(line.substr(equals + 1));
        const std::string shown =
            value && *value >= 0 ? number(static_cast<unsigned>(*value)) : line.substr(equals + 1);
        return key + pick<std::string>({" =", "\t=\t", "="}) + shown +
               pick<std::string>({"", "\t", " ; value"});
    }
};

// The same bytes laid out otherwise, as a modder may lay them out: labels of no use of their own
// between the rows of tables the game reads a fixed number of values from, runs of one value as
// dcb, word tables as size-less dc, texts over several lines with labels inside.
class AsmLayoutRewriter {
public:
    explicit AsmLayoutRewriter(std::uint32_t seed) : m_random(seed) {}

    // `fixed`: the labels of the tables labels are put inside ("" for every table of the file);
    // each of them gets one at least where it has two rows or more.
    // `keep_rows`: each data line keeps its values (a block animation's line is one frame).
    std::string rewrite(std::string_view bytes, const std::vector<std::string>& fixed,
                        bool keep_rows = false)
    {
        m_keep_rows = keep_rows;
        const buildtree::AsmSource source = buildtree::AsmSource::from_bytes(bytes);
        std::vector<std::string> out;
        std::string table; // the label the data stand under
        std::size_t i = 0;
        while (i < source.size()) {
            if (!source.statement(i).label.empty())
                table = source.statement(i).label;
            const bool inner_labels =
                std::find(fixed.begin(), fixed.end(), table) != fixed.end() ||
                std::find(fixed.begin(), fixed.end(), std::string()) != fixed.end();
            if (const std::optional<std::vector<std::uint8_t>> bytes = text_bytes(source, i)) {
                if (!source.statement(i).label.empty())
                    out.push_back(source.statement(i).label + ":");
                std::vector<std::string> characters;
                for (const std::uint8_t byte : *bytes)
                    characters.push_back(character(byte));
                lay_out(characters, 1, inner_labels, out);
                ++i;
                continue;
            }
            if (!plain_data(source, i)) {
                out.push_back(source.text(i++));
                continue;
            }
            const buildtree::AsmStatement& head = source.statement(i);
            const int size = head.data_size();
            std::vector<std::string> values;
            std::size_t next = i;
            do {
                for (const buildtree::AsmOperand& operand : source.statement(next).operands)
                    values.push_back(operand.text);
                ++next;
            } while (!keep_rows && next < source.size() && plain_data(source, next) &&
                     source.statement(next).label.empty() &&
                     source.statement(next).data_size() == size);
            if (!head.label.empty())
                out.push_back(head.label + ":");
            lay_out(values, size, inner_labels, out);
            i = next;
        }
        std::string text;
        for (const std::string& line : out)
            text += os::utf8_to_ansi(line) + "\r\n";
        return text;
    }

private:
    bool coin(int one_in) { return std::uniform_int_distribution<int>(1, one_in)(m_random) == 1; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    static bool plain_data(const buildtree::AsmSource& source, std::size_t i)
    {
        const buildtree::AsmStatement& statement = source.statement(i);
        return statement.is_data() && !statement.operands.empty() &&
               source.text(i).find_first_of("\"'\\") == std::string::npos;
    }

    // The bytes of a dc.b line holding a quoted text (no escape), when every operand reads as a
    // number.
    static std::optional<std::vector<std::uint8_t>> text_bytes(const buildtree::AsmSource& source,
                                                               std::size_t i)
    {
        const buildtree::AsmStatement& statement = source.statement(i);
        const std::string& text = source.text(i);
        if (!statement.is("dc.b") || text.find_first_of("\"'") == std::string::npos ||
            text.find('\\') != std::string::npos)
            return std::nullopt;
        const buildtree::AsmSource line = buildtree::AsmSource::from_bytes(
            os::utf8_to_ansi("\t" + text.substr(statement.mnemonic_begin)));
        const buildtree::AsmLayout layout(line);
        for (const buildtree::AsmValue& datum : layout.data()) {
            if (!datum.number())
                return std::nullopt;
        }
        return layout.bytes();
    }

    // A byte as a text's operand: its character between apostrophes where one may stand there.
    static std::string character(std::uint8_t byte)
    {
        const bool quotable =
            (byte >= 0x20 && byte < 0x7F && byte != '\'' && byte != '"' && byte != '\\') ||
            byte >= 0xC0;
        return quotable ? "'" + os::ansi_to_utf8(std::string(1, static_cast<char>(byte))) + "'"
                        : std::to_string(byte);
    }

    std::string directive(const char* name, int size)
    {
        if (size == 2 && coin(2))
            return name;
        return std::string(name) + (size == 1 ? ".b" : size == 2 ? ".w" : ".l");
    }

    void lay_out(const std::vector<std::string>& values, int size, bool inner_labels,
                 std::vector<std::string>& out)
    {
        // One row at least, chosen before the others, gets a label.
        const std::size_t forced =
            values.size() < 2 ? values.size() : 1 + below(int(values.size()) - 1);
        bool labelled = false;
        std::size_t k = 0;
        while (k < values.size()) {
            if (inner_labels && k > 0 && (coin(3) || (!labelled && k >= forced))) {
                out.push_back("zoq_layout_" + std::to_string(++m_labels) + ":");
                labelled = true;
            }
            std::size_t same = k + 1;
            while (same < values.size() && values[same] == values[k])
                ++same;
            if (same - k >= 2 && coin(2)) {
                out.push_back("\t" + directive("dcb", size) + "\t" + std::to_string(same - k) +
                              "," + values[k]);
                k = same;
                continue;
            }
            const std::size_t count =
                m_keep_rows ? values.size() - k
                            : std::min(values.size() - k, static_cast<std::size_t>(1 + below(8)));
            std::string line = "\t" + directive("dc", size) + "\t";
            for (std::size_t v = k; v < k + count; ++v)
                line += (v == k ? "" : ",") + values[v];
            out.push_back(line);
            k += count;
        }
    }

    std::mt19937 m_random;
    int m_labels = 0;
    bool m_keep_rows = false;
};

} // namespace shelltest
