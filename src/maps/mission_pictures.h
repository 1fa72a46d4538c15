// The pictures (WSA files) a mission names for its loss, its win and its briefing: the one table
// the mission reader, the mission writer and the map page's picture lists all read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace maps {

enum class PictureUse { LOSE, WIN, BRIEFING };

// The exact bytes of mission picture entry 1..15 as mission files store them (name, a zero byte,
// a filler to an even length); "" outside.
std::string_view wsa_picture_bytes(int entry);

// The shown name of picture entry 1..15 ("" outside).
std::string wsa_picture_name(int entry);

// The entry whose stored bytes are `bytes`; 1 when none is.
int wsa_picture_entry(std::string_view bytes);

// The names the map page offers for one use, in the order its list shows them.
std::vector<std::string> wsa_picture_names(PictureUse use);

} // namespace maps
