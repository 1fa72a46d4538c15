// File fingerprints: the standard CRC-32 values and the unreadable cases.
#include "shell/app/crc32.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

TEST(Crc32, KnownValues)
{
    EXPECT_EQ(shell::crc32_of(""), 0u);
    EXPECT_EQ(shell::crc32_of("123456789"), 0xCBF43926u);
    EXPECT_EQ(shell::crc32_of("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST(Crc32, FingerprintOfFiles)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "a.bin", "123456789");
    testenv::write_bytes(dir / "empty.bin", "");
    EXPECT_EQ(shell::file_fingerprint(dir / "a.bin"), "cbf43926");
    EXPECT_EQ(shell::file_fingerprint(dir / "empty.bin"), "00000000");
    EXPECT_EQ(shell::file_fingerprint(dir / "missing.bin"), "");
    EXPECT_EQ(shell::file_fingerprint(dir.path()), "");
}

TEST(Crc32, ForgedFilesHitTheOutdatedFingerprints)
{
    // The check tests rely on files forged to the fingerprints of outdated versions.
    testenv::TempDir dir;
    testenv::write_bytes(dir / "maps_64.asm", shelltest::forge_crc32("map_00:\r\n", 0xaab8d818u));
    EXPECT_EQ(shell::file_fingerprint(dir / "maps_64.asm"), "aab8d818");
}
