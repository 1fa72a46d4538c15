// The game's sound list: the sound ids of misc\sounds.asm's sound table and the GEMS projects the
// game's GEMS configuration names for them; the Units page offers them as shoot sounds.
#pragma once

#include "sound/sound_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace sound {

// The lines of a text cut as tree text is (buildtree::tree_line_span), line ends removed.
std::vector<std::string> split_text_lines(std::string_view text);

// A tree file's text (ANSI read as UTF-8, lines ended by LF); "" when it cannot be read.
std::string read_tree_text(std::string_view tree_path);

// The ids of the "dc.b" lines after "snd_table:" up to "weapon_explode_sounds:" (comments cut,
// up to ten per line), as decimal texts.
std::vector<std::string> read_sound_table_ids(std::string_view sounds_asm);

// The texts between the first two apostrophes of the "sequence" lines, in order.
std::vector<std::string> read_sequence_names(std::string_view gems_cfg);

// The project files named by a GEMS configuration: the text between the first two apostrophes
// of every line that has one, in order.
std::vector<std::string> read_configuration_projects(std::string_view gems_cfg);

// Fills state().game_sound_list from the tree (the Russian configuration when `russian`); a
// missing file gives no entries (or empty sequence texts), without a message.
void load_game_sound_list(bool russian);

} // namespace sound
