// File fingerprints: the standard CRC-32 values and the unreadable cases.
#include "shell/app/crc32.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

#include <utility>

TEST(Crc32, FingerprintOfFiles)
{
    testenv::TempDir dir;
    // The standard CRC-32 check values.
    const std::pair<const char*, const char*> known[] = {
        {"", "00000000"},
        {"123456789", "cbf43926"},
        {"The quick brown fox jumps over the lazy dog", "414fa339"},
    };
    for (const auto& [bytes, fingerprint] : known) {
        testenv::write_bytes(dir / "a.bin", bytes);
        EXPECT_EQ(shell::file_fingerprint(dir / "a.bin"), fingerprint) << bytes;
    }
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
