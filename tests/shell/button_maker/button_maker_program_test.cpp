// The button maker in the whole program: the carried letter pictures as the glyph table sizes
// them, and the window opened from the Screens tab's button, its copy reaching the clipboard.
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/button_maker/button_maker.h"
#include "shell/program_fixture.h"
#include "shell/screens/screens_page.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {

using shell::LoopMode;
using shell::run_event_loop;

class ButtonMakerProgram : public shelltest::StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        testenv::take_boxes();
    }

    static ui::Model& m() { return ui::model(); }
};

TEST_F(ButtonMakerProgram, LetterPicturesAreAsWideAsTheirLettersInThreeColours)
{
    // Widths by hand: the blank, 0..9, A..Z, then the Cyrillic letters of their own.
    std::map<int, int> widths = {{2085, 7}};
    const int digits[] = {8, 5, 7, 7, 8, 7, 7, 7, 7, 7};
    for (int d = 0; d < 10; ++d)
        widths[2086 + d] = digits[d];
    for (int k = 0; k < 26; ++k)
        widths[2096 + k] = 7;
    const std::pair<char, int> wider[] = {{'G', 8}, {'I', 5}, {'L', 8},
                                          {'M', 8}, {'N', 8}, {'W', 11}};
    for (const auto& [letter, width] : wider)
        widths[2096 + letter - 'A'] = width;
    const int cyrillic[] = {7, 7, 8, 9, 7, 9, 6, 8, 8, 8, 7, 7, 9, 11, 8, 7, 10, 7, 10, 7, 8};
    for (int k = 0; k < 21; ++k)
        widths[2122 + k] = cyrillic[k];

    const std::set<ui::Colour> inks = {ui::rgba(72, 36, 0, 255), ui::rgba(145, 72, 0, 255),
                                       ui::rgba(255, 255, 255, 255)};
    ui::PictureTable& pictures = m().pictures();
    for (int number = shell::PICTURE_FIRST_LETTER; number <= shell::PICTURE_LAST_LETTER; ++number) {
        const ui::Picture picture = pictures.get(number);
        ASSERT_EQ(picture.width(), widths.at(number)) << number;
        ASSERT_EQ(picture.height(), 10) << number;
        std::set<ui::Colour> used;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const ui::Colour c = picture.pixel(x, y);
                if (c >> 24 != 0)
                    used.insert(c);
            }
        if (number == shell::PICTURE_FIRST_LETTER) {
            EXPECT_TRUE(used.empty()) << "the blank letter shows nothing";
        } else {
            EXPECT_EQ(used, inks) << number;
        }
    }
    EXPECT_EQ(pictures.width(shell::PICTURE_EMPTY_BUTTON), 80);
    EXPECT_EQ(pictures.height(shell::PICTURE_EMPTY_BUTTON), 16);
}

TEST_F(ButtonMakerProgram, TheScreensTabOpensItAndItsCopyReachesTheClipboard)
{
    ASSERT_TRUE(m().control_enabled(shell::BUTTON_MAKER));
    m().clipboard().clear();
    // What the user does in the window waits in the queue behind the click that opens it.
    m().user_click(shell::BUTTON_MAKER);
    ui::post_control_event(shell::WINDOW_BUTTON_MAKER, shell::BUTTON_COPY_BUTTON);
    ui::Event close;
    close.kind = ui::EVENT_CLOSE_WINDOW;
    close.window = shell::WINDOW_BUTTON_MAKER;
    ui::post_event(close);
    ASSERT_FALSE(run_event_loop(LoopMode::UNTIL_IDLE));

    EXPECT_FALSE(m().window_exists(shell::WINDOW_BUTTON_MAKER));
    EXPECT_TRUE(m().find_window(shell::MAIN_WINDOW)->enabled);
    const ui::Picture copied = m().clipboard().picture();
    const ui::Picture empty = m().pictures().get(shell::PICTURE_EMPTY_BUTTON);
    ASSERT_EQ(copied.width(), 80);
    ASSERT_EQ(copied.height(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(copied.pixel(x, y) & 0xFFFFFFu, empty.pixel(x, y) & 0xFFFFFFu) << x << y;
}

} // namespace
