// The jingle the FM chip's DAC plays when a map or mission has been saved: a short rising chime
// made here, 8-bit unsigned PCM.
#pragma once

#include <array>
#include <cstdint>

namespace shell {

constexpr int MAP_SAVED_JINGLE_LENGTH = 8683;
constexpr int MAP_SAVED_JINGLE_RATE = 8700;

// The jingle's samples, made once on first use.
const std::array<std::uint8_t, MAP_SAVED_JINGLE_LENGTH>& map_saved_jingle();

// Switches the DAC of chip 2 on and plays the jingle there once.
void play_map_saved_jingle();

} // namespace shell
