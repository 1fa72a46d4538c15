// Writing a converted VGM song as a GEMS project.
#include "sound/track_export.h"

#include "buildtree/write_refusal.h"
#include "platform/os/atomic_file.h"
#include "platform/os/paths.h"
#include "platform/os/tree_entries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sound {

namespace {

namespace fs = std::filesystem;

constexpr char CRLF[] = "\r\n";
// Names are two hexadecimal digits, and patch FF is the DAC instrument.
constexpr std::size_t MAX_PATCHES = 254;
constexpr std::size_t MAX_SAMPLES = 255;
// The sample configuration's FIRST field has four hexadecimal digits.
constexpr std::size_t MAX_SAMPLE_BYTES = 0xFFFF;
constexpr std::size_t MIN_SAMPLE_BYTES = 4;

std::string hex2(std::size_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X", unsigned(value) & 0xFF);
    return text;
}

std::string hex4(std::size_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X", unsigned(value) & 0xFFFF);
    return text;
}

// Field k (0-based) of a line split at blanks.
std::string blank_field(const std::string& text, int k)
{
    std::size_t pos = 0;
    for (int i = 0; i < k; ++i) {
        pos = text.find(' ', pos);
        if (pos == std::string::npos)
            return "";
        ++pos;
    }
    return text.substr(pos, text.find(' ', pos) - pos);
}

std::string rewrite_code_line(const std::string& text, const VgmConversion& conversion)
{
    if (text.rfind(" volume", 0) == 0) {
        const long long v = std::atoll(text.c_str() + 7);
        const std::size_t patch = std::size_t(v / 65536);
        int loudest = 0;
        if (patch >= 1 && patch <= conversion.patch_extras.size())
            loudest = conversion.patch_extras[patch - 1].values[3];
        return " volume " + std::to_string(int(v & 255) - loudest + 1);
    }
    if (text.rfind(" note s", 0) == 0)
        return " note " + blank_field(text, 2);
    return text;
}

// The samples written: rate code and data, in entry order; too short or too many are left out.
struct ExportedSample {
    std::size_t number;
    const char* code;
    std::vector<std::uint8_t> data;
};

std::vector<ExportedSample> exported_samples(const VgmConversion& conversion)
{
    std::vector<ExportedSample> samples;
    for (std::size_t i = 0; i < conversion.dac_samples.size() && i < MAX_SAMPLES; ++i) {
        const VgmDacSample& sample = conversion.dac_samples[i];
        const DacRateCode code = dac_rate_code(sample.rate);
        std::vector<std::uint8_t> data =
            code.resample ? resample_dac_sample(sample.data, sample.rate) : sample.data;
        if (data.size() < MIN_SAMPLE_BYTES)
            continue;
        if (data.size() > MAX_SAMPLE_BYTES)
            data.resize(MAX_SAMPLE_BYTES);
        samples.push_back({i + 1, code.code, std::move(data)});
    }
    return samples;
}

} // namespace

DacRateCode dac_rate_code(int rate)
{
    struct Band {
        int low;
        int high;
        const char* code;
    };
    static constexpr Band BANDS[] = {{9550, 11500, "$45"}, {8000, 9549, "$46"},
                                     {6900, 7999, "$47"},  {6050, 6899, "$48"},
                                     {5500, 6049, "$49"},  {4900, 5499, "$4A"}};
    for (const Band& band : BANDS)
        if (rate >= band.low && rate <= band.high)
            return {band.code, false};
    return {"$45", true};
}

std::vector<std::uint8_t> resample_dac_sample(std::span<const std::uint8_t> data, int rate)
{
    if (data.empty() || rate <= 0)
        return {};
    const float length = float(data.size()) / float(rate) * float(TRACK_EXPORT_RESAMPLE_RATE);
    const std::size_t new_length = std::size_t(std::nearbyint(length));
    std::vector<std::uint8_t> out(new_length, 0);
    if (out.empty())
        return out;
    out[0] = 0x80;
    const float step = float(rate) / float(TRACK_EXPORT_RESAMPLE_RATE);
    const std::size_t last = data.size() - 1;
    for (std::size_t j = 1; j < new_length; ++j) {
        const float p = step * float(j);
        const float below = std::floor(p);
        const int a = data[std::min(std::size_t(below), last)];
        const int b = data[std::min(std::size_t(std::ceil(p)), last)];
        // The smaller neighbour is the base on either side, as GEMS projects have it.
        out[j] =
            std::uint8_t(std::min(a, b) + int(std::round(float(std::abs(a - b)) * (p - below))));
    }
    for (std::size_t k = new_length >= 3 ? new_length - 3 : 0; k < new_length; ++k)
        out[k] = 0x80;
    return out;
}

std::vector<std::uint8_t> track_export_patch(const VgmFmPatch& patch, const VgmPatchExtra& extra)
{
    std::vector<std::uint8_t> bytes(39, 0);
    bytes[1] = std::uint8_t(extra.values[VGM_EXTRA_LFO]);
    bytes[2] = std::uint8_t(extra.values[VGM_EXTRA_CH3_MODE]);
    bytes[3] = std::uint8_t(patch.values[0]);
    bytes[4] = std::uint8_t(patch.values[1]);
    for (int op = 0; op < 4; ++op) {
        std::uint8_t* out = &bytes[std::size_t(5 + op * 6)];
        out[0] = std::uint8_t(patch.values[std::size_t(2 + op)]);
        out[1] = std::uint8_t(extra.values[std::size_t(op)]);
        for (int k = 0; k < 4; ++k)
            out[2 + k] = std::uint8_t(patch.values[std::size_t(6 + k * 4 + op)]);
    }
    const bool special = (bytes[2] & 0xC0) == 0x40;
    for (int i = 0; i < 8; ++i)
        bytes[std::size_t(29 + i)] =
            special ? std::uint8_t(extra.values[std::size_t(VGM_EXTRA_CH3_FREQ + i)])
                    : std::uint8_t(i % 2 == 0 ? 0x1F : 0xFF);
    bytes[37] = std::uint8_t(extra.values[VGM_EXTRA_KEY_ON]);
    return bytes;
}

