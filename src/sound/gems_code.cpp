// Reading a GEMS code text into channel command streams.
#include "sound/gems_code.h"

#include "buildtree/asm_source.h"
#include "drivers/gems_banks.h"

#include <algorithm>
#include <limits>

namespace sound {

namespace {

using drivers::GemsSequenceOp;

constexpr std::int64_t NUMBER_LIMIT = std::numeric_limits<std::int32_t>::max();

struct Channel {
    std::vector<std::uint8_t> stream;
    bool labelled = false;
    bool ended = false;
    int duration = 0;
    int delay = 0;
    // Where the last time command ends and which it was: time bytes in a row make one value.
    std::size_t time_start = 0;
    std::size_t time_end = 0;
    int time_op = 0;
};

// Appends a duration or delay. Time bytes of one kind in a row would be read as one value, so a
// second duration replaces the first (the later one counts), and a second rest is kept apart
// from the first by a duration of 0, which it already has.
void put_time(Channel& ch, GemsSequenceOp op, int ticks)
{
    if (ch.time_op == op && ch.time_end == ch.stream.size() && !ch.stream.empty()) {
        if (op == drivers::GEMS_SEQ_DELAY && ch.duration == 0)
            drivers::gems_emit_time(ch.stream, drivers::GEMS_SEQ_DURATION, 0);
        else
            ch.stream.resize(ch.time_start);
    }
    ch.time_start = ch.stream.size();
    drivers::gems_emit_time(ch.stream, op, ticks);
    ch.time_end = ch.stream.size();
    ch.time_op = op;
}

class Reader {
public:
    explicit Reader(const GemsCodeNames& names) : m_names(names) {}

    bool line(std::string_view text, int number);
    GemsCode finish();
    const std::string& fault() const { return m_fault; }

private:
    bool label(int n);
    bool command(std::string_view keyword, std::string_view argument);
    bool time(GemsSequenceOp op, std::string_view argument);
    bool note(std::string_view argument);
    bool fail(std::string fault)
    {
        m_fault = std::move(fault);
        return false;
    }
    std::vector<std::uint8_t>& out() { return m_channels[m_current].stream; }

