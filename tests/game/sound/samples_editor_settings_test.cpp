// sampleseditor.cfg at start-up: the reading rules on the lines that matter.
#include "sound/samples_editor_settings.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

namespace sound {
namespace {

TEST(SamplesEditorCfg, MissingFileSetsLevelsToZeroDecibels)
{
    testenv::TempDir dir;
    SamplesEditorSettings s;
    read_samples_editor_cfg(dir / "sampleseditor.cfg", s);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(s.eq_levels[i], 15) << i;
        EXPECT_EQ(s.eq_bands[i].working_centre, s.eq_bands[i].centre_frequency) << i;
        EXPECT_EQ(s.eq_bands[i].bandwidth, 1.0f) << i;
        EXPECT_EQ(s.eq_bands[i].channel, -1) << i;
    }
    EXPECT_EQ(s.eq_levels[10], 0);
    EXPECT_EQ(s.eq_bands[1].centre_frequency, 80.0f);
    EXPECT_EQ(s.eq_bands[10].centre_frequency, 14700.0f);
}

TEST(SamplesEditorCfg, ReadsKeysAndLeavesMissingOnes)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "sampleseditor.cfg",
                         "BASSEQ=1\r\n; a comment line\r\n\tBASSEQ01 = 12 ; low\r\nBASSEQ02=$10\r\n"
                         "BASSEQ05FR=2500.5\r\nBASSEQ09FR=15000\r\nBASSNORM=1\r\nSEIMPFREQ=3\r\n"
                         "SOXNORM=1\r\nSOXDITH=257\r\nBASSEQ10=9\r\nbasseq04=9\r\n\r\n");
    SamplesEditorSettings s;
    read_samples_editor_cfg(dir / "sampleseditor.cfg", s);
    EXPECT_EQ(s.bass_eq_enabled, 1);
    EXPECT_EQ(s.eq_levels[1], 12);
    EXPECT_EQ(s.eq_levels[2], 16);
    // Keys that are not in the file leave their level at 0 although the file exists.
    EXPECT_EQ(s.eq_levels[3], 0);
    EXPECT_EQ(s.eq_levels[4], 0);
    EXPECT_EQ(s.eq_levels[10], 0);
    EXPECT_FLOAT_EQ(s.eq_bands[5].centre_frequency, 2500.5f);
    EXPECT_FLOAT_EQ(s.eq_bands[5].working_centre, 2500.5f);
    EXPECT_FLOAT_EQ(s.eq_bands[9].working_centre, 15000.0f);
    EXPECT_FLOAT_EQ(s.eq_bands[3].working_centre, 310.0f);
    EXPECT_EQ(s.bass_normalize, 1);
    EXPECT_EQ(s.sample_import_frequency, 3);
    EXPECT_EQ(s.sox_normalize, 1);
    EXPECT_EQ(s.sox_dither, 1);
}

} // namespace
} // namespace sound
