// Interface sounds: WAV and Ogg Vorbis decoding from memory, and playing by number with volume,
// loop and stop.
#include "platform/audio/audio_state.h"
#include "platform/audio/output.h"
#include "platform/audio/sound_player.h"
#include "platform/audio/sounds.h"
#include "support/audio_analysis.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>

namespace {

// A WAV file of any sample layout, from raw sample bytes.
std::string make_wav(unsigned tag, int bits, int channels, int rate, const std::string& data)
{
    std::string out = "RIFF";
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            out.push_back(static_cast<char>(v >> (8 * i)));
    };
    put(static_cast<std::uint32_t>(4 + 8 + 16 + 8 + 8 + data.size()), 4);
    out += "WAVE";
    out += "LIST"; // an unknown chunk before the format is skipped
    put(0, 4);
    out += "fmt ";
    put(16, 4);
    put(tag, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    out += "data";
    put(static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

// `count` samples of the value v (-1..1) in the given layout.
std::string samples_of(double v, int bits, bool floats, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (floats) {
            const float f = static_cast<float>(v);
            char b[4];
            std::memcpy(b, &f, 4);
            out.append(b, 4);
        } else if (bits == 8) {
            out.push_back(static_cast<char>(std::lround(128 + v * 128)));
        } else {
            const auto full =
                static_cast<std::int64_t>(std::llround(v * std::ldexp(1.0, bits - 1)));
            for (int k = 0; k < bits / 8; ++k)
                out.push_back(static_cast<char>(full >> (8 * k)));
        }
    }
    return out;
}

// An Ogg Vorbis file of a sine made with libvorbisenc.
std::string make_ogg_sine(double hz, int rate, int channels, double seconds)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    EXPECT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.4f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    std::string out;
    ogg_page page;
    auto flush_pages = [&](bool all) {
        while (all ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
            out.append(reinterpret_cast<char*>(page.header), page.header_len);
            out.append(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };
    ogg_packet header, comments, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    flush_pages(true);
    const int total = static_cast<int>(seconds * rate);
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                flush_pages(false);
            }
        }
    };
    for (int done = 0; done < total; done += 1024) {
        const int n = std::min(1024, total - done);
        float** buffer = vorbis_analysis_buffer(&vd, n);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] =
                    0.5f * static_cast<float>(std::sin(2 * M_PI * hz * (done + i) / rate));
        vorbis_analysis_wrote(&vd, n);
        drain();
    }
    vorbis_analysis_wrote(&vd, 0); // end of stream
    drain();
    flush_pages(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

TEST(SoundsTest, WavLayoutsDecodeToStereoAtTheOutputRate)
{
    struct Case {
        unsigned tag;
        int bits, channels, rate;
        std::size_t frames, expected_frames;
    };
    const Case cases[] = {
        {1, 8, 1, 22050, 1000, 1999},  {1, 16, 2, 44100, 1000, 1000}, {1, 24, 1, 11025, 100, 397},
        {1, 32, 2, 48000, 4800, 4410}, {3, 32, 1, 44100, 10, 10},
    };
    for (const auto& c : cases) {
        const std::string data = samples_of(0.5, c.bits, c.tag == 3, c.frames * c.channels);
        const auto pcm =
            audio::decode_sound(make_wav(c.tag, c.bits, c.channels, c.rate, data).data(),
                                make_wav(c.tag, c.bits, c.channels, c.rate, data).size());
        ASSERT_TRUE(pcm) << c.bits << " bits";
        EXPECT_EQ(pcm->frames(), c.expected_frames) << c.bits << " bits";
        for (std::int16_t s : pcm->stereo)
            ASSERT_NEAR(s, 16383, 2) << c.bits << " bits";
    }
}

TEST(SoundsTest, TruncatedAndForeignDataIsHandled)
{
    const std::string wav = make_wav(1, 16, 1, 44100, samples_of(-0.25, 16, false, 100));
    // A cut data chunk keeps what is there.
    const auto cut = audio::decode_sound(wav.data(), wav.size() - 50);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->frames(), 75u);
    EXPECT_EQ(cut->stereo[0], -8192);

    const std::string adpcm = make_wav(2, 4, 1, 44100, std::string(100, '\0'));
    const std::string noise = "OggS but not really a stream";
    for (const std::string& bad : {adpcm, noise, std::string("RIFF"), wav.substr(0, 30)}) {
        EXPECT_FALSE(audio::load_sound(7, bad.data(), bad.size())) << bad.size();
    }
    EXPECT_FALSE(audio::load_sound(7, nullptr, 0));
    EXPECT_FALSE(audio::play_sound(7));
}

TEST(SoundsTest, OggVorbisDecodesWithItsPitchAndLength)
{
    for (int channels : {1, 2}) {
        const std::string ogg = make_ogg_sine(440.0, 48000, channels, 0.5);
        const auto pcm = audio::decode_sound(ogg.data(), ogg.size());
        ASSERT_TRUE(pcm) << channels;
        EXPECT_NEAR(static_cast<double>(pcm->frames()), 22050.0, 50.0);
        for (int side : {0, 1}) {
            const auto samples = testenv::side_of(pcm->stereo, side);
            EXPECT_NEAR(testenv::measure_pitch(samples), 440.0, 440.0 * 0.005);
            EXPECT_NEAR(testenv::rms_db(samples), 20 * std::log10(0.5 / std::sqrt(2.0)), 1.0);
        }
    }
}

TEST(SoundsTest, PlayWithVolumeOnceLoopedAndStopped)
{
    const std::string wav = make_wav(1, 16, 1, 44100, samples_of(0.5, 16, false, 1000));
    ASSERT_TRUE(audio::load_sound(256, wav.data(), wav.size()));
    ASSERT_TRUE(audio::load_sound(257, wav.data(), wav.size()));
    audio::NullDevice device;

    ASSERT_TRUE(audio::play_sound(256, 50));
    auto out = device.pull(1500);
    EXPECT_EQ(out[0], 8192); // 0.5 decodes to 16384
    EXPECT_EQ(out[999 * 2 + 1], 8192);
    EXPECT_EQ(out[1000 * 2], 0); // played once
    EXPECT_EQ(audio::state().sound_player->voice_count(), 0u);

    ASSERT_TRUE(audio::play_sound(256, 100, true));
    ASSERT_TRUE(audio::play_sound(257, 25));
    out = device.pull(2500);
    EXPECT_EQ(out[0], 16384 + 4096);
    EXPECT_EQ(out[2400 * 2], 16384);         // the loop goes on, the single play has ended
    audio::state().sound_player->stop_all(); // as a reset of the sound layer stops them
    out = device.pull(10);
    EXPECT_EQ(out[0], 0);
}

} // namespace
