// Reading the game's sound table and the sequences of its GEMS configuration.
#include "sound/game_sounds.h"

#include "buildtree/asm_source.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"
#include "platform/os/text_codec.h"
#include "sound/gems_config.h"

namespace sound {

std::vector<std::string> split_text_lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const buildtree::TreeLineSpan span = buildtree::tree_line_span(text, pos);
        lines.emplace_back(text.substr(pos, span.end - pos));
        pos = span.next;
    }
    return lines;
}

std::string read_tree_text(std::string_view tree_path)
{
    buildtree::TreeFile file;
    const std::filesystem::path path = buildtree::resolve_tree_path(tree_path);
    std::string text;
    if (path.empty() || !file.open(path))
        return text;
    while (!file.at_end())
        text += file.read_line() + "\n";
    return text;
}

std::vector<std::string> read_sound_table_ids(std::string_view sounds_asm)
{
    // Every value of snd_table, however its lines split them and whatever labels stand among
    // them.
    std::vector<std::string> ids;
    const buildtree::AsmSource source =
        buildtree::AsmSource::from_bytes(os::utf8_to_ansi(sounds_asm));
    for (const buildtree::AsmValue& value :
         buildtree::read_tree_table(source, buildtree::tree_table("snd_table")))
        ids.push_back(std::to_string(value.number().value_or(0)));
    return ids;
}

std::vector<std::string> read_sequence_names(std::string_view gems_cfg)
{
    std::vector<std::string> names;
    for (const GemsConfigLine& line : read_gems_config_lines(gems_cfg)) {
        if (line.is("sequence"))
            names.push_back(line.file);
    }
    return names;
}

std::vector<std::string> read_configuration_projects(std::string_view gems_cfg)
{
    std::vector<std::string> names;
    for (const GemsConfigLine& line : read_gems_config_lines(gems_cfg)) {
        if (!line.file.empty())
            names.push_back(line.file);
    }
    return names;
}

void load_game_sound_list(bool russian)
{
    std::vector<GameSound>& list = state().game_sound_list;
    list.assign(1, GameSound{});
    const std::vector<std::string> sequences = read_sequence_names(
        read_tree_text(russian ? "gems\\game\\game_rus.cfg" : "gems\\game\\game.cfg"));
    for (const std::string& id : read_sound_table_ids(read_tree_text("misc\\sounds.asm"))) {
        const std::size_t n = std::size_t(std::stoll(id));
        list.push_back({id, n < sequences.size() ? sequences[n] : std::string()});
    }
}

} // namespace sound
