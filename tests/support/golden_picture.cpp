// Golden pictures compared pixel by pixel.
#include "support/golden_picture.h"

#include "platform/ui/image_files.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace testenv {

namespace {

void compare_golden(const ui::Picture& picture, const std::string& path)
{
    const ui::Picture golden = ui::load_picture(path);
    ASSERT_FALSE(golden.empty()) << "no golden picture " << path;
    ASSERT_EQ(golden.width(), picture.width()) << path;
    ASSERT_EQ(golden.height(), picture.height()) << path;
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
    EXPECT_EQ(differing, 0) << path << ": pixels differ, the first at " << first;
}

} // namespace

void expect_golden(const ui::Picture& picture, const std::string& name)
{
    const std::string path = (testenv::source_dir() / "tests" / (name + ".png")).string();
    if (std::getenv("ZOQ_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(ui::save_png(picture, path)) << path;
    }
    compare_golden(picture, path);
}

} // namespace testenv
