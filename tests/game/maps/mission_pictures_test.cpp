// The mission picture table: the bytes a mission file stores for each picture, and the names the
// map page lists, each of which must save and load back as itself.
#include "maps/mission_pictures.h"

#include <gtest/gtest.h>

#include <set>

namespace maps {
namespace {

TEST(MissionPictures, PicturesHoldTheirExactStoredBytes)
{
    const struct {
        int entry;
        std::string stored;
    } cases[] = {
        {1, std::string("LOSTBILD.WSA\0\0", 14)},
        {2, std::string("WIN1.WSA\0W", 10)},
        {3, std::string("HARVEST.WSA\0", 12)},
        {8, std::string("LTANK.WSA\0", 10)},
        {9, std::string("REPAIR.WSA\0A", 12)},
        {15, std::string("HARKTANK.WSA\0\0", 14)},
        {0, ""},
        {16, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wsa_picture_bytes(c.entry), c.stored) << c.entry;
        if (!c.stored.empty())
            EXPECT_EQ(wsa_picture_entry(c.stored), c.entry) << c.entry;
    }
    // Bytes no entry stores read as the first picture.
    EXPECT_EQ(wsa_picture_entry(std::string("LOSTBILD.WSA\0", 13)), 1);
    EXPECT_EQ(wsa_picture_name(0), "");
}

TEST(MissionPictures, EveryListedNameSavesAndLoadsBackAsItself)
{
    const struct {
        PictureUse use;
        std::vector<std::string> names;
    } lists[] = {
        {PictureUse::LOSE, {"LOSTBILD.WSA", "LOSTVEHC.WSA"}},
        {PictureUse::WIN, {"WIN1.WSA", "WIN2.WSA"}},
        {PictureUse::BRIEFING,
         {"HARVEST.WSA", "HEADQRTS.WSA", "QUAD.WSA", "LTANK.WSA", "REPAIR.WSA", "HVYFTRY.WSA",
          "STANK.WSA", "HARKTANK.WSA", "ORDRTANK.WSA", "PALACE.WSA", "SARDUKAR.WSA"}},
    };
    std::set<int> entries;
    for (const auto& list : lists) {
        EXPECT_EQ(wsa_picture_names(list.use), list.names);
        for (const std::string& name : list.names) {
            int entry = 0;
            for (int k = 1; k <= 15; ++k)
                if (wsa_picture_name(k) == name)
                    entry = k;
            ASSERT_NE(entry, 0) << name;
            const std::string_view stored = wsa_picture_bytes(entry);
            EXPECT_EQ(stored.size() % 2, 0u) << name;
            EXPECT_EQ(wsa_picture_entry(stored), entry) << name;
            entries.insert(entry);
        }
    }
    EXPECT_EQ(entries.size(), 15u);
}

} // namespace
} // namespace maps
