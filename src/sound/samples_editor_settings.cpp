// Reading and writing sampleseditor.cfg.
#include "sound/samples_editor_settings.h"

#include "buildtree/asm_text.h"
#include "buildtree/tree_text.h"
#include "sound/sample_import.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace sound {

namespace {

// A decimal number with an optional fraction, as a frequency is stored; "$" and "%" forms read as
// whole numbers.
float read_float(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    text.remove_prefix(i);
    if (text.find_first_of("$%") != std::string_view::npos)
        return static_cast<float>(buildtree::read_number(text));
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(value);
}

// Key and value of a "key=value" line after the sample editor's clean-up: comment cut, tabs and
// blanks removed. False for a line that is empty after it.
bool split_cfg_line(std::string line, std::string& key, std::string& value)
{
    line = line.substr(0, line.find(';'));
    std::erase(line, '\t');
    std::erase(line, ' ');
    if (line.empty())
        return false;
    const std::size_t eq = line.find('=');
    key = line.substr(0, eq);
    value.clear();
    if (eq != std::string::npos)
        value = line.substr(eq + 1, line.find('=', eq + 1) - eq - 1);
    return true;
}

// Index 1..9 of a key "<prefix>NN<suffix>", or 0.
int band_key_index(std::string_view key, std::string_view prefix, std::string_view suffix)
{
    if (key.size() != prefix.size() + 2 + suffix.size() || !key.starts_with(prefix) ||
        !key.ends_with(suffix) || key[prefix.size()] != '0')
        return 0;
    const char digit = key[prefix.size() + 1];
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

void store_cfg_value(SamplesEditorSettings& s, const std::string& key, const std::string& value)
{
    const auto byte = static_cast<std::uint8_t>(buildtree::read_number(value) & 0xFF);
    if (key == "BASSEQ")
        s.bass_eq_enabled = byte;
    else if (key == "BASSNORM")
        s.bass_normalize = byte;
    else if (key == "SEIMPFREQ")
        s.sample_import_frequency = byte;
    else if (key == "SOXNORM")
        s.sox_normalize = byte;
    else if (key == "SOXDITH")
        s.sox_dither = byte;
    else if (const int level = band_key_index(key, "BASSEQ", ""); level != 0)
        s.eq_levels[level] = byte;
    else if (const int band = band_key_index(key, "BASSEQ", "FR"); band != 0)
        s.eq_bands[band].centre_frequency = read_float(value);
}

} // namespace

void read_samples_editor_cfg(const std::filesystem::path& path, SamplesEditorSettings& s)
{
    std::vector<std::string> lines;
    if (!buildtree::read_file_lines(path, lines)) {
        for (int i = 1; i <= 9; ++i)
            s.eq_levels[i] = 15;
    }
    for (const std::string& line : lines) {
        std::string key;
        std::string value;
        if (split_cfg_line(line, key, value))
            store_cfg_value(s, key, value);
    }
    for (int i = 1; i <= 9; ++i) {
        s.eq_bands[i].working_centre = s.eq_bands[i].centre_frequency;
        s.eq_bands[i].bandwidth = 1.0f;
        s.eq_bands[i].channel = -1;
    }
}

std::string eq_frequency_text(float hz)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(hz));
    return text;
}

std::vector<std::string> samples_editor_cfg_lines(const SamplesEditorSettings& s)
{
    std::vector<std::string> lines{"BASSEQ=" + std::to_string(s.bass_eq_enabled)};
    char key[16];
    for (int band = 1; band <= EQ_BANDS; ++band) {
        std::snprintf(key, sizeof key, "BASSEQ%02d=", band);
        lines.push_back(key + std::to_string(s.eq_levels[std::size_t(band)] & 0xFF));
    }
    for (int band = 1; band <= EQ_BANDS; ++band) {
        std::snprintf(key, sizeof key, "BASSEQ%02dFR=", band);
        lines.push_back(key + eq_frequency_text(s.eq_bands[std::size_t(band)].centre_frequency));
    }
    lines.push_back("BASSNORM=" + std::to_string(s.bass_normalize));
    lines.push_back("SEIMPFREQ=" + std::to_string(s.sample_import_frequency));
    lines.push_back("SOXNORM=" + std::to_string(s.sox_normalize));
    lines.push_back("SOXDITH=" + std::to_string(s.sox_dither));
    return lines;
}

bool write_samples_editor_cfg(std::string_view tree_path, const SamplesEditorSettings& settings)
{
    return buildtree::write_tree_lines(tree_path, samples_editor_cfg_lines(settings));
}

} // namespace sound