std::string build_track_code(const VgmConversion& conversion, int tempo)
{
    std::vector<int> channels;
    for (int k = 0; k < VGM_CODE_CHANNELS; ++k)
        if (!conversion.lines[std::size_t(k)].empty())
            channels.push_back(k);
    if (channels.empty())
        return "";
    std::string text = " SECTION HEADER\n dc.b " + std::to_string(channels.size()) + "\n";
    for (std::size_t k = 0; k < channels.size(); ++k)
        text += " dc.t channel_" + std::to_string(k) + "\n";
    text += "\n SECTION CODE\n";
    for (std::size_t k = 0; k < channels.size(); ++k) {
        text += "channel_" + std::to_string(k) + ": \n";
        if (k == 0)
            text += " tempo " + std::to_string(tempo) + "\n";
        if (channels[k] == VGM_DAC_CHANNEL)
            text += " patch patch_FF\n delay 0\n duration 1\n";
        for (const std::string& line : conversion.lines[std::size_t(channels[k])])
            text += rewrite_code_line(line, conversion) + "\n";
        text += " eos";
        if (k + 1 < channels.size())
            text += "\n";
    }
    return text;
}

std::vector<TrackExportFile> track_export_files(const VgmConversion& conversion,
                                                const std::string& base, int tempo)
{
    const std::string code = build_track_code(conversion, tempo);
    if (code.empty())
        return {};
    std::vector<TrackExportFile> files;
    std::string cfg = "code '" + base + ".code'" + CRLF + CRLF;
    const std::size_t patches = std::min(conversion.fm_patches.size(), MAX_PATCHES);
    std::vector<TrackExportFile> patch_files;
    for (std::size_t i = 0; i < patches && i < conversion.patch_extras.size(); ++i) {
        const std::string hh = hex2(i + 1);
        cfg += "instrument patch_" + hh + ",'patch_" + hh + ".ins'" + CRLF;
        patch_files.push_back({"patch_" + hh + ".ins", "importraw 'patch_" + hh + ".raw'" + CRLF,
                               "cant create ins file"});
        const std::vector<std::uint8_t> raw =
            track_export_patch(conversion.fm_patches[i], conversion.patch_extras[i]);
        patch_files.push_back(
            {"patch_" + hh + ".raw", std::string(raw.begin(), raw.end()), "cant create raw file"});
    }
    std::vector<TrackExportFile> sample_files;
    std::string sample_block;
    for (const ExportedSample& sample : exported_samples(conversion)) {
        const std::string hh = hex2(sample.number);
        sample_files.push_back({"sample_" + hh + ".snd",
                                std::string(sample.data.begin(), sample.data.end()),
                                "cant create snd file"});
        sample_files.push_back({"sample_" + hh + ".sfx",
                                "RAW 'sample_" + hh + ".snd'" + CRLF + "FLAGS =" + sample.code +
                                    CRLF + "SKIP  =$0000" + CRLF + "FIRST =$" +
                                    hex4(sample.data.size()) + CRLF + "LOOP  =$0000" + CRLF +
                                    "END   =$0000" + CRLF,
                                "cant create sfx file"});
        sample_block += "sample sample_" + hh + ",'sample_" + hh + ".sfx'\n";
    }
    if (!sample_files.empty()) {
        cfg += "instrument patch_FF,'patch_FF.ins'\n\n" + sample_block + CRLF;
        sample_files.push_back(
            {"patch_FF.ins", std::string("DAC 4") + CRLF, "cant create ins file"});
    }
    files.push_back({base + ".cfg", cfg, "cant create cfg file"});
    files.insert(files.end(), patch_files.begin(), patch_files.end());
    files.push_back({base + ".code", code + CRLF, "cant create code file"});
    files.insert(files.end(), sample_files.begin(), sample_files.end());
    return files;
}

std::string export_track(const fs::path& folder, const std::string& base,
                         const VgmConversion& conversion, int tempo)
{
    const std::vector<TrackExportFile> files = track_export_files(conversion, base, tempo);
    if (files.empty())
        return "no context for code file";
    if (!os::make_folders(folder)) {
        const std::string& failure = files.front().failure;
        return os::leads_out_of_tree(folder)
                   ? failure + "\n\n" + buildtree::unmade_folder_text(folder.string(), folder)
                   : failure;
    }
    std::error_code error;
    os::TreeWriter writer;
    for (const TrackExportFile& file : files) {
        // A folder in a file's place would only fail at the end, when others are replaced.
        const fs::path target = folder / file.name;
        if ((fs::exists(target, error) && !fs::is_regular_file(target, error)) ||
            !writer.stage(target, file.bytes)) {
            return buildtree::with_reason(file.failure, file.name, target);
        }
    }
    if (!writer.commit())
        return files.front().failure;
    return "";
}

} // namespace sound
