// Debian's libgme as the reference player of the sound tests and benchmarks: a VGM file the
// test wrote, played with a flat response at 44,100 Hz.
#pragma once

#include <gme/gme.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testenv {

// `frames` frames of 16-bit stereo of the VGM file in `vgm`; empty when libgme refuses it.
inline std::vector<std::int16_t> play_vgm_with_libgme(const std::string& vgm, std::size_t frames)
{
    Music_Emu* emu = nullptr;
    if (gme_open_data(vgm.data(), static_cast<long>(vgm.size()), &emu, 44100) != nullptr)
        return {};
    gme_ignore_silence(emu, 1);
    // Flat response: libgme's default tone controls would colour the comparison.
    gme_equalizer_t flat{};
    flat.treble = 0.0;
    flat.bass = 1.0;
    gme_set_equalizer(emu, &flat);
    std::vector<std::int16_t> out(frames * 2);
    if (gme_start_track(emu, 0) != nullptr ||
        gme_play(emu, static_cast<int>(out.size()), out.data()) != nullptr)
        out.clear();
    gme_delete(emu);
    return out;
}

} // namespace testenv
