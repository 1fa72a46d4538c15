// Reading a song project's instruments and modulations for the sound editors, and the PSG patch
// and modulation files they write.
#include "sound/project_instruments.h"

#include "platform/os/atomic_file.h"
#include "platform/os/paths.h"
#include "sound/game_sounds.h"
#include "sound/gems_code.h"
#include "sound/gems_config.h"
#include "sound/gems_project.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace sound {

namespace {

using Bytes = std::vector<std::uint8_t>;
using PatchTaker = std::function<void(const std::string& name, const std::filesystem::path& file,
                                      const Bytes& bytes)>;

// A project's file that has something in it (empty files count as missing), and its real path.
struct ProjectFile {
    std::filesystem::path path;
    Bytes bytes;
};

std::optional<ProjectFile> project_file(const std::filesystem::path& folder,
                                        const std::string& name)
{
    std::optional<Bytes> bytes = read_gems_project_file(folder, name);
    if (!bytes || bytes->empty())
        return std::nullopt;
    return ProjectFile{os::tree_path(folder, name).value_or(folder / name), std::move(*bytes)};
}

std::vector<GemsProjectLine> project_lines(const std::filesystem::path& project)
{
    const std::optional<Bytes> cfg = read_gems_file(project);
    if (!cfg)
        return {};
    return read_gems_project_lines(gems_project_text(*cfg));
}

// Every "importraw" file of every instrument of the project, handed over with the instrument's
// name.
void for_each_imported_patch(const std::filesystem::path& project, const PatchTaker& take)
{
    const std::filesystem::path folder = project.parent_path();
    for (const GemsProjectLine& line : project_lines(project)) {
        if (line.keyword != "instrument")
            continue;
        const std::optional<ProjectFile> ins = project_file(folder, line.file);
        if (!ins)
            continue;
        for (const GemsConfigLine& ins_line :
             read_gems_config_lines(gems_project_text(ins->bytes))) {
            if (!ins_line.is("importraw"))
                continue;
            const std::optional<ProjectFile> raw = project_file(folder, ins_line.file);
            if (raw)
                take(line.name, raw->path, raw->bytes);
        }
    }
}

} // namespace

std::vector<InstrumentRecord> read_project_fm_instruments(const std::filesystem::path& project)
{
    std::vector<InstrumentRecord> out;
    for_each_imported_patch(project, [&](const std::string& name, const std::filesystem::path& file,
                                         const Bytes& bytes) {
        if (bytes.size() != drivers::GEMS_FM_PATCH_SIZE)
            return;
        InstrumentRecord record{name, bytes, file};
        record.patch[0] = drivers::GEMS_PATCH_FM;
        out.push_back(std::move(record));
    });
    return out;
}

std::vector<InstrumentRecord> read_project_psg_instruments(const std::filesystem::path& project)
{
    std::vector<InstrumentRecord> out;
    for_each_imported_patch(project, [&](const std::string& name, const std::filesystem::path& file,
                                         const Bytes& bytes) {
        if (bytes.size() != drivers::GEMS_PSG_PATCH_SIZE)
            return;
        Bytes patch = bytes;
        patch[1] &= 0x07;
        patch[3] &= 0x0F;
        patch[4] &= 0x0F;
        if (patch[5] == 0)
            patch[5] = PSG_RATE_FASTEST_BYTE;
        out.push_back({name, std::move(patch), file});
    });
    return out;
}

int dac_instrument_rate(int code)
{
    return code >= 5 && code <= 10 ? drivers::gems_dac_rate_for_code(code) : code;
}

namespace {

void read_dac_instruments(const std::filesystem::path& folder, const GemsProjectLine& line,
                          ProjectSamples& out)
{
    const std::optional<ProjectFile> ins = project_file(folder, line.file);
    if (!ins)
        return;
    for (const GemsConfigLine& text : read_gems_config_lines(gems_project_text(ins->bytes))) {
        const int code = gems_dac_code(text.value) & 0xFF;
        if (!text.is("DAC") || code == 4)
            continue;
        InstrumentRecord record{
            line.name, {drivers::GEMS_PATCH_DAC, std::uint8_t(code)}, ins->path};
        out.dac_instruments.push_back(std::move(record));
    }
}

// The sample a configuration names, read as the compiler reads it: its rate is the one the player
// gives its FLAGS, its size FIRST when that is not 0.
void read_sample_config(const std::filesystem::path& folder, const GemsProjectLine& line,
                        ProjectSamples& out)
{
    const std::optional<ProjectFile> sfx = project_file(folder, line.file);
    if (!sfx)
        return;
    const GemsSampleConfig config = read_gems_sample_config(gems_project_text(sfx->bytes));
    std::optional<ProjectFile> raw = project_file(folder, config.raw);
    if (config.raw.empty() || !raw)
        return;
    SampleRecord record;
    record.name = line.name;
    record.size = config.first != 0 ? config.first : int(raw->bytes.size());
    record.rate = drivers::gems_dac_rate_for_code(config.flags & 0x0F);
    record.data = std::move(raw->bytes);
    record.path = raw->path;
    record.config_path = sfx->path;
    out.samples.push_back(std::move(record));
}

// Gives each sample the DAC instrument of the first "patch" line under which the code plays it.
// The whole code is walked: a later sample may be played long after the others have theirs. A
// note names a sample when its operand is one of the project's sample names, whatever letter
// that name starts with.
void assign_instruments(const std::filesystem::path& code, ProjectSamples& out)
{
    const std::optional<Bytes> bytes = read_gems_file(code);
    if (out.dac_instruments.empty() || !bytes)
        return;
    const InstrumentRecord* selected = nullptr;
    for (const std::string& text : split_text_lines(gems_project_text(*bytes))) {
        const GemsCodeLine line = split_gems_code_line(text);
        const std::string& name = line.argument;
        if (line.keyword == "patch") {
            selected = nullptr;
            for (const InstrumentRecord& instrument : out.dac_instruments)
                if (instrument.name == name) {
                    selected = &instrument;
                    break;
                }
        } else if (line.keyword == "note" && selected) {
            for (SampleRecord& sample : out.samples) {
                if (sample.name != name || !sample.instrument_path.empty())
                    continue;
                sample.instrument_path = selected->path;
                sample.rate = dac_instrument_rate(selected->patch[1]);
                break;
            }
        }
    }
}

} // namespace

