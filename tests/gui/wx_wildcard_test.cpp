// The program's file patterns as the wx file chooser takes them.
#include "platform/ui/wx_views.h"

#include <gtest/gtest.h>

namespace {

TEST(WxWildcard, PatternsGetUpperCaseMasksAndAllFiles)
{
    const struct {
        const char* pattern;
        const char* wildcard;
    } cases[] = {
        {"png file | *.png", "png file|*.png;*.PNG|All files (*)|*"},
        {"VGM Files (*.vgm)|*.vgm;*.vgz;",
         "VGM Files (*.vgm)|*.vgm;*.VGM;*.vgz;*.VGZ|All files (*)|*"},
        {"(*.smd)|*.smd", "(*.smd)|*.smd;*.SMD|All files (*)|*"},
        {"*.RAW file|*.raw;", "*.RAW file|*.raw;*.RAW|All files (*)|*"},
        {"PNG|*.png|All|*.*", "PNG|*.png;*.PNG|All|*"},
        {"*.yaml", "*.yaml|*.yaml;*.YAML|All files (*)|*"},
        {"", "All files (*)|*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::wx_wildcard(c.pattern), c.wildcard) << c.pattern;
}

} // namespace
