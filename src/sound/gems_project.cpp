// Reading a GEMS song project and compiling it into the GEMS player's banks.
#include "sound/gems_project.h"

#include "drivers/gems_banks.h"
#include "platform/os/paths.h"
#include "platform/os/text_codec.h"
#include "sound/game_sounds.h"
#include "sound/gems_code.h"
#include "sound/gems_config.h"
#include "sound/sound_files.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace sound {

namespace {

// No project file is near this size; a bigger one is not read, so a stray file cannot eat memory.
constexpr std::uintmax_t MAX_FILE_SIZE = 16u << 20;

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> read_bytes(const std::filesystem::path& file)
{
    return read_file_bytes(file, MAX_FILE_SIZE);
}

std::string text_of(const Bytes& bytes)
{
    return os::ansi_to_utf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string cant_read(const std::string& name)
{
    return "cant read file " + name + " | не удалось прочитать файл " + name;
}

// What is said of a line of project file `file` that names its file as '' (line 0: no line
// names it), for "cant read file" with no name would not tell the user where to look.
std::string no_file_name(const std::string& file, std::size_t line)
{
    const std::string en = line == 0 ? file : file + ", line " + std::to_string(line);
    const std::string ru = line == 0 ? file : file + ", строка " + std::to_string(line);
    return "cant read file '' (" + en + ") | не удалось прочитать файл '' (" + ru + ")";
}

// The project's files, each read once from the project folder by its plain name.
class ProjectFiles {
public:
    explicit ProjectFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    std::optional<Bytes> read(const std::string& name, std::string& error) const
    {
        std::optional<std::filesystem::path> file;
        if (is_plain_file_name(name))
            file = os::tree_path(m_folder, name);
        std::optional<Bytes> bytes = file ? read_bytes(*file) : std::nullopt;
        if (!bytes)
            error = cant_read(name);
        return bytes;
    }

private:
    std::filesystem::path m_folder;
};

GemsPatchRead read_patch(const ProjectFiles& files, const std::string& ins_name)
{
    GemsPatchRead patch;
    const std::optional<Bytes> ins = files.read(ins_name, patch.error);
    if (!ins)
        return patch;
    const std::vector<GemsConfigLine> lines = read_gems_config_lines(text_of(*ins));
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const GemsConfigLine& line = lines[number - 1];
        if (line.is("DAC")) {
            patch.bytes = {drivers::GEMS_PATCH_DAC, std::uint8_t(gems_dac_code(line.value) & 0xFF)};
            return patch;
        }
        if (!line.is("importraw"))
            continue;
        if (line.file.empty()) {
            patch.error = no_file_name(ins_name, number);
            return patch;
        }
        const std::optional<Bytes> raw = files.read(line.file, patch.error);
        if (!raw)
            return patch;
        if (raw->size() == drivers::GEMS_FM_PATCH_SIZE) {
            patch.bytes = *raw;
            patch.bytes[0] = drivers::GEMS_PATCH_FM;
            // Some patch files keep the operator mask in the low nibble of its byte; the bank
            // wants it in the high one.
            std::uint8_t& mask = patch.bytes[37];
            if ((mask & 0xF0) == 0)
                mask = std::uint8_t(mask << 4);
        } else if (raw->size() == drivers::GEMS_PSG_PATCH_SIZE &&
                   ((*raw)[0] == drivers::GEMS_PATCH_PSG_TONE ||
                    (*raw)[0] == drivers::GEMS_PATCH_PSG_NOISE)) {
            patch.bytes = *raw;
        } else {
            patch.error =
                "not an FM or PSG patch: " + line.file + " | не FM и не PSG патч: " + line.file;
        }
        return patch;
    }
    patch.error = "no patch in " + ins_name + " | нет патча в " + ins_name;
    return patch;
}

std::optional<drivers::GemsSampleEntry> read_sample(const ProjectFiles& files,
                                                    const std::string& sfx_name, std::string& error)
{
    const std::optional<Bytes> sfx = files.read(sfx_name, error);
    if (!sfx)
        return std::nullopt;
    const GemsSampleConfig config = read_gems_sample_config(text_of(*sfx));
    if (config.raw.empty()) {
        error = no_file_name(sfx_name, config.raw_line);
        return std::nullopt;
    }
    const std::optional<Bytes> pcm = files.read(config.raw, error);
    if (!pcm)
        return std::nullopt;
    // The bank keeps the played part only; SKIP past the data, or a FIRST reaching past it, is
    // held to the data the file has.
    const std::size_t skip = std::min<std::size_t>(config.skip, pcm->size());
    std::size_t first = config.first > 0 ? std::size_t(config.first) : pcm->size() - skip;
    first = std::min({first, pcm->size() - skip, std::size_t(0xFFFF)});
    drivers::GemsSampleEntry entry;
    entry.flags = config.flags & 0xFF;
    entry.pcm.assign(pcm->begin() + std::ptrdiff_t(skip),
                     pcm->begin() + std::ptrdiff_t(skip + first));
    return entry;
}

struct Tables {
    GemsCodeNames names;
    std::vector<Bytes> patches;
    std::vector<drivers::GemsSampleEntry> samples;
    std::vector<drivers::GemsModulation> modulations;
    std::string code_file;
};

// Reads every file the project names; false with `error` set at the first that fails.
bool read_tables(const ProjectFiles& files, const std::vector<GemsProjectLine>& lines, Tables& t,
                 std::string& error)
{
    for (const GemsProjectLine& line : lines) {
        if (line.keyword == "code" && t.code_file.empty()) {
            t.code_file = line.file;
        } else if (line.keyword == "instrument") {
            GemsPatchRead patch = read_patch(files, line.file);
            if (patch.bytes.empty()) {
                error = patch.error;
                return false;
            }
            t.names.patches.push_back(line.name);
            t.patches.push_back(std::move(patch.bytes));
        } else if (line.keyword == "sample") {
            std::optional<drivers::GemsSampleEntry> sample = read_sample(files, line.file, error);
            if (!sample)
                return false;
            t.names.samples.push_back(line.name);
            t.samples.push_back(std::move(*sample));
        } else if (line.keyword == "modulation") {
            const std::optional<Bytes> bytes = files.read(line.file, error);
            std::optional<drivers::GemsModulation> mod =
                bytes ? decode_gems_modulation(*bytes) : std::nullopt;
            if (!mod) {
                if (bytes)
                    error = "damaged modulation " + line.file + " | повреждённая модуляция " +
                            line.file;
                return false;
            }
            t.names.modulations.push_back(line.name);
            t.modulations.push_back(std::move(*mod));
        }
    }
    if (t.code_file.empty())
        error = GEMS_NO_CODE_MESSAGE;
    return !t.code_file.empty();
}

// The project file's lines and the files they name; false with `error` set when one cannot be
// read.
bool read_project(const std::filesystem::path& project, Tables& t, std::string& error)
{
    const std::optional<Bytes> cfg = read_bytes(project);
    if (!cfg) {
        error = cant_read(project.filename().string());
        return false;
    }
    return read_tables(ProjectFiles(project.parent_path()), read_gems_project_lines(text_of(*cfg)),
                       t, error);
}

} // namespace

