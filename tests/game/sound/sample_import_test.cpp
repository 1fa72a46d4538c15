// Importing sound files as DAC samples: WAV files laid out by hand and Ogg Vorbis files made by
// libsndfile, at other rates than the DAC's, keep their length and pitch; levels land on the
// bytes worked out by hand; damaged files and sounds past the capture block change nothing; the
// equaliser, normalising and dither do what the settings say; the sample configuration text.
#include "sound/sample_import.h"

#include "sound/gems_project.h"

#include "support/audio_analysis.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <numbers>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, unsigned v)
{
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

void put32(Bytes& out, unsigned v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void put_text(Bytes& out, const char* text)
{
    out.insert(out.end(), text, text + 4);
}

// A RIFF WAV file of PCM data, its 44-byte header laid out field by field.
Bytes wav_file(int rate, int channels, int bits, const Bytes& data)
{
    Bytes out;
    put_text(out, "RIFF");
    put32(out, unsigned(36 + data.size()));
    put_text(out, "WAVE");
    put_text(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, unsigned(channels));
    put32(out, unsigned(rate));
    put32(out, unsigned(rate * channels * bits / 8)); // bytes per second
    put16(out, unsigned(channels * bits / 8));        // bytes per frame
    put16(out, unsigned(bits));
    put_text(out, "data");
    put32(out, unsigned(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

void put_be(Bytes& out, unsigned v, int bytes)
{
    for (int k = bytes - 1; k >= 0; --k)
        out.push_back(std::uint8_t(v >> (8 * k)));
}

// An AIFF file of 16-bit mono PCM at 22,050 Hz (an 80-bit float: exponent 0x400D, mantissa
// 0xAC44 followed by zeros), its chunks laid out field by field, big-endian.
Bytes aiff_file(const Bytes& data)
{
    Bytes out;
    put_text(out, "FORM");
    put_be(out, unsigned(4 + 26 + 16 + data.size()), 4);
    put_text(out, "AIFF");
    put_text(out, "COMM");
    put_be(out, 18, 4);
    put_be(out, 1, 2);                         // channels
    put_be(out, unsigned(data.size() / 2), 4); // frames
    put_be(out, 16, 2);                        // bits
    put_be(out, 0x400D, 2);
    put_be(out, 0xAC44, 2);
    put_be(out, 0, 4);
    put_be(out, 0, 2);
    put_text(out, "SSND");
    put_be(out, unsigned(8 + data.size()), 4);
    put_be(out, 0, 4); // offset
    put_be(out, 0, 4); // block size
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

double sine(double hz, int rate, std::size_t i, double amplitude)
{
    return amplitude * std::sin(2.0 * std::numbers::pi * hz * double(i) / rate);
}

// `seconds` of a sine as WAV data: 16-bit signed little-endian, or 8-bit unsigned.
Bytes sine_wav(double hz, int rate, int channels, int bits, double seconds, double amplitude)
{
    Bytes data;
    const std::size_t frames = std::size_t(std::lround(seconds * rate));
    for (std::size_t i = 0; i < frames; ++i) {
        const double v = sine(hz, rate, i, amplitude);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                data.push_back(std::uint8_t(std::lround(v * 127.0) + 128));
            else
                put16(data, unsigned(std::lround(v * 32767.0)) & 0xFFFF);
        }
    }
    return wav_file(rate, channels, bits, data);
}

// An Ogg Vorbis file of a mono sine, written by libsndfile.
Bytes sine_ogg(double hz, int rate, double seconds)
{
    testenv::TempDir dir;
    const std::filesystem::path file = dir / "tone.ogg";
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    EXPECT_NE(sf, nullptr) << sf_strerror(nullptr);
    if (sf == nullptr)
        return {};
    std::vector<float> samples(std::size_t(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(sine(hz, rate, i, 0.5));
    sf_writef_float(sf, samples.data(), sf_count_t(samples.size()));
    sf_close(sf);
    const std::string bytes = testenv::read_bytes(file);
    return Bytes(bytes.begin(), bytes.end());
}

std::vector<double> centred(const Bytes& pcm)
{
    std::vector<double> out;
    for (std::uint8_t b : pcm)
        out.push_back(double(b) - 128.0);
    return out;
}

// The middle of a sound: the resampler's edges left out.
std::vector<double> middle(const std::vector<double>& samples)
{
    const std::size_t edge = samples.size() / 10;
    return std::vector<double>(samples.begin() + std::ptrdiff_t(edge),
                               samples.end() - std::ptrdiff_t(edge));
}

sound::SampleImportSettings at_rate(int rate)
{
    sound::SampleImportSettings settings;
    settings.rate = rate;
    return settings;
}

TEST(SampleImport, FilesAtOtherRatesKeepTheirLengthAndPitch)
{
    const struct {
        const char* what;
        Bytes file;
        int source_rate;
        double seconds;
        double hz;
        int rate;
        double amplitude;
    } cases[] = {
        {"wav 16-bit mono", sine_wav(440, 44100, 1, 16, 1.0, 0.5), 44100, 1.0, 440, 10400, 0.5},
        {"wav 16-bit stereo", sine_wav(300, 22050, 2, 16, 0.8, 0.5), 22050, 0.8, 300, 5200, 0.5},
        {"wav 8-bit", sine_wav(200, 11025, 1, 8, 2.0, 0.6), 11025, 2.0, 200, 6500, 0.6},
        {"ogg vorbis", sine_ogg(523.25, 48000, 1.5), 48000, 1.5, 523.25, 8700, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sound::SampleImport result = sound::import_sound_file(c.file, at_rate(c.rate));
        ASSERT_EQ(result.error, "");
        EXPECT_EQ(result.rate, c.rate);
        const double expected = c.seconds * c.rate;
        EXPECT_NEAR(double(result.pcm.size()), expected, 2.0);
        const double pitch = testenv::measure_pitch(middle(centred(result.pcm)), c.rate);
        EXPECT_NEAR(pitch, c.hz, c.hz * 0.005);
        // The level stays: a half-scale sine swings 0.5 x 127 either side of 128.
        const std::vector<double> body = middle(centred(result.pcm));
        EXPECT_NEAR(testenv::peak_to_peak(body) / 2.0, c.amplitude * 127, 3.0);
    }
}

TEST(SampleImport, LevelsLandOnTheirBytes)
{
    // A steady level at twice the DAC rate: 0x3000 is 0.375, 128 + round(47.625) = 176; 0xD000
    // is 128 - 48 = 80; the full negative step of 16 bits (0x8000) is 128 - 127 = 1; 0x7FFF
    // 128 + 127 = 255; silence 128.
    const struct {
        unsigned word;
        std::uint8_t byte;
    } cases[] = {{0x3000, 176}, {0xD000, 80}, {0x8000, 1}, {0x7FFF, 255}, {0x0000, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        Bytes data;
        for (int i = 0; i < 2000; ++i)
            put16(data, c.word);
        const sound::SampleImport result =
            sound::import_sound_file(wav_file(20800, 1, 16, data), at_rate(10400));
        ASSERT_EQ(result.error, "");
        ASSERT_NEAR(double(result.pcm.size()), 1000.0, 1.0);
        for (std::size_t i = 100; i < 900; ++i)
            ASSERT_EQ(result.pcm[i], c.byte) << "at " << i;
    }
}

TEST(SampleImport, DamagedOrEmptyFilesGiveAMessageAndNoBytes)
{
    const Bytes good = sine_wav(440, 22050, 1, 16, 0.2, 0.5);
    Bytes cut_header(good.begin(), good.begin() + 20);
    Bytes wrong_magic = good;
    wrong_magic[8] = 'X'; // "WAVE" no more
    Bytes no_frames = wav_file(22050, 1, 16, {});
    Bytes zero_rate = good;
    for (int k = 24; k < 28; ++k)
        zero_rate[std::size_t(k)] = 0;
    const std::string damaged =
        "This file is not a sound file that can be read. | Этот файл не является читаемым "
        "звуковым файлом.";
    const std::string empty = "The file holds no sound. | Файл не содержит звука.";
    // Files whose sound chunk announces more than they hold: cut in the middle of the sound.
    Bytes cut_wav(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
    Bytes aiff_data;
    for (int i = 0; i < 4000; ++i)
        put_be(aiff_data,
               unsigned(std::lround(sine(440, 22050, std::size_t(i), 0.5) * 32767.0)) & 0xFFFF, 2);
    const Bytes aiff = aiff_file(aiff_data);
    Bytes cut_aiff(aiff.begin(), aiff.begin() + 3000);
    const std::string cut_short = "This sound file is damaged: it ends before its sound does. | "
                                  "Этот звуковой файл повреждён: он обрывается раньше звука.";
    // The whole AIFF file is read.
    EXPECT_EQ(sound::import_sound_file(aiff, at_rate(5200)).error, "");
    const struct {
        const char* what;
        Bytes file;
        std::string message;
    } cases[] = {
        {"nothing", {}, empty},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', '\r', '\n'}, damaged},
        {"cut header", cut_header, damaged},
        {"wrong magic", wrong_magic, damaged},
        {"no frames", no_frames, empty},
        {"rate 0", zero_rate, damaged},
        {"cut wav", cut_wav, cut_short},
        {"cut aiff", cut_aiff, cut_short},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sound::SampleImport result = sound::import_sound_file(c.file, at_rate(10400));
        EXPECT_EQ(result.error, c.message);
        EXPECT_TRUE(result.pcm.empty());
    }
}

TEST(SampleImport, NothingPassesTheCaptureBlock)
{
    // The sample bank plays at most 65,535 bytes (four hexadecimal digits of FIRST).
    EXPECT_EQ(sound::SAMPLE_CAPTURE_BLOCK, 65535u);
    const std::string too_long_10400 =
        "The sound is too long: at most 6.3 s (65535 bytes) at 10400 Hz. | Звук слишком "
        "длинный: не более 6.3 s (65535 байт) на 10400 Гц.";
    // At the DAC's own rate a frame is a byte: the block's size fits, one more does not.
    const struct {
        std::size_t frames;
        int rate;
        std::string error;
    } cases[] = {
        {65535, 10400, ""},
        {65536, 10400, too_long_10400},
        {104000, 10400, too_long_10400},
        // 12.6 s at 5,200 Hz are the block; 12.7 s are not.
        {65520, 5200, ""},
        {66040, 5200,
         "The sound is too long: at most 12.6 s (65535 bytes) at 5200 Hz. | Звук слишком "
         "длинный: не более 12.6 s (65535 байт) на 5200 Гц."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        sound::MonoSound tone{c.rate, std::vector<float>(c.frames)};
        for (std::size_t i = 0; i < c.frames; ++i)
            tone.samples[i] = float(sine(440, c.rate, i, 0.3));
        const sound::SampleImport result = sound::convert_sound(tone, at_rate(c.rate));
        EXPECT_EQ(result.error, c.error);
        EXPECT_LE(result.pcm.size(), 65535u);
        EXPECT_EQ(result.pcm.empty(), !c.error.empty());
    }
    // A file of 7 s at 44.1 kHz (73,000 bytes at 10,400 Hz) is refused before any work.
    const sound::SampleImport file =
        sound::import_sound_file(sine_wav(100, 44100, 1, 16, 7.0, 0.5), at_rate(10400));
    EXPECT_EQ(file.error, too_long_10400);
    EXPECT_TRUE(file.pcm.empty());
}

double rms_of(const sound::SampleImport& result)
{
    return testenv::rms(middle(centred(result.pcm)));
}

TEST(SampleImport, SettingsShapeTheSound)
{
    // A quiet 1 kHz tone at 22,050 Hz.
    sound::MonoSound tone{22050, std::vector<float>(22050)};
    for (std::size_t i = 0; i < tone.samples.size(); ++i)
        tone.samples[i] = float(sine(1000, 22050, i, 0.05));
    sound::SampleImportSettings flat = at_rate(10400);
    const double flat_rms = rms_of(sound::convert_sound(tone, flat));
    ASSERT_NEAR(flat_rms, 0.05 * 127 / std::numbers::sqrt2, 0.3);

    auto db = [&](const sound::SampleImportSettings& settings) {
        return 20.0 * std::log10(rms_of(sound::convert_sound(tone, settings)) / flat_rms);
    };
    sound::SampleImportSettings eq = flat;
    eq.equalise = true;
    eq.eq_centres = {0, 80, 170, 310, 600, 1000, 3000, 6000, 12000, 14000};
    eq.eq_levels.fill(sound::EQ_LEVEL_FLAT);
    eq.eq_levels[5] = 30; // +15 dB at 1 kHz
    EXPECT_NEAR(db(eq), 15.0, 1.0);
    eq.eq_levels[5] = 5; // -10 dB
    EXPECT_NEAR(db(eq), -10.0, 1.0);
    // A band two octaves and more away barely touches the tone; levels off: nothing happens.
    eq.eq_levels[5] = sound::EQ_LEVEL_FLAT;
    eq.eq_levels[1] = 30;
    EXPECT_NEAR(db(eq), 0.0, 0.5);
    eq.equalise = false;
    eq.eq_levels[5] = 30;
    EXPECT_NEAR(db(eq), 0.0, 0.01);

    // Normalising before or after the rate change brings the peak to full scale.
    for (bool before : {true, false}) {
        sound::SampleImportSettings loud = flat;
        (before ? loud.normalise_source : loud.normalise_result) = true;
        const sound::SampleImport result = sound::convert_sound(tone, loud);
        const std::vector<double> body = middle(centred(result.pcm));
        EXPECT_NEAR(testenv::peak_to_peak(body), 254.0, 4.0) << before;
    }
}

TEST(SampleImport, DitherOnlyWhenAsked)
{
    // Silence stays exactly 128 without dither; with it, bytes spread one step either side and
    // average to 128.
    const sound::MonoSound silence{10400, std::vector<float>(5000)};
    sound::SampleImportSettings settings = at_rate(10400);
    const sound::SampleImport plain = sound::convert_sound(silence, settings);
    ASSERT_EQ(plain.pcm.size(), 5000u);
    EXPECT_EQ(plain.pcm, Bytes(5000, 128));
    settings.dither = true;
    const sound::SampleImport dithered = sound::convert_sound(silence, settings);
    ASSERT_EQ(dithered.pcm.size(), 5000u);
    const auto [low, high] = std::minmax_element(dithered.pcm.begin(), dithered.pcm.end());
    EXPECT_EQ(*low, 127);
    EXPECT_EQ(*high, 129);
    EXPECT_NEAR(testenv::mean_of(centred(dithered.pcm)), 0.0, 0.05);
}

TEST(SampleImport, RateCodesOfTheDacRates)
{
    const struct {
        int rate;
        int code;
    } cases[] = {{10400, 5}, {8700, 6}, {7300, 7}, {6500, 8}, {5800, 9}, {5200, 10}, {11025, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(sound::sample_rate_code(c.rate), c.code) << c.rate;
}

TEST(SampleImport, SampleConfigurationText)
{
    // Bits 4-7 of the old FLAGS ($4x) stay, the rate code becomes 6 (8,700 Hz); the whole
    // 0x1234 bytes are played.
    const std::string old = "RAW 'kick.snd'\r\nFLAGS =$45\r\nSKIP  =$0010\r\nFIRST =$0640\r\n"
                            "LOOP  =$0000\r\nEND   =$0000\r\n";
    EXPECT_EQ(sound::sample_config_text(old, "kick.snd", 0x1234, 8700),
              "RAW 'kick.snd'\r\nFLAGS =$46\r\nSKIP  =$0000\r\nFIRST =$1234\r\n"
              "LOOP  =$0000\r\nEND   =$0000\r\n");
    // A new sample of the block's size, as the tree's have it ($4x).
    const std::string fresh = sound::sample_config_text("", "new.snd", 65535, 5200);
    EXPECT_EQ(fresh, "RAW 'new.snd'\r\nFLAGS =$4A\r\nSKIP  =$0000\r\nFIRST =$FFFF\r\n"
                     "LOOP  =$0000\r\nEND   =$0000\r\n");
    const sound::GemsSampleConfig read = sound::read_gems_sample_config(fresh);
    EXPECT_EQ(read.raw, "new.snd");
    EXPECT_EQ(read.flags, 0x4A);
    EXPECT_EQ(read.skip, 0);
}

TEST(SampleImport, TheLayerWorks)
{
    EXPECT_TRUE(sound::sample_import_available());
}

} // namespace