    const GemsCodeNames& m_names;
    std::vector<Channel> m_channels;
    int m_current = -1;
    int m_master_volume = 0;
    std::string m_fault;
};

// Position of `name` in `table`, or -1.
int find_name(const std::vector<std::string>& table, std::string_view name)
{
    auto it = std::find(table.begin(), table.end(), name);
    return it == table.end() ? -1 : int(it - table.begin());
}

bool Reader::label(int n)
{
    if (std::size_t(n) >= m_channels.size())
        m_channels.resize(n + 1);
    if (m_channels[n].labelled)
        return fail("channel_" + std::to_string(n) + " is labelled twice");
    m_channels[n].labelled = true;
    m_current = n;
    if (n == 0)
        m_master_volume = 0;
    return true;
}

bool Reader::time(GemsSequenceOp op, std::string_view argument)
{
    const std::int64_t ticks = read_gems_code_number(argument);
    if (ticks < 0 || ticks > GEMS_CODE_MAX_TICKS)
        return fail("time out of range 0..65535");
    Channel& ch = m_channels[m_current];
    (op == drivers::GEMS_SEQ_DURATION ? ch.duration : ch.delay) = int(ticks);
    put_time(ch, op, int(ticks));
    return true;
}

bool Reader::note(std::string_view argument)
{
    Channel& ch = m_channels[m_current];
    // Three characters give a note number ("$3C", "060"); any other argument names a sample,
    // which a DAC patch plays as the note of its number.
    if (argument.size() == 3) {
        const std::int64_t number = read_gems_code_number(argument);
        if (number < 0 || number > drivers::GEMS_SEQ_NOTE_LAST)
            return fail("note out of range 0..95");
        drivers::gems_emit_note(ch.stream, int(number));
        return true;
    }
    const int sample = find_name(m_names.samples, argument);
    if (sample > drivers::GEMS_SEQ_NOTE_LAST)
        return fail("sample beyond the 96th cannot be played");
    if (sample >= 0) {
        drivers::gems_emit_note(ch.stream, sample);
        return true;
    }
    // An unknown sample still takes its time: a rest of the delay.
    if (ch.delay == 0)
        return true;
    if (ch.duration == 0) {
        put_time(ch, drivers::GEMS_SEQ_DELAY, ch.delay);
        return true;
    }
    const int duration = ch.duration;
    ch.duration = 0;
    put_time(ch, drivers::GEMS_SEQ_DURATION, 0);
    put_time(ch, drivers::GEMS_SEQ_DELAY, ch.delay);
    ch.duration = duration;
    put_time(ch, drivers::GEMS_SEQ_DURATION, duration);
    put_time(ch, drivers::GEMS_SEQ_DELAY, ch.delay);
    return true;
}

bool Reader::command(std::string_view keyword, std::string_view argument)
{
    const std::int64_t value = read_gems_code_number(argument);
    if (keyword == "duration")
        return time(drivers::GEMS_SEQ_DURATION, argument);
    if (keyword == "delay")
        return time(drivers::GEMS_SEQ_DELAY, argument);
    if (keyword == "note")
        return note(argument);
    if (keyword == "patch") {
        const int patch = find_name(m_names.patches, argument);
        if (patch > 255)
            return fail("patch beyond the 256th cannot be chosen");
        if (patch >= 0)
            drivers::gems_emit_op(out(), drivers::GEMS_SEQ_PATCH, patch);
    } else if (keyword == "modulation") {
        const int modulation = find_name(m_names.modulations, argument);
        if (modulation >= drivers::GEMS_SEQ_NO_MODULATION)
            return fail("modulation beyond the 255th cannot be chosen");
        if (modulation >= 0)
            drivers::gems_emit_op(out(), drivers::GEMS_SEQ_MODULATION, modulation);
    } else if (keyword == "volume") {
        // The master volume is a signed byte added to every volume, so sums wrap as bytes.
        drivers::gems_emit_op(out(), drivers::GEMS_SEQ_VOLUME,
                              int((value + m_master_volume) & 0xFF));
    } else if (keyword == "mastervolume") {
        m_master_volume = std::int8_t(value & 0xFF);
    } else if (keyword == "tempo") {
        if (value < 0 || value > 0xFFFF)
            return fail("tempo out of range 0..65535");
        drivers::gems_emit_op16(out(), drivers::GEMS_SEQ_TEMPO, int(value));
    } else if (keyword == "pitch") {
        if (value < -32768 || value > 32767)
            return fail("pitch out of range -32768..32767");
        drivers::gems_emit_op16(out(), drivers::GEMS_SEQ_PITCH_BEND, int(value));
    } else if (keyword == "retrigger") {
        drivers::gems_emit_op(out(), drivers::GEMS_SEQ_RETRIGGER, value != 0 ? 1 : 0);
    } else if (keyword == "eos") {
        drivers::gems_emit_op(out(), drivers::GEMS_SEQ_END);
        m_channels[m_current].ended = true;
    }
    return true;
}

bool is_command(std::string_view keyword)
{
    static constexpr std::string_view KEYWORDS[] = {
        "duration",     "delay", "note",  "patch",     "modulation", "volume",
        "mastervolume", "tempo", "pitch", "retrigger", "eos"};
    return std::find(std::begin(KEYWORDS), std::end(KEYWORDS), keyword) != std::end(KEYWORDS);
}

bool Reader::line(std::string_view text, int number)
{
    const GemsCodeLine line = split_gems_code_line(text);
    if (line.label >= 0 && !label(line.label)) {
        m_fault = "line " + std::to_string(number) + ": " + m_fault;
        return false;
    }
    if (!is_command(line.keyword))
        return true;
    if (m_current < 0)
        return fail("line " + std::to_string(number) + ": " + std::string(line.keyword) +
                    " before the first channel label");
    // After its end a channel plays nothing more, so the rest of it is passed over.
    if (m_channels[m_current].ended)
        return true;
    if (!command(line.keyword, line.argument)) {
        m_fault = "line " + std::to_string(number) + ": " + m_fault;
        return false;
    }
    return true;
}

GemsCode Reader::finish()
{
    GemsCode code;
    if (m_channels.empty()) {
        code.error = "no channel label";
        return code;
    }
    for (Channel& ch : m_channels) {
        if (!ch.ended)
            drivers::gems_emit_op(ch.stream, drivers::GEMS_SEQ_END);
        code.channels.push_back(std::move(ch.stream));
    }
    return code;
}

} // namespace

GemsCodeLine split_gems_code_line(std::string_view text)
{
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    // The code compiler also takes a command in column 1, so the line is read as indented; a
    // label keeps its colon.
    const std::string indented = "\t" + std::string(text);
    const buildtree::AsmStatement statement = buildtree::parse_asm_statement(indented);
    GemsCodeLine line;
    for (int n = 0; n < GEMS_CODE_MAX_CHANNELS && !statement.label.empty(); ++n) {
        if (statement.label == "channel_" + std::to_string(n))
            line.label = n;
    }
    // A keyword runs to a blank, a tab, a comment or the line's end ("tempo=" is no tempo), so a
    // number written after it never joins it.
    const std::size_t after = statement.mnemonic_begin + statement.mnemonic.size();
    if (!statement.mnemonic.empty() && after < indented.size() && indented[after] != ' ' &&
        indented[after] != '\t' && indented[after] != ';')
        return line;
    for (const char c : statement.mnemonic)
        line.keyword += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    if (!line.keyword.empty())
        line.keyword_end = statement.mnemonic_begin + statement.mnemonic.size() - 1;
    if (!statement.operands.empty()) {
        const buildtree::AsmOperand& operand = statement.operands[0];
        line.argument = operand.text.substr(0, operand.text.find_first_of(" \t"));
        line.argument_begin = operand.begin - 1;
    }
    return line;
}

std::int64_t read_gems_code_number(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && (text.front() == '$' || text.front() == '%')) {
        base = text.front() == '$' ? 16 : 2;
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= base)
            break;
        value = std::min(value * base + digit, NUMBER_LIMIT + 1);
    }
    return negative ? -value : std::min(value, NUMBER_LIMIT);
}

GemsCode read_gems_code(std::string_view text, const GemsCodeNames& names)
{
    Reader reader(names);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!reader.line(line, ++number)) {
            GemsCode failed;
            failed.error = reader.fault();
            return failed;
        }
    }
    return reader.finish();
}

} // namespace sound
