// Golden pictures of the map tests: a PNG under tests/game/maps/golden/ compared pixel by pixel.
// With ZOQ_UPDATE_GOLDEN=1 in the environment the picture is written there instead.
#pragma once

#include "platform/ui/image_files.h"
#include "platform/ui/picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace maps::test {

inline void expect_golden(const ui::Picture& picture, const std::string& name)
{
    const std::string path =
        std::string(ZOQ_SOURCE_DIR) + "/tests/game/maps/golden/" + name + ".png";
    if (std::getenv("ZOQ_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(ui::save_png(picture, path)) << path;
    }
    const ui::Picture golden = ui::load_picture(path);
    ASSERT_FALSE(golden.empty()) << "no golden picture " << path;
    ASSERT_EQ(golden.width(), picture.width()) << name;
    ASSERT_EQ(golden.height(), picture.height()) << name;
    // 24-bit pictures are compared without alpha; 32-bit ones with it.
    const std::uint32_t mask = picture.depth() == 32 ? 0xFFFFFFFFu : 0xFFFFFFu;
    int differing = 0;
    std::string first;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((golden.pixel(x, y) & mask) != (picture.pixel(x, y) & mask)) {
                if (differing++ == 0) {
                    first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << name << ": pixels differ, the first at " << first;
}

} // namespace maps::test