std::vector<GemsProjectLine> read_gems_project_lines(std::string_view text)
{
    std::vector<GemsProjectLine> out;
    for (const GemsConfigLine& line : read_gems_config_lines(text)) {
        std::string keyword = line.keyword;
        for (char& c : keyword)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (!keyword.empty() && !line.file.empty())
            out.push_back({std::move(keyword), line.name, line.file});
    }
    return out;
}

std::optional<drivers::GemsModulation>
decode_gems_modulation(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    drivers::GemsModulation mod;
    mod.start = std::int16_t(bytes[0] | bytes[1] << 8);
    for (std::size_t at = 2; at + 3 <= bytes.size() && bytes[at] != 0; at += 3) {
        if (mod.segments.size() == 255)
            return std::nullopt;
        mod.segments.push_back({bytes[at], std::int16_t(bytes[at + 1] | bytes[at + 2] << 8)});
    }
    return mod;
}

std::vector<std::int16_t> gems_modulation_steps(const drivers::GemsModulation& mod)
{
    std::vector<std::int16_t> steps;
    std::int16_t offset = 0;
    for (const drivers::GemsModulationSegment& segment : mod.segments) {
        for (int tick = 0; tick < segment.ticks; ++tick) {
            offset = std::int16_t(offset + segment.change);
            steps.push_back(offset);
        }
    }
    return steps;
}

