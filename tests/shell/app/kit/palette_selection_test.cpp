// The colour selection the Palette Editor and the Icon Editor share: it starts afresh with every
// state, so a selection of one run (or test) never reaches the next.
#include "shell/app/kit/palette_selection.h"

#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(PaletteSelectionState, EveryStateResetStartsItAfresh)
{
    palette_selection() = {5, 17, ui::rgb(1, 2, 3), 1084, 1087};
    shelltest::reset_every_state();
    const PaletteSelection& selection = palette_selection();
    EXPECT_EQ(selection.colour_index, 0);
    EXPECT_EQ(selection.palette_row, 0);
    EXPECT_EQ(selection.colour, 0u);
    EXPECT_EQ(selection.swatch_gadget, 0);
    EXPECT_EQ(selection.swatch_image, 0);
}

} // namespace
} // namespace shell
