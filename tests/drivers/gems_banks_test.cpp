// The GEMS bank checks: well-formed banks (also zero-padded to their capacity, as the program
// hands them over) pass, malformed or oversized ones are refused, and encoders and readers
// agree.
#include "drivers/gems_banks.h"
#include "drivers/gems_player.h"

#include "drivers/gems_song.h"

#include <gtest/gtest.h>

#include <functional>

using namespace drivers;
using gemstest::Song;
using gemstest::Stream;

namespace {

Song sample_song()
{
    Song song;
    song.patches = {gemstest::fm_patch(),
                    gemstest::psg_patch(GEMS_PATCH_PSG_TONE, 0, 31, 5, 0, 5, 20),
                    gemstest::dac_patch(5)};
    song.modulations = {GemsModulation{-64, {{3, 16}, {6, -16}}}};
    song.samples = {{0x45, std::vector<std::uint8_t>(64, 0x80)}};
    song.channels = {Stream().patch(0).duration(4).delay(8).modulation(0).note(57).note(60).end(),
                     Stream().patch(1).loop(3).duration(2).delay(4).note(72).loop_end().end()};
    return song;
}

std::vector<std::uint8_t> padded(std::vector<std::uint8_t> bank, std::size_t size)
{
    bank.resize(size, 0);
    return bank;
}

void set16(std::vector<std::uint8_t>& b, std::size_t at, int v)
{
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

int init_with(const GemsBankSet& b)
{
    GemsPlayer player;
    return player.init(b.patch, b.modulation, b.sequence, b.sample);
}

} // namespace

TEST(GemsBanks, WellFormedBanksPassAlsoPaddedToTheirCapacity)
{
    GemsBankSet b = sample_song().banks();
    EXPECT_EQ(init_with(b), 1);
    b.patch = padded(b.patch, GEMS_PATCH_BANK_CAPACITY);
    b.modulation = padded(b.modulation, GEMS_MODULATION_BANK_CAPACITY);
    b.sequence = padded(b.sequence, GEMS_SEQUENCE_BANK_CAPACITY);
    b.sample = padded(b.sample, GEMS_SAMPLE_BANK_CAPACITY);
    EXPECT_EQ(init_with(b), 1);
    // Empty patch, modulation and sample banks are fine: a song may use none of them.
    b.patch = padded({}, GEMS_PATCH_BANK_CAPACITY);
    b.modulation = padded({}, GEMS_MODULATION_BANK_CAPACITY);
    b.sample = {};
    EXPECT_EQ(init_with(b), 1);
}

TEST(GemsBanks, ReadersGiveBackWhatTheEncodersWrote)
{
    Song song = sample_song();
    GemsBankSet b = song.banks();
    std::optional<GemsFmPatch> fm = gems_read_fm_patch(b.patch, 0);
    ASSERT_TRUE(fm);
    EXPECT_EQ(std::vector<std::uint8_t>(fm->bytes, fm->bytes + GEMS_FM_PATCH_SIZE),
              song.patches[0]);
    EXPECT_EQ(fm->key_mask(), 0xF0);
    std::optional<GemsPsgPatch> psg = gems_read_psg_patch(b.patch, 1);
    ASSERT_TRUE(psg);
    EXPECT_EQ(psg->release_rate(), 20);
    EXPECT_EQ(psg->sustain_level(), 5);
    EXPECT_FALSE(gems_read_psg_patch(b.patch, 0));
    EXPECT_EQ(gems_patch_type(b.patch, 2), GEMS_PATCH_DAC);
    EXPECT_EQ(gems_patch_type(b.patch, 3), -1);

    std::optional<GemsModulation> m = gems_read_modulation(b.modulation, 0);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->start, -64);
    ASSERT_EQ(m->segments.size(), 2u);
    EXPECT_EQ(m->segments[1].ticks, 6);
    EXPECT_EQ(m->segments[1].change, -16);

    std::optional<GemsSampleHeader> h = gems_read_sample_header(b.sample, 0);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->flags, 0x45);
    EXPECT_EQ(gems_sample_data(b.sample, *h).size(), 64u);
    EXPECT_FALSE(gems_read_sample_header(b.sample, 1));
    EXPECT_EQ(gems_sequence_channels(b.sequence, 0).size(), 2u);
}