std::optional<std::vector<std::uint8_t>> read_gems_project_file(const std::filesystem::path& folder,
                                                                const std::string& name)
{
    std::string error;
    return ProjectFiles(folder).read(name, error);
}

std::string gems_project_text(const std::vector<std::uint8_t>& bytes)
{
    return text_of(bytes);
}

std::optional<std::vector<std::uint8_t>> read_gems_file(const std::filesystem::path& file)
{
    return read_bytes(file);
}

bool is_plain_file_name(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos;
}

GemsSampleConfig read_gems_sample_config(std::string_view text)
{
    GemsSampleConfig config;
    const std::vector<GemsConfigLine> lines = read_gems_config_lines(text);
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const GemsConfigLine& line = lines[number - 1];
        const std::int32_t value = gems_config_number(line.value);
        if (line.is("RAW")) {
            config.raw = line.file;
            config.raw_line = number;
        } else if (line.is("FLAGS"))
            config.flags = value;
        else if (line.is("SKIP"))
            config.skip = std::clamp(value, 0, 0xFFFF);
        else if (line.is("FIRST"))
            config.first = std::clamp(value, 0, 0xFFFF);
    }
    return config;
}

GemsProjectTables read_gems_project_tables(const std::filesystem::path& project)
{
    GemsProjectTables out;
    Tables t;
    if (!read_project(project, t, out.error))
        return out;
    // The compiler refuses a code file outside the folder when it reads it; here the name only
    // goes on, so it is checked now.
    const std::optional<std::filesystem::path> code =
        is_plain_file_name(t.code_file) ? os::tree_path(project.parent_path(), t.code_file)
                                        : std::nullopt;
    if (!code) {
        out.error = cant_read(t.code_file);
        return out;
    }
    for (std::size_t k = 0; k < t.patches.size(); ++k)
        out.tables.instruments.push_back({t.names.patches[k], std::move(t.patches[k]), {}});
    for (std::size_t k = 0; k < t.samples.size(); ++k) {
        SampleRecord& sample = out.tables.samples.emplace_back();
        sample.name = t.names.samples[k];
        sample.rate = drivers::gems_dac_rate_for_code(t.samples[k].flags & 0x0F);
        sample.data = std::move(t.samples[k].pcm);
    }
    for (std::size_t k = 0; k < t.modulations.size(); ++k)
        out.tables.modulations.push_back({t.names.modulations[k],
                                          t.modulations[k].start,
                                          gems_modulation_steps(t.modulations[k]),
                                          t.modulations[k].segments,
                                          {}});
    out.code = *code;
    return out;
}

GemsCompiled compile_gems_project_file(const std::filesystem::path& project)
{
    GemsCompiled out;
    Tables t;
    if (!read_project(project, t, out.error))
        return out;
    const ProjectFiles files(project.parent_path());
    const std::optional<Bytes> code_bytes = files.read(t.code_file, out.error);
    if (!code_bytes)
        return out;
    GemsCode code = read_gems_code(text_of(*code_bytes), t.names);
    if (!code.error.empty()) {
        out.error = "error in code file " + t.code_file + " | ошибка в файле кода " + t.code_file +
                    "\n" + code.error;
        return out;
    }
    GemsCompiled banks;
    banks.patch = drivers::gems_encode_patch_bank(t.patches);
    banks.modulation = drivers::gems_encode_modulation_bank(t.modulations);
    banks.sample = drivers::gems_encode_sample_bank(t.samples);
    banks.sequence = drivers::gems_encode_sequence_bank({std::move(code.channels)});
    if (!drivers::gems_check_patch_bank(banks.patch) ||
        !drivers::gems_check_modulation_bank(banks.modulation) ||
        !drivers::gems_check_sample_bank(banks.sample) ||
        !drivers::gems_check_sequence_bank(banks.sequence)) {
        out.error = GEMS_CAPACITY_MESSAGE;
        return out;
    }
    return banks;
}

} // namespace sound