ProjectSamples read_project_samples(const std::filesystem::path& project)
{
    ProjectSamples out;
    const std::filesystem::path folder = project.parent_path();
    std::optional<std::filesystem::path> code;
    for (const GemsProjectLine& line : project_lines(project)) {
        if (line.keyword == "code" && !code && is_plain_file_name(line.file))
            code = os::tree_path(folder, line.file);
        else if (line.keyword == "instrument")
            read_dac_instruments(folder, line, out);
        else if (line.keyword == "sample")
            read_sample_config(folder, line, out);
    }
    if (code)
        assign_instruments(*code, out);
    return out;
}

std::vector<ModulationRecord> read_project_modulations(const std::filesystem::path& project)
{
    std::vector<ModulationRecord> out;
    const std::filesystem::path folder = project.parent_path();
    for (const GemsProjectLine& line : project_lines(project)) {
        if (line.keyword != "modulation")
            continue;
        const std::optional<ProjectFile> file = project_file(folder, line.file);
        const std::optional<drivers::GemsModulation> mod =
            file ? decode_gems_modulation(file->bytes) : std::nullopt;
        if (!mod)
            continue;
        out.push_back(
            {line.name, mod->start, gems_modulation_steps(*mod), mod->segments, file->path});
    }
    return out;
}

PsgPatchValues psg_patch_values(const std::vector<std::uint8_t>& bytes)
{
    auto byte = [&bytes](std::size_t at) { return at < bytes.size() ? int(bytes[at]) : 0; };
    auto rate = [](int value) { return std::clamp(value, 1, PSG_RATE_MAX); };
    PsgPatchValues v;
    v.type = byte(0);
    v.noise_mode = byte(1) & 0x07;
    v.attack_rate = rate(byte(2));
    v.sustain_level = byte(3) & 0x0F;
    v.attack_level = byte(4) & 0x0F;
    v.decay_rate = rate(byte(5));
    v.release_rate = rate(byte(6));
    return v;
}

std::array<std::uint8_t, 7> psg_patch_file_bytes(const PsgPatchValues& v)
{
    auto rate = [](int value) { return value <= 31 ? std::uint8_t(value) : PSG_RATE_FASTEST_BYTE; };
    return {std::uint8_t(v.type),          std::uint8_t(v.noise_mode),   rate(v.attack_rate),
            std::uint8_t(v.sustain_level), std::uint8_t(v.attack_level), rate(v.decay_rate),
            rate(v.release_rate)};
}

bool write_psg_patch_file(const std::filesystem::path& path, const PsgPatchValues& values)
{
    const std::array<std::uint8_t, 7> bytes = psg_patch_file_bytes(values);
    return os::write_file_atomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> fm_patch_file_bytes(const FmPatchBytes& patch)
{
    std::vector<std::uint8_t> bytes(patch.begin(), patch.end());
    bytes[FM_BYTE_KEY_MASK] = std::uint8_t((patch[FM_BYTE_KEY_MASK] & 0x0F) << 4);
    return bytes;
}

bool write_fm_patch_file(const std::filesystem::path& path, const FmPatchBytes& patch)
{
    const std::vector<std::uint8_t> bytes = fm_patch_file_bytes(patch);
    return os::write_file_atomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t>
modulation_file_bytes(int start, const std::vector<drivers::GemsModulationSegment>& segments)
{
    std::vector<std::uint8_t> out = {std::uint8_t(start & 0xFF), std::uint8_t((start >> 8) & 0xFF)};
    for (const drivers::GemsModulationSegment& segment : segments) {
        const std::uint8_t ticks = std::uint8_t(segment.ticks & 0xFF);
        if (ticks == 0)
            continue;
        out.push_back(ticks);
        out.push_back(std::uint8_t(segment.change & 0xFF));
        out.push_back(std::uint8_t((segment.change >> 8) & 0xFF));
    }
    out.push_back(0);
    return out;
}

bool write_modulation_file(const std::filesystem::path& path, int start,
                           const std::vector<drivers::GemsModulationSegment>& segments)
{
    const std::vector<std::uint8_t> bytes = modulation_file_bytes(start, segments);
    return os::write_file_atomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace sound