TEST(GemsBanks, TimesTakeSixBitsPerByte)
{
    for (int ticks : {0, 1, 63, 64, 4095, 4096, 262143}) {
        std::vector<std::uint8_t> s;
        gems_emit_time(s, GEMS_SEQ_DELAY, ticks);
        GemsCommand cmd = gems_decode_command(s, 0);
        EXPECT_EQ(cmd.op, GEMS_SEQ_DELAY);
        EXPECT_EQ(cmd.value, ticks);
        EXPECT_EQ(cmd.size, s.size());
    }
}

TEST(GemsBanks, MalformedBanksAreRefused)
{
    using Edit = std::function<void(GemsBankSet&)>;
    struct Case {
        const char* name;
        Edit edit;
    };
    const std::vector<Case> cases = {
        {"patch bank over capacity",
         [](GemsBankSet& b) { b.patch.resize(GEMS_PATCH_BANK_CAPACITY + 1); }},
        {"modulation bank over capacity",
         [](GemsBankSet& b) { b.modulation.resize(GEMS_MODULATION_BANK_CAPACITY + 1); }},
        {"sample bank over capacity",
         [](GemsBankSet& b) { b.sample.resize(GEMS_SAMPLE_BANK_CAPACITY + 1); }},
        {"sequence bank over capacity",
         [](GemsBankSet& b) { b.sequence.resize(GEMS_SEQUENCE_BANK_CAPACITY + 1); }},
        {"patch table longer than the bank", [](GemsBankSet& b) { set16(b.patch, 0, 5000); }},
        {"patch offset inside the table", [](GemsBankSet& b) { set16(b.patch, 2, 1); }},
        {"FM patch cut short", [](GemsBankSet& b) { b.patch.resize(b.patch.size() - 10 - 7 - 2); }},
        {"unknown patch type", [](GemsBankSet& b) { b.patch[8] = 9; }},
        {"patch bank of one byte", [](GemsBankSet& b) { b.patch = {1}; }},
        {"modulation segments past the end", [](GemsBankSet& b) { b.modulation.pop_back(); }},
        {"modulation segment of no ticks", [](GemsBankSet& b) { b.modulation[7] = 0; }},
        {"sample table longer than the bank", [](GemsBankSet& b) { set16(b.sample, 0, 900); }},
        {"sample data past the end", [](GemsBankSet& b) { b.sample.resize(b.sample.size() - 1); }},
        {"sample skip past the end", [](GemsBankSet& b) { set16(b.sample, 2 + 4, 1); }},
        {"sample data inside the table", [](GemsBankSet& b) { b.sample[3] = 2; }},
        {"no sequence",
         [](GemsBankSet& b) {
             b.sequence = {0, 0};
         }},
        {"empty sequence bank", [](GemsBankSet& b) { b.sequence.clear(); }},
        {"sequence offset past the end", [](GemsBankSet& b) { b.sequence[5] = 0x7F; }},
        {"channel offset past the end", [](GemsBankSet& b) { b.sequence[14] = 0x7F; }},
        {"channel without end", [](GemsBankSet& b) { b.sequence.pop_back(); }},
        {"unknown command", [](GemsBankSet& b) { b.sequence[15] = 0x63; }},
        {"operand cut short", [](GemsBankSet& b) { b.sequence.back() = GEMS_SEQ_TEMPO; }},
        {"loop end without start",
         [](GemsBankSet& b) {
             b.sequence = gems_encode_sequence_bank({{Stream().note(1).loop_end().end().bytes}});
         }},
        {"loop without end",
         [](GemsBankSet& b) {
             b.sequence = gems_encode_sequence_bank({{Stream().loop(2).note(1).end().bytes}});
         }},
        {"loops nested five deep",
         [](GemsBankSet& b) {
             Stream s;
             for (int i = 0; i < 5; ++i) {
                 s.loop(1);
             }
             s.note(1);
             for (int i = 0; i < 5; ++i) {
                 s.loop_end();
             }
             b.sequence = gems_encode_sequence_bank({{s.end().bytes}});
         }},
        {"delay of four bytes",
         [](GemsBankSet& b) {
             b.sequence =
                 gems_encode_sequence_bank({{{0xC1, 0xC1, 0xC1, 0xC1, 0x10, GEMS_SEQ_END}}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GemsBankSet b = sample_song().banks();
        c.edit(b);
        EXPECT_EQ(init_with(b), 0);
    }
}
